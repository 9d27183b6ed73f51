#pragma once
// One ball of the launcher's volley: a pooled board entity with a circular body that flies at a
// constant speed, keeps its direction sane after every contact, hits bricks with a power of its
// own and reports when it drops out at the bottom.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "brick/game/ball/BallAbility.h"
#include "brick/game/cells/Entity.h"
#include "platform/math/Vector3.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace Talvor
{

struct BallValues
{
    float m_radius{0.17f};
    Platform::Handle<Platform::SpriteRenderer> m_renderer;
    std::shared_ptr<const Platform::Sprite> m_defSprite;
    std::shared_ptr<const Platform::Sprite> m_powerSprite;
    std::shared_ptr<const Platform::Sprite> m_reflectSprite;
    std::shared_ptr<const Platform::Sprite> m_dummySprite;
    Platform::Vector3 m_defScale{1.0f, 1.0f, 1.0f};

    friend bool operator==(const BallValues&, const BallValues&) = default;
};

class Ball : public Entity, public BallValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Ball";
    using Ability = BallAbility;
    static constexpr int DEFAULT_BALL_POWER = 1;

    using DroppedCallback = std::function<void(Ball&, Platform::Vector3)>;
    using RecoveredCallback = std::function<void()>;

    Ball() = default;
    Ball(const Ball& other) : Entity(other), BallValues(other) {}

    // Shows the ball and fires it from `position` along the rotation (0, 0, angle).
    void Activate(Platform::Vector3 position, Platform::Vector3 direction, Ability ability, int abilityValue);
    using Entity::Activate;
    void SetAbility(Ability ability, int value);
    void ResetAbility();
    // Stops the ball: out of play, colliders off, body asleep, no velocity.
    void Inactivate() override;
    void Inactivate(Platform::Vector3 point);
    // Puts the body to sleep and moves the ball.
    void SetPosition(Platform::Vector3 position);
    // Turns the ball to the angle and sends it at full speed along it.
    void SetDirection(float angle);
    // The look of a gained ball waiting for the next turn.
    void SetDummy();
    // Flies back to `position` (0.3 s after `delay`), then hides and calls onRecovered.
    void Recovery(Platform::Vector3 position, float delay);
    void CleanupRecovery();

    Ability CurAbility() const { return m_curAbility; }
    int AbilityValue() const { return m_abilityValue; }
    // The damage of a hit: the ability value + 1 for a power ball, else 1.
    int Power() const { return m_curAbility == Ability::PowerUp ? m_abilityValue + 1 : DEFAULT_BALL_POWER; }
    float CurrentRadius() const { return m_curRadius; }
    int BounceCount() const { return m_bounceCount; }
    bool IsRecovering() const { return m_recoveryTween.IsActive(); }

    // Identity of the last object touched (a contact or a trigger cell); 0 for none.
    std::uint64_t LatestHitObject{0};
    DroppedCallback onDropped;
    // Set once by the owner, so that a recovery builds no callback of its own.
    RecoveredCallback onRecovered;

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter2D(const Platform::Collision2D& collision) override;

private:
    void OnContact(const Platform::Collision2D& collision);
    void Bounce(bool wall, const Platform::SceneObject* touched);
    void KeepSpeed();
    void ShowPicture(const std::shared_ptr<const Platform::Sprite>& sprite, Platform::Vector3 scale);

    Platform::Handle<Platform::CircleCollider2D> m_collider;
    Platform::Handle<Platform::Rigidbody2D> m_rigidBody;
    float m_curRadius{0.17f};
    int m_bounceCount{0};
    bool m_readyToFire{false};
    Platform::Tween m_recoveryTween;
    int m_abilityValue{0};
    Ability m_curAbility{Ability::None};
};

// The identity under which contacts and trigger cells are compared: the runtime object's id.
std::uint64_t IdentityOf(const Platform::Object& object);

} // namespace Talvor
