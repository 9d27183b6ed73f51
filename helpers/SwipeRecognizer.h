#pragma once
// Watches the primary pointer (mouse button 0, which the first touch drives) after the frame's
// updates and reports a swipe while it is drawn and once when it has ended: the displacement from
// where the press began, in pixels and in screen-height units (24.5 span the screen height), and
// its direction reduced to one of four.
//
// The ended report comes in the first frame without button activity after the release; the last
// continue reports come in the release frame and in that one. On tall screens presses near the top
// and bottom edges (the system's gesture areas) give no continue reports.

#include "helpers/EDirection.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/Vector2.h"

class SwipeRecognizer : public Platform::Behaviour
{
public:
    enum class SwipeState : int
    {
        Prepared = 0,
        Performed = 1,
        Released = 2,
    };

    static constexpr float SCREEN_HEIGHT_UNITS = 24.5f;
    // Gesture areas of tall screens, in inches from the edge.
    static constexpr float TOP_DEAD_INCHES = 0.5f;
    static constexpr float BOTTOM_DEAD_INCHES = 0.25f;

    // Displacement in pixels, and its direction.
    Platform::Event<Platform::Vector2, EDirection> OnSwipeDotsContinue;
    // Displacement in screen-height units, and its direction.
    Platform::Event<Platform::Vector2, EDirection> OnSwipeInchesContinue;
    Platform::Event<EDirection> OnSwipeEnded;

    // Drops the swipe in progress; the next frame with the button pressed or held starts a new one
    // from the pointer's position then.
    void Reset();

    SwipeState GetSwipeState() const { return swipeState; }
    // Direction measured at the last continue step.
    EDirection SwipeDirection() const { return m_swipeDirection; }
    void SetSwipeDirection(EDirection direction) { m_swipeDirection = direction; }

    // The larger axis wins; a tie (and zero) is vertical: Up when y > 0, else Down.
    static EDirection GetSwipeDirection(Platform::Vector2 delta);
    // Pointer position minus the swipe's start, in pixels; remembers the pointer as the swipe's end.
    Platform::Vector2 GetMouseDelta();

    static float DeviceDiagonalSizeInInches();
    bool SelectInitialSwipeDirection();
    static Platform::Vector2 NormalizeMouseDelta(Platform::Vector2 delta) { return delta; }

    Platform::Vector2 FingerStart() const { return fingerStart; }
    Platform::Vector2 FingerEnd() const { return fingerEnd; }

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    void ContinueSwipe();
    bool SwipeDisabled() const;

    SwipeState swipeState{SwipeState::Released};
    EDirection m_swipeDirection{EDirection::Up};
    Platform::Vector2 fingerStart{};
    Platform::Vector2 fingerEnd{};
};
