#pragma once
// The pool's store of one template's instances: a group object holding the idle ones, the list of
// instances handed out and the list of idle instances (the last one is handed out first). It only
// grows, one instance at a time, when it runs dry.
//
// Each instance's helper remembers its place in the used list, so handing an instance back and
// telling whether it is out cost no search and no allocation.

#include <memory>
#include <string_view>
#include <vector>

#include "brick/framework/pool/ObjectCacheHelper.h"
#include "platform/core/SceneObject.h"

namespace Qel::Internal
{

class ObjectCache : public std::enable_shared_from_this<ObjectCache>
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Internal.ObjectCache";
    static constexpr std::string_view TYPE_NAME = "ObjectCache";

    // Creates the group object, named as the template, under `parent` (at the top level when
    // none), and one idle instance.
    static std::shared_ptr<ObjectCache> Create(const Platform::SceneObject& tmpl,
                                               Platform::Transform* parent);

    ObjectCache(const ObjectCache&) = delete;
    ObjectCache& operator=(const ObjectCache&) = delete;

    // The most recently returned idle instance, moved to the used list; a new instance when none
    // is idle; nullptr when the template can no longer be copied. Inactive, under the group.
    Platform::SceneObject* Take();
    // Deactivates an instance handed out by this cache and puts it back under the group at the
    // local origin with unit scale and no rotation.
    void GiveBack(Platform::SceneObject& instance, ObjectCacheHelper& helper);
    // Drops an instance handed out by this cache from its lists without touching it.
    void Forget(ObjectCacheHelper& helper);

    bool IsInUse(const ObjectCacheHelper& helper) const;
    bool IsIdle(const ObjectCacheHelper& helper) const;
    // True when no instance of it is in use.
    bool IsInvalid() const { return m_usedList.empty(); }

    // Destroys every instance, in use first, then the group, and empties both lists.
    void DestroyAll();

    const Platform::SceneObject* Template() const { return m_template.Get(); }
    Platform::SceneObject* Group() const { return m_group.Get(); }
    int UsedCount() const { return static_cast<int>(m_usedList.size()); }
    int AvailableCount() const { return static_cast<int>(m_availableList.size()); }
    int CacheIndex() const { return m_cacheIndex; }

private:
    struct Entry
    {
        Platform::Handle<Platform::SceneObject> object;
        Platform::Handle<ObjectCacheHelper> helper;
    };

    ObjectCache() = default;
    void CreateInstances(int count);
    // Entries of objects destroyed by someone else are dropped: they are never handed out.
    void DropDestroyedIdle();
    void DropDestroyedUsed();
    void SetUsed(std::vector<Entry>::size_type index, Entry entry);

    Platform::Handle<const Platform::SceneObject> m_template;
    Platform::Handle<Platform::SceneObject> m_group;
    int m_cacheSize{1};
    std::vector<Entry> m_usedList;
    std::vector<Entry> m_availableList;
    int m_cacheIndex{0};
};

} // namespace Qel::Internal
