#pragma once
// A circle centred on the collider's offset; the object's larger scale axis scales the radius.

#include "platform/physics/Collider2D.h"

namespace Platform
{

class CircleCollider2D final : public Collider2D
{
public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D&) = default;

    float Radius() const { return m_radius; }
    // Negative values read as 0.
    void SetRadius(float radius);

private:
    void DescribeShape(Detail::ShapeSink2D& sink) const override;

    float m_radius{0.5f};
};

} // namespace Platform
