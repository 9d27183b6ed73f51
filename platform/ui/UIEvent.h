#pragma once
// The event of a UI control (a button's click, a slider's value change). Two kinds of listener:
//  - persistent calls, a component's method bound by a scene or template builder: they are part
//    of the control's settings, so a copy of the object tree keeps them, aimed at the copy's own
//    components when the target was inside the copied tree;
//  - run-time listeners (Add): run state, never copied.
// Persistent calls run first, then run-time listeners in subscription order. A persistent call
// whose target is destroyed is skipped.

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Platform::UI
{

template <class... Args> class UIEvent
{
public:
    using Callback = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent& other) : m_persistent(other.m_persistent) {}
    UIEvent& operator=(const UIEvent& other)
    {
        m_persistent = other.m_persistent;
        return *this;
    }

    ListenerId Add(Callback callback) { return m_runtime.Add(std::move(callback)); }
    // Called only while `owner` lives.
    ListenerId Add(const Object* owner, Callback callback)
    {
        return m_runtime.Add(owner, std::move(callback));
    }
    void Remove(ListenerId id) { m_runtime.Remove(id); }
    void RemoveOwner(const Object* owner) { m_runtime.RemoveOwner(owner); }
    // Run-time listeners only.
    void RemoveAllListeners() { m_runtime.Clear(); }
    int Count() const { return m_runtime.Count(); }

    template <class T> void AddPersistent(T* target, void (T::*method)(Args...))
    {
        m_persistent.push_back({Handle<Object>(target), [method](Object& o, Args... args)
                                { (static_cast<T&>(o).*method)(args...); }});
    }
    // A method without parameters bound to an event that has some.
    template <class T>
    requires(sizeof...(Args) > 0) void AddPersistent(T* target, void (T::*method)())
    {
        m_persistent.push_back(
            {Handle<Object>(target), [method](Object& o, Args...) { (static_cast<T&>(o).*method)(); }});
    }
    int PersistentCount() const { return static_cast<int>(m_persistent.size()); }
    // The same persistent targets in the same order (what each calls cannot be compared).
    friend bool operator==(const UIEvent& a, const UIEvent& b)
    {
        if (a.m_persistent.size() != b.m_persistent.size())
        {
            return false;
        }
        for (std::size_t i = 0; i < a.m_persistent.size(); ++i)
        {
            if (!(a.m_persistent[i].target == b.m_persistent[i].target))
            {
                return false;
            }
        }
        return true;
    }
    void ClearPersistent() { m_persistent.clear(); }

    void Invoke(Args... args)
    {
        const std::size_t count = m_persistent.size();
        for (std::size_t i = 0; i < count && i < m_persistent.size(); ++i)
        {
            // A copy: the call may add persistent calls and move the list.
            const PersistentCall call = m_persistent[i];
            if (Object* target = call.target.Get())
            {
                call.invoke(*target, args...);
            }
        }
        m_runtime.Invoke(args...);
    }

private:
    struct PersistentCall
    {
        Handle<Object> target;
        std::function<void(Object&, Args...)> invoke;
    };

    std::vector<PersistentCall> m_persistent;
    Event<Args...> m_runtime;
};

} // namespace Platform::UI
