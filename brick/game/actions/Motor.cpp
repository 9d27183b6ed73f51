/*
 * Moves a cell back and forth along one axis, as an offset kept apart from its rest position.
 * OnDeployed sets the limits, speed and direction; OnLateFrame then accelerates, moves, turns at
 * the limits and, when heading down, looks for the bottom line. Movement needs m_isActive, which
 * disabling or reaching the bottom clears. Scrolling shifts the rest position, while the turn
 * state covers the offset, direction and speeds.
 */
#include "brick/game/actions/Motor.h"

#include "brick/game/cells/Cell.h"
#include "brick/game/config/Configure.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics2D.h"

namespace Talvor::Action
{

bool Motor::IsHorizontal() const
{
    return m_direction == MotorDirection::Horizontal || m_direction == MotorDirection::OnewayHorizontal;
}

void Motor::OnCreated()
{
    if (IsHorizontal())
    {
        m_initDirection = m_startToRightOrDown ? Platform::Vector3(1, 0, 0) : Platform::Vector3(-1, 0, 0);
    }
    else
    {
        // Y grows upwards, so "right or down" means +x on one axis and -y on the other.
        m_initDirection = m_startToRightOrDown ? Platform::Vector3(0, -1, 0) : Platform::Vector3(0, 1, 0);
        if (m_range <= 0)
        {
            m_range = 1;
        }
    }
    ShowEngines(false, false);
}

void Motor::Initialize(Cell& owner)
{
    Action::Initialize(owner);
    ShowEngines(false, false);
}

void Motor::OnDeployed()
{
    Action::OnDeployed();
    PrepareRange();
    ApplySpeed();
    m_curDirection = m_initDirection;
    m_movePosition = {};
}

void Motor::PrepareRange()
{
    m_rangeMin = 0.0f;
    m_rangeMax = 0.0f;
    // This flag and m_curDirection describe the same heading, so they start from the same setting
    // and OnChangedDirection flips both.
    m_rightOrDown = m_startToRightOrDown;
    // With no range both limits stay 0, so each active frame puts the offset back to 0 and the
    // cell stays in place.
    if (m_range <= 0)
    {
        return;
    }
    const auto r = static_cast<float>(m_range);
    switch (m_direction)
    {
    case MotorDirection::Horizontal:
    case MotorDirection::Vertical:
        m_rangeMin = -r;
        m_rangeMax = r;
        break;
    case MotorDirection::OnewayHorizontal:
        // Starting right with a range of 3 gives 0..3, starting left gives -3..0.
        m_rangeMin = m_startToRightOrDown ? 0.0f : -r;
        m_rangeMax = m_startToRightOrDown ? r : 0.0f;
        break;
    case MotorDirection::OnewayVertical:
        // The signs are the other way round from the horizontal case: starting down with a range
        // of 3 gives -3..0.
        m_rangeMin = m_startToRightOrDown ? -r : 0.0f;
        m_rangeMax = m_startToRightOrDown ? 0.0f : r;
        break;
    }
}

void Motor::ApplySpeed()
{
    // Each deployment and each turn starts from standstill, towards a speed picked anew between
    // the two limits.
    m_curSpeed = 0.0f;
    m_dstSpeed = Platform::Mathf::Approximately(m_minSpeed, m_maxSpeed)
                     ? m_minSpeed
                     : Platform::Random::Range(m_minSpeed, m_maxSpeed);
}

void Motor::ShowEngines(bool upOrLeft, bool downOrRight)
{
    if (Platform::SceneObject* engine = m_engineUpOrLeft.Get())
    {
        engine->SetActive(upOrLeft);
    }
    if (Platform::SceneObject* engine = m_engineDownOrRight.Get())
    {
        engine->SetActive(downOrRight);
    }
}

void Motor::UpdateEngineState()
{
    // The thrust pushes from the side opposite to the way the cell goes.
    ShowEngines(m_rightOrDown, !m_rightOrDown);
}

void Motor::OnChangedDirection()
{
    m_curDirection = -m_curDirection;
    m_rightOrDown = !m_rightOrDown;
    UpdateEngineState();
    ApplySpeed();
}

void Motor::OnEnabled()
{
    // Shows the engine for the current heading but leaves m_isActive alone, so enabling by itself
    // does not start the movement.
    UpdateEngineState();
}

void Motor::OnDisabled()
{
    m_isActive = false;
    ShowEngines(false, false);
}

void Motor::OnLateFrame()
{
    if (!m_isActive)
    {
        return;
    }
    const float dt = Platform::Time::DeltaTime();
    if (m_curSpeed < m_dstSpeed)
    {
        m_curSpeed = std::min(m_curSpeed + dt * ACCELERATION, m_dstSpeed);
    }
    m_movePosition += m_curDirection * (m_curSpeed * dt);
    // A reference, so the clamp below writes into the offset itself.
    float& along = IsHorizontal() ? m_movePosition.x : m_movePosition.y;
    if (along <= m_rangeMin || along >= m_rangeMax)
    {
        // Put exactly on the limit, because the speed restarts from 0 after a turn: left at 2.1
        // with a limit of 2, the cell could still be outside on the next frame and turn again.
        along = along <= m_rangeMin ? m_rangeMin : m_rangeMax;
        m_movePosition.z = 0.0f;
        OnChangedDirection();
    }
    GetTransform().SetLocalPosition(m_deployedPosition + m_movePosition);
    // Horizontal motors have no y direction and never cast the ray. A cell that has just turned at
    // its lower limit already heads up and skips it too.
    if (m_curDirection.y < 0.0f)
    {
        const Platform::Vector3 from = GetTransform().Position();
        const Platform::RaycastHit2D hit =
            Platform::Physics2D::Raycast({from.x, from.y}, {m_curDirection.x, m_curDirection.y},
                                         BOTTOM_RAY_LENGTH, 1 << Configure::Current().m_bottomLayer);
        if (hit)
        {
            // Cleared before the owner is told, so later frames do not report the same line again.
            m_isActive = false;
            if (Cell* owner = Owner())
            {
                owner->OnHitFailedLine();
            }
        }
    }
}

void Motor::OnScrollDown()
{
    // One row is one unit. The offset and its limits are relative to the rest position, so they
    // stay valid: rest 5 with offset 1.5 goes from 6.5 to 5.5.
    m_deployedPosition.y -= 1.0f;
    m_deployedPosition.z = 0.0f;
}

// The rest position and m_isActive are not part of the stored state, so restoring leaves both as
// they are.
void Motor::StoreCurrentState()
{
    m_storedRightOrDown = m_rightOrDown;
    m_storedDstSpeed = m_dstSpeed;
    m_storedCurSpeed = m_curSpeed;
    m_storedDirection = m_curDirection;
    m_storedMovePosition = m_movePosition;
}

void Motor::ResetoreState()
{
    m_rightOrDown = m_storedRightOrDown;
    m_dstSpeed = m_storedDstSpeed;
    m_curSpeed = m_storedCurSpeed;
    m_curDirection = m_storedDirection;
    m_movePosition = m_storedMovePosition;
    // The engines are not stored; they follow from the restored heading, so this has to come after
    // it.
    UpdateEngineState();
}

} // namespace Talvor::Action
