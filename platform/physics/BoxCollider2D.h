#pragma once
// A rectangle centred on the collider's offset.

#include "platform/physics/Collider2D.h"

namespace Platform
{

class BoxCollider2D final : public Collider2D
{
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;

    // Full width and height before the object's scale.
    Vector2 Size() const { return m_size; }
    void SetSize(Vector2 size);

private:
    void DescribeShape(Detail::ShapeSink2D& sink) const override;

    Vector2 m_size{1.0f, 1.0f};
};

} // namespace Platform
