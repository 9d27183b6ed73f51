/*
 * Keeps each transform's position, rotation and scale relative to its parent and works out the
 * world values on demand. Setters store a local value and mark the subtree dirty; world getters go
 * through UpdateCache, which brings the parents up to date first. World setters convert into the
 * parent's space and end in a local setter. SetParent also moves the object between child and root
 * lists, then has World settle the active states before components hear of the change.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Expect.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/detail/World.h"

namespace Platform
{

namespace
{
std::uint32_t s_hierarchyVersion = 0;
} // namespace

std::uint32_t Transform::HierarchyVersion()
{
    return s_hierarchyVersion;
}

void Transform::MarkDirty()
{
    // Invariant: below a dirty transform everything is dirty, so the walk can stop early.
    if (m_dirty)
    {
        return;
    }
    m_dirty = true;
    for (Transform* child : m_children)
    {
        child->MarkDirty();
    }
}

// Walks the whole subtree whatever the flags say, for use after links were changed by hand;
// MarkDirty would stop at the first transform that is already dirty.
void Transform::ForceDirty()
{
    m_dirty = true;
    for (Transform* child : m_children)
    {
        child->ForceDirty();
    }
}

void Transform::UpdateCache() const
{
    if (!m_dirty)
    {
        return;
    }
    const Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    if (m_parent)
    {
        // The lines below read the parent's cached fields directly, so it must be current first.
        // This also keeps the invariant of MarkDirty, as no transform turns clean under a dirty
        // parent.
        m_parent->UpdateCache();
        // Parent on the left, so the local matrix applies first: local (1, 0, 0) under an
        // unrotated parent at (10, 0, 0) with scale 2 lands at (12, 0, 0).
        m_localToWorld = m_parent->m_localToWorld * local;
        m_worldRotation = m_parent->m_worldRotation * m_localRotation;
        m_lossyScale = Vector3::Scale(m_parent->m_lossyScale, m_localScale);
    }
    else
    {
        m_localToWorld = local;
        m_worldRotation = m_localRotation;
        m_lossyScale = m_localScale;
    }
    // Counts recalculations, not setter calls: three setters followed by one read raise it by one.
    ++m_worldVersion;
    m_dirty = false;
}

void Transform::SetLocalPosition(Vector3 position)
{
    m_localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion rotation)
{
    // Normalized here because Rotate feeds products of rotations back in, and rounding would
    // otherwise slowly change their length.
    m_localRotation = rotation.Normalized();
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 scale)
{
    m_localScale = scale;
    MarkDirty();
}

Vector3 Transform::Position() const
{
    UpdateCache();
    return m_localToWorld.GetPosition();
}

void Transform::SetPosition(Vector3 position)
{
    // The reverse of UpdateCache: with the parent at (10, 0, 0) and scale 2, a world target of
    // (12, 0, 0) is stored as (1, 0, 0).
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const
{
    UpdateCache();
    return m_worldRotation;
}

void Transform::SetRotation(Quaternion rotation)
{
    SetLocalRotation(m_parent ? Quaternion::Inverse(m_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const
{
    UpdateCache();
    return m_lossyScale;
}

// The reference points into the cache, so a later update overwrites what it shows; copy the matrix
// to keep a value.
const Matrix4x4& Transform::LocalToWorldMatrix() const
{
    UpdateCache();
    return m_localToWorld;
}

Matrix4x4 Transform::WorldToLocalMatrix() const
{
    return LocalToWorldMatrix().Inverse();
}

Vector3 Transform::TransformPoint(Vector3 point) const
{
    return LocalToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const
{
    return WorldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(Vector3 direction) const
{
    return Rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const
{
    return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const
{
    return LocalToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const
{
    return WorldToLocalMatrix().MultiplyVector(vector);
}

void Transform::Translate(Vector3 offset, Space space)
{
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space)
{
    const Quaternion q = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self)
    {
        // On the right, q turns about the object's own axes; on the left, as below, about the
        // world's, which is why that case works on the world rotation.
        SetLocalRotation(m_localRotation * q);
    }
    else
    {
        SetRotation(q * Rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space space)
{
    if (space == Space::Self)
    {
        SetLocalRotation(m_localRotation * Quaternion::AngleAxis(degrees, axis));
    }
    else
    {
        SetRotation(Quaternion::AngleAxis(degrees, axis) * Rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees)
{
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Turns the offset from the pivot: around the origin, 180 degrees about Y takes (1, 0, 0) to
    // (-1, 0, 0). Moving leaves the rotation alone, so the next line still reads the old one.
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(Vector3 target, Vector3 up)
{
    const Vector3 forward = target - Position();
    // The limit is on the squared length, so targets nearer than 1e-6 units give no usable
    // direction and the rotation stays.
    if (forward.SqrMagnitude() < 1e-12f)
    {
        return;
    }
    SetRotation(Quaternion::LookRotation(forward, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == m_parent)
    {
        return;
    }
    SceneObject& self = GetSceneObject();
    if (parent && (parent == this || parent->IsChildOf(this)))
    {
        Log::Error("An object cannot become a child of itself or of one of its children: \"" +
                   self.GetName() + "\".");
        return;
    }
    if (parent && parent->GetSceneObject().IsTemplate() != self.IsTemplate())
    {
        Log::Error("A template and a scene object cannot be parented to each other: \"" + self.GetName() +
                   "\".");
        return;
    }
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    Transform* oldParent = m_parent;
    // An object stands either in its parent's child list or in its scene's root list, so it leaves
    // one before it enters the other.
    if (oldParent)
    {
        auto& siblings = oldParent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    else
    {
        World::RemoveRoot(self);
    }
    m_parent = parent;
    ++s_hierarchyVersion;
    if (parent)
    {
        parent->m_children.push_back(this);
        World::SetSceneRecursive(self, parent->GetSceneObject().GetScene());
    }
    else
    {
        World::AddRoot(self, self.GetScene());
    }
    ForceDirty();
    if (worldPositionStays)
    {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // A parent scale of 0 cannot be undone, so the world scale is stored as it is; otherwise
        // world scale 6 under parent scale 2 gives local 3.
        auto safeDivide = [](float a, float b) { return b == 0.0f ? a : a / b; };
        SetLocalScale(Vector3(safeDivide(worldScale.x, parentScale.x),
                              safeDivide(worldScale.y, parentScale.y),
                              safeDivide(worldScale.z, parentScale.z)));
    }
    // Hooks run by ActivationChanged may destroy this object, so the id is taken first and no
    // member is touched until it resolves again.
    const ObjectId id = self.GetId();
    World::ActivationChanged(self);
    if (!Detail::ResolveObject(id))
    {
        return;
    }
    NotifyParentChanged();
    if (oldParent)
    {
        oldParent->NotifyChildrenChanged();
    }
    if (parent)
    {
        parent->NotifyChildrenChanged();
    }
}

Transform* Transform::Root()
{
    Transform* t = this;
    while (t->m_parent)
    {
        t = t->m_parent;
    }
    return t;
}

Transform* Transform::GetChild(int index) const
{
    if (!HUB_EXPECT(index >= 0 && index < ChildCount(), "Child index out of range."))
    {
        return nullptr;
    }
    return m_children[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    // For "Arm/Hand" the head is "Arm"; without a slash, npos makes substr take the whole path.
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : m_children)
    {
        if (child->GetSceneObject().GetName() == head)
        {
            if (slash == std::string_view::npos)
            {
                return child;
            }
            if (Transform* found = child->Find(path.substr(slash + 1)))
            {
                return found;
            }
        }
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const
{
    // Starts at this transform, so it counts as a child of itself; a null ancestor gives false.
    for (const Transform* t = this; t; t = t->m_parent)
    {
        if (t == ancestor)
        {
            return true;
        }
    }
    return false;
}

namespace
{
template <class List, class T> int IndexIn(const List& list, const T* item)
{
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        if (list[i] == item)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

template <class List, class T> void MoveTo(List& list, T* item, int index)
{
    const int from = IndexIn(list, item);
    if (from < 0)
    {
        return;
    }
    // The index is the place after removal: moving A to 2 in A B C D gives B C D, then B C A D.
    // Clamping to the shorter list lets 3 or more mean last.
    list.erase(list.begin() + from);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}
} // namespace

int Transform::GetSiblingIndex() const
{
    if (m_parent)
    {
        return IndexIn(m_parent->m_children, this);
    }
    const SceneRecord* scene = World::FindScene(GetSceneObject().GetScene());
    return scene ? IndexIn(scene->roots, &GetSceneObject()) : 0;
}

void Transform::SetSiblingIndex(int index)
{
    if (m_parent)
    {
        MoveTo(m_parent->m_children, this, index);
        m_parent->NotifyChildrenChanged();
        return;
    }
    if (SceneRecord* scene = World::FindScene(GetSceneObject().GetScene()))
    {
        MoveTo(scene->roots, &GetSceneObject(), index);
    }
}

void Transform::SetAsLastSibling()
{
    SetSiblingIndex(1 << 30);
}

void Transform::DetachChildren()
{
    // SetParent takes the child out of this list, so the loop ends. Working from the back,
    // children A B C become roots in the order C B A.
    while (!m_children.empty())
    {
        m_children.back()->SetParent(nullptr, true);
    }
}

void Transform::NotifyChildrenChanged()
{
    SceneObject& self = GetSceneObject();
    // By index with the size read again each time, since a hook may add or remove components and
    // invalidate iterators.
    for (std::size_t i = 0; i < self.Components().size(); ++i)
    {
        Component& c = *self.Components()[i];
        if (c.IsActiveAndEnabled())
        {
            c.OnTransformChildrenChanged();
        }
    }
}

void Transform::NotifyParentChanged()
{
    SceneObject& self = GetSceneObject();
    for (std::size_t i = 0; i < self.Components().size(); ++i)
    {
        Component& c = *self.Components()[i];
        if (c.IsActiveAndEnabled())
        {
            c.OnTransformParentChanged();
        }
    }
    for (std::size_t i = 0; i < m_children.size(); ++i)
    {
        m_children[i]->NotifyParentChanged();
    }
}

} // namespace Platform
