#pragma once
// A box around the collider's centre, turned with its object (an oriented box).

#include "platform/physics/Collider.h"

namespace Platform
{

class BoxCollider final : public Collider
{
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    // Full size before the object's scale.
    Vector3 Size() const { return m_size; }
    void SetSize(Vector3 size);

private:
    Detail::Shape3D WorldShape() const override;

    Vector3 m_size{1.0f, 1.0f, 1.0f};
};

} // namespace Platform
