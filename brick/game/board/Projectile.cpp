/*
 * Counts down after Activate, deals at most one hit and hands the object to the pool. Activate
 * sets the target, the share and the timer together, and OnFrame stays idle while the timer is not
 * above zero. Damage is worked out from the durability at impact, not at launch, so hits landing
 * in between change it.
 */
#include "brick/game/board/Projectile.h"

#include <algorithm>

#include "brick/framework/pool/ObjectPoolManager.h"
#include "brick/game/cells/Destroyable.h"
#include "brick/game/config/Configure.h"
#include "brick/game/content/SoundClips.h"
#include "platform/core/Time.h"

namespace Talvor
{

// Clamps first and cuts to durability - 1 last, so the lower bound cannot finish a brick. At power
// 0.5, durability 1000 gives 500, then 200; 4 gives 2, then 5, then 3; 1 ends at 0.
int Projectile::DamageFor(int durability, float power)
{
    int damage = std::min(
        Configure::BOMB_MAX_POWER,
        std::max(Configure::BOMB_MIN_POWER, static_cast<int>(power * static_cast<float>(durability))));
    if (damage >= durability)
    {
        damage = durability - 1;
    }
    return damage;
}

void Projectile::Activate(Destroyable& target, Platform::Color color, float power)
{
    m_power = power;
    m_target = &target;
    // The delay has to be positive for the countdown to run, since OnFrame takes 0 as idle.
    m_impactTimer = m_delay;
    Content::PlaySfx(m_fireSfx);
    UpdateColor(color);
}

void Projectile::Prepare()
{
    if (m_prepared)
    {
        return;
    }
    m_prepared = true;
    std::vector<Platform::ParticleSystem*> systems;
    GetSceneObject().GetComponentsInChildren(systems, true);
    m_psArray.assign(systems.begin(), systems.end());
}

void Projectile::UpdateColor(Platform::Color color)
{
    Prepare();
    color.a = 1.0f;
    for (const auto& handle : m_psArray)
    {
        if (Platform::ParticleSystem* system = handle.Get())
        {
            system->Main().startColor = color;
        }
    }
}

void Projectile::OnFrame()
{
    if (m_impactTimer <= 0.0f)
    {
        return;
    }
    m_impactTimer -= Platform::Time::DeltaTime();
    if (m_impactTimer > 0.0f)
    {
        return;
    }
    m_impactTimer = 0.0f;
    Destroyable* target = m_target.Get();
    m_target.Reset();
    if (target && target->CurDurability() > 0)
    {
        const int damage = DamageFor(target->CurDurability(), m_power);
        // A brick on its last point yields 0 and gets neither the hit nor its sound.
        if (damage > 0)
        {
            target->OnHit(damage, true);
            Content::PlaySfx(m_hitSfx);
        }
    }
    // Its work is done: the effect goes back to the pool it came from.
    Qel::ObjectPoolManager::DestroyWithPool(&GetSceneObject());
}

} // namespace Talvor
