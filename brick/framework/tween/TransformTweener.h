#pragma once
// Carries its object from one placement to another: world position and rotation and local
// scale together, from a transform or from the placement it cached, optionally re-parenting the
// object under the destination when done.

#include <string_view>

#include "brick/framework/tween/Tweener.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Qel::Tween
{

struct TransformTweenerValues
{
    // Designer values. Without a start transform the cached placement is the start; without a
    // destination nothing moves.
    Platform::Handle<Platform::Transform> m_fromTransform;
    Platform::Handle<Platform::Transform> m_toTransform;
    bool m_parentWhenFinished{false};

    friend bool operator==(const TransformTweenerValues&, const TransformTweenerValues&) = default;
};

class TransformTweener : public Tweener, public TransformTweenerValues
{
public:
    TransformTweener() = default;
    TransformTweener(const TransformTweener& other) : Tweener(other), TransformTweenerValues(other) {}
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Tween.TransformTweener";
    static constexpr std::string_view TYPE_NAME = "TransformTweener";

    // From the placement cached at creation or by the last TransformTo to `to`.
    static TransformTweener* Begin(Platform::SceneObject& object, float duration, Platform::Transform* to);
    static TransformTweener* Begin(Platform::SceneObject& object, float duration, Platform::Transform* from,
                                   Platform::Transform* to);

    // Caches the current placement as the start and plays forwards from the beginning; the
    // duration changes only for one above 0.
    void TransformTo(Platform::Transform* to, float duration);
    void TransformTo(Platform::Transform* from, Platform::Transform* to, float duration);

protected:
    void OnCreated() override;
    void OnUpdate(float factor, bool isFinished) override;

private:
    void CachePlacement();

    Platform::Vector3 m_position;
    Platform::Quaternion m_rotation{Platform::Quaternion::Identity()};
    Platform::Vector3 m_scale{Platform::Vector3::One()};
};

} // namespace Qel::Tween
