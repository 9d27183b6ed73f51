#pragma once
// Named states with enter, update and leave callbacks. At most one state is current; it advances
// once per physics step with the time spent in it. A stack keeps states to return to.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace Qel
{

class StateMachine : public Platform::Behaviour
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.StateMachine";
    static constexpr std::string_view TYPE_NAME = "StateMachine";

    // Takes the seconds spent in the state; the result is not used by the machine.
    using onUpdateState = std::function<bool(double)>;

    class State
    {
    public:
        static constexpr std::string_view TYPE_FULL_NAME = "Qel.StateMachine.State";
        static constexpr std::string_view TYPE_NAME = "State";

        State(std::string_view name, onUpdateState update, std::function<void()> enter,
              std::function<void()> leave);

        const std::string& Name() const { return m_name; }
        void SetName(std::string_view name) { m_name = name; }
        // Seconds since the state was last entered, physics steps only.
        double StateTime() const { return m_stateTime; }

        // Time back to 0, then the enter callback.
        void OnEnter();
        // Adds the time; the update callback's result, false without one.
        bool OnUpdate(double deltaTime);
        void OnLeave();
        void ResetStateTime() { m_stateTime = 0.0; }

    private:
        std::function<void()> m_enterCallback;
        onUpdateState m_updateCallback;
        std::function<void()> m_leaveCallback;
        double m_stateTime{0.0};
        std::string m_name;
    };

    StateMachine() = default;
    // A copy registers its own states in its created hook: nothing of the run state is copied.
    StateMachine(const StateMachine& other) : Behaviour(other) {}

    // nullptr (and nothing replaced) when the name is taken. Any callback may be empty.
    State* AddState(std::string_view name, onUpdateState updateCallback, std::function<void()> enterCallback,
                    std::function<void()> leaveCallback);
    // The state current after the switch (an enter callback may switch again); nullptr when the
    // name is not registered or is already current (then nothing happens).
    State* SetState(std::string_view name);
    // Leaves the state first when current; the last state name and the stack stay.
    bool RemoveState(std::string_view name);
    // Compares with the name given to the last successful SetState.
    bool IsState(std::string_view name) const;

    State* CurState() const { return m_curState.get(); }
    // Empty when there is no current state.
    std::string_view CurStateName() const;
    // The frame delta; inside the physics step, the step's length.
    float DeltaTime() const;

    void ResetStateTime();
    // Forgets the current state without its leave callback, so the next SetState of any name,
    // the same one included, enters it afresh.
    void ClearState();
    void PushState();
    void PopState();
    void ClearStack();

protected:
    void OnCreated() override;
    // Derived machines register their states here, calling the base.
    virtual void PreInitialize();
    virtual bool Initialize();
    virtual void PostInitialize() {}
    // Drops the current state without its leave callback.
    void OnDisabled() override;
    void OnPhysicsStep() override;

private:
    // Shared so a state removed inside one of its own callbacks, or left on the stack, stays valid.
    std::map<std::string, std::shared_ptr<State>, std::less<>> m_stateTable;
    std::shared_ptr<State> m_curState;
    std::vector<std::shared_ptr<State>> m_statckTable;
    bool m_initialized{false};
    std::optional<std::string> m_curStateName;
};

} // namespace Qel
