#pragma once
// The missile of the board's bomb item: placed on its brick, it hits after a short delay with a
// share of the brick's durability (at least 5, at most 200, never the last point), shields
// ignored. A brick destroyed or returned to the pool meanwhile is not hit.

#include <string_view>
#include <vector>

#include "brick/framework/sound/Sfx.h"
#include "brick/game/cells/EntityRef.h"
#include "platform/core/Component.h"
#include "platform/render/ParticleSystem.h"

namespace Talvor
{

class Destroyable;

struct ProjectileValues
{
    // Seconds from launch to impact.
    float m_delay{0.5f};
    Qel::Sound::Sfx m_fireSfx;
    Qel::Sound::Sfx m_hitSfx;

    friend bool operator==(const ProjectileValues&, const ProjectileValues&) = default;
};

class Projectile : public Platform::Behaviour, public ProjectileValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Projectile";

    Projectile() = default;
    Projectile(const Projectile& other) : Behaviour(other), ProjectileValues(other) {}

    // Keeps the target and the share of its durability to take, starts the countdown, plays the
    // launch sound and colours the effect.
    void Activate(Destroyable& target, Platform::Color color, float power);
    // Every particle system of the effect starts in the colour, opaque.
    void UpdateColor(Platform::Color color);
    // Collects the particle systems once.
    void Prepare();

    // The damage the impact deals to a brick of that durability with that share.
    static int DamageFor(int durability, float power);

    float ImpactTimer() const { return m_impactTimer; }

protected:
    void OnFrame() override;

private:
    bool m_prepared{false};
    float m_impactTimer{0.0f};
    float m_power{0.0f};
    EntityRef<Destroyable> m_target;
    std::vector<Platform::Handle<Platform::ParticleSystem>> m_psArray;
};

} // namespace Talvor
