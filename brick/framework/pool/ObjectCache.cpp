/*
 * Moves instances of one template between an idle list and a used list. Take pops the last idle
 * entry, growing the cache if there is none, and GiveBack returns the instance to the idle list
 * under the group. Each helper stores its index in the used list, so each change to that list must
 * update the index with it; SetUsed and Forget do this. Objects destroyed elsewhere are dropped
 * lazily, idle ones during Take and used ones during growth.
 */
#include "brick/framework/pool/ObjectCache.h"

#include <string>

namespace Qel::Internal
{

namespace
{
// An object waiting to be destroyed counts as gone even while its handle still resolves.
bool IsGone(const Platform::SceneObject* object)
{
    return !object || object->IsPendingDestroy();
}

void PlaceUnder(Platform::SceneObject& instance, Platform::SceneObject* group)
{
    Platform::Transform& transform = instance.GetTransform();
    if (group)
    {
        // The parent is set first because the local values below are relative to it.
        transform.SetParent(&group->GetTransform(), false);
    }
    transform.SetLocalPosition(Platform::Vector3::Zero());
    transform.SetLocalScale(Platform::Vector3::One());
    transform.SetLocalRotation(Platform::Quaternion::Identity());
}
} // namespace

std::shared_ptr<ObjectCache> ObjectCache::Create(const Platform::SceneObject& tmpl,
                                                 Platform::Transform* parent)
{
    // The constructor is private; the cache must live in a shared_ptr for its helpers' links.
    std::shared_ptr<ObjectCache> cache(new ObjectCache());
    cache->m_template = tmpl;
    cache->m_cacheSize = 1;
    cache->m_group = Platform::SceneObject::Create(tmpl.GetName(), parent);
    // Needs the template and group set above, and an owning shared_ptr, since the helpers take
    // their link from weak_from_this.
    cache->CreateInstances(1);
    return cache;
}

Platform::SceneObject* ObjectCache::Take()
{
    DropDestroyedIdle();
    if (m_availableList.empty())
    {
        CreateInstances(m_cacheSize);
    }
    // Still empty after growing when the template is gone or the copy failed.
    if (m_availableList.empty())
    {
        return nullptr;
    }
    Entry entry = m_availableList.back();
    m_availableList.pop_back();
    // An index equal to the list's size appends.
    SetUsed(m_usedList.size(), entry);
    return entry.object.Get();
}

void ObjectCache::GiveBack(Platform::SceneObject& instance, ObjectCacheHelper& helper)
{
    instance.SetActive(false);
    // Leaves the used list before joining the idle one, so an instance is never in both. The
    // caller must pass an instance that is in use, as the idle list is not checked for an existing
    // entry.
    Forget(helper);
    m_availableList.push_back(Entry{instance, helper});
    PlaceUnder(instance, m_group.Get());
}

void ObjectCache::Forget(ObjectCacheHelper& helper)
{
    if (!IsInUse(helper))
    {
        return;
    }
    // Swap with the last entry: the order of the used list means nothing.
    const auto index = static_cast<std::vector<Entry>::size_type>(helper.m_usedIndex);
    // With A, B, C in use, forgetting A pops C and stores it at 0. Forgetting C leaves index 2
    // equal to the new size 2, so nothing is moved.
    Entry last = m_usedList.back();
    m_usedList.pop_back();
    if (index < m_usedList.size())
    {
        SetUsed(index, last);
    }
    helper.m_usedIndex = ObjectCacheHelper::NOT_IN_USE;
}

bool ObjectCache::IsInUse(const ObjectCacheHelper& helper) const
{
    const int index = helper.m_usedIndex;
    // The index alone proves nothing: a helper from another cache may hold the same number, so the
    // slot must also point back to this helper.
    return index >= 0 && index < UsedCount() &&
           m_usedList[static_cast<std::vector<Entry>::size_type>(index)].helper == &helper;
}

bool ObjectCache::IsIdle(const ObjectCacheHelper& helper) const
{
    if (helper.m_usedIndex != ObjectCacheHelper::NOT_IN_USE)
    {
        return false;
    }
    // A linear search, unlike IsInUse, as idle entries have no stored index.
    for (const Entry& entry : m_availableList)
    {
        if (entry.helper == &helper)
        {
            return true;
        }
    }
    return false;
}

void ObjectCache::DestroyAll()
{
    for (std::vector<Entry>* list : {&m_usedList, &m_availableList})
    {
        for (const Entry& entry : *list)
        {
            if (Platform::SceneObject* object = entry.object.Get())
            {
                Platform::Object::Destroy(object);
            }
        }
        list->clear();
    }
    if (Platform::SceneObject* group = m_group.Get())
    {
        Platform::Object::Destroy(group);
    }
}

void ObjectCache::CreateInstances(int count)
{
    const Platform::SceneObject* tmpl = m_template.Get();
    Platform::SceneObject* group = m_group.Get();
    if (!tmpl)
    {
        return;
    }
    // Growth is rare, so this is where instances destroyed while out are forgotten.
    DropDestroyedUsed();
    for (int i = 0; i < count; ++i)
    {
        Platform::SceneObject* copy =
            Platform::SceneObject::Instantiate(*tmpl, group ? &group->GetTransform() : nullptr, false);
        if (!copy)
        {
            continue;
        }
        auto* helper = copy->AddComponent<ObjectCacheHelper>();
        // A weak link, so instances do not keep their cache alive.
        helper->m_cache = weak_from_this();
        // The number keeps rising over the cache's life and failed copies use none: "Bullet_0",
        // then "Bullet_1".
        copy->SetName(tmpl->GetName() + "_" + std::to_string(m_cacheIndex));
        ++m_cacheIndex;
        copy->GetTransform().SetLocalPosition(Platform::Vector3::Zero());
        copy->SetActive(false);
        m_availableList.push_back(Entry{copy, helper});
    }
}

void ObjectCache::DropDestroyedIdle()
{
    // Checks only the end of the list, where Take pops. Dead entries deeper down stay, and are
    // counted by AvailableCount, until they reach the end.
    while (!m_availableList.empty() && IsGone(m_availableList.back().object.Get()))
    {
        m_availableList.pop_back();
    }
}

void ObjectCache::DropDestroyedUsed()
{
    // Runs backwards so that the entry swapped into a freed slot comes from the end and has
    // already been checked.
    for (auto i = m_usedList.size(); i-- > 0;)
    {
        if (IsGone(m_usedList[i].object.Get()))
        {
            if (ObjectCacheHelper* helper = m_usedList[i].helper.Get())
            {
                Forget(*helper);
            }
            else
            {
                // Swap-remove by hand: the helper that would know its index is gone.
                Entry last = m_usedList.back();
                m_usedList.pop_back();
                if (i < m_usedList.size())
                {
                    SetUsed(i, last);
                }
            }
        }
    }
}

void ObjectCache::SetUsed(std::vector<Entry>::size_type index, Entry entry)
{
    if (ObjectCacheHelper* helper = entry.helper.Get())
    {
        // Slot and stored index are written together; IsInUse and Forget rely on them agreeing.
        helper->m_usedIndex = static_cast<int>(index);
    }
    if (index == m_usedList.size())
    {
        m_usedList.push_back(entry);
    }
    else
    {
        m_usedList[index] = entry;
    }
}

} // namespace Qel::Internal
