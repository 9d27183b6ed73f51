/*
 * Implements the parts of components that depend on their owner or on the runtime's services.
 * Name, tag and activity are answered through the owning scene object, and a change of the enabled
 * flag is passed on to World. Behaviours keep no timing logic here: routines go to
 * RoutineScheduler with the behaviour itself, delayed calls to Invokes under the component's id.
 */
#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/detail/Invokes.h"
#include "platform/core/detail/World.h"

namespace Platform
{

// Owner, hook flags and slots fall back to their member defaults, so a fresh copy is not active
// until it is attached and created.
Component::Component(const Component& other) : Object(other), m_enabled(other.m_enabled) {}

Component::~Component() = default;

Transform& Component::GetTransform() const
{
    // Needs an owner, unlike the name and tag queries below, which also answer for an unattached
    // component.
    return m_owner->GetTransform();
}

const std::string& Component::GetName() const
{
    // The return type is a reference, so the fallback must outlive the call.
    static const std::string s_empty;
    return m_owner ? m_owner->GetName() : s_empty;
}

const std::string& Component::GetTag() const
{
    static const std::string s_empty;
    return m_owner ? m_owner->GetTag() : s_empty;
}

bool Component::CompareTag(std::string_view tag) const
{
    return m_owner && m_owner->CompareTag(tag);
}

void Component::SetEnabled(bool enabled)
{
    if (IsTransform() || m_enabled == enabled)
    {
        return;
    }
    // Stored before World is told, so code run from there already sees the new value. The test
    // above keeps repeated calls with the same value from reaching World.
    m_enabled = enabled;
    World::EnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const
{
    return m_enabled && m_created && !m_destroyed && m_owner && m_owner->IsActiveInHierarchy();
}

Behaviour::~Behaviour() = default;

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    return StartRoutine("", std::move(routine));
}

RoutineHandle Behaviour::StartRoutine(std::string_view name, Routine routine)
{
    // Looks at the object and not at this component's enabled flag, so a disabled behaviour can
    // still start routines. On failure the caller gets a default handle.
    if (!Owner() || !Owner()->IsActiveInHierarchy())
    {
        Log::Error("Routine \"" + std::string(name) + "\" couldn't be started because the object \"" +
                   GetName() + "\" is inactive.");
        return {};
    }
    return RoutineScheduler::Start(*this, name, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle routine)
{
    RoutineScheduler::Stop(*this, routine);
}
void Behaviour::StopRoutine(std::string_view name)
{
    RoutineScheduler::StopByName(*this, name);
}
void Behaviour::StopAllRoutines()
{
    RoutineScheduler::StopAll(*this);
}
bool Behaviour::IsRoutineRunning(std::string_view name) const
{
    return RoutineScheduler::IsRunning(*this, name);
}

void Behaviour::Invoke(std::string_view name, float delaySeconds, std::function<void()> call)
{
    // The negative interval marks a call that doesn't repeat.
    Invokes::Add(GetId(), name, delaySeconds, -1.0f, std::move(call));
}

void Behaviour::InvokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds,
                                std::function<void()> call)
{
    // Warns but still queues the call: a delay of 2 with an interval of 0 is passed on unchanged.
    if (repeatSeconds <= 0.0f)
    {
        Log::Warning("A repeating call needs a positive interval; \"" + std::string(name) + "\" runs once.");
    }
    Invokes::Add(GetId(), name, delaySeconds, repeatSeconds, std::move(call));
}

void Behaviour::CancelInvoke(std::string_view name)
{
    Invokes::Cancel(GetId(), name);
}
void Behaviour::CancelInvoke()
{
    // The id is this component's own, so calls queued by other behaviours on the same object
    // remain.
    Invokes::CancelAll(GetId());
}
bool Behaviour::IsInvoking(std::string_view name) const
{
    return Invokes::IsPending(GetId(), name);
}
bool Behaviour::IsInvoking() const
{
    return Invokes::IsPendingAny(GetId());
}

} // namespace Platform
