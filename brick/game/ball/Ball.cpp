/*
 * Takes a ball through one flight and back. Activate places it asleep and arms it; the next
 * physics step wakes it and sends it off along its own up direction. Each contact with a new
 * object then goes to one of three outcomes: a drop reported through onDropped, a bounce, or a hit
 * that keeps the speed up. The ball doesn't stop itself on a drop: the owner must call Inactivate,
 * and may then call Recovery to fly it home and hide it.
 */
#include "brick/game/ball/Ball.h"

#include <cmath>

#include "brick/game/ball/Angles.h"
#include "brick/game/board/IPlayBoard.h"
#include "brick/game/cells/Destroyable.h"
#include "brick/game/config/Configure.h"
#include "platform/physics/Collision2D.h"
#include "platform/tween/Tweens.h"

namespace Talvor
{

namespace
{
// Directions closer than this to an axis after a wall bounce are pushed off it.
constexpr float AXIS_LIMIT = 0.02f;
constexpr float RECOVERY_DURATION = 0.3f;
} // namespace

std::uint64_t IdentityOf(const Platform::Object& object)
{
    // Index in the high 32 bits, generation in the low ones: index 3, generation 2 gives 3 x 2^32
    // + 2 = 12884901890. The cast must come before the shift, which would otherwise overrun a
    // 32-bit value.
    const Platform::ObjectId id = object.GetId();
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

void Ball::OnCreated()
{
    Entity::OnCreated();
    m_rigidBody = GetComponent<Platform::Rigidbody2D>();
    if (Platform::Rigidbody2D* body = m_rigidBody.Get())
    {
        body->Sleep();
    }
    m_collider = GetComponent<Platform::CircleCollider2D>();
    if (Platform::CircleCollider2D* collider = m_collider.Get())
    {
        collider->SetRadius(m_radius);
    }
    m_curRadius = m_radius;
}

void Ball::ShowPicture(const std::shared_ptr<const Platform::Sprite>& sprite, Platform::Vector3 scale)
{
    if (Platform::SpriteRenderer* picture = m_renderer.Get())
    {
        // Without a sprite the current picture stays, but the scale is still applied.
        if (sprite)
        {
            picture->SetSprite(sprite);
        }
        picture->GetTransform().SetLocalScale(scale);
    }
}

void Ball::SetAbility(Ability ability, int value)
{
    m_abilityValue = value;
    m_curAbility = ability;
    // Back to the full radius first, so that a ball leaving a size ability regains its normal
    // collider.
    m_curRadius = m_radius;
    switch (ability)
    {
    case Ability::PowerUp:
        ShowPicture(m_powerSprite, m_defScale);
        break;
    case Ability::Reflect:
        ShowPicture(m_reflectSprite, m_defScale);
        break;
    case Ability::SizeUp:
    case Ability::SizeDown:
    {
        // A value of 150 gives 1.5: the picture is drawn at 1.5 times m_defScale and the radius
        // becomes 0.17 x 1.5 = 0.255. Both start from the default values, so repeated calls don't
        // compound.
        const float share = static_cast<float>(value) / 100.0f;
        ShowPicture(m_defSprite, m_defScale * share);
        m_curRadius = share * m_radius;
        break;
    }
    default:
        ShowPicture(m_defSprite, m_defScale);
    }
    if (Platform::CircleCollider2D* collider = m_collider.Get())
    {
        collider->SetRadius(m_curRadius);
    }
}

void Ball::ResetAbility()
{
    SetAbility(Ability::None, 0);
}

void Ball::SetDummy()
{
    // Only the picture changes; the ability and collider radius stay as they are until the next
    // SetAbility.
    ShowPicture(m_dummySprite, m_defScale);
}

void Ball::Activate(Platform::Vector3 position, Platform::Vector3 direction, Ability ability,
                    int abilityValue)
{
    GetSceneObject().SetActive(true);
    SetAbility(ability, abilityValue);
    Platform::Transform& t = GetTransform();
    t.SetLocalScale(Platform::Vector3::One());
    t.SetPosition(position);
    // Only z of `direction` is read; it is an angle in degrees, not a vector component.
    t.SetRotation(Platform::Quaternion::Euler(0.0f, 0.0f, direction.z));
    TurnOnCollider();
    m_bounceCount = 0;
    if (Platform::Rigidbody2D* body = m_rigidBody.Get())
    {
        body->SetVelocity(DirectionOfAngle(direction.z) * Configure::BALL_SPEED);
        body->Sleep();
    }
    IsActive = true;
    m_readyToFire = true;
}

void Ball::OnPhysicsStep()
{
    if (!m_readyToFire)
    {
        return;
    }
    // Cleared before firing, so one Activate gives one launch.
    m_readyToFire = false;
    if (Platform::Rigidbody2D* body = m_rigidBody.Get())
    {
        const Platform::Vector3 up = GetTransform().Up();
        body->SetVelocity(Platform::Vector2(up.x, up.y).Normalized() * Configure::BALL_SPEED);
        body->WakeUp();
    }
}

void Ball::Inactivate()
{
    IsActive = false;
    // A launch still pending must be dropped too, or the next physics step would wake the stopped
    // ball.
    m_readyToFire = false;
    TurnOffCollider();
    if (Platform::Rigidbody2D* body = m_rigidBody.Get())
    {
        body->Sleep();
        body->SetVelocity({});
    }
}

void Ball::Inactivate(Platform::Vector3 point)
{
    GetTransform().SetPosition(point);
    Inactivate();
}

void Ball::SetPosition(Platform::Vector3 position)
{
    if (Platform::Rigidbody2D* body = m_rigidBody.Get())
    {
        // Body and transform are both moved, so the two agree on where the ball is.
        body->Sleep();
        body->SetPosition({position.x, position.y});
    }
    GetTransform().SetPosition(position);
}

void Ball::SetDirection(float angle)
{
    GetTransform().SetRotation(Platform::Quaternion::Euler(0.0f, 0.0f, angle));
    if (Platform::Rigidbody2D* body = m_rigidBody.Get())
    {
        body->SetVelocity(DirectionOfAngle(angle) * Configure::BALL_SPEED);
        if (!body->IsAwake())
        {
            body->WakeUp();
        }
    }
}

void Ball::Recovery(Platform::Vector3 position, float delay)
{
    // An earlier flight must end first, or two tweens would pull the ball to different places.
    CleanupRecovery();
    // Linked to this ball, the tween never calls back once the ball is gone; a callback holding
    // only `this` needs no heap, where one holding a handle would take an allocation per ball.
    m_recoveryTween = Platform::Tweens::Move(GetTransform(), position, RECOVERY_DURATION)
                          .SetDelay(delay)
                          .SetEase(Platform::Ease::InQuad)
                          .SetLink(*this)
                          .OnComplete(
                              [this]
                              {
                                  // The tween is let go and the ball hidden before onRecovered
                                  // runs, so the callback finds the recovery finished.
                                  m_recoveryTween = {};
                                  GetSceneObject().SetActive(false);
                                  if (onRecovered)
                                  {
                                      onRecovered();
                                  }
                              });
}

void Ball::CleanupRecovery()
{
    if (m_recoveryTween.IsActive())
    {
        m_recoveryTween.Kill();
    }
    m_recoveryTween = {};
}

void Ball::OnCollisionEnter2D(const Platform::Collision2D& collision)
{
    if (IsActive)
    {
        OnContact(collision);
    }
    // Counted after OnContact, which therefore sees 0 during the first contact of a flight.
    // Contacts of an inactive ball count as well.
    ++m_bounceCount;
}

void Ball::OnContact(const Platform::Collision2D& collision)
{
    const Platform::Rigidbody2D* otherBody = collision.rigidbody.Get();
    const Platform::Collider2D* otherCollider = collision.collider.Get();
    // The body's object is preferred, so several colliders under one body count as one object.
    const Platform::SceneObject* touched = otherBody
                                               ? &otherBody->GetSceneObject()
                                               : (otherCollider ? &otherCollider->GetSceneObject() : nullptr);
    if (!touched)
    {
        return;
    }
    const std::uint64_t identity = IdentityOf(*touched);
    // Touching the same object again in succession does nothing: no damage, no bounce handling and
    // no speed correction until something else has been touched.
    if (identity == LatestHitObject)
    {
        return;
    }
    LatestHitObject = identity;
    const ConfigureValues& config = Configure::Current();
    const int layer = touched->GetLayer();
    IPlayBoard* board = Board();
    if (layer == config.m_bottomLayer)
    {
        // Reaching the bottom as the very first contact isn't a drop; the ball flies on.
        if (m_bounceCount == 0)
        {
            KeepSpeed();
            return;
        }
        // Each save costs one point. With a value of 1 the first bottom contact bounces and leaves
        // 0, and the next one drops the ball.
        if (m_curAbility == Ability::Reflect && m_abilityValue >= 1)
        {
            --m_abilityValue;
            Bounce(false, touched);
            return;
        }
        const Platform::Vector2 point = collision.GetContact(0).point;
        const Platform::Vector3 at{point.x, point.y, 0.0f};
        GetTransform().SetPosition(at);
        if (onDropped)
        {
            onDropped(*this, at);
        }
        return;
    }
    // The mask holds one bit per layer: layer 8 is tested against 1 << 8 = 256.
    if ((config.m_wallLayerMask & (1 << layer)) != 0)
    {
        Bounce(true, touched);
        return;
    }
    if (layer == config.m_destroyableLayer && board)
    {
        if (Destroyable* brick = board->FindDestroyable(*touched))
        {
            brick->OnHit(Power(), false);
        }
    }
    KeepSpeed();
}

void Ball::Bounce(bool wall, const Platform::SceneObject* touched)
{
    IPlayBoard* board = Board();
    if (wall && board && touched)
    {
        board->OnHitWall(*touched);
    }
    if (Platform::Rigidbody2D* body = m_rigidBody.Get())
    {
        // A ball flying almost exactly along an axis could shuttle between facing walls without
        // end. A direction of (-0.005, 1) becomes (-0.02, 1), is normalised again and gets full
        // speed; the sign is kept, so the ball doesn't turn back.
        Platform::Vector2 n = body->Velocity().Normalized();
        if (std::fabs(n.x) < AXIS_LIMIT || std::fabs(n.y) < AXIS_LIMIT)
        {
            if (std::fabs(n.x) < AXIS_LIMIT)
            {
                n.x = n.x < 0.0f ? -AXIS_LIMIT : AXIS_LIMIT;
            }
            else
            {
                n.y = n.y < 0.0f ? -AXIS_LIMIT : AXIS_LIMIT;
            }
            body->SetVelocity(n.Normalized() * Configure::BALL_SPEED);
        }
    }
    if (board)
    {
        board->PlayBounceSfx();
    }
}

void Ball::KeepSpeed()
{
    if (Platform::Rigidbody2D* body = m_rigidBody.Get())
    {
        const Platform::Vector2 v = body->Velocity();
        // Speed lost in a contact is restored; a faster ball isn't slowed down.
        if (v.Magnitude() < Configure::BALL_SPEED)
        {
            body->SetVelocity(v.Normalized() * Configure::BALL_SPEED);
        }
    }
}

} // namespace Talvor
