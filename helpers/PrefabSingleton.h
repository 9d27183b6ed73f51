#pragma once
// A lighter singleton base: the first instance created registers itself; a later one only warns
// and stays alive, unregistered. The registration is a handle, so a destroyed instance counts as
// absent.

#include "helpers/SingletonSearch.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Helpers::Detail
{
void WarnDuplicatePrefabSingleton();
void ReportPrefabInstanceNotFound();
} // namespace Helpers::Detail

template <class T> class PrefabSingleton : public Platform::Behaviour
{
public:
    static bool HasInstance() { return static_cast<bool>(_instance); }

    // The registered live instance; without one, the loaded scenes are searched and what is found
    // is registered. nullptr, with an error logged, when nothing is found.
    static T* GetInstance()
    {
        return Helpers::Detail::SeekInstance(_instance, nullptr,
                                             &Helpers::Detail::ReportPrefabInstanceNotFound);
    }

protected:
    PrefabSingleton() = default;
    PrefabSingleton(const PrefabSingleton& other) : Behaviour(other) {}

    void OnCreated() override
    {
        T* self = static_cast<T*>(this);
        if (_instance && _instance.Get() != self)
        {
            Helpers::Detail::WarnDuplicatePrefabSingleton();
            return;
        }
        _instance = self;
        OnAwake();
    }

    // Runs once the instance is registered.
    virtual void OnAwake() {}

    static inline Platform::Handle<T> _instance;
};
