/*
 * Moves the head by setting its rigidbody's velocity, and gives a ball its physics when it becomes
 * the head and takes it away afterwards. HeadSetUp prepares the body, collider and stick listener;
 * OnStickDown fixes the point a drag is measured from; StepMovement, called by
 * BallMovementManager, turns drag and climb speed into a velocity. The drag reference and the last
 * commanded x carry over between steps, so a press refreshes both.
 */
#include "snake/movement/Ball_MovementController.h"

#include <memory>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "snake/balls/Ball.h"
#include "snake/movement/BallMovementManager.h"
#include "snake/movement/GameStick.h"
#include "snake/template/Game.h"
#include "uni/button/Button.h"

using namespace Platform;

namespace Quillet
{

void Ball_MovementController::SetActive(bool value)
{
    active = value;
    if (value)
    {
        // The flag is set before this because OnEnabled reads it. A running component is set up
        // directly, while a disabled one gets its set-up from OnEnabled.
        if (IsActiveAndEnabled())
        {
            HeadSetUp();
        }
        SetEnabled(true);
        return;
    }
    GiveUpPhysics();
    SetEnabled(false);
}

void Ball_MovementController::GiveUpPhysics()
{
    if (Rigidbody2D* body = GetSceneObject().GetComponent<Rigidbody2D>())
    {
        Object::DestroyImmediate(body);
    }
    rigidbodyComponent.Reset();
    if (const Ball* owner = ball.Get())
    {
        if (CircleCollider2D* collider = owner->sphereCollider.Get())
        {
            collider->SetEnabled(false);
        }
    }
}

Vector3 Ball_MovementController::Position_Visual() const
{
    // Between physics steps the interpolated transform can differ from the body's position, which
    // Position_Physical reports.
    return GetTransform().Position();
}

Vector3 Ball_MovementController::Position_Physical() const
{
    if (const Rigidbody2D* body = rigidbodyComponent.Get())
    {
        const Vector2 p = body->Position();
        return {p.x, p.y, 0.0f};
    }
    return GetTransform().Position();
}

void Ball_MovementController::SetPosition_Physical(Vector3 position)
{
    if (Rigidbody2D* body = rigidbodyComponent.Get())
    {
        body->SetPosition({position.x, position.y});
    }
    GetTransform().SetPosition(position);
}

void Ball_MovementController::OnEnabled()
{
    if (active)
    {
        HeadSetUp();
    }
}

void Ball_MovementController::HeadSetUp()
{
    Rigidbody2D* body = GetSceneObject().GetComponent<Rigidbody2D>();
    // A body already there is kept with its settings. A new one has no gravity or rotation, so
    // neither disturbs the velocities set here, and continuous detection helps a fast head not to
    // pass through colliders.
    if (!body)
    {
        body = GetSceneObject().AddComponentWith<Rigidbody2D>(
            [](Rigidbody2D& b)
            {
                b.SetGravityScale(0.0f);
                b.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
                b.SetCollisionDetection(CollisionDetectionMode2D::Continuous);
                b.SetFreezeRotation(true);
            });
    }
    rigidbodyComponent = body;
    if (const Ball* owner = ball.Get())
    {
        if (CircleCollider2D* collider = owner->sphereCollider.Get())
        {
            collider->SetEnabled(true);
        }
    }
    // HeadSetUp can run again without a disable in between, and the flag prevents a second
    // subscription.
    if (!m_listening)
    {
        m_stickListener = GameStick::onDown.Add(this, [this] { OnStickDown(); });
        m_listening = true;
    }
    lastCommand_NextHorizontal = GetTransform().Position().x;
    currentVerticalSmoothVelocity = 0.0f;
    body->SetVelocity({0.0f, 0.0f});
    currentVerticalVelocity = 0.0f;
}

void Ball_MovementController::OnDisabled()
{
    if (m_listening)
    {
        GameStick::onDown.Remove(m_stickListener);
        m_listening = false;
    }
}

void Ball_MovementController::OnStickDown()
{
    Rigidbody2D* body = rigidbodyComponent.Get();
    if (!active || !body)
    {
        return;
    }
    dragStartHorizontalPosition = body->Position().x;
    lastCommand_NextHorizontal = GetTransform().Position().x;
    currentVerticalSmoothVelocity = 0.0f;
    body->SetVelocity({0.0f, 0.0f});
    currentVerticalVelocity = 0.0f;
}

float Ball_MovementController::HorizontalVelocity(BallMovementManager& tuning, Rigidbody2D& body, float step)
{
    const GameStick* stick = GameStick::Instance();
    if (!stick || !stick->IsPressed())
    {
        return 0.0f;
    }
    const float current = body.Position().x;
    if (tuning.maxSpeedRectification)
    {
        // Moves the reference by what the body missed of the last command, through the speed limit
        // or a collision. Commanded to 2.0 but at 1.6, it shifts by -0.4, so the finger gains no
        // lead over the head.
        dragStartHorizontalPosition += current - lastCommand_NextHorizontal;
    }
    const float drag = stick->Horizontal();
    float target = dragStartHorizontalPosition + drag * tuning.horizontalCentimeterToWorldUnit;
    if (tuning.normalStickControl)
    {
        // Here the drag sets a speed instead of a place: 1.5 cm of 3 gives half of 5 units per
        // second, or 0.05 for a step of 0.02.
        target =
            current + Mathf::Clamp(drag / tuning.normalStickHorizontalAmplitudeInCentimeter, -1.0f, 1.0f) *
                          tuning.normalStickHorizontalSpeed * step;
    }
    if (Mathf::Abs(target) > tuning.horizontalAmplitudeMax)
    {
        // The finger's reference moves with the wall, so moving back takes effect at once.
        const float shift = (tuning.horizontalAmplitudeMax - Mathf::Abs(target)) * Mathf::Sign(target);
        // A target of 6 with a limit of 5.275 shifts by -0.725, one of -6 by +0.725.
        target += shift;
        dragStartHorizontalPosition += shift;
    }
    const float next = Mathf::SmoothDamp(current, target, currentHorizontalSmoothVelocity,
                                         tuning.horizontalSmoothTime, Mathf::INFINITY_F, step);
    // Stored before the speed limit is applied, so the next step can see how much of the move was
    // cut off.
    lastCommand_NextHorizontal = next;
    float velocity = (next - current) / step;
    if (tuning.limitHorizontalSpeed)
    {
        velocity = Mathf::Clamp(velocity, -tuning.horizontalSpeedMax, tuning.horizontalSpeedMax);
    }
    return velocity;
}

void Ball_MovementController::StepMovement(BallMovementManager& tuning, float step)
{
    if (!active)
    {
        GiveUpPhysics();
        SetEnabled(false);
        return;
    }
    Rigidbody2D* body = rigidbodyComponent.Get();
    const GameFramework::Game* game = GameFramework::Game::Instance();
    // HorizontalVelocity divides by the step, so it must be above 0.
    if (!body || !game || !game->IsGameStarted() || step <= 0.0f)
    {
        return;
    }
    if (tuning.useSwipe)
    {
        const GameSwipe* swipe = GameSwipe::Instance();
        const Vector3 direction = swipe ? swipe->CurrentDirection() : Vector3::Up();
        // Swipe mode sets the velocity outright, so score speed and smoothing play no part;
        // without a swipe object the head goes straight up.
        body->SetVelocity({direction.x * tuning.swipeVelocityMax, direction.y * tuning.swipeVelocityMax});
        return;
    }
    const float horizontal = HorizontalVelocity(tuning, *body, step);
    // Sideways motion slows the climb: 5 against a threshold of 20 gives 0.25, so with weight 1 a
    // speed of 7 becomes 5.25.
    const float slowing = tuning.verticalToHorizontalTreshold > 0.0f
                              ? Mathf::Clamp01(Mathf::Abs(horizontal) / tuning.verticalToHorizontalTreshold)
                              : 0.0f;
    const float target = tuning.VerticalSpeed() * (1.0f - tuning.verticalToHorizontalWeight * slowing);
    // Smoothing starts from the body's real velocity, so after a collision has stopped the head
    // the climb builds up again from there.
    const float vertical = Mathf::SmoothDamp(body->Velocity().y, target, currentVerticalSmoothVelocity,
                                             tuning.verticalSmoothTime, Mathf::INFINITY_F, step);
    currentVerticalVelocity = vertical;
    body->SetVelocity({horizontal, vertical});
}

} // namespace Quillet
