#pragma once
// A one-shot latch. Actions added before it fires wait for Invoke; an action added after it fired
// runs at once. It fires once until Reset.
//
// An action that throws ends Invoke there: the error reaches the caller and the latch stays
// unfired. The actions that completed before it are not run again by a later Invoke, which goes
// on from the one that failed.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Object.h"

class FireEvent
{
public:
    using Action = std::function<void()>;
    using ListenerId = std::uint32_t;
    static constexpr ListenerId NO_LISTENER = 0;

    FireEvent() = default;

    // Stored until Invoke, or run at once when already invoked (then nothing is stored and
    // NO_LISTENER is returned). An empty action is ignored.
    ListenerId AddListener(Action action);
    // As above, calling `method` on `owner` only while it lives.
    template <class T> ListenerId AddListener(T& owner, void (T::*method)())
    {
        return AddListener(
            [self = Platform::Handle<T>(owner), method]
            {
                if (T* live = self.Get())
                {
                    (live->*method)();
                }
            });
    }
    // Removes that stored action; nothing else happens.
    void RemoveListener(ListenerId id);
    // Runs the stored actions once, in the order they were added; an action added meanwhile runs
    // in the same pass. Does nothing when already invoked or while it runs.
    void Invoke();
    // Not invoked, and no stored actions.
    void Reset();

    bool Invoked() const { return m_invoked; }
    void SetInvoked(bool invoked) { m_invoked = invoked; }
    int ListenerCount() const;

private:
    struct Entry
    {
        ListenerId id;
        Action action;
        bool done{false};
        bool removed{false};
    };
    void Compact();

    std::vector<Entry> m_actions;
    ListenerId m_nextId{NO_LISTENER};
    bool m_invoked{false};
    bool m_running{false};
    bool m_resetWhileRunning{false};
};
