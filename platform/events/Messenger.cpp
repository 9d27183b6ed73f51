/*
 * Files handlers under event names in one static map and calls them on broadcast. Adding and
 * removing copy the name's list, change the copy and hand it to Replace, which swaps it in or
 * erases the name. Broadcast holds on to the list it found, calls its live handlers, and prunes
 * dead ones only after the loop. Nothing here locks, so calls must not overlap across threads.
 */
#include "platform/events/Messenger.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/ResetHook.h"

namespace Platform
{

namespace
{
constexpr std::string_view NO_LISTENER_ERROR = "Messenger: no listener for the required event ";
constexpr std::string_view UNKNOWN_EVENT_ERROR =
    "Messenger: cannot remove a listener of an event without listeners: ";
constexpr std::string_view EMPTY_HANDLER_ERROR = "Messenger: refused an empty handler for the event ";

// A name's handlers never change in place: a change swaps in a new list, so a broadcast keeps the
// list it started with alive and unchanged without copying it.
using HandlerList = std::vector<Messenger::Handler>;
using SharedList = std::shared_ptr<const HandlerList>;

// Built on first use, so it also works during the static initialisation of other files. The
// transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, SharedList, std::less<>>& Table()
{
    static std::map<std::string, SharedList, std::less<>> table;
    static const ResetHook registered{[] { table.clear(); }};
    return table;
}

void Replace(std::string_view eventType, HandlerList handlers)
{
    auto& table = Table();
    const auto found = table.find(eventType);
    // An empty list is never stored, so a name found in the table has at least one handler and
    // callers need only test for a missing name.
    if (handlers.empty())
    {
        if (found != table.end())
        {
            table.erase(found);
        }
        return;
    }
    auto list = std::make_shared<const HandlerList>(std::move(handlers));
    if (found != table.end())
    {
        // The old list is freed here unless a running broadcast still holds it.
        found->second = std::move(list);
    }
    else
    {
        table.emplace(std::string(eventType), std::move(list));
    }
}

// Drops the handlers whose owner is gone from the name's current list.
void DropDead(std::string_view eventType)
{
    // Starts from the current list, not the one the broadcast walked, so listeners added or
    // removed by its handlers are respected. The name may already be gone by then.
    auto& table = Table();
    const auto found = table.find(eventType);
    if (found == table.end())
    {
        return;
    }
    HandlerList alive;
    for (const Messenger::Handler& handler : *found->second)
    {
        if (handler.IsAlive())
        {
            alive.push_back(handler);
        }
    }
    Replace(eventType, std::move(alive));
}
} // namespace

void Messenger::Handler::Invoke() const
{
    if (IsAlive())
    {
        m_binding->Invoke();
    }
}

bool Messenger::Handler::IsAlive() const
{
    return m_binding && m_binding->IsAlive();
}

bool operator==(const Messenger::Handler& a, const Messenger::Handler& b)
{
    // With at least one side empty, the pointers match only if both are empty.
    if (!a.m_binding || !b.m_binding)
    {
        return a.m_binding == b.m_binding;
    }
    return a.m_binding->Same(*b.m_binding);
}

void Messenger::AddListener(std::string_view eventType, Handler handler)
{
    if (handler.IsEmpty())
    {
        Log::Error(std::string(EMPTY_HANDLER_ERROR) + std::string(eventType));
        return;
    }
    auto& table = Table();
    const auto found = table.find(eventType);
    // Copies handlers, but each copy shares its binding with the original.
    HandlerList handlers = found != table.end() ? *found->second : HandlerList{};
    handlers.push_back(std::move(handler));
    Replace(eventType, std::move(handlers));
}

void Messenger::RemoveListener(std::string_view eventType, const Handler& handler)
{
    auto& table = Table();
    const auto found = table.find(eventType);
    if (found == table.end())
    {
        Log::Error(std::string(UNKNOWN_EVENT_ERROR) + std::string(eventType));
        return;
    }
    HandlerList handlers = *found->second;
    // Searches from the back to find the latest filing. If none matches, the table stays as it was
    // and no error is logged.
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
    {
        if (*it == handler)
        {
            // A reverse iterator's base is one past its element, hence the step first: removing A
            // from [A, B, A] matches index 2, erases index 2 and leaves [A, B].
            handlers.erase(std::next(it).base());
            Replace(eventType, std::move(handlers));
            return;
        }
    }
}

void Messenger::Broadcast(std::string_view eventType, MessengerMode mode)
{
    auto& table = Table();
    const auto found = table.find(eventType);
    if (found == table.end())
    {
        if (mode == MessengerMode::REQUIRE_LISTENER)
        {
            Log::Error(std::string(NO_LISTENER_ERROR) + std::string(eventType));
        }
        return;
    }
    // Keeps the list alive even if a handler changes or erases this name, after which the map
    // iterator must not be used.
    const SharedList snapshot = found->second;
    bool sawDead = false;
    for (const Handler& handler : *snapshot)
    {
        // Checked just before each call, so an owner destroyed by an earlier handler of this
        // broadcast is skipped.
        if (!handler.IsAlive())
        {
            sawDead = true;
            continue;
        }
        handler.Invoke();
    }
    if (sawDead)
    {
        // The name is read again after the handlers ran, so the caller's text must stay valid
        // throughout the broadcast.
        DropDead(eventType);
    }
}

int Messenger::ListenerCount(std::string_view eventType)
{
    const auto& table = Table();
    const auto found = table.find(eventType);
    return found == table.end() ? 0 : static_cast<int>(found->second->size());
}

int Messenger::EventCount()
{
    return static_cast<int>(Table().size());
}

void Messenger::ResetForTests()
{
    Table().clear();
}

} // namespace Platform
