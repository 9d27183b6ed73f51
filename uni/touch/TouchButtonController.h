#pragma once
// Turns a finger or a mouse button into presses of one Button. Each frame it looks for a touch in
// its zones, takes it, follows it while it moves, decides when the touch ends and whether that end
// counts, and presses, releases or cancels its button accordingly. It keeps a swipe flag (with its
// event), a hold timer and a click counter for multi-tap starts, and registers the finger it uses
// with TouchUsageManager so controllers can hold a finger exclusively or cancel each other.
//
// With a TouchControllerScheduler alive when the controller first updates, the scheduler updates
// it in priority order; otherwise it updates itself once a frame. Timers run on scaled game time.
// Positions are screen pixels from the bottom-left.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "uni/touch/TouchModes.h"

namespace UniButton
{

class Button;
class TouchZoneBase;

struct TouchButtonControllerValues
{
    struct SwipeParameters
    {
        // Pixels from the start (inclusive) at which the touch counts as swiping.
        float minDistance{5.0f};

        friend bool operator==(const SwipeParameters&, const SwipeParameters&) = default;
    };
    struct HoldParameters
    {
        float minimumHoldDuration{0.5f};
        // Seconds held so far in the current touch.
        float holdDuration{0.0f};

        friend bool operator==(const HoldParameters&, const HoldParameters&) = default;
    };
    struct ClickCountRules
    {
        int numberOfClickNeeded{1};
        // Seconds after the last start attempt during which the count survives.
        float clickRemanenceDuration{0.1f};

        friend bool operator==(const ClickCountRules&, const ClickCountRules&) = default;
    };
    struct ClickFilter
    {
        // Mouse buttons that may start a touch, tried in this order.
        std::vector<int> mouseButtons{0};

        friend bool operator==(const ClickFilter&, const ClickFilter&) = default;
    };
    // Designer values.
    std::string touchSortingLayerName;
    int touchSortingOrder{0};
    Platform::Handle<Button> controlledButton;
    ETouchStartMode touchStartMode{ETouchStartMode::MustTap};
    ETouchUsageMode touchUsageMode{ETouchUsageMode::UseTouchExclusively};
    ETouchEndMode touchEndMode{ETouchEndMode::EndOnRelease};
    ETouchCancelationMode touchCancelationMode{ETouchCancelationMode::CancelWhenReleaseOutOfZone};
    ETouchTransfertMode touchTransfertMode{ETouchTransfertMode::SelectAnOtherValidTouchOnTouchEnd};
    SwipeParameters swipe;
    HoldParameters hold;
    ClickCountRules clickCountRules;
    ClickFilter clickFilter;
    // A point is in the zone when it is in the included list (an empty list: the whole screen) and
    // not in the excluded one; a missing entry counts as containing every point.
    std::vector<Platform::Handle<TouchZoneBase>> touchZones;
    std::vector<Platform::Handle<TouchZoneBase>> touchZonesExcluded;

    friend bool operator==(const TouchButtonControllerValues&, const TouchButtonControllerValues&) = default;
};

class TouchButtonController : public Platform::Behaviour, public TouchButtonControllerValues
{
public:
    struct TouchInfos
    {
        ETouchInstigator touchInstigator{ETouchInstigator::Mouse};
        // The finger id, or the mouse button; -1 before the first touch.
        int touchIndex{-1};
        // Last known position, and where the touch was taken.
        Platform::Vector2 touchPosition{};
        Platform::Vector2 startTouchPosition{};
    };

    // Raised whenever the swipe flag changes, with its new value.
    Platform::Event<bool> onSwipe;
    // Raised at the end of every update.
    Platform::Event<> afterUpdate;

    TouchButtonController() = default;
    // A copy keeps the settings and starts idle, with no listeners.
    TouchButtonController(const TouchButtonController& other)
        : Platform::Behaviour(other), TouchButtonControllerValues(other)
    {
    }

    Platform::Vector2 CurrentTouchPosition() const { return currentTouchInfos.touchPosition; }
    Platform::Vector2 StartTouchPosition() const { return currentTouchInfos.startTouchPosition; }
    float TouchDistanceFromStart() const
    {
        return (CurrentTouchPosition() - StartTouchPosition()).Magnitude();
    }
    Platform::Vector3 TouchMovementFromStart() const;
    int CurrentTouchIndex() const { return currentTouchInfos.touchIndex; }
    const TouchInfos& CurrentTouchInfos() const { return currentTouchInfos; }
    bool IsTouched() const { return touched; }
    bool IsSwiping() const { return swiping; }
    ETouchEndType TouchEndType() const { return touchEndType; }
    int NumberOfClick() const { return numberOfClick; }
    bool ButtonEnabled() const { return buttonEnabled; }
    bool ManageByScheduler() const { return manageByScheduler; }

    // Priority. A changed value marks the scheduler's order for sorting.
    const std::string& TouchSortingLayerName() const { return touchSortingLayerName; }
    void SetTouchSortingLayerName(std::string_view name);
    int TouchSortingLayerID() const { return touchSortingLayerID; }
    void SetTouchSortingLayerID(int id);
    int TouchSortingOrder() const { return touchSortingOrder; }
    void SetTouchSortingOrder(int order);
    // Bring the id in line with the name, or the name with the id, without resorting.
    void AccordTouchLayerIDToName();
    void AccordTouchLayerNameToID();

    // One frame of work; the scheduler calls it, or the controller itself when unscheduled.
    void UpdateController();
    // Takes that finger (or mouse button) at once, without zone, exclusivity or click checks, and
    // cancels its other users. Nothing happens when the finger or button is not down.
    void ForceStartTouch(int touchIndex, bool forceSwipe);
    void SendSwipeEvent(int touchIndex);
    // Abandons the current touch (the button is cancelled) until the next on-enable step.
    void CancelTouch();

    bool IsInTheTouchZone(Platform::Vector2 position) const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    bool TryToGetTheTouchIfInTheZone(ETouchInstigator instigator, int index, Platform::Vector2 position);
    // Fingers first (when read at all), then the click filter's mouse buttons. Beginning: touches
    // that went down this frame; held: touches down since an earlier frame.
    bool TryToFindABeginningTouchInTheZone() { return TryToFindTouch(true); }
    bool TryToFindATouchInTheZone() { return TryToFindTouch(false); }
    bool TryToFindTouch(bool beginning);
    void ProcessClickCount();
    bool StartTouchIfEnoughClick();
    void StartTouch();
    void TryToStartTheTouch();
    // The held search of MustTapButDontNeedToOnEnable and the on-enable bookkeeping.
    void OnButtonUsable();
    void UpdateTouch();
    // False when the touch does not go on.
    bool TryToUpdateCurrentTouchPosition();
    bool ReadTouchPosition(Platform::Vector2& position) const;
    bool IsTouchASuccess(Platform::Vector2 position) const;
    void EndTouch();
    void StopUsingTouch();
    void SetSwiping(bool value);
    Button* GetButton() const;

    bool touched{false};
    TouchInfos currentTouchInfos;
    int numberOfClick{0};
    float timeSinceLastClick{0.0f};
    bool touchHasBeenCanceled{false};
    ETouchEndType touchEndType{ETouchEndType::Release};
    bool buttonEnabled{false};
    bool useCurrentTouch{false};
    bool manageByScheduler{false};
    bool swiping{false};
    int touchSortingLayerID{-1};
};

} // namespace UniButton
