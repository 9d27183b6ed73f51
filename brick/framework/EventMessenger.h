#pragma once
// The brick game's process-wide notification bus: each notification is filed and sent under the
// name of its enumeration value on the platform messenger. Written for any enumeration that has an
// EnumName(value) beside it; the game uses Message.

#include <string_view>
#include <type_traits>
#include <utility>

#include "brick/framework/Message.h"
#include "platform/events/Messenger.h"

namespace Talvor
{

using MessengerMode = Platform::MessengerMode;

class EventMessenger
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.EventMessenger";
    static constexpr std::string_view TYPE_NAME = "EventMessenger";

    using Handler = Platform::Messenger::Handler;

    // A handler added twice is called twice.
    template <class T> static void AddListener(T message, Handler handler)
    {
        Platform::Messenger::AddListener(NameOf(message), std::move(handler));
    }
    template <class T, class Owner> static void AddListener(T message, Owner& owner, void (Owner::*method)())
    {
        AddListener(message, Handler::Method(owner, method));
    }

    // Removes one filing of the handler.
    template <class T> static void RemoveListener(T message, const Handler& handler)
    {
        Platform::Messenger::RemoveListener(NameOf(message), handler);
    }
    template <class T, class Owner>
    static void RemoveListener(T message, Owner& owner, void (Owner::*method)())
    {
        RemoveListener(message, Handler::Method(owner, method));
    }

    // Every handler of the message, in the order they were added, before returning.
    template <class T>
    static void Broadcast(T message, MessengerMode mode = MessengerMode::DONT_REQUIRE_LISTENER)
    {
        Platform::Messenger::Broadcast(NameOf(message), mode);
    }

private:
    template <class T> static std::string_view NameOf(T message)
    {
        static_assert(std::is_enum_v<T>, "T must be an enumerated type");
        return EnumName(message);
    }
};

} // namespace Talvor
