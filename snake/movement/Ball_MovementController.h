#pragma once
// Moves the head: each physics step (driven by the movement manager, after its hit pause) it sets
// the body's velocity: up at the climb speed, sideways from the player's drag in centimetres (or,
// in swipe mode, along the last swipe). Only the head has a body; a ball that stops being the head
// gives up its body and collider at once.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody2D.h"

namespace Quillet
{

class Ball;
class BallMovementManager;

struct Ball_MovementControllerValues
{
    Platform::Handle<Ball> ball;

    friend bool operator==(const Ball_MovementControllerValues&,
                           const Ball_MovementControllerValues&) = default;
};

class Ball_MovementController : public Platform::Behaviour, public Ball_MovementControllerValues
{
public:
    // Declared by the design; never raised.
    Platform::Event<> onChangeDirection;
    // The head's body, made when the ball becomes the head.
    Platform::Handle<Platform::Rigidbody2D> rigidbodyComponent;

    // Shared by all balls, so the finger's reference survives a change of head.
    static inline float dragStartHorizontalPosition{0.0f};

    float currentHorizontalSmoothVelocity{0.0f};
    float currentVerticalSmoothVelocity{0.0f};
    float lastCommand_NextHorizontal{0.0f};
    float currentVerticalVelocity{0.0f};

    Ball_MovementController() = default;
    // A copy starts as a plain ball: no body, not the head.
    Ball_MovementController(const Ball_MovementController& other)
        : Behaviour(other), Ball_MovementControllerValues(other)
    {
    }

    bool Active() const { return active; }
    // True: this ball is the head (the component is enabled and sets itself up). False: the body
    // is removed and the collider switched off at once, and the component disables itself.
    void SetActive(bool value);
    Platform::Vector3 Position_Visual() const;
    // The body's 2D position (depth 0), or the object's without a body.
    Platform::Vector3 Position_Physical() const;
    // Moves the body and the object.
    void SetPosition_Physical(Platform::Vector3 position);
    float VerticalVelocity() const { return currentVerticalVelocity; }

    void StepMovement(BallMovementManager& tuning, float stepSeconds);
    // A new touch on the stick: the drag restarts from the head's place and the head stops.
    void OnStickDown();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void GiveUpPhysics();
    // The head's set-up: a body without gravity, the collider on, the stick followed, at rest.
    void HeadSetUp();
    float HorizontalVelocity(BallMovementManager& tuning, Platform::Rigidbody2D& body, float stepSeconds);

    bool active{false};
    Platform::ListenerId m_stickListener{0};
    bool m_listening{false};
};

} // namespace Quillet
