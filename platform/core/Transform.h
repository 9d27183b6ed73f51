#pragma once
// Position, rotation and scale of a scene object relative to its parent, with the world values
// derived (and cached until something up the chain changes).

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/math/Math.h"

namespace Platform
{

enum class Space
{
    World,
    Self,
};

struct TransformValues
{
    Vector3 m_localPosition{};
    Quaternion m_localRotation{Quaternion::Identity()};
    Vector3 m_localScale{1.0f, 1.0f, 1.0f};

    friend bool operator==(const TransformValues&, const TransformValues&) = default;
};

class Transform final : public Component, private TransformValues
{
public:
    Transform() = default;
    Transform(const Transform& other) : Component(other), TransformValues(other) {}
    bool IsTransform() const override { return true; }

    Vector3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // World scale, ignoring any skew from rotated parents.
    Vector3 LossyScale() const;

    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    void SetRight(Vector3 right) { SetRotation(Quaternion::FromToRotation(Vector3::Right(), right)); }
    void SetUp(Vector3 up) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), up)); }
    void SetForward(Vector3 forward) { SetRotation(Quaternion::LookRotation(forward)); }

    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 target, Vector3 up = Vector3::Up());

    // Hierarchy.
    Transform* Parent() const { return m_parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    // Needs 0 <= index < ChildCount() (release builds: logged, nullptr).
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    const std::vector<Transform*>& Children() const { return m_children; }
    // Counts parent changes anywhere, so a cache of what lies above an object knows to look again.
    static std::uint32_t HierarchyVersion();
    // Changes whenever the world position, rotation or scale may have changed, so a cache of what
    // follows from them knows to work it out again.
    std::uint32_t WorldVersion() const
    {
        UpdateCache();
        return m_worldVersion;
    }

private:
    friend class SceneObject;
    friend class World;
    void MarkDirty();
    void ForceDirty();
    void UpdateCache() const;
    void NotifyChildrenChanged();
    void NotifyParentChanged();

    Transform* m_parent{nullptr};
    std::vector<Transform*> m_children;
    mutable Matrix4x4 m_localToWorld{};
    mutable Quaternion m_worldRotation{Quaternion::Identity()};
    mutable Vector3 m_lossyScale{1.0f, 1.0f, 1.0f};
    mutable std::uint32_t m_worldVersion{0};
    mutable bool m_dirty{true};

    friend struct Platform::DesignerAccess;
};

} // namespace Platform
