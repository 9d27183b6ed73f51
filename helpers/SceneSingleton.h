#pragma once
// Base of a component type T with at most one registered live instance that any code reaches
// through static calls. The first instance created registers itself; a later one destroys its own
// object. A type that returns true from OrderDontDestroyOnLoad survives scene loads and hears of
// each later load. The registration is a handle, so a destroyed instance counts as absent.
//
//   class WorldManager : public SceneSingleton<WorldManager>
//   {
//   public:
//       static constexpr const char* TYPE_FULL_NAME = "WorldManager";
//   };

#include <concepts>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/SingleInstance.h"

namespace Helpers::Detail
{
template <class T>
concept NamedSingleton = requires
{
    {
        T::TYPE_FULL_NAME
        } -> std::convertible_to<std::string_view>;
};

// A duplicate removes its own object; an instance kept across loads moves to the root first.
Platform::InstancePolicy SceneSingletonPolicy(bool keptAcrossLoads);
extern const Platform::InstanceLookup SCENE_SINGLETON_LOOKUP;
void ReportWrongDestroySingleton();
std::string SingletonObjectName(std::string_view typeName);
} // namespace Helpers::Detail

template <class T> class SceneSingleton : public Platform::Behaviour
{
public:
    // A live instance is registered.
    static bool HasInstance() { return static_cast<bool>(_instance); }

    // The registered live instance; without one, the loaded scenes are searched (with a warning)
    // and what is found is registered. nullptr, with an error logged, when nothing is found.
    static T* GetInstance()
    {
        return Platform::SeekInstance(_instance, Helpers::Detail::SCENE_SINGLETON_LOOKUP);
    }

    // The registered live instance, else a new one on an object of its own named
    // "(singleton) " + T's name. Never logs.
    static T* GetOrCreateInstance()
    {
        static_assert(Helpers::Detail::NamedSingleton<T>, "a singleton type declares TYPE_FULL_NAME");
        if (!_instance)
        {
            Platform::InstanceOrCreate(_instance, Helpers::Detail::SingletonObjectName(T::TYPE_FULL_NAME));
        }
        return _instance.Get();
    }

    // Unregisters and destroys this instance's object; on any other instance only logs an error.
    void DestroySingleton()
    {
        if (_instance.Get() != static_cast<T*>(this))
        {
            Helpers::Detail::ReportWrongDestroySingleton();
            return;
        }
        _instance.Reset();
        Platform::Object::Destroy(&GetSceneObject());
    }

protected:
    SceneSingleton() = default;
    SceneSingleton(const SceneSingleton& other) : Behaviour(other) {}

    // Registration. A type may replace it (its instance is then registered by the first
    // GetInstance).
    void OnCreated() override
    {
        const bool kept = OrderDontDestroyOnLoad();
        if (!Platform::ClaimInstance(_instance, static_cast<T&>(*this),
                                     Helpers::Detail::SceneSingletonPolicy(kept)))
        {
            return;
        }
        if (kept)
        {
            Platform::SceneManager::SceneLoaded().Add(
                this,
                [handle = Platform::Handle<SceneSingleton>(this)](const Platform::Scene& scene,
                                                                  Platform::LoadSceneMode mode)
                {
                    if (handle)
                    {
                        handle->OnSceneLoaded(scene, mode);
                    }
                });
        }
        OnAwake();
    }

    // Runs once the instance is registered; overrides call the base first.
    virtual void OnAwake() {}
    // True keeps the instance across scene loads.
    virtual bool OrderDontDestroyOnLoad() const { return false; }
    // Every later scene load, for instances kept across loads.
    virtual void OnSceneLoaded(const Platform::Scene& /*scene*/, Platform::LoadSceneMode /*mode*/) {}

    static inline Platform::Handle<T> _instance;
};
