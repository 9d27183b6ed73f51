#pragma once
// The rectangle of a UI element, kept beside its object's Transform. The element is laid out in
// its parent's rectangle: anchors (fractions of the parent rect) give a reference point and an
// anchored size, the anchored position moves the pivot from that point, the size delta adds to the
// anchored size. From these it writes the object's local x and y, so the hierarchy and the
// transform maths stay the one truth; a move of the Transform made directly (a tween, say) is
// taken into the anchored position on the next read or layout.
//
//   size          = parentSize * (anchorMax - anchorMin) + sizeDelta
//   localPosition = parentRect.min + parentSize * Lerp(anchorMin, anchorMax, pivot) + anchoredPosition
//   rect (local)  = (-pivot * size, size)
//
// A parent without a RectTransform counts as a zero rect at its origin. Changes that move the
// rect's edges lay the element's children out again at once.

#include <array>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/math/Math.h"

namespace Platform
{
class Camera;
class SceneObject;
} // namespace Platform

namespace Platform::UI
{

enum class RectAxis
{
    Horizontal,
    Vertical,
};

struct RectTransformValues
{
    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.0f, 100.0f};
    mutable Vector2 m_anchoredPosition{};
    // The local x, y this component last wrote to the Transform.
    mutable Vector2 m_written{};
    mutable bool m_initialised{false};
    bool m_driven{false};
    Vector3 m_drivePosition{};
    Quaternion m_driveRotation{Quaternion::Identity()};

    friend bool operator==(const RectTransformValues&, const RectTransformValues&) = default;
};

class RectTransform final : public Component, private RectTransformValues
{
public:
    RectTransform() = default;
    RectTransform(const RectTransform& other) : Component(other), RectTransformValues(other) {}
    Vector2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    // Changing the pivot keeps the anchored position (the rect moves around the pivot).
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // z is the local z of the Transform.
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    // Edges relative to the anchors: lower-left and upper-right corners.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    // Changes the size delta so the rect gets this size with the anchors it has.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // The rect in the element's local space.
    Rect GetRect() const;
    // The parent's rect in the parent's local space (zero without a parent RectTransform).
    Rect ParentRect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;

    // A screen point (pixels from the bottom-left) on the element's plane, in its local space.
    // camera is the canvas's event camera, nullptr for an overlay canvas. False when the ray
    // through the point misses the plane.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, const Camera* camera, Vector2& localPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;

    // Lays the element (and its children) out again from the current values.
    void Refresh();

    // For Canvas: a root rect whose size and placement the canvas decides.
    void DriveAsCanvasRoot(Vector2 size, Vector3 worldPosition, Quaternion worldRotation, Vector3 localScale);
    bool IsDrivenByCanvas() const { return m_driven; }
    void ReleaseFromCanvas() { m_driven = false; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnTransformParentChanged() override;

private:
    const RectTransform* ParentRectTransform() const;
    Vector2 ParentSize() const;
    Vector2 RectSize() const;
    Vector2 AnchorReference() const;
    // Takes a direct move of the Transform into the anchored position.
    void Sync();
    void Apply();
    void LayOutChildren();
    void Initialise() const;

    friend struct Platform::DesignerAccess;
};

// A new object with a RectTransform, under parent when given.
SceneObject* CreateUIObject(std::string_view name, Transform* parent = nullptr);
// The object's RectTransform, added when it has none.
RectTransform& RectOf(SceneObject& object);

} // namespace Platform::UI
