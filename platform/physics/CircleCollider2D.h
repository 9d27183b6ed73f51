#pragma once
// A circle centred on the collider's offset; the object's larger scale axis scales the radius.

#include "platform/core/DesignerValues.h"
#include "platform/physics/Collider2D.h"

namespace Platform
{

struct CircleCollider2DValues
{
    float m_radius{0.5f};

    friend bool operator==(const CircleCollider2DValues&, const CircleCollider2DValues&) = default;
};

class CircleCollider2D final : public Collider2D, private CircleCollider2DValues
{
public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D& other) : Collider2D(other), CircleCollider2DValues(other) {}

    float Radius() const { return m_radius; }
    // Negative values read as 0.
    void SetRadius(float radius);

private:
    void DescribeShape(Detail::ShapeSink2D& sink) const override;

    friend struct Platform::DesignerAccess;
};

} // namespace Platform
