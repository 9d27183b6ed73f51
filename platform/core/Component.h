#pragma once
// Components belong to one scene object. Every component has the created, enabled, disabled and
// destroyed hooks; behaviours add the per-frame hooks, routines and delayed calls.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace Platform
{

class SceneObject;
class Transform;
class Collider2D;
struct Collision2D;
class Collider;
struct Collision;

namespace Detail
{
// The hooks the frame calls on every live behaviour whose type overrides them; each has its own
// list of behaviours, so a frame never calls an empty hook.
enum HookList : std::uint8_t
{
    PHYSICS_STEP_HOOKS,
    FRAME_HOOKS,
    LATE_FRAME_HOOKS,
    PAUSE_HOOKS,
    QUIT_HOOKS,
    HOOK_LIST_COUNT,
};
} // namespace Detail

class Component : public Object
{
public:
    ~Component() override;

    SceneObject& GetSceneObject() const { return *m_owner; }
    SceneObject* Owner() const { return m_owner; }
    Transform& GetTransform() const;
    const std::string& GetName() const override;
    const std::string& GetTag() const;
    bool CompareTag(std::string_view tag) const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, created, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T> T* GetComponent() const;

    // Hooks, all optional.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

    virtual bool IsBehaviour() const { return false; }
    // Transforms cannot be disabled or removed.
    virtual bool IsTransform() const { return false; }

protected:
    Component() = default;
    // A copy keeps the settings (enabled flag and the derived class's fields), not the run state.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

private:
    friend class SceneObject;
    friend class World;
    using Cloner = Component* (*)(const Component&);

    SceneObject* m_owner{nullptr};
    Cloner m_cloner{nullptr};
    bool m_enabled{true};
    bool m_created{false};
    bool m_enabledHookActive{false};
    bool m_started{false};
    bool m_startQueued{false};
    bool m_destroyQueued{false};
    bool m_destroyed{false};
    bool m_destroyHookRun{false};
    bool m_batchQueued{false};
    bool m_inHookLists{false};
    // Bit per hook list: the hooks its type overrides.
    std::uint8_t m_hooks{0};
    std::int32_t m_hookSlots[Detail::HOOK_LIST_COUNT]{-1, -1, -1, -1, -1};
};

class Behaviour : public Component
{
public:
    ~Behaviour() override;
    bool IsBehaviour() const final { return true; }

    // Per-frame hooks; run only after the started hook, while active and enabled.
    virtual void OnStarted() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Physics callbacks (delivered after the physics step, to every behaviour of the objects involved).
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // Routines: the first segment runs inside the call. They stop when the object is deactivated or
    // destroyed (not when this component is disabled). Starting on an inactive object fails.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    // Delayed and repeating calls by name, on game time; cancelled by name or all at once, and
    // dropped when the component is destroyed.
    void Invoke(std::string_view name, float delaySeconds, std::function<void()> call);
    void InvokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds,
                         std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}

private:
    friend class RoutineScheduler;
    friend class World;
    std::int32_t m_routineHead{-1};
};

namespace Detail
{
// The hook lists a behaviour of type T belongs to. A hook T does not override is still named as
// Behaviour's own member; an override the runtime cannot name (protected or private) counts as one.
template <class T> constexpr std::uint8_t HooksOf()
{
    using Plain = void (Behaviour::*)();
    using Pause = void (Behaviour::*)(bool);
    unsigned hooks = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>)
    {
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnPhysicsStep), Plain>; })
        {
            hooks |= 1u << PHYSICS_STEP_HOOKS;
        }
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnFrame), Plain>; })
        {
            hooks |= 1u << FRAME_HOOKS;
        }
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnLateFrame), Plain>; })
        {
            hooks |= 1u << LATE_FRAME_HOOKS;
        }
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnApplicationPause), Pause>; })
        {
            hooks |= 1u << PAUSE_HOOKS;
        }
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnApplicationQuit), Plain>; })
        {
            hooks |= 1u << QUIT_HOOKS;
        }
    }
    return static_cast<std::uint8_t>(hooks);
}
} // namespace Detail

} // namespace Platform
