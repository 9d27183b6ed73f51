#pragma once
// How a touch controller takes, follows and ends a touch. Scenes store these as their integer
// values, so the order of the members is part of the scene format.

namespace UniButton
{

enum class ETouchStartMode
{
    MustTap,
    DontNeedToTap,
    MustTapButDontNeedToOnEnable,
    MustTapButDontNeedToOnStart,
};

enum class ETouchUsageMode
{
    UseTouchExclusively,
    DontUseTouchExclusively,
    CancelOtherTouchOnRelease,
};

enum class ETouchEndMode
{
    EndOnRelease,
    EndOnSwipe,
    EndOnSwipeOrOnRelease,
    EndOnHold,
};

enum class ETouchCancelationMode
{
    CancelWhenReleaseOutOfZone,
    CancelWhenCursorOutOfZone,
    CancelWhenSwiped,
    NeverCancel,
};

enum class ETouchTransfertMode
{
    SelectAnOtherValidTouchOnTouchEnd,
    DontTransfertTouch,
};

enum class ETouchEndType
{
    Release,
    Swipe,
    Hold,
};

enum class ETouchInstigator
{
    Mouse,
    Finger,
};

} // namespace UniButton
