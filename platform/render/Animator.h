#pragma once
// Runs an animator controller on its object: one current state per layer whose normalised time
// advances with the clock (game time, or real time in UnscaledTime mode) times the animator's
// speed, the state's speed and its speed parameter. Each update passes the state's events, tells
// its behaviours, then takes at most one transition per layer: any-state transitions first, then
// the state's own, in order. Triggers stay set until a transition uses them or they are reset.
// Play and transitions switch states at once (no cross-fade is modelled), and Update(0) evaluates
// transitions without moving time.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/render/AnimatorController.h"

namespace Platform
{

enum class AnimatorUpdateMode
{
    Normal,
    UnscaledTime,
};

struct AnimatorStateInfo
{
    int shortNameHash{0};
    // Hash of "<layer name>.<state name>".
    int fullPathHash{0};
    int tagHash{0};
    // Whole loops before the point: 2.25 is a quarter into the third loop.
    float normalizedTime{0.0f};
    // Seconds of one loop of the state's clip at speed 1.
    float length{0.0f};
    float speed{1.0f};
    float speedMultiplier{1.0f};
    bool loop{false};

    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

struct AnimatorValues
{
    std::shared_ptr<const AnimatorController> m_controller;
    float m_speed{1.0f};
    AnimatorUpdateMode m_updateMode{AnimatorUpdateMode::Normal};

    friend bool operator==(const AnimatorValues&, const AnimatorValues&) = default;
};

class Animator : public Behaviour, private AnimatorValues
{
public:
    using EventHandler = std::function<void(const AnimationEvent&)>;

    Animator();
    // A copy takes the controller and settings and starts in the default states.
    Animator(const Animator& other) : Behaviour(other), AnimatorValues(other) { BuildRuntime(); }
    ~Animator() override;

    const std::shared_ptr<const AnimatorController>& Controller() const { return m_controller; }
    // Parameters take their defaults and every layer its default state (entered on the next update).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // A controller with at least one state.
    bool IsInitialized() const;

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    AnimatorUpdateMode UpdateMode() const { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_updateMode = mode; }

    // Switches to the state at once; layer -1 takes the first layer that has it. An unknown state
    // is logged and ignored.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = 0.0f);
    void CrossFade(std::string_view stateName, float /*duration*/, int layer = -1,
                   float normalizedTime = 0.0f)
    {
        Play(stateName, layer, normalizedTime);
    }

    // Unknown parameters are logged; getters then read 0 / false.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Zeroes for a layer that does not exist.
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    bool IsInTransition(int /*layer*/) const { return false; }
    int LayerCount() const;
    int GetLayerIndex(std::string_view layerName) const;
    bool HasState(int layer, int stateNameHash) const;

    // Advances by the given seconds (scaled by the speeds) and takes transitions.
    void Update(float deltaSeconds);
    // Parameters back to their defaults, layers to their default states.
    void Rebind();

    // Called for events of that function name, besides the receivers on the object.
    void SetEventHandler(std::string_view functionName, EventHandler handler);

    // The first state behaviour of that type in any state, or nullptr.
    template <class T> T* GetBehaviour() const
    {
        for (const LayerRuntime& l : m_layers)
        {
            for (const StateRuntime& s : l.states)
            {
                for (const auto& b : s.behaviours)
                {
                    if (T* found = dynamic_cast<T*>(b.get()))
                    {
                        return found;
                    }
                }
            }
        }
        return nullptr;
    }

    static int StringToHash(std::string_view text) { return AnimatorController::StringToHash(text); }

    void OnCreated() override;

private:
    struct StateRuntime
    {
        std::vector<std::unique_ptr<AnimatorStateBehaviour>> behaviours;
        // Destination index of each transition.
        std::vector<int> targets;
        int shortHash{0};
        int fullHash{0};
        int tagHash{0};
    };
    struct LayerRuntime
    {
        int state{-1};
        double time{0.0};
        bool entered{false};
        // Changes on every state switch, so a callback that switched can be noticed.
        std::uint32_t serial{0};
        std::vector<StateRuntime> states;
        std::vector<int> anyTargets;
    };
    struct ParameterValue
    {
        float number{0.0f};
        int integer{0};
        bool flag{false};
    };

    class Busy;
    void BuildRuntime();
    int FindState(int layer, int stateNameHash) const;
    // The parameter's value, or nullptr (logged) for an unknown name.
    const ParameterValue* Value(std::string_view name, const char* operation) const;
    ParameterValue* Value(std::string_view name, const char* operation);
    const AnimatorState* CurrentState(int layer) const;
    float SpeedMultiplier(const AnimatorState& state) const;
    void UpdateLayer(int layer, float deltaSeconds);
    void SwitchTo(int layer, int state, float normalizedTime);
    void Enter(int layer);
    void FireEvents(int layer, double from, double to);
    void Dispatch(const AnimationEvent& event);
    bool TryTransitions(int layer, double from, double to);
    bool Passes(const AnimatorTransition& t, const AnimatorState& state, double from, double to) const;
    bool Holds(const AnimatorCondition& c) const;
    template <class F> void ForBehaviours(int layer, F&& call);

    friend struct DesignerAccess;

    std::shared_ptr<const AnimatorController> m_pendingController;
    bool m_hasPending{false};
    std::vector<LayerRuntime> m_layers;
    std::vector<ParameterValue> m_parameters;
    std::vector<std::pair<std::string, EventHandler>> m_handlers;
    int m_updating{0};
};

} // namespace Platform
