#pragma once
// A process-wide table of no-argument handlers filed under event names. A broadcast calls the
// handlers of its name in the order they were added, over the list as it stood when the broadcast
// began: a handler that adds or removes listeners changes only later broadcasts. A handler bound to
// a scene object or component is skipped, and dropped, once its owner is destroyed.

#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/core/Object.h"

namespace Platform
{

enum class MessengerMode
{
    // Nobody listening: the broadcast does nothing.
    DONT_REQUIRE_LISTENER,
    // Nobody listening: an error line naming the event.
    REQUIRE_LISTENER,
};

class Messenger
{
public:
    // A method bound to its owner. Two handlers are the same when owner and method are, so a
    // listener removes itself by binding the same method again.
    class Handler
    {
    public:
        template <class T> static Handler Method(T& owner, void (T::*method)())
        {
            Handler handler;
            handler.m_binding = std::make_shared<const MethodBinding<T>>(owner, method);
            return handler;
        }

        void Invoke() const;
        bool IsEmpty() const { return !m_binding; }
        // False for an empty handler and once an owning object is destroyed.
        bool IsAlive() const;
        friend bool operator==(const Handler& a, const Handler& b);

    private:
        struct Binding
        {
            virtual ~Binding() = default;
            virtual void Invoke() const = 0;
            virtual bool IsAlive() const = 0;
            virtual bool Same(const Binding& other) const = 0;
        };

        template <class T> struct MethodBinding final : Binding
        {
            MethodBinding(T& owner, void (T::*method)()) : m_owner(&owner), m_method(method)
            {
                if constexpr (std::is_base_of_v<Object, T>)
                {
                    m_ownerId = static_cast<const Object&>(owner).GetId();
                }
            }
            void Invoke() const override { (m_owner->*m_method)(); }
            bool IsAlive() const override
            {
                if constexpr (std::is_base_of_v<Object, T>)
                {
                    return Detail::ResolveObject(m_ownerId) != nullptr;
                }
                return true;
            }
            bool Same(const Binding& other) const override
            {
                const auto* same = dynamic_cast<const MethodBinding*>(&other);
                return same && same->m_owner == m_owner && same->m_method == m_method;
            }

            T* m_owner;
            void (T::*m_method)();
            ObjectId m_ownerId{};
        };

        std::shared_ptr<const Binding> m_binding;
    };

    // Appends; a handler added twice is called twice. An empty handler is refused with an error line.
    static void AddListener(std::string_view eventType, Handler handler);
    // Takes one filing of the handler away (the latest); the name goes with its last handler.
    // A name without handlers is an error line.
    static void RemoveListener(std::string_view eventType, const Handler& handler);
    static void Broadcast(std::string_view eventType,
                          MessengerMode mode = MessengerMode::DONT_REQUIRE_LISTENER);

    // Filings under the name, live or not yet dropped.
    static int ListenerCount(std::string_view eventType);
    // Names with at least one filing.
    static int EventCount();

    static void ResetForTests();
};

} // namespace Platform
