/*
 * Opening disables and shifts the update button and logs either the version or the missing
 * network. A press on start disables that button and launches a routine that begins the tweens,
 * waits briefly and broadcasts GameStart. The tweens run for 1 s, so the message goes out while
 * they are still playing.
 */
#include "brick/game/screens/UIIntro.h"

#include <string>

#include "brick/framework/EventMessenger.h"
#include "brick/framework/Log.h"
#include "brick/framework/ui/widgets/ButtonExt.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"

namespace Talvor
{

namespace
{
constexpr std::string_view VERSION_TRACE = "Version: ";
constexpr std::string_view NOT_REACHABLE_TRACE = "Networkd not reachable.";
constexpr std::string_view DELAYED_START = "DelayedStart";
} // namespace

void UIIntro::OnOpen()
{
    UILayer::OnOpen();
    if (Platform::UI::Button* update = m_updateButton.Get())
    {
        update->SetInteractable(false);
        Platform::Transform& place = update->GetTransform();
        // The place is read once, before the first shift. Reading it again on a later opening
        // would add to the earlier shift: 200 units, then 400.
        if (!m_placeKnown)
        {
            m_updateButtonPlace = place.LocalPosition();
            m_placeKnown = true;
        }
        place.SetLocalPosition(m_updateButtonPlace + Platform::Vector3{UPDATE_BUTTON_SHIFT, 0.0f, 0.0f});
    }
    // Only the log line depends on the network; the screen opens the same way without it.
    if (Platform::Application::InternetReachability() != Platform::NetworkReachability::NotReachable)
    {
        Qel::Log::Trace(std::string(VERSION_TRACE) + Platform::Application::Version());
    }
    else
    {
        Qel::Log::Trace(NOT_REACHABLE_TRACE);
    }
}

void UIIntro::OnStart()
{
    Platform::UI::Button* start = m_startButton.Get();
    // Because the button is disabled below, a repeated press returns here and does not start a
    // second routine.
    if (!start || !start->IsInteractable())
    {
        return;
    }
    Qel::UI::Helper::ButtonExt::SetInteractable(*start, false);
    StartRoutine(DELAYED_START, DelayedStart());
}

Platform::Routine UIIntro::DelayedStart()
{
    if (Platform::UI::Button* start = m_startButton.Get())
    {
        // A button without an image skips the fade but still grows.
        if (auto* image = start->GetSceneObject().GetComponent<Platform::UI::Image>())
        {
            Platform::Tweens::Fade(*image, 0.0f, START_FADE_TIME).SetLink(*this);
        }
        Platform::Tweens::Scale(start->GetTransform(), START_SCALE, START_FADE_TIME).SetLink(*this);
    }
    co_await Platform::WaitSeconds{START_MESSAGE_DELAY};
    EventMessenger::Broadcast(Message::GameStart);
}

} // namespace Talvor
