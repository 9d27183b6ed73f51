#pragma once
// A box around the collider's centre, turned with its object (an oriented box).

#include "platform/core/DesignerValues.h"
#include "platform/physics/Collider.h"

namespace Platform
{

struct BoxColliderValues
{
    Vector3 m_size{1.0f, 1.0f, 1.0f};

    friend bool operator==(const BoxColliderValues&, const BoxColliderValues&) = default;
};

class BoxCollider final : public Collider, private BoxColliderValues
{
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) : Collider(other), BoxColliderValues(other) {}

    // Full size before the object's scale.
    Vector3 Size() const { return m_size; }
    void SetSize(Vector3 size);

private:
    Detail::Shape3D WorldShape() const override;

    friend struct Platform::DesignerAccess;
};

} // namespace Platform
