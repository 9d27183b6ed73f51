#pragma once
// A sphere around the collider's centre; the object's largest scale axis scales the radius.

#include "platform/physics/Collider.h"

namespace Platform
{

class SphereCollider final : public Collider
{
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;

    float Radius() const { return m_radius; }
    // Negative values read as 0.
    void SetRadius(float radius);

private:
    Detail::Shape3D WorldShape() const override;

    float m_radius{0.5f};
};

} // namespace Platform
