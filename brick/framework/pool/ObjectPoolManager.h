#pragma once
// The brick game's object pool: a per-scene singleton, reached through static operations, that
// keeps one cache per template, hands out idle instances and takes them back. The first spawn
// while no pool manager lives creates one. A returned instance is inactive under its cache's
// group object; the pool destroys everything it made when it is destroyed.
//
// Templates are object trees from Platform::Resources (LoadTemplate) or any live object. Returned
// pointers are valid this frame; keep handles.

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "brick/framework/SingletonBehaviour.h"
#include "brick/framework/pool/ObjectCache.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Math.h"

namespace Qel
{

struct ObjectPoolManagerValues
{
    // Designer value: templates given one idle instance each when the pool initialises.
    std::vector<Platform::Handle<const Platform::SceneObject>> m_preInstantiates;

    friend bool operator==(const ObjectPoolManagerValues&, const ObjectPoolManagerValues&) = default;
};

class ObjectPoolManager : public Generic::SingletonBehaviour<ObjectPoolManager>,
                          public ObjectPoolManagerValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.ObjectPoolManager";
    static constexpr std::string_view TYPE_NAME = "ObjectPoolManager";
    // Name of the object a pool manager made on demand lives on.
    static constexpr std::string_view OBJECT_NAME = "[[[ MIRTLE_OBJECT_POOL_MANAGER ]]]";

    ObjectPoolManager() = default;
    // A copy takes the designer values; it has no caches.
    ObjectPoolManager(const ObjectPoolManager& other)
        : Generic::SingletonBehaviour<ObjectPoolManager>(other), ObjectPoolManagerValues(other)
    {
    }

    // Spawning: a template of nullptr gives nullptr and creates no pool manager. Positions and
    // rotations are world values; the origin and no rotation when not given.
    static Platform::SceneObject* InstantiateWithPool(const Platform::SceneObject* tmpl);
    static Platform::SceneObject* InstantiateWithPool(const Platform::SceneObject* tmpl,
                                                      Platform::Vector3 position);
    static Platform::SceneObject* InstantiateWithPool(const Platform::SceneObject* tmpl,
                                                      Platform::Vector3 position,
                                                      Platform::Quaternion rotation);
    // The spawned instance's component of type T; an instance without one is destroyed (logged)
    // and nullptr is returned.
    template <class T> static T* InstantiateWithPool(const Platform::SceneObject* tmpl)
    {
        return InstantiateWithPool<T>(tmpl, Platform::Vector3::Zero(), Platform::Quaternion::Identity());
    }
    template <class T>
    static T* InstantiateWithPool(const Platform::SceneObject* tmpl, Platform::Vector3 position)
    {
        return InstantiateWithPool<T>(tmpl, position, Platform::Quaternion::Identity());
    }
    template <class T>
    static T* InstantiateWithPool(const Platform::SceneObject* tmpl, Platform::Vector3 position,
                                  Platform::Quaternion rotation)
    {
        Platform::SceneObject* instance = InstantiateWithPool(tmpl, position, rotation);
        if (!instance)
        {
            return nullptr;
        }
        if (T* component = instance->GetComponent<T>())
        {
            return component;
        }
        DiscardLacking(*instance);
        return nullptr;
    }
    // A visual effect: the template carries a ParticleSystemPlayer, which sends it back when done.
    static void InstantiateVfx(const Platform::SceneObject* tmpl, Platform::Vector3 position);
    // The same, then played with its colouring targets tinted. A template without a player is
    // logged and its instance given back at once.
    static void InstantiateVfxWithColor(const Platform::SceneObject* tmpl, Platform::Vector3 position,
                                        Platform::Color color);

    // Gives an instance back. Nothing happens while no pool manager lives. An object the pool did
    // not hand out is logged and destroyed; an instance already back is logged and left idle.
    static void DestroyWithPool(Platform::SceneObject* instance);
    static void DestroyWithPool(Platform::Component* component);

    // The template's cache, nullptr before its first request.
    const Internal::ObjectCache* FindCache(const Platform::SceneObject& tmpl) const;
    // Instances handed out and not yet back, over every cache.
    int ActivatedCount() const;
    // Parent of the caches' group objects; nullptr until the pool initialises.
    Platform::Transform* RootTransform() const { return m_rootTransform.Get(); }

protected:
    // Warm-up: one instance of each pre-instantiated template, spawned and given back at once.
    void OnInitialize() override;
    // Destroys every instance, in use or idle, and every group object.
    void OnDestroySingleton() override;

private:
    static std::uint64_t Key(const Platform::SceneObject& tmpl);
    // The live pool manager, made on demand (after the missing-instance warning).
    static ObjectPoolManager* LiveInstance();
    static void DiscardLacking(Platform::SceneObject& instance);

    Platform::SceneObject* Spawn(const Platform::SceneObject& tmpl, Platform::Vector3 position,
                                 Platform::Quaternion rotation);
    void Return(Platform::SceneObject& instance);

    Platform::Handle<Platform::Transform> m_rootTransform;
    std::unordered_map<std::uint64_t, std::shared_ptr<Internal::ObjectCache>> m_cacheTable;
};

} // namespace Qel
