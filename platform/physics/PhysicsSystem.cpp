/*
 * Connects the 2D and 3D physics worlds to the runtime: each fixed step goes to the worlds that
 * exist, 2D before 3D, and a reset drops both.
 */
#include "platform/physics/detail/PhysicsSystem.h"

#include "platform/core/Runtime.h"
#include "platform/physics/detail/PhysicsWorld2D.h"
#include "platform/physics/detail/PhysicsWorld3D.h"

namespace Platform::Detail
{

namespace
{
class PhysicsSystem final : public RuntimeSystem
{
public:
    void OnPhysicsStep(float fixedDelta) override
    {
        if (PhysicsWorld2D* world = PhysicsWorld2D::IfExists())
        {
            world->Step(fixedDelta);
        }
        if (PhysicsWorld3D* world = PhysicsWorld3D::IfExists())
        {
            world->Step(fixedDelta);
        }
    }

    void OnReset() override
    {
        PhysicsWorld2D::Reset();
        PhysicsWorld3D::Reset();
    }
};
} // namespace

void EnsurePhysicsSystem()
{
    // Created and registered once, then kept through resets, so a world made after a reset is
    // stepped without registering again.
    static PhysicsSystem* s_system = nullptr;
    if (!s_system)
    {
        s_system = new PhysicsSystem();
        Runtime::AddSystem(s_system);
        EnsurePointerRaycaster();
    }
}

} // namespace Platform::Detail
