#pragma once
// A per-scene singleton pooling floating elements of type D (a Floating) under one anchor. T is
// the driver class itself. Elements are made from the built-in template, else from the template
// at m_prefabPathName, only when the pool is empty; released ones go back to the pool inactive
// and are reused first in, first out. Each frame, after the updates, the driver orders its
// elements by their order value (highest first), passes the running depth through them and pools
// those that released themselves.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "brick/framework/SingletonBehaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Math.h"
#include "platform/ui/RectTransform.h"

namespace Qel::UI
{

namespace Detail
{
// A new element object from the template under the anchor; nullptr (logged) without a template.
Platform::SceneObject* InstantiateFloating(const Platform::SceneObject* builtIn, std::string_view prefabPath,
                                           Platform::Transform* anchor);
// Logs a copy that lacks the element component and destroys it.
void DiscardFloating(Platform::SceneObject& copy, std::string_view typeName);
Platform::Vector3 WorldToScreenPosition(Platform::Vector3 worldPosition);
} // namespace Detail

template <class D> struct FloatingDriverValues
{
    std::string m_prefabPathName;
    // Used instead of the path when set.
    Platform::Handle<D> m_builtInPrefab;
    Platform::Handle<Platform::UI::RectTransform> m_anchor;
    int m_startDepth{0};

    friend bool operator==(const FloatingDriverValues&, const FloatingDriverValues&) = default;
};

template <class T, class D>
class FloatingDriver : public Generic::SingletonBehaviour<T>, public FloatingDriverValues<D>
{
public:
    using Values = FloatingDriverValues<D>;
    using Values::m_anchor;
    using Values::m_builtInPrefab;
    using Values::m_prefabPathName;
    using Values::m_startDepth;

    FloatingDriver() = default;
    // A copy takes the designer values; it holds no elements.
    FloatingDriver(const FloatingDriver& other) : Generic::SingletonBehaviour<T>(other), Values(other) {}

    // A pooled element, or a new one when the pool is empty; none when none can be made. It is
    // shown only while the driver is enabled.
    virtual D* Activate()
    {
        D* element = nullptr;
        while (!element && !m_poolList.empty())
        {
            element = m_poolList.front().Get();
            m_poolList.erase(m_poolList.begin());
        }
        if (!element)
        {
            element = Create();
            if (!element)
            {
                return nullptr;
            }
        }
        element->GetSceneObject().SetActive(m_enable);
        m_activeList.emplace_back(element);
        return element;
    }
    // Hides the element and pools it. An element that is not handed out (already pooled, or never
    // this driver's) is left alone, so the pool never holds it twice.
    virtual void Release(D* floatingInstance)
    {
        const auto found =
            std::find(m_activeList.begin(), m_activeList.end(), Platform::Handle<D>(floatingInstance));
        if (!floatingInstance || found == m_activeList.end())
        {
            return;
        }
        m_activeList.erase(found);
        floatingInstance->GetSceneObject().SetActive(false);
        m_poolList.emplace_back(floatingInstance);
    }

    // Shows or hides every handed-out element.
    void Enable(bool isEnable)
    {
        m_enable = isEnable;
        for (const auto& element : m_activeList)
        {
            if (element)
            {
                element->GetSceneObject().SetActive(isEnable);
            }
        }
    }
    bool IsEnable() const { return m_enable; }
    void ReleaseAll()
    {
        for (const auto& element : m_activeList)
        {
            if (D* live = element.Get())
            {
                live->ResetStatus();
                live->GetSceneObject().SetActive(false);
                m_poolList.push_back(element);
            }
        }
        m_activeList.clear();
    }
    void DestroyAll()
    {
        for (auto* list : {&m_activeList, &m_poolList})
        {
            for (const auto& element : *list)
            {
                if (element)
                {
                    Platform::Object::Destroy(&element->GetSceneObject());
                }
            }
            list->clear();
        }
    }

    // The world point's place in the main camera's view, as a world point of the UI camera at
    // the same depth with z = 0 (mirrored when behind the main camera); zero without both cameras.
    static Platform::Vector3 WorldToScreenPosition(Platform::Vector3 worldPosition)
    {
        return Detail::WorldToScreenPosition(worldPosition);
    }

    int PoolCount() const { return static_cast<int>(m_poolList.size()); }
    int ActiveCount() const { return static_cast<int>(m_activeList.size()); }
    int Depth() const { return m_depth; }

protected:
    void OnInitialize() override { m_depth = m_startDepth; }
    void OnDestroySingleton() override
    {
        m_prefab.Reset();
        Generic::SingletonBehaviour<T>::OnDestroySingleton();
    }
    void OnLateFrame() override
    {
        std::erase_if(m_activeList, [](const Platform::Handle<D>& element) { return !element; });
        std::sort(m_activeList.begin(), m_activeList.end(),
                  [](const Platform::Handle<D>& a, const Platform::Handle<D>& b)
                  { return a->GetOrderValue() > b->GetOrderValue(); });
        int depth = m_startDepth;
        m_checkList.clear();
        for (const auto& element : m_activeList)
        {
            depth = element->UpdateDepth(depth);
            if (!element->IsValid())
            {
                m_checkList.push_back(element);
            }
        }
        for (const auto& element : m_checkList)
        {
            Release(element.Get());
        }
        m_checkList.clear();
    }

    // Raised by each digit activation; read by nothing else.
    int m_depth{0};

private:
    D* Create()
    {
        const Platform::SceneObject* builtIn = m_builtInPrefab ? &m_builtInPrefab->GetSceneObject() : nullptr;
        Platform::SceneObject* copy = Detail::InstantiateFloating(
            builtIn, m_prefabPathName, m_anchor ? &m_anchor->GetTransform() : nullptr);
        if (!copy)
        {
            return nullptr;
        }
        D* element = copy->GetComponent<D>();
        if (!element)
        {
            Detail::DiscardFloating(*copy, D::TYPE_NAME);
        }
        return element;
    }

    // Never set; dropped with the driver.
    Platform::Handle<Platform::SceneObject> m_prefab;
    std::vector<Platform::Handle<D>> m_poolList;
    std::vector<Platform::Handle<D>> m_activeList;
    std::vector<Platform::Handle<D>> m_checkList;
    bool m_enable{true};
};

} // namespace Qel::UI
