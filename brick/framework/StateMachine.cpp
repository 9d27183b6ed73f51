/*
 * Runs a table of named states, of which at most one is current. SetState leaves the old state,
 * records the new name and then enters the new state; each physics step updates whichever state is
 * current. The current state and its recorded name are separate: removal and disabling drop the
 * state but keep the name, while ClearState drops both. Callbacks may call back into the machine,
 * so states are held by local shared pointers while their callbacks run.
 */
#include "brick/framework/StateMachine.h"

#include <utility>

#include "brick/framework/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Qel
{

namespace
{
constexpr std::string_view PRE_INITIALIZE_TRACE = "PreInitialize state machine.";
constexpr std::string_view NOT_REGISTERED_ERROR = "] Not registered state - ";
constexpr std::string_view SET_STATE_TRACE = "] Set state: ";

// The texts passed in begin with the closing bracket, so owner "Door" and state "Open" give
// "[Door] Set state: Open".
std::string ObjectLine(const Platform::Component& owner, std::string_view text, std::string_view name)
{
    std::string line = "[";
    line += owner.GetName();
    line += text;
    line += name;
    return line;
}
} // namespace

StateMachine::State::State(std::string_view name, onUpdateState update, std::function<void()> enter,
                           std::function<void()> leave)
    : m_enterCallback(std::move(enter)), m_updateCallback(std::move(update)),
      m_leaveCallback(std::move(leave)), m_name(name)
{
}

void StateMachine::State::OnEnter()
{
    m_stateTime = 0.0;
    if (m_enterCallback)
    {
        m_enterCallback();
    }
}

bool StateMachine::State::OnUpdate(double deltaTime)
{
    // Time is added before the callback, so the first update after entering sees one full step,
    // not 0.
    m_stateTime += deltaTime;
    return m_updateCallback ? m_updateCallback(m_stateTime) : false;
}

void StateMachine::State::OnLeave()
{
    if (m_leaveCallback)
    {
        m_leaveCallback();
    }
}

StateMachine::State* StateMachine::AddState(std::string_view name, onUpdateState updateCallback,
                                            std::function<void()> enterCallback,
                                            std::function<void()> leaveCallback)
{
    if (m_stateTable.find(name) != m_stateTable.end())
    {
        return nullptr;
    }
    auto state = std::make_shared<State>(name, std::move(updateCallback), std::move(enterCallback),
                                         std::move(leaveCallback));
    // The table owns the state; the returned pointer does not keep it alive once it is removed.
    State* raw = state.get();
    m_stateTable.emplace(std::string(name), std::move(state));
    return raw;
}

StateMachine::State* StateMachine::SetState(std::string_view name)
{
    const auto found = m_stateTable.find(name);
    if (found == m_stateTable.end())
    {
        Log::Error(ObjectLine(*this, NOT_REGISTERED_ERROR, name));
        return nullptr;
    }
    if (m_curState)
    {
        if (m_curState->Name() == name)
        {
            return nullptr;
        }
        // The local copy keeps the state alive if its leave callback removes it. m_curState is
        // reset only afterwards, so that callback still sees its own state as current.
        const std::shared_ptr<State> leaving = m_curState;
        leaving->OnLeave();
        m_curState.reset();
    }
    Log::Trace(ObjectLine(*this, SET_STATE_TRACE, name));
    // Recorded before entering, so IsState already matches the new name inside the enter callback.
    m_curStateName = std::string(name);
    // Held here: the enter callback may remove the state it runs for.
    const std::shared_ptr<State> entering = found->second;
    m_curState = entering;
    entering->OnEnter();
    return m_curState.get();
}

bool StateMachine::RemoveState(std::string_view name)
{
    const auto found = m_stateTable.find(name);
    if (found == m_stateTable.end())
    {
        return false;
    }
    const std::shared_ptr<State> removed = found->second;
    if (m_curState == removed)
    {
        removed->OnLeave();
        m_curState.reset();
    }
    // Looked up again: the leave callback may have changed the table.
    const auto still = m_stateTable.find(name);
    if (still != m_stateTable.end())
    {
        m_stateTable.erase(still);
    }
    return true;
}

bool StateMachine::IsState(std::string_view name) const
{
    // Can be true with no current state, since RemoveState and OnDisabled leave the name in place.
    return m_curStateName && *m_curStateName == name;
}

std::string_view StateMachine::CurStateName() const
{
    return m_curState ? std::string_view(m_curState->Name()) : std::string_view();
}

float StateMachine::DeltaTime() const
{
    return Platform::Time::DeltaTime();
}

void StateMachine::ResetStateTime()
{
    if (m_curState)
    {
        m_curState->ResetStateTime();
    }
}

void StateMachine::ClearState()
{
    m_curState.reset();
    m_curStateName.reset();
}

void StateMachine::PushState()
{
    if (m_curState)
    {
        m_statckTable.push_back(m_curState);
    }
}

void StateMachine::PopState()
{
    if (m_statckTable.empty())
    {
        return;
    }
    // Popped before the switch, so callbacks see the stack without this entry. The local also
    // keeps the name passed to SetState alive. A state removed from the table since it was pushed
    // only logs the error, and the entry is still used up.
    const std::shared_ptr<State> top = std::move(m_statckTable.back());
    m_statckTable.pop_back();
    SetState(top->Name());
}

void StateMachine::ClearStack()
{
    m_statckTable.clear();
}

void StateMachine::OnCreated()
{
    // The flag is set by the base Initialize, so a repeated created hook does not register the
    // states again.
    if (m_initialized)
    {
        return;
    }
    PreInitialize();
    if (Initialize())
    {
        PostInitialize();
    }
}

void StateMachine::PreInitialize()
{
    Log::Trace(PRE_INITIALIZE_TRACE);
}

bool StateMachine::Initialize()
{
    m_initialized = true;
    return true;
}

void StateMachine::OnDisabled()
{
    m_curState.reset();
}

void StateMachine::OnPhysicsStep()
{
    // The copy keeps the state alive while its update callback switches away from it or removes
    // it.
    if (const std::shared_ptr<State> state = m_curState)
    {
        state->OnUpdate(DeltaTime());
    }
}

} // namespace Qel
