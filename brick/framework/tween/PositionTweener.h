#pragma once
// Moves its object: the world position when m_worldSpace, otherwise the anchored position of a
// UI rectangle, or the local position of a plain transform.

#include <string_view>

#include "brick/framework/tween/Tweener.h"
#include "platform/math/Vector3.h"
#include "platform/ui/RectTransform.h"

namespace Qel::Tween
{

struct PositionTweenerValues
{
    // Designer values.
    Platform::Vector3 m_fromPosition;
    Platform::Vector3 m_toPosition;
    bool m_worldSpace{false};

    friend bool operator==(const PositionTweenerValues&, const PositionTweenerValues&) = default;
};

class PositionTweener : public Tweener, public PositionTweenerValues
{
public:
    PositionTweener() = default;
    PositionTweener(const PositionTweener& other) : Tweener(other), PositionTweenerValues(other) {}
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Tween.PositionTweener";
    static constexpr std::string_view TYPE_NAME = "PositionTweener";

    Platform::Vector3 Value() const;
    void SetValue(Platform::Vector3 position);

    // From the current position (in the tweener's space) to `pos`.
    static PositionTweener* Begin(Platform::SceneObject& object, float duration, Platform::Vector3 pos);
    // The space is chosen before the current position is read.
    static PositionTweener* Begin(Platform::SceneObject& object, float duration, Platform::Vector3 pos,
                                  bool worldSpace);

    // Enables, and runs again from the transform's current world (m_worldSpace) or local position
    // to `position` in the current direction.
    void MoveTo(Platform::Vector3 position, float duration);
    void SetCurrentValueToStart() { SetValue(m_fromPosition); }
    void SetCurrentValueToEnd() { SetValue(m_toPosition); }
    void SetStartToCurrentValue() override { m_fromPosition = Value(); }
    void SetEndToCurrentValue() override { m_toPosition = Value(); }

protected:
    void OnCreated() override;
    void OnUpdate(float factor, bool isFinished) override;

private:
    // The object's UI rectangle, cached at creation; empty for a plain transform.
    Platform::Handle<Platform::UI::RectTransform> m_rectTransform;
};

} // namespace Qel::Tween
