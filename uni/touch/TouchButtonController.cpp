/*
 * Turns a finger or mouse button into press, release and cancel calls on one button.
 * UpdateController() follows the button's usability, then UpdateTouch() either looks for a touch
 * to take or reads the current one, and EndTouch() judges the result. currentTouchInfos carries
 * the index and positions between these steps, and useCurrentTouch tells whether that index is
 * registered with TouchUsageManager. The registration has to be given up before the index changes,
 * so EndTouch() and CancelTouch() do that first. Enabling, starting and ForceStartTouch() can also
 * begin a touch outside the normal search.
 */
#include "uni/touch/TouchButtonController.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "uni/button/Button.h"
#include "uni/touch/TouchControllerScheduler.h"
#include "uni/touch/TouchLayer.h"
#include "uni/touch/TouchUsageManager.h"
#include "uni/touch/TouchUtility.h"
#include "uni/zones/TouchZoneBase.h"

namespace UniButton
{

namespace
{
// An empty included list is the whole screen, an empty excluded list excludes nothing.
bool ListContains(const std::vector<Platform::Handle<TouchZoneBase>>& zones, Platform::Vector2 position,
                  bool whenEmpty)
{
    if (zones.empty())
    {
        return whenEmpty;
    }
    return std::any_of(zones.begin(), zones.end(),
                       [position](const Platform::Handle<TouchZoneBase>& zone)
                       { return !zone || zone->ContainsScreenPoint(position); });
}

Platform::Vector2 MousePosition()
{
    const Platform::Vector3 mouse = Platform::Input::MousePosition();
    return {mouse.x, mouse.y};
}
} // namespace

Platform::Vector3 TouchButtonController::TouchMovementFromStart() const
{
    const Platform::Vector2 movement = CurrentTouchPosition() - StartTouchPosition();
    return {movement.x, movement.y, 0.0f};
}

// ---- Priority -----------------------------------------------------------------------------------

void TouchButtonController::SetTouchSortingLayerName(std::string_view name)
{
    // An unchanged name spares the scheduler a sorting request; otherwise name and id change
    // together before it is told.
    if (name == touchSortingLayerName)
    {
        return;
    }
    touchSortingLayerName = name;
    touchSortingLayerID = TouchLayer::TouchLayerNameToID(name);
    TouchControllerScheduler::OnUpdateSorting(this);
}

void TouchButtonController::SetTouchSortingLayerID(int id)
{
    if (id == touchSortingLayerID)
    {
        return;
    }
    touchSortingLayerID = id;
    touchSortingLayerName = TouchLayer::TouchLayerIDToName(id);
    TouchControllerScheduler::OnUpdateSorting(this);
}

void TouchButtonController::SetTouchSortingOrder(int order)
{
    if (order == touchSortingOrder)
    {
        return;
    }
    touchSortingOrder = order;
    TouchControllerScheduler::OnUpdateSorting(this);
}

void TouchButtonController::AccordTouchLayerIDToName()
{
    touchSortingLayerID = TouchLayer::TouchLayerNameToID(touchSortingLayerName);
}

void TouchButtonController::AccordTouchLayerNameToID()
{
    touchSortingLayerName = TouchLayer::TouchLayerIDToName(touchSortingLayerID);
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void TouchButtonController::OnEnabled()
{
    // The button's own state is not checked here; if it is disabled, the next UpdateController()
    // sees the difference and cancels.
    OnButtonUsable();
}

void TouchButtonController::OnDisabled()
{
    CancelTouch();
}

void TouchButtonController::OnStarted()
{
    // The id starts at -1 and is derived from the name here, before the scheduler gets the
    // controller.
    AccordTouchLayerIDToName();
    manageByScheduler = TouchControllerScheduler::TryToRegister(this);
    // A touch already held is accepted at this one moment; later starts in this mode need a fresh
    // tap, as TryToStartTheTouch() searches for beginning touches.
    if (touchStartMode == ETouchStartMode::MustTapButDontNeedToOnStart && !touched &&
        TryToFindATouchInTheZone())
    {
        StartTouchIfEnoughClick();
    }
}

void TouchButtonController::OnFrame()
{
    if (!manageByScheduler)
    {
        UpdateController();
    }
}

void TouchButtonController::OnDestroyed()
{
    TouchControllerScheduler::TryToUnregister(this);
}

// ---- Zones and claims ---------------------------------------------------------------------------

bool TouchButtonController::IsInTheTouchZone(Platform::Vector2 position) const
{
    return ListContains(touchZones, position, true) && !ListContains(touchZonesExcluded, position, false);
}

bool TouchButtonController::TryToGetTheTouchIfInTheZone(ETouchInstigator instigator, int index,
                                                        Platform::Vector2 position)
{
    // Nothing is written on refusal, so a failed search leaves the last touch's record as it was.
    if (!IsInTheTouchZone(position) || TouchUsageManager::IsTouchUsedExclusively(index))
    {
        return false;
    }
    currentTouchInfos.touchInstigator = instigator;
    currentTouchInfos.touchIndex = index;
    currentTouchInfos.touchPosition = position;
    currentTouchInfos.startTouchPosition = position;
    return true;
}

bool TouchButtonController::TryToFindTouch(bool beginning)
{
    if (TouchUtility::MultiTouchEnabled())
    {
        // The first acceptable finger in the platform's order wins; ended and cancelled phases
        // match neither search.
        for (const Platform::Touch& touch : Platform::Input::Touches())
        {
            const bool accepted = beginning ? touch.phase == Platform::TouchPhase::Began
                                            : touch.phase == Platform::TouchPhase::Moved ||
                                                  touch.phase == Platform::TouchPhase::Stationary;
            if (accepted &&
                TryToGetTheTouchIfInTheZone(ETouchInstigator::Finger, touch.fingerId, touch.position))
            {
                return true;
            }
        }
    }
    for (const int button : clickFilter.mouseButtons)
    {
        const bool accepted =
            beginning ? Platform::Input::GetMouseButtonDown(button) : Platform::Input::GetMouseButton(button);
        if (accepted && TryToGetTheTouchIfInTheZone(ETouchInstigator::Mouse, button, MousePosition()))
        {
            return true;
        }
    }
    return false;
}

// ---- Starting -----------------------------------------------------------------------------------

void TouchButtonController::ProcessClickCount()
{
    // The check comes before the addition, so the count is dropped on the update after the limit
    // is reached. With a limit of 0.1 and frames of 0.05 s, the two updates after a tap add up to
    // 0.1 and the third clears the count.
    if (timeSinceLastClick >= clickCountRules.clickRemanenceDuration)
    {
        numberOfClick = 0;
    }
    else
    {
        timeSinceLastClick += Platform::Time::DeltaTime();
    }
}

bool TouchButtonController::StartTouchIfEnoughClick()
{
    // Each accepted start attempt counts and restarts the window. With two clicks needed, the
    // first leaves the count at 1 and neither registers the touch nor presses the button; a second
    // within the window makes 2 and starts.
    ++numberOfClick;
    timeSinceLastClick = 0.0f;
    if (numberOfClick < clickCountRules.numberOfClickNeeded)
    {
        return false;
    }
    StartTouch();
    return true;
}

void TouchButtonController::StartTouch()
{
    TouchUsageManager::StartUseTouch(currentTouchInfos.touchIndex, *this,
                                     touchUsageMode == ETouchUsageMode::UseTouchExclusively);
    useCurrentTouch = true;
    hold.holdDuration = 0.0f;
    touchHasBeenCanceled = false;
    touched = true;
    // The press comes last, so whatever it triggers already finds the touch registered and touched
    // set.
    if (Button* button = GetButton())
    {
        button->Press();
    }
}

void TouchButtonController::TryToStartTheTouch()
{
    // The tap modes accept only a touch that begins now; the held touches that two of them allow
    // are looked for in OnButtonUsable() and OnStarted().
    const bool found = touchStartMode == ETouchStartMode::DontNeedToTap ? TryToFindATouchInTheZone()
                                                                        : TryToFindABeginningTouchInTheZone();
    if (found)
    {
        StartTouchIfEnoughClick();
    }
}

void TouchButtonController::OnButtonUsable()
{
    // Only an idle controller looks: a followed touch keeps its record and its registration.
    if (touchStartMode == ETouchStartMode::MustTapButDontNeedToOnEnable && !touched &&
        TryToFindATouchInTheZone())
    {
        StartTouchIfEnoughClick();
    }
    // Set even when nothing was found, otherwise UpdateController() would repeat the held search
    // on every update.
    buttonEnabled = true;
}

// ---- Following ----------------------------------------------------------------------------------

void TouchButtonController::UpdateController()
{
    const Button* button = GetButton();
    // Without a button the controller counts as usable and still tracks touches and swipes.
    const bool usable = button == nullptr || button->IsEnabled();
    if (usable != buttonEnabled)
    {
        if (usable)
        {
            OnButtonUsable();
        }
        else
        {
            CancelTouch();
        }
    }
    if (buttonEnabled)
    {
        UpdateTouch();
    }
    afterUpdate.Invoke();
}

void TouchButtonController::UpdateTouch()
{
    ProcessClickCount();
    if (touched)
    {
        // A touch taken in the branch below starts counting on the next update. With a minimum of
        // 0.5 and frames of 0.25 s, an EndOnHold touch then ends on the second update after it was
        // taken.
        hold.holdDuration += Platform::Time::DeltaTime();
    }
    else
    {
        TryToStartTheTouch();
        if (!touched)
        {
            return;
        }
    }
    // The end checks run before the swipe flag is measured again, so a swipe is acted on one
    // update after listeners hear of it.
    const bool goesOn = TryToUpdateCurrentTouchPosition();
    const Platform::Vector2 fromStart =
        currentTouchInfos.touchPosition - currentTouchInfos.startTouchPosition;
    // Comparing squares avoids a square root: with a minimum of 5, a move of (3, 4) gives 25 >= 25
    // and counts as a swipe.
    SetSwiping(touched && fromStart.SqrMagnitude() >= swipe.minDistance * swipe.minDistance);
    if (!goesOn)
    {
        EndTouch();
    }
}

bool TouchButtonController::ReadTouchPosition(Platform::Vector2& position) const
{
    if (currentTouchInfos.touchInstigator == ETouchInstigator::Finger)
    {
        Platform::Touch touch;
        // A finger that is gone or no longer down leaves position untouched, so the release is
        // judged at the last known point.
        if (!TouchUtility::TryGetTouchByFingerId(currentTouchInfos.touchIndex, touch) ||
            !TouchUtility::IsDown(touch))
        {
            return false;
        }
        position = touch.position;
        return true;
    }
    if (!Platform::Input::GetMouseButton(currentTouchInfos.touchIndex))
    {
        return false;
    }
    position = MousePosition();
    return true;
}

bool TouchButtonController::TryToUpdateCurrentTouchPosition()
{
    // The swipe flag read here is the previous frame's.
    if (!ReadTouchPosition(currentTouchInfos.touchPosition))
    {
        touchEndType = ETouchEndType::Release;
        return false;
    }
    if (touchCancelationMode == ETouchCancelationMode::CancelWhenCursorOutOfZone &&
        !IsInTheTouchZone(currentTouchInfos.touchPosition))
    {
        // Release is the type that lets EndTouch() look for another touch; the flag makes it
        // cancel the button if none starts.
        touchEndType = ETouchEndType::Release;
        touchHasBeenCanceled = true;
        return false;
    }
    // Checked before the end modes, so a swipe that could both cancel and end the touch cancels
    // it.
    if (touchCancelationMode == ETouchCancelationMode::CancelWhenSwiped && swiping)
    {
        touchEndType = ETouchEndType::Swipe;
        touchHasBeenCanceled = true;
        return false;
    }
    const bool endsOnSwipe =
        touchEndMode == ETouchEndMode::EndOnSwipe || touchEndMode == ETouchEndMode::EndOnSwipeOrOnRelease;
    if (endsOnSwipe && swiping)
    {
        touchEndType = ETouchEndType::Swipe;
        return false;
    }
    if (touchEndMode == ETouchEndMode::EndOnHold && hold.holdDuration >= hold.minimumHoldDuration)
    {
        touchEndType = ETouchEndType::Hold;
        return false;
    }
    return true;
}

// ---- Ending -------------------------------------------------------------------------------------

bool TouchButtonController::IsTouchASuccess(Platform::Vector2 position) const
{
    // A swipe under EndOnSwipeOrOnRelease passes the same zone test as a release, while EndOnSwipe
    // and EndOnHold fail when the finger is lifted early.
    switch (touchEndMode)
    {
    case ETouchEndMode::EndOnRelease:
    case ETouchEndMode::EndOnSwipeOrOnRelease:
        return touchCancelationMode != ETouchCancelationMode::CancelWhenReleaseOutOfZone ||
               IsInTheTouchZone(position);
    case ETouchEndMode::EndOnSwipe:
        return touchEndType == ETouchEndType::Swipe;
    case ETouchEndMode::EndOnHold:
        return touchEndType == ETouchEndType::Hold;
    }
    return true;
}

void TouchButtonController::EndTouch()
{
    StopUsingTouch();
    touched = false;

    if (touchTransfertMode == ETouchTransfertMode::SelectAnOtherValidTouchOnTouchEnd &&
        touchEndType == ETouchEndType::Release && TryToFindATouchInTheZone() && StartTouchIfEnoughClick())
    {
        // Now following another finger; the button stays as it is.
        return;
    }

    Button* button = GetButton();
    if (touchHasBeenCanceled || !IsTouchASuccess(currentTouchInfos.touchPosition))
    {
        if (button != nullptr)
        {
            button->Cancel();
        }
    }
    else
    {
        if (touchUsageMode == ETouchUsageMode::CancelOtherTouchOnRelease)
        {
            TouchUsageManager::CancelOtherUsedTouches(currentTouchInfos.touchIndex, *this, true);
        }
        // Listeners of the cancelled controllers may have removed the button.
        button = GetButton();
        // Only a click button that is still pressed is released; other types get no further call
        // when a touch succeeds.
        if (button != nullptr && button->buttonType == EButtonType::ClickButton && button->Pressed())
        {
            button->Release();
        }
    }
    SetSwiping(false);
}

void TouchButtonController::CancelTouch()
{
    StopUsingTouch();
    touched = false;
    if (Button* button = GetButton())
    {
        button->Cancel();
    }
    SetSwiping(false);
    numberOfClick = 0;
    timeSinceLastClick = 0.0f;
    // Makes the next update take the on-enable step again if the button is usable, which in the
    // matching start mode may pick up a held touch.
    buttonEnabled = false;
}

void TouchButtonController::StopUsingTouch()
{
    // The flag keeps a second call, such as CancelTouch() after EndTouch(), from unregistering
    // twice.
    if (useCurrentTouch)
    {
        TouchUsageManager::StopUseTouch(currentTouchInfos.touchIndex, *this);
        useCurrentTouch = false;
    }
}

void TouchButtonController::ForceStartTouch(int touchIndex, bool forceSwipe)
{
    // Gives up the old registration while touchIndex still names it. From here the controller is
    // idle, even when no matching touch is found below.
    CancelTouch();
    bool found = false;
    if (TouchUtility::MultiTouchEnabled())
    {
        for (const Platform::Touch& touch : Platform::Input::Touches())
        {
            if (touch.fingerId == touchIndex && TouchUtility::IsDown(touch))
            {
                currentTouchInfos.touchInstigator = ETouchInstigator::Finger;
                currentTouchInfos.touchPosition = touch.position;
                found = true;
                break;
            }
        }
    }
    if (!found && Platform::Input::GetMouseButton(touchIndex) &&
        std::find(clickFilter.mouseButtons.begin(), clickFilter.mouseButtons.end(), touchIndex) !=
            clickFilter.mouseButtons.end())
    {
        currentTouchInfos.touchInstigator = ETouchInstigator::Mouse;
        currentTouchInfos.touchPosition = MousePosition();
        found = true;
    }
    if (!found)
    {
        return;
    }
    currentTouchInfos.touchIndex = touchIndex;
    currentTouchInfos.startTouchPosition = currentTouchInfos.touchPosition;
    TouchUsageManager::CancelOtherUsedTouches(touchIndex, *this, false);
    StartTouch();
    if (forceSwipe && !swiping)
    {
        // The forced flag is seen by the end checks of the next UpdateTouch(), which then sets it
        // again from the real distance.
        SetSwiping(true);
    }
}

void TouchButtonController::SendSwipeEvent(int touchIndex)
{
    // Stored first, so listeners that ask for CurrentTouchIndex() get this index; the swipe flag
    // is repeated to them and not changed.
    currentTouchInfos.touchIndex = touchIndex;
    onSwipe.Invoke(swiping);
}

void TouchButtonController::SetSwiping(bool value)
{
    // Raising only on a change lets UpdateTouch() pass its measurement every frame. The flag is
    // stored before the event, so IsSwiping() agrees with the value listeners receive.
    if (value != swiping)
    {
        swiping = value;
        onSwipe.Invoke(value);
    }
}

Button* TouchButtonController::GetButton() const
{
    return controlledButton.Get();
}

} // namespace UniButton
