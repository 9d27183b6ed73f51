/*
 * Samples the button once per late frame and steps between Released and Prepared: a press stores
 * the start point, later frames report the displacement through ContinueSwipe, and the first idle
 * frame raises the ended event. Displacements come from GetMouseDelta, which also rewrites
 * fingerEnd, so an outside call to it moves the stored end point.
 */
#include "helpers/SwipeRecognizer.h"

#include <cmath>

#include "helpers/DeviceHelper.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"

using Platform::Input;
using Platform::Screen;
using Platform::Vector2;

namespace
{
constexpr int PRIMARY_BUTTON = 0;

Vector2 PointerPosition()
{
    return Vector2(Input::MousePosition());
}
} // namespace

void SwipeRecognizer::OnCreated()
{
    // Input must be sampled from the first frame on.
    Input::EnsureRegistered();
}

void SwipeRecognizer::Reset()
{
    swipeState = SwipeState::Released;
}

void SwipeRecognizer::OnLateFrame()
{
    const bool down = Input::GetMouseButtonDown(PRIMARY_BUTTON);
    const bool held = Input::GetMouseButton(PRIMARY_BUTTON);
    const bool up = Input::GetMouseButtonUp(PRIMARY_BUTTON);

    if (swipeState == SwipeState::Released)
    {
        if (down || held)
        {
            // The first frame only stores the start; the else below keeps continue reports back
            // until the next frame.
            fingerStart = fingerEnd = PointerPosition();
            swipeState = SwipeState::Prepared;
        }
    }
    else if (swipeState == SwipeState::Prepared && (held || up))
    {
        ContinueSwipe();
    }

    if (!down && !held && !up && swipeState != SwipeState::Released)
    {
        ContinueSwipe();
        // The direction is measured afresh because ContinueSwipe leaves m_swipeDirection as it was
        // when the pointer is in a dead area. Listeners run before the state and the finger
        // positions are cleared, so they can still read them.
        OnSwipeEnded.Invoke(GetSwipeDirection(GetMouseDelta()));
        swipeState = SwipeState::Released;
        fingerStart = fingerEnd = Vector2::Zero();
    }
}

void SwipeRecognizer::ContinueSwipe()
{
    if (SwipeDisabled())
    {
        return;
    }
    const Vector2 delta = GetMouseDelta();
    m_swipeDirection = GetSwipeDirection(delta);
    OnSwipeDotsContinue.Invoke(delta, m_swipeDirection);
    // On a screen 1000 pixels high a move of 200 pixels gives 200 / 1000 * 24.5 = 4.9 units. Both
    // axes are divided by the height, so they share one scale.
    OnSwipeInchesContinue.Invoke(delta / static_cast<float>(Screen::Height()) * SCREEN_HEIGHT_UNITS,
                                 m_swipeDirection);
}

bool SwipeRecognizer::SwipeDisabled() const
{
    if (!DeviceHelper::IsIPhoneX())
    {
        return false;
    }
    const float y = PointerPosition().y;
    const float dpi = Screen::Dpi();
    // At 400 dpi and a height of 2400 pixels, y above 2200 or below 100 is dead.
    return (static_cast<float>(Screen::Height()) - y) / dpi < TOP_DEAD_INCHES || y / dpi < BOTTOM_DEAD_INCHES;
}

EDirection SwipeRecognizer::GetSwipeDirection(Vector2 delta)
{
    if (std::fabs(delta.x) > std::fabs(delta.y))
    {
        return delta.x > 0.0f ? EDirection::Right : EDirection::Left;
    }
    return delta.y > 0.0f ? EDirection::Up : EDirection::Down;
}

Vector2 SwipeRecognizer::GetMouseDelta()
{
    fingerEnd = PointerPosition();
    return fingerEnd - fingerStart;
}

float SwipeRecognizer::DeviceDiagonalSizeInInches()
{
    const float width = static_cast<float>(Screen::Width()) / Screen::Dpi();
    const float height = static_cast<float>(Screen::Height()) / Screen::Dpi();
    return std::sqrt(width * width + height * height);
}

bool SwipeRecognizer::SelectInitialSwipeDirection()
{
    m_swipeDirection = GetSwipeDirection(GetMouseDelta());
    return true;
}
