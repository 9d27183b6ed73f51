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

#include <string>

#include "helpers/SingletonSearch.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"

namespace Helpers::Detail
{
void WarnSeekingInstance();
void ReportInstanceNotFound();
void ReportWrongDestroySingleton();
// Moves the object to the scene root and keeps it across loads.
void KeepAcrossLoads(Platform::SceneObject& object);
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
        return Helpers::Detail::SeekInstance(_instance, &Helpers::Detail::WarnSeekingInstance,
                                             &Helpers::Detail::ReportInstanceNotFound);
    }

    // The registered live instance, else a new one on an object of its own named
    // "(singleton) " + T's name. Never logs.
    static T* GetOrCreateInstance()
    {
        static_assert(Helpers::Detail::NamedSingleton<T>, "a singleton type declares TYPE_FULL_NAME");
        if (!_instance)
        {
            Platform::SceneObject* object = Platform::SceneObject::Create();
            T* created = object->AddComponent<T>();
            _instance = created;
            object->SetName(Helpers::Detail::SingletonObjectName(T::TYPE_FULL_NAME));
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
        T* self = static_cast<T*>(this);
        if (!_instance)
        {
            _instance = self;
        }
        else if (_instance.Get() != self)
        {
            Platform::Object::Destroy(&GetSceneObject());
            return;
        }
        if (OrderDontDestroyOnLoad())
        {
            Helpers::Detail::KeepAcrossLoads(GetSceneObject());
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
