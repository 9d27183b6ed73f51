/*
 * Value and SetValue are the single path to the transform's scale: sampled steps, the jumps to
 * either end and the captures of the current scale go through them.
 */
#pragma once
// Scales its object (local scale).

#include <string_view>

#include "brick/framework/tween/Tweener.h"
#include "platform/math/Vector3.h"

namespace Qel::Tween
{

// Both ends default to one, so an unset tweener holds normal size instead of shrinking the object
// to nothing.
struct ScaleTweenerValues
{
    // Designer values.
    Platform::Vector3 m_from{Platform::Vector3::One()};
    Platform::Vector3 m_to{Platform::Vector3::One()};

    friend bool operator==(const ScaleTweenerValues&, const ScaleTweenerValues&) = default;
};

class ScaleTweener : public Tweener, public ScaleTweenerValues
{
public:
    ScaleTweener() = default;
    ScaleTweener(const ScaleTweener& other) : Tweener(other), ScaleTweenerValues(other) {}
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Tween.ScaleTweener";
    static constexpr std::string_view TYPE_NAME = "ScaleTweener";

    Platform::Vector3 Value() const { return GetTransform().LocalScale(); }
    void SetValue(Platform::Vector3 scale) { CachedTransform().SetLocalScale(scale); }

    // From the current local scale to `scale`.
    static ScaleTweener* Begin(Platform::SceneObject& object, float duration, Platform::Vector3 scale);

    // Writes the scale only: the factor is unchanged, so a running tween overwrites it at its next
    // sample.
    void SetCurrentValueToStart() { SetValue(m_from); }
    void SetCurrentValueToEnd() { SetValue(m_to); }
    void SetStartToCurrentValue() override { m_from = Value(); }
    void SetEndToCurrentValue() override { m_to = Value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

} // namespace Qel::Tween
