#pragma once
// What both singleton component bases share: one live instance per type, kept as a handle so a
// destroyed instance reads as absent. A later component of the same type is reported and left
// alone: it stays in its scene but never becomes the instance.
//
// T names itself for the messages: static constexpr TYPE_FULL_NAME ("Qel.Sound.SoundManager").

#include <string_view>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SingleInstance.h"

namespace Qel::Generic
{

template <class T>
concept NamedType = std::is_convertible_v<decltype(T::TYPE_FULL_NAME), std::string_view>;

namespace Detail
{
// A newcomer is reported and left alone; reading the absent instance warns. Both name the type and
// go to the runtime's log directly, without the brick prefix.
extern const Platform::InstancePolicy SINGLETON_POLICY;
extern const Platform::InstanceLookup SINGLETON_LOOKUP;
} // namespace Detail

template <class T> class SingletonComponent : public Platform::Behaviour
{
public:
    // The live instance; nullptr, after a warning naming T, when none is alive.
    static T* Instance()
    {
        static_assert(NamedType<T>, "a singleton type declares TYPE_FULL_NAME");
        return Platform::SeekInstance(s_instance, Detail::SINGLETON_LOOKUP, T::TYPE_FULL_NAME);
    }
    // Silent.
    static bool IsValidInstance() { return s_instance.IsAlive(); }
    static void ResetSystem()
    {
        if (T* instance = s_instance.Get())
        {
            instance->Reset();
        }
    }

    void Reset() { OnResetSingleton(); }
    virtual bool IsValidStatus() const { return true; }

protected:
    SingletonComponent() = default;
    SingletonComponent(const SingletonComponent& other) : Behaviour(other) {}

    // Runs for the component that became the instance; overrides call the base first.
    virtual void OnAwakeSingleton() = 0;
    virtual void OnResetSingleton() {}
    // Runs for every component of the type, duplicates included.
    virtual void OnDestroySingleton() {}

    void OnCreated() final
    {
        static_assert(NamedType<T>, "a singleton type declares TYPE_FULL_NAME");
        if (Platform::ClaimInstance(s_instance, static_cast<T&>(*this), Detail::SINGLETON_POLICY,
                                    T::TYPE_FULL_NAME))
        {
            OnAwakeSingleton();
        }
    }
    void OnDestroyed() final { OnDestroySingleton(); }

private:
    // Set by the first instance; never cleared, it reads empty once that instance is destroyed.
    static inline Platform::Handle<T> s_instance;
};

} // namespace Qel::Generic
