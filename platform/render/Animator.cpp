/*
 * Plays a controller's state machine at run time: each layer's clock moves, events in the passed
 * stretch go out, state behaviours are told, and then a transition may switch the state.
 * SetController builds m_layers and m_parameters with the same indices as the controller's own
 * tables, so an index found in one is used directly in the other. Update walks the layers through
 * FireEvents, ForBehaviours and TryTransitions, and Play and transitions meet in SwitchTo.
 * Callbacks may re-enter at these points, so a layer's serial reveals a switch made meanwhile,
 * while Busy postpones any rebuild of the tables.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/detail/RenderSystem.h"

namespace Platform
{

namespace
{
// A long step over a very short looping clip passes its events at most this many times.
constexpr int MAX_LOOPS_PER_UPDATE = 64;
} // namespace

// Callbacks may switch states or set a new controller; the runtime tables must not move under
// them, so a controller set meanwhile waits until the outermost call returns.
class Animator::Busy
{
public:
    // Holds its own reference to the controller, since callers further down keep references to its
    // states, events and transitions across callbacks. The counter nests: Play called from a
    // behaviour during Update raises it to 2.
    explicit Busy(Animator& a) : m_animator(a), m_keep(a.m_controller) { ++a.m_updating; }
    ~Busy()
    {
        // Only the outermost guard applies a waiting controller. The count is already 0 here, so
        // SetController rebuilds at once instead of queueing again. The separate flag lets a null
        // controller wait too.
        if (--m_animator.m_updating == 0 && m_animator.m_hasPending)
        {
            m_animator.m_hasPending = false;
            m_animator.SetController(std::move(m_animator.m_pendingController));
        }
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    Animator& m_animator;
    std::shared_ptr<const AnimatorController> m_keep;
};

bool AnimatorStateInfo::IsName(std::string_view name) const
{
    // Accepts the bare state name as well as "<layer name>.<state name>", because both hashes were
    // stored when the tables were built.
    const int hash = AnimatorController::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const
{
    return AnimatorController::StringToHash(tag) == tagHash;
}

Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::OnCreated()
{
    RenderDetail::RenderSystem::Get().Track(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    // Inside a callback the controller is parked, and a later call replaces one already waiting.
    // Until the outermost guard ends, parameters and states are still those of the old controller.
    if (m_updating > 0)
    {
        m_pendingController = std::move(controller);
        m_hasPending = true;
        return;
    }
    m_controller = std::move(controller);
    BuildRuntime();
}

bool Animator::IsInitialized() const
{
    // A state index stays at -1 for a layer without states, so one layer with states is enough
    // here.
    return std::any_of(m_layers.begin(), m_layers.end(), [](const LayerRuntime& l) { return l.state >= 0; });
}

// Rebuilds all per-instance data from the controller, discarding parameter values, clocks and
// behaviour instances. It must not run while a callback is on the stack, as it frees the
// behaviours and layers being used. A null controller leaves both tables empty.
void Animator::BuildRuntime()
{
    m_layers.clear();
    m_parameters.clear();
    if (!m_controller)
    {
        return;
    }
    for (const AnimatorParameter& p : m_controller->Parameters())
    {
        m_parameters.push_back(ParameterValue{p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    for (const AnimatorLayer& layer : m_controller->Layers())
    {
        LayerRuntime& runtime = m_layers.emplace_back();
        for (const AnimatorState& state : layer.states)
        {
            StateRuntime& s = runtime.states.emplace_back();
            for (const auto& factory : state.behaviours)
            {
                // Behaviours are created per animator, so they can hold state of their own. A
                // missing factory, or one that returns null, is skipped.
                if (auto behaviour = factory ? factory() : nullptr)
                {
                    s.behaviours.push_back(std::move(behaviour));
                }
            }
            for (const AnimatorTransition& t : state.transitions)
            {
                // Names are resolved once here. A negative index for an unknown destination is
                // kept, so that targets stays parallel to the state's transitions; TryTransitions
                // skips it.
                s.targets.push_back(layer.IndexOf(t.destination));
            }
            s.shortHash = AnimatorController::StringToHash(state.name);
            s.fullHash = AnimatorController::PathHash(layer.name, state.name);
            s.tagHash = AnimatorController::StringToHash(state.tag);
        }
        for (const AnimatorTransition& t : layer.anyStateTransitions)
        {
            runtime.anyTargets.push_back(layer.IndexOf(t.destination));
        }
        if (!layer.states.empty())
        {
            // With no default named, or one that is not found, the first state is used. The
            // layer's entered flag stays false, so the enter callbacks wait for the next update or
            // are bypassed by an earlier Play.
            runtime.state = layer.defaultState.empty() ? 0 : std::max(0, layer.IndexOf(layer.defaultState));
        }
    }
}

void Animator::Rebind()
{
    if (m_updating > 0)
    {
        // Handing in the current controller again queues a full rebuild for when the outermost
        // call returns.
        SetController(m_controller);
        return;
    }
    BuildRuntime();
}

const AnimatorState* Animator::CurrentState(int layer) const
{
    if (!m_controller || layer < 0 || layer >= static_cast<int>(m_layers.size()))
    {
        return nullptr;
    }
    const int state = m_layers[static_cast<std::size_t>(layer)].state;
    if (state < 0)
    {
        return nullptr;
    }
    return &m_controller->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
}

// Takes the short or the full hash, and the first match in state order wins. The layer index is
// not checked, so callers must pass a valid one.
int Animator::FindState(int layer, int stateNameHash) const
{
    const auto& states = m_layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
    {
        if (states[i].shortHash == stateNameHash || states[i].fullHash == stateNameHash)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime)
{
    Play(AnimatorController::StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime)
{
    const int layers = static_cast<int>(m_layers.size());
    for (int l = 0; l < layers; ++l)
    {
        // A negative layer searches all layers in order and stops at the first that has the state.
        // A layer index out of range matches nothing and ends in the warning.
        if (layer >= 0 && l != layer)
        {
            continue;
        }
        const int state = FindState(l, stateNameHash);
        if (state >= 0)
        {
            // The exit and enter behaviours run inside SwitchTo, so the tables must be held in
            // place even when Play is called outside an update.
            Busy busy(*this);
            SwitchTo(l, state, normalizedTime);
            return;
        }
    }
    Log::Warning("Animator on \"" + GetName() + "\": no state with hash " + std::to_string(stateNameHash) +
                 " to play.");
}

const Animator::ParameterValue* Animator::Value(std::string_view name, const char* operation) const
{
    const int index = m_controller ? m_controller->ParameterIndex(name) : -1;
    if (index < 0)
    {
        Log::Warning("Animator on \"" + GetName() + "\": " + operation + " of the unknown parameter \"" +
                     std::string(name) + "\".");
        return nullptr;
    }
    // The controller's index fits because BuildRuntime added the values in parameter order.
    return &m_parameters[static_cast<std::size_t>(index)];
}

Animator::ParameterValue* Animator::Value(std::string_view name, const char* operation)
{
    return const_cast<ParameterValue*>(std::as_const(*this).Value(name, operation));
}

void Animator::SetTrigger(std::string_view name)
{
    if (ParameterValue* v = Value(name, "SetTrigger"))
    {
        // Triggers and bools share the flag field. A trigger stays raised until TryTransitions
        // takes a transition with a condition on it, ResetTrigger lowers it, or the tables are
        // rebuilt.
        v->flag = true;
    }
}

void Animator::ResetTrigger(std::string_view name)
{
    if (ParameterValue* v = Value(name, "ResetTrigger"))
    {
        v->flag = false;
    }
}

void Animator::SetBool(std::string_view name, bool value)
{
    if (ParameterValue* v = Value(name, "SetBool"))
    {
        v->flag = value;
    }
}

bool Animator::GetBool(std::string_view name) const
{
    const ParameterValue* v = Value(name, "GetBool");
    return v && v->flag;
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (ParameterValue* v = Value(name, "SetFloat"))
    {
        // Writes the float field whatever the parameter's declared type. Holds reads the integer
        // field for Int parameters, so the setter has to match the type for a condition to see the
        // value.
        v->number = value;
    }
}

float Animator::GetFloat(std::string_view name) const
{
    const ParameterValue* v = Value(name, "GetFloat");
    return v ? v->number : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value)
{
    if (ParameterValue* v = Value(name, "SetInteger"))
    {
        v->integer = value;
    }
}

int Animator::GetInteger(std::string_view name) const
{
    const ParameterValue* v = Value(name, "GetInteger");
    return v ? v->integer : 0;
}

bool Animator::HasParameter(std::string_view name) const
{
    return m_controller && m_controller->ParameterIndex(name) >= 0;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const
{
    AnimatorStateInfo info;
    const AnimatorState* state = CurrentState(layer);
    if (!state)
    {
        return info;
    }
    const LayerRuntime& l = m_layers[static_cast<std::size_t>(layer)];
    const StateRuntime& s = l.states[static_cast<std::size_t>(l.state)];
    info.shortNameHash = s.shortHash;
    info.fullPathHash = s.fullHash;
    info.tagHash = s.tagHash;
    // The time is not wrapped or clamped: it goes on past 1 in non-looping states too, and can be
    // negative when playing backwards.
    info.normalizedTime = static_cast<float>(l.time);
    info.length = state->length;
    info.speed = state->speed;
    info.speedMultiplier = SpeedMultiplier(*state);
    info.loop = state->loop;
    return info;
}

int Animator::LayerCount() const
{
    return static_cast<int>(m_layers.size());
}

int Animator::GetLayerIndex(std::string_view layerName) const
{
    return m_controller ? m_controller->LayerIndex(layerName) : -1;
}

bool Animator::HasState(int layer, int stateNameHash) const
{
    return layer >= 0 && layer < LayerCount() && FindState(layer, stateNameHash) >= 0;
}

// Keeps at most one handler per function name: a new one replaces the old, and an empty one
// removes it.
void Animator::SetEventHandler(std::string_view functionName, EventHandler handler)
{
    for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it)
    {
        if (it->first == functionName)
        {
            if (handler)
            {
                it->second = std::move(handler);
            }
            else
            {
                m_handlers.erase(it);
            }
            return;
        }
    }
    if (handler)
    {
        m_handlers.emplace_back(std::string(functionName), std::move(handler));
    }
}

float Animator::SpeedMultiplier(const AnimatorState& state) const
{
    if (state.speedParameter.empty() || !m_controller)
    {
        return 1.0f;
    }
    const int i = m_controller->ParameterIndex(state.speedParameter);
    // Reads the live value, so a changed parameter alters the speed from the next update on. An
    // unknown parameter name counts as 1.
    return i >= 0 ? m_parameters[static_cast<std::size_t>(i)].number : 1.0f;
}

// Calls the current state's behaviours with one snapshot of the state info, taken before the first
// call. Must run under a Busy guard, since it holds references into m_layers across the calls. The
// loop ends as soon as a behaviour switches the layer, because the rest belong to a state that has
// been left.
template <class F> void Animator::ForBehaviours(int layer, F&& call)
{
    LayerRuntime& l = m_layers[static_cast<std::size_t>(layer)];
    const std::uint32_t serial = l.serial;
    const AnimatorStateInfo info = GetCurrentStateInfo(layer);
    auto& behaviours = l.states[static_cast<std::size_t>(l.state)].behaviours;
    for (std::size_t i = 0; i < behaviours.size() && l.serial == serial; ++i)
    {
        call(*behaviours[i], info);
    }
}

void Animator::Enter(int layer)
{
    // Set before the callbacks, so an enter behaviour that calls Play gets the exit callbacks of
    // this state run first.
    m_layers[static_cast<std::size_t>(layer)].entered = true;
    ForBehaviours(layer, [this, layer](AnimatorStateBehaviour& b, const AnimatorStateInfo& info)
                  { b.OnStateEnter(*this, info, layer); });
}

void Animator::SwitchTo(int layer, int state, float normalizedTime)
{
    LayerRuntime& l = m_layers[static_cast<std::size_t>(layer)];
    // A default state that has not been entered yet gets no exit callbacks, which keeps enter and
    // exit paired.
    if (l.entered)
    {
        const std::uint32_t serial = l.serial;
        ForBehaviours(layer, [this, layer](AnimatorStateBehaviour& b, const AnimatorStateInfo& info)
                      { b.OnStateExit(*this, info, layer); });
        if (l.serial != serial)
        {
            return; // an exit behaviour switched the state itself
        }
    }
    l.state = state;
    l.time = normalizedTime;
    // Raised before the enter callbacks, so callers further up the stack see the switch. Switching
    // to the same state counts too: it exits, restarts at the given time and enters again.
    ++l.serial;
    Enter(layer);
}

void Animator::Update(float deltaSeconds)
{
    if (!IsInitialized())
    {
        return;
    }
    Busy busy(*this);
    for (int layer = 0; layer < static_cast<int>(m_layers.size()); ++layer)
    {
        UpdateLayer(layer, deltaSeconds);
    }
}

void Animator::UpdateLayer(int layer, float deltaSeconds)
{
    LayerRuntime& l = m_layers[static_cast<std::size_t>(layer)];
    if (l.state < 0)
    {
        return;
    }
    // The first update after a build enters the default state. The serial and the state are read
    // after this, so if an enter behaviour switches, the step goes on with the new state.
    if (!l.entered)
    {
        Enter(layer);
    }
    const std::uint32_t serial = l.serial;
    const AnimatorState& state = *CurrentState(layer);
    // Seconds of clip passed in this step; dividing by the length turns them into loops. With 0.1
    // s, animator speed 1, state speed 2 and no speed parameter, the rate is 0.2, and a clip of
    // 0.5 s advances by 0.4. A negative product plays backwards.
    const double rate = static_cast<double>(deltaSeconds) * m_speed * state.speed * SpeedMultiplier(state);
    const double from = l.time;
    // A clip without length is over as soon as time moves.
    const double advance =
        state.length > 0.0f ? rate / state.length : (rate > 0 ? 1.0 : (rate < 0 ? -1.0 : 0.0));
    const double to = from + advance;
    // Stored before any callback, so event receivers and behaviours see the time at the end of the
    // step.
    l.time = to;

    FireEvents(layer, from, to);
    // After a switch, l.time belongs to another state and from and to no longer describe it, so
    // the rest of the step is dropped. The same holds after the update behaviours.
    if (l.serial != serial)
    {
        return;
    }
    ForBehaviours(layer, [this, layer](AnimatorStateBehaviour& b, const AnimatorStateInfo& info)
                  { b.OnStateUpdate(*this, info, layer); });
    if (l.serial != serial)
    {
        return;
    }
    TryTransitions(layer, from, to);
}

// Fires the events between two normalised times. The range includes from and excludes to, so an
// event exactly at the end of a step waits for the next one and does not fire twice. Example: a
// looping clip of 2 s with an event at 0.2 s, going from 0.8 to 1.3, checks loops 0 and 1; the
// points are 0.1 and 1.1, and the second fires.
void Animator::FireEvents(int layer, double from, double to)
{
    const AnimatorState& state = *CurrentState(layer);
    if (state.events.empty() || from == to)
    {
        return;
    }
    const LayerRuntime& l = m_layers[static_cast<std::size_t>(layer)];
    const std::uint32_t serial = l.serial;
    const bool forward = to > from;
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    int first = state.loop ? static_cast<int>(std::floor(low)) : 0;
    int last = state.loop ? static_cast<int>(std::floor(high)) : 0;
    if (last - first > MAX_LOOPS_PER_UPDATE)
    {
        // Keeps the loops nearest to the end of the step in either direction: going forward from
        // loop 0 to 100, first becomes 36.
        forward ? first = last - MAX_LOOPS_PER_UPDATE : last = first + MAX_LOOPS_PER_UPDATE;
    }
    const auto count = static_cast<int>(state.events.size());
    for (int step = 0; step <= last - first; ++step)
    {
        const int loop = forward ? first + step : last - step;
        for (int n = 0; n < count; ++n)
        {
            // Backwards, both loops and events are walked in reverse. Calls follow the order of
            // the state's event list, so they come in time order only if that list does.
            const AnimationEvent& e = state.events[static_cast<std::size_t>(forward ? n : count - 1 - n)];
            const double point = loop + (state.length > 0.0f ? e.time / state.length : 0.0);
            const bool passed = forward ? (point >= from && point < to) : (point > to && point <= from);
            if (passed)
            {
                Dispatch(e);
                // The remaining events belong to the state that was left.
                if (l.serial != serial)
                {
                    return;
                }
            }
        }
    }
}

void Animator::Dispatch(const AnimationEvent& event)
{
    if (Owner())
    {
        // By index: a receiver may add components.
        const auto& components = GetSceneObject().Components();
        // The size is read again on each pass, so receivers added during the call get the event as
        // well.
        for (std::size_t i = 0; i < components.size(); ++i)
        {
            if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(components[i].get()))
            {
                receiver->OnAnimationEvent(event);
            }
        }
    }
    for (const auto& [name, handler] : m_handlers)
    {
        if (name == event.functionName)
        {
            const EventHandler call = handler; // the handler may replace itself
            call(event);
            // Returning right after the call matters: the handler may have changed m_handlers,
            // which would invalidate the loop's iterator.
            return;
        }
    }
}

bool Animator::Holds(const AnimatorCondition& c) const
{
    const int i = m_controller->ParameterIndex(c.parameter);
    // An unknown parameter fails its condition in every mode, including IfNot and NotEqual.
    if (i < 0)
    {
        return false;
    }
    const AnimatorParameterType type = m_controller->Parameters()[static_cast<std::size_t>(i)].type;
    const ParameterValue& v = m_parameters[static_cast<std::size_t>(i)];
    const bool isFlag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    const double value = type == AnimatorParameterType::Int ? static_cast<double>(v.integer) : v.number;
    // If and IfNot hold only for bools and triggers, the other modes only for numbers. For an Int,
    // Equals and NotEqual round the threshold, so 2.6 matches 3, while Greater and Less use it as
    // it is. Floats are compared exactly.
    switch (c.mode)
    {
    case AnimatorConditionMode::If:
        return isFlag && v.flag;
    case AnimatorConditionMode::IfNot:
        return isFlag && !v.flag;
    case AnimatorConditionMode::Greater:
        return !isFlag && value > c.threshold;
    case AnimatorConditionMode::Less:
        return !isFlag && value < c.threshold;
    case AnimatorConditionMode::Equals:
        return !isFlag &&
               value == (type == AnimatorParameterType::Int ? std::round(c.threshold) : c.threshold);
    case AnimatorConditionMode::NotEqual:
        return !isFlag &&
               value != (type == AnimatorParameterType::Int ? std::round(c.threshold) : c.threshold);
    }
    return false;
}

bool Animator::Passes(const AnimatorTransition& t, const AnimatorState& state, double from, double to) const
{
    // A transition with neither conditions nor an exit time is not taken on its own.
    if (t.conditions.empty() && !t.hasExitTime)
    {
        return false;
    }
    if (t.hasExitTime)
    {
        const double exit = t.exitTime;
        // The exit time recurs in each loop here. From 1.7 to 2.3 with exit time 0.25, ceil(1.45)
        // + 0.25 gives 2.25, which lies in the step. If the conditions fail in that step, the
        // transition waits for the next loop. A step that stands still or runs backwards does not
        // pass.
        if (state.loop && exit < 1.0)
        {
            // The next point of the loop at the exit time must lie in this step.
            const double point = std::ceil(from - exit) + exit;
            if (!(to > from && point >= from && point < to))
            {
                return false;
            }
        }
        else if (to < exit)
        {
            return false;
        }
    }
    return std::all_of(t.conditions.begin(), t.conditions.end(),
                       [this](const AnimatorCondition& c) { return Holds(c); });
}

bool Animator::TryTransitions(int layer, double from, double to)
{
    const AnimatorLayer& def = m_controller->Layers()[static_cast<std::size_t>(layer)];
    LayerRuntime& l = m_layers[static_cast<std::size_t>(layer)];
    const AnimatorState& state = def.states[static_cast<std::size_t>(l.state)];

    auto take = [&](const AnimatorTransition& t, int target)
    {
        // Triggers are lowered before the switch, so one raised by an exit or enter behaviour
        // survives for later. Parameters are shared by the layers, so a trigger used by one layer
        // is already down when the next is updated.
        for (const AnimatorCondition& c : t.conditions)
        {
            const int i = m_controller->ParameterIndex(c.parameter);
            if (i >= 0 && m_controller->Parameters()[static_cast<std::size_t>(i)].type ==
                              AnimatorParameterType::Trigger)
            {
                m_parameters[static_cast<std::size_t>(i)].flag = false;
            }
        }
        SwitchTo(layer, target, t.offset);
    };

    for (std::size_t i = 0; i < def.anyStateTransitions.size(); ++i)
    {
        const AnimatorTransition& t = def.anyStateTransitions[i];
        const int target = l.anyTargets[i];
        // Skips unknown destinations, and the current state unless the transition allows going to
        // itself. Otherwise an any-state transition whose condition stays true would restart its
        // own target on each update.
        if (target < 0 || (!t.canTransitionToSelf && target == l.state))
        {
            continue;
        }
        // An exit time on an any-state transition is measured on the clock of the state currently
        // playing.
        if (Passes(t, state, from, to))
        {
            take(t, target);
            return true;
        }
    }
    const StateRuntime& s = l.states[static_cast<std::size_t>(l.state)];
    for (std::size_t i = 0; i < state.transitions.size(); ++i)
    {
        const int target = s.targets[i];
        if (target >= 0 && Passes(state.transitions[i], state, from, to))
        {
            take(state.transitions[i], target);
            // Stops after one transition: l.state may have changed, so from, to and state no
            // longer describe the layer.
            return true;
        }
    }
    return false;
}

} // namespace Platform
