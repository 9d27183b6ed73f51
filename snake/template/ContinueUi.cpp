/*
 * Connects the continue offer and the game state to what is on screen. The button passes its click
 * to the manager, the counter polls the remaining time each frame, and the two controllers listen
 * to static events and set an activator's index. Missing managers or targets are tolerated.
 */
#include "snake/template/ContinueUi.h"

#include <string>

#include "platform/math/Mathf.h"
#include "snake/template/ContinueManager.h"
#include "snake/template/Game.h"

using namespace Platform;

namespace GameFramework
{

void ContinueButton::OnClick()
{
    if (ContinueManager* continues = ContinueManager::Instance())
    {
        continues->AskForContinue();
    }
}

void CountdownCounter::OnFrame()
{
    const ContinueManager* continues = ContinueManager::Instance();
    UI::Text* text = textComponent.Get();
    if (!continues || !text)
    {
        return;
    }
    // Rounding up turns 4.2 into 5 and 0.3 into 1, so 0 appears only once the time is spent.
    const int seconds = Mathf::CeilToInt(continues->CountdownRemainingTime());
    if (text->GetText() != std::to_string(seconds))
    {
        text->SetText(std::to_string(seconds));
    }
}

void ActivatorController_Continue::OnCreated()
{
    m_listener =
        ContinueManager::onContinueCountdownToggle.Add(this, [this](bool running) { Apply(running); });
    // The event reports changes only, so the starting index is set here.
    Apply(false);
}

void ActivatorController_Continue::OnDestroyed()
{
    // The event is static and outlives this component, whose listener captures this.
    ContinueManager::onContinueCountdownToggle.Remove(m_listener);
}

void ActivatorController_Continue::Apply(bool countdownRunning)
{
    if (UniActivation::Activator* target = activator.Get())
    {
        target->SetSelectedIndex(countdownRunning ? 1 : 0);
    }
}

void ActivatorController_GameState::OnCreated()
{
    m_listener = Game::onGameStateChange.Add(this, [this] { Apply(); });
    Apply();
}

void ActivatorController_GameState::OnDestroyed()
{
    Game::onGameStateChange.Remove(m_listener);
}

void ActivatorController_GameState::Apply()
{
    const Game* game = Game::Instance();
    // Without a Game the cover is shown.
    const EGameState state = game ? game->State() : EGameState::Cover;
    if (UniActivation::Activator* target = activator.Get())
    {
        // The activator's entries must follow the order of EGameState's values.
        target->SetSelectedIndex(static_cast<int>(state));
    }
}

} // namespace GameFramework
