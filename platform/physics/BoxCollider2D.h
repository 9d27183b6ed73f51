#pragma once
// A rectangle centred on the collider's offset.

#include "platform/core/DesignerValues.h"
#include "platform/physics/Collider2D.h"

namespace Platform
{

struct BoxCollider2DValues
{
    Vector2 m_size{1.0f, 1.0f};

    friend bool operator==(const BoxCollider2DValues&, const BoxCollider2DValues&) = default;
};

class BoxCollider2D final : public Collider2D, private BoxCollider2DValues
{
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other) : Collider2D(other), BoxCollider2DValues(other) {}

    // Full width and height before the object's scale.
    Vector2 Size() const { return m_size; }
    void SetSize(Vector2 size);

private:
    void DescribeShape(Detail::ShapeSink2D& sink) const override;

    friend struct Platform::DesignerAccess;
};

} // namespace Platform
