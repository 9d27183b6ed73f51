#pragma once
// Spins a cell, or a part of it, at a constant rate about the axis perpendicular to the board.
// Each time it is switched on it starts over from angle 0 in a direction of its kind.

#include <string_view>

#include "brick/game/actions/Action.h"
#include "platform/core/Transform.h"

namespace Talvor::Action
{

struct RotatorValues
{
    // The part that spins; the rotator's own object when not set.
    Platform::Handle<Platform::Transform> m_rotateAnchor;
    // Degrees per second.
    float m_speed{1.0f};
    RotatorDirection m_direction{RotatorDirection::Random};

    friend bool operator==(const RotatorValues&, const RotatorValues&) = default;
};

class Rotator : public Action, public RotatorValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Action.Rotator";

    Rotator() = default;
    Rotator(const Rotator& other) : Action(other), RotatorValues(other) {}

    void StoreCurrentState() override { m_storedAngle = m_angle; }
    void ResetoreState() override { m_angle = m_storedAngle; }

    float Angle() const { return m_angle; }
    // +1 counter-clockwise, -1 clockwise.
    float DirectionFactor() const { return m_dirFactor; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    Platform::Handle<Platform::Transform> m_transform;
    float m_angle{0.0f};
    float m_dirFactor{1.0f};
    float m_storedAngle{0.0f};
};

} // namespace Talvor::Action
