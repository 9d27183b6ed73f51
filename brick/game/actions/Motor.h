#pragma once
// Moves a cell back and forth along its row or column from its rest position, accelerating from
// rest on every leg; a cell moving down that comes within 0.5 units of the bottom line fails the
// level.

#include <string_view>

#include "brick/game/actions/Action.h"
#include "platform/core/SceneObject.h"

namespace Talvor::Action
{

struct MotorValues
{
    MotorDirection m_direction{MotorDirection::Horizontal};
    // Travel in cells from the rest position.
    int m_range{2};
    // First leg to the right (horizontal kinds) or down (vertical kinds).
    bool m_startToRightOrDown{true};
    // Cruising speed range, units per second.
    float m_minSpeed{0.0f};
    float m_maxSpeed{0.0f};
    // Thrust pictures shown on the side that pushes.
    Platform::Handle<Platform::SceneObject> m_engineUpOrLeft;
    Platform::Handle<Platform::SceneObject> m_engineDownOrRight;

    friend bool operator==(const MotorValues&, const MotorValues&) = default;
};

class Motor : public Action, public MotorValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Action.Motor";
    // Units per second per second.
    static constexpr float ACCELERATION = 0.2f;
    // How close to the bottom line a cell moving down may come.
    static constexpr float BOTTOM_RAY_LENGTH = 0.5f;

    Motor() = default;
    Motor(const Motor& other) : Action(other), MotorValues(other) {}

    void Initialize(Cell& owner) override;
    void OnDeployed() override;
    // The rest position moves down one row; the motion resumes from its offset.
    void OnScrollDown() override;
    void StoreCurrentState() override;
    void ResetoreState() override;

    void ApplySpeed();
    void PrepareRange();
    void UpdateEngineState();
    void OnChangedDirection();
    void Move() { m_isActive = true; }
    void Stop() { m_isActive = false; }

    bool IsRunning() const { return m_isActive; }
    float RangeMin() const { return m_rangeMin; }
    float RangeMax() const { return m_rangeMax; }
    float CurrentSpeed() const { return m_curSpeed; }
    float CruisingSpeed() const { return m_dstSpeed; }
    Platform::Vector3 Offset() const { return m_movePosition; }
    Platform::Vector3 Direction() const { return m_curDirection; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    bool IsHorizontal() const;
    void ShowEngines(bool upOrLeft, bool downOrRight);

    float m_dstSpeed{0.0f};
    float m_curSpeed{0.0f};
    Platform::Vector3 m_initDirection{1.0f, 0.0f, 0.0f};
    Platform::Vector3 m_curDirection{1.0f, 0.0f, 0.0f};
    Platform::Vector3 m_movePosition{};
    bool m_isActive{false};
    bool m_rightOrDown{true};
    float m_rangeMin{0.0f};
    float m_rangeMax{0.0f};
    bool m_storedRightOrDown{true};
    float m_storedDstSpeed{0.0f};
    float m_storedCurSpeed{0.0f};
    Platform::Vector3 m_storedDirection{};
    Platform::Vector3 m_storedMovePosition{};
};

} // namespace Talvor::Action
