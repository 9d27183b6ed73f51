/*
 * Carries the rating question from the manager's request to its end. OpenRatePopUp opens the
 * pop-up; a toggle switched on goes through SelectStarButton to Stars::Select, which lights the
 * row and schedules RateValidation. That call and the close button both finish through
 * RatePopUp::RateEnd, which notifies the manager. Enabling resets the choice, the toggles and the
 * close delay.
 */
#include "snake/template/simple/RatePopUp.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Toggle.h"
#include "uni/rate/SnakeRateManager.h"

using namespace Platform;

namespace GameFramework::SimpleGame::Rate
{
namespace
{
constexpr const char* RATE_VALIDATION = "RateValidation";
}

void RatePopUp::OnCreated()
{
    // Open(bool) sets awaken, so a pop-up opened before its creation step is not closed again
    // here.
    if (!awaken)
    {
        Close();
    }
}

void RatePopUp::OnDisabled()
{
    Close();
}

void RatePopUp::Open(bool value)
{
    open = value;
    awaken = true;
    if (UniActivation::Activator* target = activator.Get())
    {
        target->SetSelectedIndex(value ? 1 : 0);
    }
}

void RatePopUp::Open()
{
    if (!open)
    {
        Open(true);
    }
}

void RatePopUp::RateEnd()
{
    Close();
    if (UniRate::SnakeRateManager* rate = UniRate::SnakeRateManager::Instance())
    {
        rate->NotifyHandleAskRateEnd();
    }
}

void Stars::OnEnabled()
{
    selected = false;
}

void Stars::Select(Star& chosen)
{
    if (selected)
    {
        return;
    }
    // Set before the loop, because switching toggles on below can lead back here through
    // OnValueChange; the guard drops such nested calls.
    selected = true;
    bool reached = false;
    int count = 0;
    for (const Handle<Star>& handle : stars)
    {
        Star* star = handle.Get();
        if (!star)
        {
            continue;
        }
        const bool on = !reached;
        star->SetSelected(on);
        count += on ? 1 : 0;
        // Updated after the star is set, so the chosen one is lit too: picking the third of five
        // gives on, on, on, off, off and a count of 3. Empty handles are not counted.
        reached = reached || star == &chosen;
    }
    selectStarsCount = count;
    Invoke(RATE_VALIDATION, rateValidationDelay, [this] { RateValidation(); });
}

void Stars::RateValidation()
{
    if (RatePopUp* pop = popUp.Get())
    {
        pop->RateEnd();
    }
    UniRate::SnakeRateManager* rate = UniRate::SnakeRateManager::Instance();
    // The question has already ended by now, whatever the choice. With a goodPreRating of 4, three
    // stars stop here and four go on to Rate.
    if (rate && selectStarsCount >= rate->goodPreRating)
    {
        rate->Rate();
    }
}

bool Star::Selected() const
{
    const SelectStarButton* button = selectStarButton.Get();
    return button && button->Button() && button->Button()->IsOn();
}

void Star::SetSelected(bool on)
{
    if (SelectStarButton* button = selectStarButton.Get(); button && button->Button())
    {
        button->Button()->SetIsOn(on);
    }
}

void SelectStarButton::OnValueChange(bool value)
{
    // Only switching on is a choice; the resets in OnEnabled and OnDisabled switch off and must
    // not select anything.
    if (!value)
    {
        return;
    }
    Star* owner = star.Get();
    if (Stars* group = owner ? owner->stars.Get() : nullptr)
    {
        group->Select(*owner);
    }
    if (UI::Toggle* toggle = Button())
    {
        // Locks the lit star so that a second click cannot switch it off; OnEnabled unlocks it.
        toggle->SetInteractable(false);
    }
}

void SelectStarButton::OnEnabled()
{
    if (UI::Toggle* toggle = Button())
    {
        toggle->SetIsOn(false);
        toggle->SetInteractable(true);
    }
}

void SelectStarButton::OnDisabled()
{
    if (UI::Toggle* toggle = Button())
    {
        toggle->SetIsOn(false);
    }
}

void OpenRatePopUp::OnStarted()
{
    m_listening = true;
    m_listener = UniRate::SnakeRateManager::onAskToRate.Add(this,
                                                            [this]
                                                            {
                                                                if (RatePopUp* pop = popUp.Get())
                                                                {
                                                                    pop->Open();
                                                                }
                                                            });
}

void OpenRatePopUp::OnDestroyed()
{
    // A component destroyed before OnStarted has added no listener, and m_listener holds no valid
    // id.
    if (m_listening)
    {
        UniRate::SnakeRateManager::onAskToRate.Remove(m_listener);
    }
}

void CloseRatePopUp::OnEnabled()
{
    canClose = false;
    elapsedTimeSinceEnable = 0.0f;
}

void CloseRatePopUp::OnFrame()
{
    if (canClose)
    {
        return;
    }
    // With the default delay of 2 s and frames of 0.5 s, the fourth frame allows closing; clicks
    // before that are dropped, not kept.
    elapsedTimeSinceEnable += Time::DeltaTime();
    canClose = elapsedTimeSinceEnable >= canCloseDelay;
}

void CloseRatePopUp::OnClick()
{
    if (canClose)
    {
        if (RatePopUp* pop = popUp.Get())
        {
            pop->RateEnd();
        }
    }
}

} // namespace GameFramework::SimpleGame::Rate
