#pragma once
// The definition an animator runs: parameters, and layers of states with clip lengths, events,
// transitions and state behaviours. Controllers are shared data: built in code (the Add helpers
// return references that stay valid until the next Add on the same list) or read from JSON:
//
//   { "name": "Tile",
//     "parameters": [ { "name": "Victory", "type": "bool", "default": false },
//                     { "name": "Hit", "type": "trigger" } ],
//     "layers": [ { "name": "Base Layer", "defaultState": "Idle",
//                   "states": [ { "name": "Idle", "length": 1, "loop": true, "speed": 1,
//                                 "speedParameter": "", "tag": "",
//                                 "events": [ { "time": 0.5, "function": "Step", "string": "",
//                                               "float": 0, "int": 0 } ],
//                                 "transitions": [ { "to": "Hit", "hasExitTime": false,
//                                                    "exitTime": 1, "duration": 0.1, "offset": 0,
//                                                    "conditions": [ { "mode": "If",
//                                                                      "parameter": "Hit",
//                                                                      "threshold": 0 } ] } ] } ],
//                   "anyState": [ ...transitions... ] } ] }
//
// Parameter types: "float", "int", "bool", "trigger". Condition modes: "If", "IfNot", "Greater",
// "Less", "Equals", "NotEqual". State behaviours are code: attach them after loading with
// FindState(...)->AddBehaviour<T>().

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/AnimationEvent.h"
#include "platform/render/AnimatorStateBehaviour.h"

namespace Platform
{

enum class AnimatorParameterType
{
    Float,
    Int,
    Bool,
    Trigger,
};

enum class AnimatorConditionMode
{
    // Bool true / trigger set.
    If,
    IfNot,
    Greater,
    Less,
    Equals,
    NotEqual,
};

struct AnimatorParameter
{
    std::string name;
    AnimatorParameterType type{AnimatorParameterType::Float};
    float defaultFloat{0.0f};
    int defaultInt{0};
    bool defaultBool{false};
};

struct AnimatorCondition
{
    AnimatorConditionMode mode{AnimatorConditionMode::If};
    std::string parameter;
    float threshold{0.0f};
};

struct AnimatorTransition
{
    std::string destination;
    // All must hold.
    std::vector<AnimatorCondition> conditions;
    // With an exit time the transition waits for the state's normalised time to reach exitTime;
    // below 1 on a looping state, it is taken only as a loop passes that point.
    bool hasExitTime{false};
    float exitTime{1.0f};
    // Cross-fade length, kept for the front end: the model switches states at once.
    float duration{0.0f};
    // Normalised time the destination starts at.
    float offset{0.0f};
    // Any-state transitions only: whether it may restart the state it leads to.
    bool canTransitionToSelf{true};

    AnimatorTransition& When(AnimatorConditionMode mode, std::string_view parameter, float threshold = 0.0f);
    AnimatorTransition& ExitTime(float normalizedTime);
};

using AnimatorStateBehaviourFactory = std::function<std::unique_ptr<AnimatorStateBehaviour>()>;

struct AnimatorState
{
    std::string name;
    std::string tag;
    // Seconds of the state's clip at speed 1.
    float length{1.0f};
    float speed{1.0f};
    // A float parameter that multiplies the speed; empty for none.
    std::string speedParameter;
    bool loop{false};
    // In time order.
    std::vector<AnimationEvent> events;
    // Tried in order after the layer's any-state transitions.
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorStateBehaviourFactory> behaviours;

    AnimatorTransition& AddTransition(std::string_view destination);
    AnimatorState& AddEvent(float time, std::string_view functionName);
    template <class T, class... Args> AnimatorState& AddBehaviour(Args... args)
    {
        behaviours.push_back([args...]() -> std::unique_ptr<AnimatorStateBehaviour>
                             { return std::make_unique<T>(args...); });
        return *this;
    }
};

struct AnimatorLayer
{
    std::string name;
    // Empty: the first state.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    float weight{1.0f};

    AnimatorState& AddState(std::string_view stateName, float length = 1.0f, bool loop = false);
    AnimatorTransition& AddAnyStateTransition(std::string_view destination);
    AnimatorState* FindState(std::string_view stateName);
    const AnimatorState* FindState(std::string_view stateName) const;
    // Index into states, or -1.
    int IndexOf(std::string_view stateName) const;
};

class AnimatorController
{
public:
    static constexpr std::string_view BASE_LAYER = "Base Layer";

    explicit AnimatorController(std::string_view name = {}) : m_name(name) {}

    const std::string& Name() const { return m_name; }
    std::vector<AnimatorParameter>& Parameters() { return m_parameters; }
    const std::vector<AnimatorParameter>& Parameters() const { return m_parameters; }
    std::vector<AnimatorLayer>& Layers() { return m_layers; }
    const std::vector<AnimatorLayer>& Layers() const { return m_layers; }

    AnimatorParameter& AddParameter(std::string_view name, AnimatorParameterType type);
    AnimatorLayer& AddLayer(std::string_view name = BASE_LAYER);
    // The first layer holding the state (or layer `layer` only), or nullptr.
    AnimatorState* FindState(std::string_view stateName, int layer = -1);
    // Index into Parameters() / Layers(), or -1.
    int ParameterIndex(std::string_view name) const;
    int LayerIndex(std::string_view name) const;

    // nullptr (logged) when the text is not a controller; unknown destinations and parameters are
    // logged and dropped.
    static std::shared_ptr<AnimatorController> FromJson(std::string_view text,
                                                        std::string_view sourceName = {});
    // A JSON controller from the assets folder.
    static std::shared_ptr<AnimatorController> Load(std::string_view assetPath);

    // The hash states and parameters are known by (32-bit FNV-1a).
    static int StringToHash(std::string_view text);
    // The hash of "<layer>.<state>".
    static int PathHash(std::string_view layer, std::string_view state);

private:
    std::string m_name;
    std::vector<AnimatorParameter> m_parameters;
    std::vector<AnimatorLayer> m_layers;
};

} // namespace Platform
