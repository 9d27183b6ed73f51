/*
 * Spawns instances of templates from per-template caches and takes them back when they are done
 * with. The static calls find the pool manager, creating one for a spawn but not for a return, and
 * pass the work to Spawn and Return. Spawn finds the cache by the template's id, while Return
 * finds it through the helper component on the instance, so a caller needs no template to give
 * something back. Both run the instance's reuse hook and then check that the object still stands,
 * because a hook may destroy it.
 */
#include "brick/framework/pool/ObjectPoolManager.h"

#include <string>

#include "brick/framework/Log.h"
#include "brick/framework/pool/IReusableObject.h"
#include "brick/framework/pool/ParticleSystemPlayer.h"

namespace Qel
{

namespace
{
constexpr std::string_view NOT_MANAGED_ERROR = "Not managed object - ";
constexpr std::string_view LACKS_COMPONENT_ERROR =
    "Pooled instance lacks the requested component and is destroyed - ";
constexpr std::string_view NO_PLAYER_ERROR = "Pooled effect has no particle player and goes back at once - ";

Internal::IReusableObject* Reusable(const Platform::SceneObject& instance)
{
    return instance.GetComponent<Internal::IReusableObject>();
}
} // namespace

Platform::SceneObject* ObjectPoolManager::InstantiateWithPool(const Platform::SceneObject* tmpl)
{
    return InstantiateWithPool(tmpl, Platform::Vector3::Zero(), Platform::Quaternion::Identity());
}

Platform::SceneObject* ObjectPoolManager::InstantiateWithPool(const Platform::SceneObject* tmpl,
                                                              Platform::Vector3 position)
{
    return InstantiateWithPool(tmpl, position, Platform::Quaternion::Identity());
}

Platform::SceneObject* ObjectPoolManager::InstantiateWithPool(const Platform::SceneObject* tmpl,
                                                              Platform::Vector3 position,
                                                              Platform::Quaternion rotation)
{
    if (!tmpl)
    {
        return nullptr;
    }
    return LiveInstance()->Spawn(*tmpl, position, rotation);
}

void ObjectPoolManager::InstantiateVfx(const Platform::SceneObject* tmpl, Platform::Vector3 position)
{
    InstantiateWithPool(tmpl, position);
}

void ObjectPoolManager::InstantiateVfxWithColor(const Platform::SceneObject* tmpl, Platform::Vector3 position,
                                                Platform::Color color)
{
    Platform::SceneObject* instance = InstantiateWithPool(tmpl, position);
    if (!instance)
    {
        return;
    }
    // Activation during the spawn may already have started the player untinted; this second play
    // sets the colour and starts the systems again.
    if (auto* player = instance->GetComponent<ParticleSystemPlayer>())
    {
        player->PlayWithColor(color);
        return;
    }
    // Nothing would ever send it back.
    Log::Error(std::string(NO_PLAYER_ERROR) + instance->GetName());
    DestroyWithPool(instance);
}

void ObjectPoolManager::DestroyWithPool(Platform::SceneObject* instance)
{
    // The validity test comes before Instance(), so a late return, during teardown for instance,
    // passes quietly instead of drawing the missing-instance warning.
    if (!instance || !IsValidInstance())
    {
        return;
    }
    Instance()->Return(*instance);
}

void ObjectPoolManager::DestroyWithPool(Platform::Component* component)
{
    if (component)
    {
        DestroyWithPool(component->Owner());
    }
}

const Internal::ObjectCache* ObjectPoolManager::FindCache(const Platform::SceneObject& tmpl) const
{
    const auto found = m_cacheTable.find(Key(tmpl));
    return found == m_cacheTable.end() ? nullptr : found->second.get();
}

int ObjectPoolManager::ActivatedCount() const
{
    int count = 0;
    for (const auto& [key, cache] : m_cacheTable)
    {
        count += cache->UsedCount();
    }
    return count;
}

void ObjectPoolManager::OnInitialize()
{
    // Set before the warm-up, because Spawn gives this transform to every cache it creates.
    m_rootTransform = GetTransform();
    for (const auto& tmpl : m_preInstantiates)
    {
        if (const Platform::SceneObject* source = tmpl.Get())
        {
            // The warm-up takes the same path as play, so a reusable instance gets both its
            // activation and its deactivation hook here, before anyone has asked for it.
            if (Platform::SceneObject* instance =
                    Spawn(*source, Platform::Vector3::Zero(), Platform::Quaternion::Identity()))
            {
                Return(*instance);
            }
        }
    }
}

void ObjectPoolManager::OnDestroySingleton()
{
    for (auto& [key, cache] : m_cacheTable)
    {
        // Clearing the table drops only the table's share of a cache, and a Spawn or Return still
        // on the stack may hold another, so the objects are destroyed explicitly first.
        cache->DestroyAll();
    }
    m_cacheTable.clear();
    SingletonBehaviour::OnDestroySingleton();
}

std::uint64_t ObjectPoolManager::Key(const Platform::SceneObject& tmpl)
{
    const Platform::ObjectId id = tmpl.GetId();
    // Index in the upper 32 bits, generation in the lower: index 5 with generation 2 gives 5 *
    // 2^32 + 2 = 21474836482. The widening cast comes first so that the index's bits survive the
    // shift. The same index under another generation is another key and gets a cache of its own.
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

ObjectPoolManager* ObjectPoolManager::LiveInstance()
{
    // Instance() writes the missing-instance warning before one is made.
    if (ObjectPoolManager* pool = Instance())
    {
        return pool;
    }
    return Platform::SceneObject::Create(OBJECT_NAME)->AddComponent<ObjectPoolManager>();
}

void ObjectPoolManager::DiscardLacking(Platform::SceneObject& instance)
{
    Log::Error(std::string(LACKS_COMPONENT_ERROR) + instance.GetName());
    if (IsValidInstance())
    {
        auto* helper = instance.GetComponent<Internal::ObjectCacheHelper>();
        if (std::shared_ptr<Internal::ObjectCache> cache = helper ? helper->Cache() : nullptr)
        {
            // The cache has to drop its entry while the helper still exists; otherwise it would go
            // on listing an object that is about to be destroyed.
            cache->Forget(*helper);
        }
    }
    Platform::Object::Destroy(&instance);
}

Platform::SceneObject* ObjectPoolManager::Spawn(const Platform::SceneObject& tmpl, Platform::Vector3 position,
                                                Platform::Quaternion rotation)
{
    // A template's first request makes an empty slot here, which the next step fills; later
    // requests find the same cache.
    std::shared_ptr<Internal::ObjectCache>& slot = m_cacheTable[Key(tmpl)];
    if (!slot)
    {
        slot = Internal::ObjectCache::Create(tmpl, m_rootTransform.Get());
    }
    // Held: a reuse hook may spawn other templates and grow the table.
    const std::shared_ptr<Internal::ObjectCache> cache = slot;
    Platform::SceneObject* instance = cache->Take();
    if (!instance)
    {
        return nullptr;
    }
    // Watches the object across the hook: if the hook destroys it the raw pointer dangles, while
    // the handle tests false.
    const Platform::Handle<Platform::SceneObject> handle(instance);
    if (Internal::IReusableObject* reusable = Reusable(*instance))
    {
        reusable->OnActiveReusable();
    }
    if (!handle)
    {
        return nullptr;
    }
    // Placed before activation, so that enable hooks of an instance that arrives inactive already
    // see the requested position and rotation.
    instance->GetTransform().SetPositionAndRotation(position, rotation);
    if (!instance->IsActiveSelf())
    {
        instance->SetActive(true);
    }
    // Read through the handle once more, since activation runs enable hooks that may destroy the
    // object too; the caller then gets nullptr.
    return handle.Get();
}

void ObjectPoolManager::Return(Platform::SceneObject& instance)
{
    auto* helper = instance.GetComponent<Internal::ObjectCacheHelper>();
    // A cache can only come from a helper, so wherever cache is set below, helper may be
    // dereferenced.
    const std::shared_ptr<Internal::ObjectCache> cache = helper ? helper->Cache() : nullptr;
    if (!cache || !cache->IsInUse(*helper))
    {
        Log::Error(std::string(NOT_MANAGED_ERROR) + instance.GetName());
        // An instance already back stays idle: destroying it would leave a dead entry to hand out.
        if (!cache || !cache->IsIdle(*helper))
        {
            Platform::Object::Destroy(&instance);
        }
        return;
    }
    // The helper lives on the instance, so after the hook this handle decides whether helper may
    // still be touched.
    const Platform::Handle<Platform::SceneObject> handle(instance);
    if (Internal::IReusableObject* reusable = Reusable(instance))
    {
        reusable->OnInactiveResuable();
    }
    // The hook may have destroyed the object or returned it itself.
    if (handle && cache->IsInUse(*helper))
    {
        cache->GiveBack(instance, *helper);
    }
}

} // namespace Qel
