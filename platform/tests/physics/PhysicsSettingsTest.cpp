#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsSettings.h"

using namespace Platform;

TEST(PhysicsSettings, LaunchPresetsAndTheReturnToDefaults)
{
    const PhysicsSettings defaults = PhysicsSettings::Current();
    EXPECT_EQ(defaults.fixedStep, 0.02f);
    EXPECT_EQ(defaults.gravity2D, Vector2(0.0f, -9.81f));
    EXPECT_EQ(defaults.gravity3D, Vector3(0.0f, -9.81f, 0.0f));
    EXPECT_TRUE(defaults.layer0Collides2D);
    EXPECT_TRUE(defaults.layer0Collides3D);

    // One game: a fine step and tenfold 3D gravity; another: layer 0 stops colliding with itself.
    PhysicsSettings preset = PhysicsSettings::Current();
    preset.fixedStep = 0.005f;
    preset.gravity3D = {0.0f, -98.1f, 0.0f};
    PhysicsSettings::Apply(preset);
    Physics2D::IgnoreLayerCollision(0, 0);
    EXPECT_EQ(Time::FixedDeltaTime(), 0.005f);
    EXPECT_EQ(Physics::Gravity(), Vector3(0.0f, -98.1f, 0.0f));
    EXPECT_FALSE(PhysicsSettings::Current().layer0Collides2D);
    Physics2D::IgnoreLayerCollision(0, 3);

    PhysicsSettings::RestoreDefaults();
    const PhysicsSettings restored = PhysicsSettings::Current();
    EXPECT_EQ(restored.fixedStep, 0.02f);
    EXPECT_EQ(restored.gravity3D, Vector3(0.0f, -9.81f, 0.0f));
    EXPECT_TRUE(restored.layer0Collides2D);
    // Only layer 0 against itself is restored; other pairs keep what the game set.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(0, 3));
}
