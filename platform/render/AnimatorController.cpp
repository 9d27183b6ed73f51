/*
 * Turns JSON text into a controller's parameters, layers, states and transitions, and holds the
 * helpers that code can use to build one by hand. Load reads the asset text and hands it to
 * FromJson, which parses it and drives a Reader over the tree. Parameters are read before layers
 * because conditions are checked against them, and a layer's transitions are pruned only after its
 * last state is read because they may name later states. Faulty entries are left out without
 * failing the load; text that is not a JSON object gives nullptr.
 */
#include "platform/render/AnimatorController.h"

#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace Platform
{

namespace
{
using Json = nlohmann::json;

// Pairs a spelling used in the JSON with an enum value kept as int, so that one Lookup serves both
// tables below.
struct Named
{
    std::string_view text;
    int value;
};
constexpr Named PARAMETER_TYPES[] = {{"float", static_cast<int>(AnimatorParameterType::Float)},
                                     {"int", static_cast<int>(AnimatorParameterType::Int)},
                                     {"bool", static_cast<int>(AnimatorParameterType::Bool)},
                                     {"trigger", static_cast<int>(AnimatorParameterType::Trigger)}};
constexpr Named CONDITION_MODES[] = {{"If", static_cast<int>(AnimatorConditionMode::If)},
                                     {"IfNot", static_cast<int>(AnimatorConditionMode::IfNot)},
                                     {"Greater", static_cast<int>(AnimatorConditionMode::Greater)},
                                     {"Less", static_cast<int>(AnimatorConditionMode::Less)},
                                     {"Equals", static_cast<int>(AnimatorConditionMode::Equals)},
                                     {"NotEqual", static_cast<int>(AnimatorConditionMode::NotEqual)}};

// Matches exactly, case included: "Float" does not find "float". The -1 for a miss cannot be
// confused with an entry, because both enums count up from 0.
template <std::size_t N> int Lookup(const Named (&table)[N], std::string_view text)
{
    for (const Named& n : table)
    {
        if (n.text == text)
        {
            return n.value;
        }
    }
    return -1;
}

// The ranges numbers of a controller may take; a value outside its range is refused.
struct Range
{
    double min;
    double max;
};
// Slightly below the largest finite float, so a double that passes the range check stays finite
// when narrowed to float.
constexpr double FLOAT_LIMIT = 3.4e38;
constexpr Range ANY_FLOAT{-FLOAT_LIMIT, FLOAT_LIMIT};
constexpr Range ANY_INT{-2147483648.0, 2147483647.0};
constexpr Range SECONDS{0.0, 86400.0};
constexpr Range SPEED{-1000.0, 1000.0};
constexpr Range NORMALIZED_TIME{0.0, 1000.0};
constexpr Range WEIGHT{0.0, 1.0};

// A JSON number is not taken as a boolean: 1 gives the fallback, not true.
bool Flag(const Json& j, const char* key, bool fallback)
{
    const auto it = j.find(key);
    return (it != j.end() && it->is_boolean()) ? it->get<bool>() : fallback;
}
// A missing member and one that is not a string both read as empty, so callers detect either by
// testing for an empty result.
std::string Text(const Json& j, const char* key)
{
    const auto it = j.find(key);
    return (it != j.end() && it->is_string()) ? it->get<std::string>() : std::string();
}
// Index of the first element whose name matches, or -1.
template <class T> int IndexByName(const std::vector<T>& items, std::string_view name)
{
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        if (items[i].name == name)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Shared by state and any-state transitions, so both start from the struct's defaults: no
// conditions, no exit time, no cross-fade.
AnimatorTransition& NewTransition(std::vector<AnimatorTransition>& list, std::string_view destination)
{
    AnimatorTransition& t = list.emplace_back();
    t.destination = destination;
    return t;
}

// Returns a reference so callers can loop over the member without copying it. The fallback is
// static because a local array would be gone before the caller's loop began.
const Json& List(const Json& j, const char* key)
{
    static const Json s_empty = Json::array();
    const auto it = j.find(key);
    return (it != j.end() && it->is_array()) ? *it : s_empty;
}

// Walks one controller's JSON tree. It keeps no parsing state, only the name for its warnings;
// results go into the objects passed to each method.
class Reader
{
public:
    explicit Reader(std::string_view source) : m_source(source) {}

    void Warn(const std::string& what) const
    {
        Log::Warning("Animator controller \"" + m_source + "\": " + what);
    }

    // Readers that never throw: a missing member gives the fallback; a mistyped one, or a number
    // outside its range, gives the fallback with a warning.
    float Number(const Json& j, const char* key, float fallback, Range range, bool warn = true) const
    {
        return static_cast<float>(Checked(j, key, fallback, range, warn));
    }
    // A fraction is cut towards zero.
    int Integer(const Json& j, const char* key, int fallback, bool warn = true) const
    {
        // The range is tested before the cast, so the cast cannot overflow: 2.9 gives 2, -2.9
        // gives -2, and 3000000000 gives the fallback.
        return static_cast<int>(Checked(j, key, fallback, ANY_INT, warn));
    }

    void Parameters(const Json& list, AnimatorController& c) const
    {
        for (const Json& p : list)
        {
            // An entry that is not an object becomes an empty name and type -1, so the single test
            // below also covers it.
            const std::string name = p.is_object() ? Text(p, "name") : std::string();
            const int type = p.is_object() ? Lookup(PARAMETER_TYPES, Text(p, "type")) : -1;
            if (name.empty() || type < 0)
            {
                Warn("a parameter without a name or a known type is skipped.");
                continue;
            }
            AnimatorParameter& param = c.AddParameter(name, static_cast<AnimatorParameterType>(type));
            // One "default" serves every reading; only the parameter's own type warns.
            const bool isInt = type == static_cast<int>(AnimatorParameterType::Int);
            const bool isFloat = type == static_cast<int>(AnimatorParameterType::Float);
            // A float parameter with default 2.7 gets defaultFloat 2.7 and defaultInt 2. With
            // default 1e12 the int reading is out of range and becomes 0, without a warning
            // because isInt is false.
            param.defaultFloat = Number(p, "default", 0.0f, ANY_FLOAT, isFloat);
            param.defaultInt = Integer(p, "default", 0, isInt);
            param.defaultBool = Flag(p, "default", false);
        }
    }

    // Fills a transition that is already in its list. The destination is stored unchecked, since
    // the state it names may come later in the JSON; DropDangling tests it once the layer is
    // complete.
    void Transition(const Json& t, AnimatorTransition& out, const AnimatorController& c) const
    {
        out.destination = Text(t, "to");
        out.hasExitTime = Flag(t, "hasExitTime", false);
        out.exitTime = Number(t, "exitTime", 1.0f, NORMALIZED_TIME);
        out.duration = Number(t, "duration", 0.0f, SECONDS);
        out.offset = Number(t, "offset", 0.0f, NORMALIZED_TIME);
        out.canTransitionToSelf = Flag(t, "canTransitionToSelf", true);
        for (const Json& cond : List(t, "conditions"))
        {
            const int mode = cond.is_object() ? Lookup(CONDITION_MODES, Text(cond, "mode")) : -1;
            const std::string parameter = cond.is_object() ? Text(cond, "parameter") : std::string();
            // This needs the parameters to be in the controller already. If layers were read
            // first, every condition would be skipped here.
            if (mode < 0 || c.ParameterIndex(parameter) < 0)
            {
                Warn("a condition on \"" + parameter + "\" has an unknown mode or parameter and is skipped.");
                continue;
            }
            out.When(static_cast<AnimatorConditionMode>(mode), parameter,
                     Number(cond, "threshold", 0.0f, ANY_FLOAT));
        }
    }

    void Transitions(const Json& list, std::vector<AnimatorTransition>& out,
                     const AnimatorController& c) const
    {
        for (const Json& t : list)
        {
            if (t.is_object())
            {
                // The element is appended first and filled in place. Transition adds nothing to
                // this list, so the reference holds for the whole call.
                Transition(t, out.emplace_back(), c);
            }
        }
    }

    void State(const Json& s, AnimatorLayer& layer, const AnimatorController& c) const
    {
        const std::string name = Text(s, "name");
        // Refusing repeats keeps state names unique within a layer read from JSON, so a
        // transition's destination names one state. The first state with a name wins.
        if (name.empty() || layer.IndexOf(name) >= 0)
        {
            Warn("a state without a name, or with a name already used, is skipped.");
            return;
        }
        // The reference is used to the end of the method, so nothing below may add another state
        // to this layer.
        AnimatorState& state =
            layer.AddState(name, Number(s, "length", 1.0f, SECONDS), Flag(s, "loop", false));
        state.speed = Number(s, "speed", 1.0f, SPEED);
        state.speedParameter = Text(s, "speedParameter");
        state.tag = Text(s, "tag");
        for (const Json& e : List(s, "events"))
        {
            if (!e.is_object() || Text(e, "function").empty())
            {
                Warn("an event without a function name in state \"" + name + "\" is skipped.");
                continue;
            }
            AnimationEvent& ev = state.events.emplace_back();
            ev.time = Number(e, "time", 0.0f, SECONDS);
            ev.functionName = Text(e, "function");
            ev.stringParameter = Text(e, "string");
            ev.floatParameter = Number(e, "float", 0.0f, ANY_FLOAT);
            ev.intParameter = Integer(e, "int", 0);
        }
        Transitions(List(s, "transitions"), state.transitions, c);
    }

    // Transitions to states the layer lacks can never be taken.
    void DropDangling(std::vector<AnimatorTransition>& list, const AnimatorLayer& layer) const
    {
        // The survivors keep their order, which matters because transitions are tried in order.
        std::erase_if(list,
                      [&](const AnimatorTransition& t)
                      {
                          // A transition without "to" has an empty destination. No state read from
                          // JSON has an empty name, so it is dropped as well.
                          if (layer.IndexOf(t.destination) >= 0)
                          {
                              return false;
                          }
                          Warn("a transition to the unknown state \"" + t.destination + "\" is dropped.");
                          return true;
                      });
    }

    void Layer(const Json& l, AnimatorController& c) const
    {
        // Only an absent name gives BASE_LAYER; a name that is present but not a string leaves the
        // layer's name empty.
        AnimatorLayer& layer =
            c.AddLayer(l.contains("name") ? Text(l, "name") : std::string(AnimatorController::BASE_LAYER));
        layer.weight = Number(l, "weight", 1.0f, WEIGHT);
        layer.defaultState = Text(l, "defaultState");
        for (const Json& s : List(l, "states"))
        {
            if (s.is_object())
            {
                State(s, layer, c);
            }
        }
        Transitions(List(l, "anyState"), layer.anyStateTransitions, c);
        // Pruning waits until all the states exist, so a transition from the first state to the
        // last survives. Inside State it would drop every forward reference.
        for (AnimatorState& s : layer.states)
        {
            DropDangling(s.transitions, layer);
        }
        DropDangling(layer.anyStateTransitions, layer);
        // An empty default already means the first state, so it passes without a warning, and
        // clearing an unknown name gives it that same meaning.
        if (!layer.defaultState.empty() && layer.IndexOf(layer.defaultState) < 0)
        {
            Warn("the default state \"" + layer.defaultState + "\" does not exist; the first state is used.");
            layer.defaultState.clear();
        }
    }

private:
    // Compares in double, before any narrowing to float or int. An out-of-range value is replaced
    // by the fallback, not clamped: a layer weight of -2 becomes 1, not 0.
    double Checked(const Json& j, const char* key, double fallback, Range range, bool warn) const
    {
        const auto it = j.find(key);
        if (it == j.end() || !it->is_number())
        {
            return fallback;
        }
        const double value = it->get<double>();
        // Negating the in-range test also refuses NaN, which fails both comparisons; testing for
        // below or above the range would let it through.
        if (!(value >= range.min && value <= range.max))
        {
            if (warn)
            {
                Warn("\"" + std::string(key) + "\" is " + it->dump() + ", outside " + RangeText(range) +
                     "; the default is used.");
            }
            return fallback;
        }
        return value;
    }

    // The classic locale keeps a global locale from adding digit grouping or another decimal mark,
    // so SECONDS always reads "0 to 86400".
    static std::string RangeText(Range range)
    {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << range.min << " to " << range.max;
        return out.str();
    }

    // An owned copy, so the reader does not depend on the caller's view staying alive.
    std::string m_source;
};
} // namespace

// Returns the transition so that calls can be chained; each call adds one more condition instead
// of replacing the last.
AnimatorTransition& AnimatorTransition::When(AnimatorConditionMode mode, std::string_view parameter,
                                             float threshold)
{
    conditions.push_back(AnimatorCondition{mode, std::string(parameter), threshold});
    return *this;
}

// Sets the flag together with the time, so a chained call cannot leave an exit time on a
// transition whose hasExitTime is still false.
AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime)
{
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorState::AddTransition(std::string_view destination)
{
    return NewTransition(transitions, destination);
}

AnimatorState& AnimatorState::AddEvent(float time, std::string_view functionName)
{
    AnimationEvent& e = events.emplace_back();
    e.time = time;
    e.functionName = functionName;
    return *this;
}

// Appends without looking for a repeated name, unlike the JSON reader. A second state with the
// same name would not be found by IndexOf or FindState, which stop at the first.
AnimatorState& AnimatorLayer::AddState(std::string_view stateName, float length, bool loop)
{
    AnimatorState& s = states.emplace_back();
    s.name = stateName;
    s.length = length;
    s.loop = loop;
    return s;
}

AnimatorTransition& AnimatorLayer::AddAnyStateTransition(std::string_view destination)
{
    return NewTransition(anyStateTransitions, destination);
}

int AnimatorLayer::IndexOf(std::string_view stateName) const
{
    return IndexByName(states, stateName);
}

// Reuses the const overload. Casting const away is allowed because this object is not const here.
AnimatorState* AnimatorLayer::FindState(std::string_view stateName)
{
    return const_cast<AnimatorState*>(std::as_const(*this).FindState(stateName));
}

// The pointer leads into the states vector, so adding a state may invalidate it.
const AnimatorState* AnimatorLayer::FindState(std::string_view stateName) const
{
    const int i = IndexOf(stateName);
    return i < 0 ? nullptr : &states[static_cast<std::size_t>(i)];
}

AnimatorParameter& AnimatorController::AddParameter(std::string_view name, AnimatorParameterType type)
{
    AnimatorParameter& p = m_parameters.emplace_back();
    p.name = name;
    p.type = type;
    return p;
}

AnimatorLayer& AnimatorController::AddLayer(std::string_view name)
{
    AnimatorLayer& l = m_layers.emplace_back();
    l.name = name;
    return l;
}

// A negative layer searches all layers in order. Any other value tries that index alone, so one
// past the last layer gives nullptr.
AnimatorState* AnimatorController::FindState(std::string_view stateName, int layer)
{
    for (std::size_t i = 0; i < m_layers.size(); ++i)
    {
        if (layer >= 0 && static_cast<int>(i) != layer)
        {
            continue;
        }
        if (AnimatorState* s = m_layers[i].FindState(stateName))
        {
            return s;
        }
    }
    return nullptr;
}

int AnimatorController::ParameterIndex(std::string_view name) const
{
    return IndexByName(m_parameters, name);
}
int AnimatorController::LayerIndex(std::string_view name) const
{
    return IndexByName(m_layers, name);
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text,
                                                                 std::string_view sourceName)
{
    // The false argument turns parse exceptions off; malformed text comes back as a discarded
    // value, which the next test catches.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        Log::Error("Animator controller \"" + std::string(sourceName) + "\" is not a JSON object.");
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>(root.contains("name") ? Text(root, "name")
                                                                                 : std::string(sourceName));
    // Warnings carry the source name if there is one, otherwise the controller's own name.
    const Reader reader(sourceName.empty() ? controller->Name() : sourceName);
    reader.Parameters(List(root, "parameters"), *controller);
    for (const Json& l : List(root, "layers"))
    {
        if (l.is_object())
        {
            reader.Layer(l, *controller);
        }
    }
    // A controller without layers is still returned, so a non-null result does not promise that
    // layer 0 exists.
    if (controller->Layers().empty())
    {
        reader.Warn("no layers.");
    }
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(std::string_view assetPath)
{
    const std::optional<std::string> text = Resources::ReadText(assetPath);
    if (!text)
    {
        Log::Error("Animator controller \"" + std::string(assetPath) + "\" not found.");
        return nullptr;
    }
    // The path doubles as the source name: it labels the warnings and names the controller if the
    // JSON has no "name".
    return FromJson(*text, assetPath);
}

namespace
{
constexpr std::uint32_t FNV_OFFSET = 2166136261u;
constexpr std::uint32_t FNV_PRIME = 16777619u;

// Takes the running hash as input so that calls can be chained: hashing "ab" equals hashing "a"
// and then "b" from that result.
std::uint32_t Fnv(std::uint32_t hash, std::string_view text)
{
    for (char c : text)
    {
        // Where char is signed, a byte of 0x80 or more would widen to a negative int and flip the
        // upper 24 bits as well; the cast keeps it to 0..255.
        hash ^= static_cast<unsigned char>(c);
        hash *= FNV_PRIME;
    }
    return hash;
}
} // namespace

// The unsigned hash is reinterpreted as int, so negative results are normal: "a" hashes to
// 0xE40C292C, which is -468965076.
int AnimatorController::StringToHash(std::string_view text)
{
    return static_cast<int>(Fnv(FNV_OFFSET, text));
}

// Chaining the three pieces gives the same value as StringToHash on the joined "layer.state" text,
// without building that string.
int AnimatorController::PathHash(std::string_view layer, std::string_view state)
{
    return static_cast<int>(Fnv(Fnv(Fnv(FNV_OFFSET, layer), "."), state));
}

} // namespace Platform
