#pragma once
// A scene component holding a Rectangle in its own transform's local plane. The outline drawing
// for authoring has no counterpart here: the runtime has no debug drawing.

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "uni/geometry/Rectangle.h"

namespace UniUtilities
{

struct RectangleShapeValues
{
    Rectangle rectangle;
    Platform::Color gizmoColor{Platform::Color::Red()};

    friend bool operator==(const RectangleShapeValues&, const RectangleShapeValues&) = default;
};

class RectangleShape : public Platform::Component, public RectangleShapeValues
{
public:
    RectangleShape() = default;
    RectangleShape(const RectangleShape& other) : Platform::Component(other), RectangleShapeValues(other) {}

    Platform::Vector2 LocalSize() const { return rectangle.Size(); }
    void SetLocalSize(Platform::Vector2 size) { rectangle.SetSize(size); }
    // The size in world units: the rectangle's scaled by the transform's lossy scale.
    Platform::Vector2 LossyWorldSize() const;

    bool Project(const Platform::Camera& camera, Platform::Vector2 screenPoint,
                 Platform::Vector3& worldPoint) const;
    bool Contains(const Platform::Camera& camera, Platform::Vector2 screenPoint) const;
    std::vector<Platform::Vector3> GetLocalVertices() const { return rectangle.GetLocalVertices(); }
    std::vector<Platform::Vector3> GetWorldVertices() const;
    std::vector<Platform::Vector3> GetScreenAlignedVertices(const Platform::Camera* camera) const;
    Platform::Rect GetScreenAlignedRectangle(const Platform::Camera* camera) const;
    Platform::Rect GetViewportAlignedRectangle(const Platform::Camera* camera) const;
};

} // namespace UniUtilities
