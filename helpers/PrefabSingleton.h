#pragma once
// A lighter singleton base: the first instance created registers itself; a later one only warns
// and stays alive, unregistered. The registration is a handle, so a destroyed instance counts as
// absent.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SingleInstance.h"

namespace Helpers::Detail
{
extern const Platform::InstancePolicy PREFAB_SINGLETON_POLICY;
extern const Platform::InstanceLookup PREFAB_SINGLETON_LOOKUP;
} // namespace Helpers::Detail

template <class T> class PrefabSingleton : public Platform::Behaviour
{
public:
    static bool HasInstance() { return static_cast<bool>(_instance); }

    // The registered live instance; without one, the loaded scenes are searched and what is found
    // is registered. nullptr, with an error logged, when nothing is found.
    static T* GetInstance()
    {
        return Platform::SeekInstance(_instance, Helpers::Detail::PREFAB_SINGLETON_LOOKUP);
    }

protected:
    PrefabSingleton() = default;
    PrefabSingleton(const PrefabSingleton& other) : Behaviour(other) {}

    void OnCreated() override
    {
        if (Platform::ClaimInstance(_instance, static_cast<T&>(*this),
                                    Helpers::Detail::PREFAB_SINGLETON_POLICY))
        {
            OnAwake();
        }
    }

    // Runs once the instance is registered.
    virtual void OnAwake() {}

    static inline Platform::Handle<T> _instance;
};
