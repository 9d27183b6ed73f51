/*
 * Moves a handful of global physics values in and out as one snapshot, passing each to the runtime
 * clock or to the 2D and 3D physics interfaces; nothing is kept here.
 */
#include "platform/physics/PhysicsSettings.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"

namespace Platform
{

// Stops the build when the header's default step and the clock's differ, since RestoreDefaults
// writes the header's value.
static_assert(PhysicsSettings{}.fixedStep == Time::DEFAULT_FIXED_DELTA);

PhysicsSettings PhysicsSettings::Current()
{
    PhysicsSettings settings;
    settings.fixedStep = Time::FixedDeltaTime();
    settings.gravity2D = Physics2D::Gravity();
    settings.gravity3D = Physics::Gravity();
    // The interfaces speak of ignoring a pair and the field of colliding, hence the negation here
    // and in Apply.
    settings.layer0Collides2D = !Physics2D::GetIgnoreLayerCollision(0, 0);
    settings.layer0Collides3D = !Physics::GetIgnoreLayerCollision(0, 0);
    return settings;
}

void PhysicsSettings::Apply(const PhysicsSettings& settings)
{
    if (std::isfinite(settings.fixedStep) && settings.fixedStep > 0.0f)
    {
        Time::SetFixedDeltaTime(settings.fixedStep);
    }
    else
    {
        Log::Error("The fixed physics step must be a positive number of seconds; it was left as it was.");
    }
    Physics2D::SetGravity(settings.gravity2D);
    Physics::SetGravity(settings.gravity3D);
    Physics2D::IgnoreLayerCollision(0, 0, !settings.layer0Collides2D);
    Physics::IgnoreLayerCollision(0, 0, !settings.layer0Collides3D);
}

} // namespace Platform
