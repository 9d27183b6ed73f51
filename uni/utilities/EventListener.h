#pragma once
// One listener on an event of another component, kept until Stop(): stopping removes it only
// while that component still lives (a destroyed one took its events with it). A copy listens to
// nothing, so components holding one keep their default copy.

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Uni
{

class EventListener
{
public:
    EventListener() = default;
    EventListener(const EventListener&) {}
    EventListener& operator=(const EventListener&) = delete;

    // Replaces any listener held. `owner` ties the callback to an object's life (nullptr: none).
    // `event` may be a member of a base of Source (a component's values struct).
    template <class Source, class Holder, class EventType, class Callback>
    requires std::is_base_of_v<Holder, Source>
    void Listen(Source& source, EventType Holder::*event, const Platform::Object* owner, Callback callback)
    {
        Stop();
        const Platform::ListenerId id = (source.*event).Add(owner, std::move(callback));
        m_stop = [handle = Platform::Handle<Source>(source), event, id]
        {
            if (Source* live = handle.Get())
            {
                (live->*event).Remove(id);
            }
        };
    }

    void Stop()
    {
        if (m_stop)
        {
            const std::function<void()> stop = std::move(m_stop);
            m_stop = nullptr;
            stop();
        }
    }

    bool IsListening() const { return static_cast<bool>(m_stop); }

private:
    std::function<void()> m_stop;
};

} // namespace Uni
