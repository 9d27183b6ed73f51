/*
 * Keeps a list of actions and runs them in one pass, with a flag that turns later additions into
 * immediate calls. While a pass runs, removal and reset only mark entries, so the loop's index
 * stays valid; Compact erases the marked ones when the pass ends.
 */
#include "helpers/FireEvent.h"

#include <algorithm>
#include <utility>

FireEvent::ListenerId FireEvent::AddListener(Action action)
{
    if (!action)
    {
        return NO_LISTENER;
    }
    if (m_invoked)
    {
        action();
        return NO_LISTENER;
    }
    // Incremented before use, so the first id is 1 and 0 stays free for NO_LISTENER.
    const ListenerId id = ++m_nextId;
    m_actions.push_back(Entry{id, std::move(action)});
    return id;
}

void FireEvent::RemoveListener(ListenerId id)
{
    auto found = std::find_if(m_actions.begin(), m_actions.end(),
                              [id](const Entry& e) { return e.id == id && !e.removed; });
    if (found == m_actions.end())
    {
        return;
    }
    found->removed = true;
    Compact();
}

void FireEvent::Invoke()
{
    if (m_invoked || m_running)
    {
        return;
    }
    m_running = true;
    m_resetWhileRunning = false;
    // Clears the running flag on the way out, also when an action throws.
    struct RunScope
    {
        FireEvent& latch;
        ~RunScope()
        {
            latch.m_running = false;
            latch.Compact();
        }
    } scope{*this};

    // By index: an action may add to the list, which can move the entries.
    for (std::size_t i = 0; i < m_actions.size(); ++i)
    {
        if (m_actions[i].done || m_actions[i].removed)
        {
            continue;
        }
        // A copy, because an addition made by the action may reallocate the list and move the
        // stored function while it runs.
        const Action action = m_actions[i].action;
        action();
        // Returning here leaves the latch unfired; actions added after the reset stay stored for
        // the next Invoke.
        if (m_resetWhileRunning)
        {
            return;
        }
        m_actions[i].done = true;
    }
    m_invoked = true;
}

void FireEvent::Reset()
{
    m_invoked = false;
    if (m_running)
    {
        m_resetWhileRunning = true;
        for (Entry& e : m_actions)
        {
            e.removed = true;
        }
        return;
    }
    m_actions.clear();
}

int FireEvent::ListenerCount() const
{
    // Finished entries count too, until Reset clears them.
    return static_cast<int>(
        std::count_if(m_actions.begin(), m_actions.end(), [](const Entry& e) { return !e.removed; }));
}

void FireEvent::Compact()
{
    if (!m_running)
    {
        std::erase_if(m_actions, [](const Entry& e) { return e.removed; });
    }
}
