#pragma once
// A sphere around the collider's centre; the object's largest scale axis scales the radius.

#include "platform/core/DesignerValues.h"
#include "platform/physics/Collider.h"

namespace Platform
{

struct SphereColliderValues
{
    float m_radius{0.5f};

    friend bool operator==(const SphereColliderValues&, const SphereColliderValues&) = default;
};

class SphereCollider final : public Collider, private SphereColliderValues
{
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider& other) : Collider(other), SphereColliderValues(other) {}

    float Radius() const { return m_radius; }
    // Negative values read as 0.
    void SetRadius(float radius);

private:
    Detail::Shape3D WorldShape() const override;

    friend struct Platform::DesignerAccess;
};

} // namespace Platform
