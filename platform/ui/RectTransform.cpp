/*
 * Keeps a UI element's anchor values and its Transform's local x and y in step, in both
 * directions. Most setters follow one path: Sync takes in a direct move, the value changes, Apply
 * writes the new place, and LayOutChildren passes the change down. m_written, the place last
 * written or taken in, is how a direct move is noticed. Sizes are not stored but worked out on
 * demand up the parent chain. A rect driven by a canvas is placed by DriveAsCanvasRoot, and Apply
 * leaves it alone.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace Platform::UI
{

namespace
{
// Exact: the values were written by this component, so any difference is a move made elsewhere.
bool SameXY(Vector3 a, Vector2 b)
{
    return a.x == b.x && a.y == b.y;
}
} // namespace

// Runs once, on first use, even from const getters, hence the mutable fields. With a reference
// point of (-100, -50), an object standing at (-90, -30) gets the anchored position (10, 20).
void RectTransform::Initialise() const
{
    if (m_initialised)
    {
        return;
    }
    m_initialised = true;
    // Adding a rect does not move the object: the anchored position is where it stands.
    const Vector3 local = GetTransform().LocalPosition();
    m_anchoredPosition = Vector2(local) - AnchorReference();
    m_written = Vector2(local);
}

void RectTransform::Sync()
{
    Initialise();
    const Vector3 local = GetTransform().LocalPosition();
    if (!SameXY(local, m_written))
    {
        // Adds the difference instead of deriving the position from AnchorReference again: the
        // parent's rect may have changed since the last write, and that change must not count as a
        // move of this element.
        m_anchoredPosition += Vector2(local) - m_written;
        m_written = Vector2(local);
    }
}

// Overwrites the Transform's x and y, so Sync has to come first or a direct move is lost. Local z
// is kept.
void RectTransform::Apply()
{
    if (m_driven)
    {
        return;
    }
    Transform& t = GetTransform();
    Vector3 local = t.LocalPosition();
    const Vector2 target = AnchorReference() + m_anchoredPosition;
    if (!SameXY(local, target))
    {
        local.x = target.x;
        local.y = target.y;
        t.SetLocalPosition(local);
    }
    m_written = target;
}

void RectTransform::LayOutChildren()
{
    const Transform& t = GetTransform();
    for (std::size_t i = 0; i < t.Children().size(); ++i)
    {
        // Refresh recurses into grandchildren. A child without a RectTransform ends the walk on
        // its branch.
        if (RectTransform* child = t.Children()[i]->GetSceneObject().GetComponent<RectTransform>())
        {
            child->Refresh();
        }
    }
}

void RectTransform::Refresh()
{
    Sync();
    Apply();
    LayOutChildren();
}

// Looks at the direct parent only; a plain object in between hides any rect further up.
const RectTransform* RectTransform::ParentRectTransform() const
{
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->GetSceneObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const
{
    const RectTransform* parent = ParentRectTransform();
    return parent ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::ParentSize() const
{
    return ParentRect().Size();
}

Vector2 RectTransform::RectSize() const
{
    // A parent 200 wide with anchors 0.25 to 0.75 and a size delta of 20 gives 200 * 0.5 + 20 =
    // 120. With equal anchors the size is the size delta alone.
    return Vector2::Scale(ParentSize(), m_anchorMax - m_anchorMin) + m_sizeDelta;
}

Vector2 RectTransform::AnchorReference() const
{
    const Rect parent = ParentRect();
    // The pivot picks the point between the two anchors: anchors 0.25 and 0.75 with pivot 0.5 give
    // 0.5, which in a parent spanning -100 to 100 is 0.
    const Vector2 anchor = m_anchorMin + Vector2::Scale(m_anchorMax - m_anchorMin, m_pivot);
    return parent.Min() + Vector2::Scale(parent.Size(), anchor);
}

Rect RectTransform::GetRect() const
{
    const Vector2 size = RectSize();
    return Rect(-Vector2::Scale(m_pivot, size), size);
}

void RectTransform::SetAnchorMin(Vector2 anchor)
{
    SetAnchors(anchor, m_anchorMax);
}
void RectTransform::SetAnchorMax(Vector2 anchor)
{
    SetAnchors(m_anchorMin, anchor);
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax)
{
    // Must run before the anchors change: on first use it derives the anchored position from the
    // old ones.
    Sync();
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    Apply();
    LayOutChildren();
}

void RectTransform::SetPivot(Vector2 pivot)
{
    Sync();
    m_pivot = pivot;
    Apply();
    // The rect shifts against the local origin even at the same size: at width 100, moving pivot x
    // from 0.5 to 0 takes the left edge from -50 to 0. Children are placed from that edge.
    LayOutChildren();
}

Vector2 RectTransform::AnchoredPosition() const
{
    Initialise();
    if (m_driven)
    {
        return m_anchoredPosition;
    }
    const Vector3 local = GetTransform().LocalPosition();
    // A direct move not yet taken in is added to the result but not stored; the next Sync does
    // that.
    return m_anchoredPosition + (Vector2(local) - m_written);
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    // Also makes sure Initialise has run, which would otherwise replace the new position later.
    // Children need no layout, as the rect in local space stays the same.
    Sync();
    m_anchoredPosition = position;
    Apply();
}

Vector3 RectTransform::AnchoredPosition3D() const
{
    const Vector2 p = AnchoredPosition();
    return {p.x, p.y, GetTransform().LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position)
{
    Transform& t = GetTransform();
    Vector3 local = t.LocalPosition();
    if (local.z != position.z)
    {
        local.z = position.z;
        t.SetLocalPosition(local);
    }
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
    Sync();
    m_sizeDelta = sizeDelta;
    Apply();
    LayOutChildren();
}

Vector2 RectTransform::OffsetMin() const
{
    return AnchoredPosition() - Vector2::Scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::OffsetMax() const
{
    return AnchoredPosition() + Vector2::Scale(m_sizeDelta, Vector2::One() - m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset)
{
    Sync();
    // Moves the lower-left corner and holds the upper-right one. With anchored position 10, size
    // delta 100 and pivot 0.5 the offsets are -40 and 60; setting the minimum to -20 gives size
    // delta 80 and position 20, so the maximum stays 60.
    const Vector2 change = offset - OffsetMin();
    m_sizeDelta -= change;
    m_anchoredPosition += Vector2::Scale(change, Vector2::One() - m_pivot);
    Apply();
    LayOutChildren();
}

void RectTransform::SetOffsetMax(Vector2 offset)
{
    Sync();
    const Vector2 change = offset - OffsetMax();
    m_sizeDelta += change;
    m_anchoredPosition += Vector2::Scale(change, m_pivot);
    Apply();
    LayOutChildren();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size)
{
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    Vector2 sizeDelta = m_sizeDelta;
    // Solves the size formula for the size delta: 150 wide in a parent of 200 with anchors 0 and 1
    // needs -50.
    sizeDelta[i] = size - ParentSize()[i] * (m_anchorMax[i] - m_anchorMin[i]);
    SetSizeDelta(sizeDelta);
}

std::array<Vector3, 4> RectTransform::LocalCorners() const
{
    const Rect r = GetRect();
    return {Vector3(r.XMin(), r.YMin(), 0.0f), Vector3(r.XMin(), r.YMax(), 0.0f),
            Vector3(r.XMax(), r.YMax(), 0.0f), Vector3(r.XMax(), r.YMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    std::array<Vector3, 4> corners = LocalCorners();
    const Transform& t = GetTransform();
    for (Vector3& c : corners)
    {
        c = t.TransformPoint(c);
    }
    return corners;
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, const Camera* camera,
                                            Vector2& localPoint) const
{
    const Transform& t = GetTransform();
    const Vector3 normal = t.Rotation() * Vector3::Forward();
    // Overlay canvases live in screen pixels: look straight along +z at the point.
    const Ray ray = camera ? camera->ScreenPointToRay(Vector3(screenPoint))
                           : Ray(Vector3(screenPoint), Vector3::Forward());
    const float along = Vector3::Dot(ray.direction, normal);
    // The ray runs parallel to the element's plane, and the division below would have no usable
    // result.
    if (Mathf::Approximately(along, 0.0f))
    {
        return false;
    }
    const float distance = Vector3::Dot(t.Position() - ray.origin, normal) / along;
    // With a camera, a plane behind the ray's origin is a miss. An overlay ray has no such limit,
    // so elements on either side of its starting depth can be hit.
    if (camera && distance < 0.0f)
    {
        return false;
    }
    localPoint = Vector2(t.InverseTransformPoint(ray.GetPoint(distance)));
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const
{
    Vector2 local;
    return ScreenPointToLocalPoint(screenPoint, camera, local) && GetRect().Contains(local);
}

void RectTransform::DriveAsCanvasRoot(Vector2 size, Vector3 worldPosition, Quaternion worldRotation,
                                      Vector3 localScale)
{
    Initialise();
    Transform& t = GetTransform();
    const Vector3 scale = t.LocalScale();
    const bool unchanged = m_driven && m_sizeDelta.x == size.x && m_sizeDelta.y == size.y &&
                           scale.x == localScale.x && scale.y == localScale.y && scale.z == localScale.z &&
                           m_drivePosition.x == worldPosition.x && m_drivePosition.y == worldPosition.y &&
                           m_drivePosition.z == worldPosition.z && m_driveRotation.x == worldRotation.x &&
                           m_driveRotation.y == worldRotation.y && m_driveRotation.z == worldRotation.z &&
                           m_driveRotation.w == worldRotation.w;
    if (unchanged)
    {
        // Laid out every frame: the tree is only walked when the screen or the camera changed.
        return;
    }
    m_drivePosition = worldPosition;
    m_driveRotation = worldRotation;
    m_driven = true;
    // Equal anchors make the size delta the whole size, whatever the parent is.
    m_anchorMin = m_anchorMax = Vector2::Zero();
    m_pivot = Vector2(0.5f, 0.5f);
    m_sizeDelta = size;
    t.SetLocalScale(localScale);
    t.SetPositionAndRotation(worldPosition, worldRotation);
    // Read back after the world placement, so it is right under any parent, and the next Sync sees
    // no move.
    m_anchoredPosition = Vector2(t.LocalPosition());
    m_written = m_anchoredPosition;
    LayOutChildren();
}

void RectTransform::OnCreated()
{
    Refresh();
}

void RectTransform::OnEnabled()
{
    Refresh();
}

void RectTransform::OnTransformParentChanged()
{
    if (m_initialised && !m_driven)
    {
        // Moved by the parent change itself (world position kept): stay where it now is.
        const Vector3 local = GetTransform().LocalPosition();
        if (!SameXY(local, m_written))
        {
            // The old and new local positions belong to different parents, so their difference
            // means nothing; the anchored position is derived afresh from the new parent. If x and
            // y did not change, it is kept and Refresh places the element by it.
            m_anchoredPosition = Vector2(local) - AnchorReference();
            m_written = Vector2(local);
        }
    }
    Refresh();
}

SceneObject* CreateUIObject(std::string_view name, Transform* parent)
{
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<RectTransform>();
    return object;
}

RectTransform& RectOf(SceneObject& object)
{
    return *object.GetOrAddComponent<RectTransform>();
}

} // namespace Platform::UI
