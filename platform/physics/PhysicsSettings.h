#pragma once
// The few global physics values that a game launch changes and the return to the hub restores: the
// fixed step (the runtime's clock), 2D and 3D gravity, and whether layer 0 collides with itself in
// the 2D and in the 3D layer matrix.

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform
{

struct PhysicsSettings
{
    float fixedStep{0.02f};
    Vector2 gravity2D{0.0f, -9.81f};
    Vector3 gravity3D{0.0f, -9.81f, 0.0f};
    bool layer0Collides2D{true};
    bool layer0Collides3D{true};

    static PhysicsSettings Defaults() { return {}; }
    static PhysicsSettings Current();
    // Every value at once; invalid ones are logged and left as they were.
    static void Apply(const PhysicsSettings& settings);
    static void RestoreDefaults() { Apply(Defaults()); }
};

} // namespace Platform
