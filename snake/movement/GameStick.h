#pragma once
// The player's controls: the stick turns a touch controller's horizontal drag into centimetres on
// the screen (a platform without a DPI value counts 326 dots per inch); the swipe turns its swipes
// into one of four directions.

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "snake/template/Singletons.h"
#include "uni/touch/TouchButtonController.h"

namespace Quillet
{

struct GameStickValues
{
    Platform::Handle<UniButton::TouchButtonController> touchButtonController;
    float defaultDPI{326.0f};
    float inchToCentimeters{2.54f};

    friend bool operator==(const GameStickValues&, const GameStickValues&) = default;
};

class GameStick : public GameFramework::SingletonBehaviour<GameStick>, public GameStickValues
{
public:
    // Written by Horizontal, read by nothing.
    mutable float debug_dpi{0.0f};
    mutable float debug_distanceInCentimeters{0.0f};
    mutable float debug_horizontal{0.0f};

    // Raised whenever the stick's button goes down.
    static inline Platform::Event<> onDown;

    GameStick() = default;
    GameStick(const GameStick& other) : SingletonBehaviour(other), GameStickValues(other) {}

    // Centimetres dragged to the right since the touch started.
    float Horizontal() const;
    // The platform's dots per inch, or defaultDPI when it reports none.
    float DotsPerInch(float reported) const { return reported > 0.0f ? reported : defaultDPI; }
    // The stick's button is held.
    bool IsPressed() const;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    static void ResetStatics();
    Platform::ListenerId m_listener{0};
    Platform::Handle<UniButton::Button> m_button;
};

struct GameSwipeValues
{
    Platform::Handle<UniButton::TouchButtonController> touchButtonController;

    friend bool operator==(const GameSwipeValues&, const GameSwipeValues&) = default;
};

class GameSwipe : public GameFramework::SingletonBehaviour<GameSwipe>, public GameSwipeValues
{
public:
    // The last swipe's direction.
    Platform::Vector3 direction{};

    GameSwipe() = default;
    GameSwipe(const GameSwipe& other) : SingletonBehaviour(other), GameSwipeValues(other) {}

    Platform::Vector3 CurrentDirection() const { return direction; }
    void OnSwipe(bool swiping);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Platform::ListenerId m_listener{0};
};

} // namespace Quillet
