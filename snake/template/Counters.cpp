/*
 * Writes score, best score and money into texts. FollowingCounter handles listening and leaves the
 * choice of event and number to its subclasses, while BestScoreCounter does its own listening from
 * its first start. Numbers are read afresh from the managers at each refresh, because the events
 * carry no value.
 */
#include "snake/template/Counters.h"

#include <string>

#include "snake/template/ScoreManager.h"

using namespace Platform;

namespace GameFramework
{
namespace
{
void ShowNumber(const Handle<UI::Text>& text, int value)
{
    if (UI::Text* shown = text.Get())
    {
        // Undoes the hiding done by ScoreCounter once there is a number to show again.
        shown->SetEnabled(true);
        shown->SetText(std::to_string(value));
    }
}
} // namespace

void FollowingCounter::OnCreated()
{
    // ChangeEvent is virtual, so the subclass decides which event is followed.
    m_listener = ChangeEvent().Add(this, [this] { Refresh(); });
}

void FollowingCounter::OnEnabled()
{
    Refresh();
}

void FollowingCounter::OnDestroyed()
{
    ChangeEvent().Remove(m_listener);
}

Event<>& ScoreCounter::ChangeEvent() const
{
    return ScoreManager::onScoreChange;
}

void ScoreCounter::Refresh()
{
    const ScoreManager* scores = ScoreManager::Instance();
    const int score = scores ? scores->Score() : 0;
    // With hideZeroScore a score of 0 disables the text and 1 brings it back; without it, 0 is
    // written out.
    if (score < 1 && hideZeroScore)
    {
        if (UI::Text* shown = textComponent.Get())
        {
            shown->SetEnabled(false);
        }
        return;
    }
    ShowNumber(textComponent, score);
}

void BestScoreCounter::OnStarted()
{
    started = true;
    m_listener = ScoreManager::onBestScoreChange.Add(this, [this] { Refresh(); });
    Refresh();
}

void BestScoreCounter::OnEnabled()
{
    // An enabling before the first start is skipped, since OnStarted refreshes by itself.
    if (started)
    {
        Refresh();
    }
}

void BestScoreCounter::OnDestroyed()
{
    ScoreManager::onBestScoreChange.Remove(m_listener);
}

void BestScoreCounter::Refresh()
{
    ShowNumber(textComponent, ScoreManager::_BestScore());
}

Event<>& MoneyCounter::ChangeEvent() const
{
    return MoneyManager::onMoneyChange;
}

void MoneyCounter::Refresh()
{
    ShowNumber(textComponent, MoneyManager::_Money());
}

void ActivateOnlyWhenHaveABestScore::OnStarted()
{
    started = true;
    Apply();
}

void ActivateOnlyWhenHaveABestScore::OnEnabled()
{
    if (started)
    {
        Apply();
    }
}

void ActivateOnlyWhenHaveABestScore::Apply()
{
    if (SceneObject* root = activationRoot.Get())
    {
        // The root may be switched off here, so a later check depends on this component being
        // enabled again.
        root->SetActive(ScoreManager::_BestScore() > 0);
    }
}

} // namespace GameFramework
