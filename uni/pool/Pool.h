#pragma once
// A pool of copies of one inactive model, kept as children of the pool's object. Free copies wait,
// inactive, on a stack (last returned, first reused), so steady spawning allocates nothing. Copies
// are never destroyed by the pool. Derived pools name the component type and may extend SetUpPool.

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "uni/pool/PoolBase.h"
#include "uni/pool/PoolInstance.h"

namespace UniPool
{

template <class ComponentType> struct PoolValues
{
    // The template object, and the copies made when the pool is created (afterwards the number of
    // copies made so far).
    Platform::Handle<ComponentType> model;
    int size{0};

    friend bool operator==(const PoolValues&, const PoolValues&) = default;
};

template <class ComponentType> class Pool : public PoolBase, public PoolValues<ComponentType>
{
public:
    using Values = PoolValues<ComponentType>;
    using Values::model;
    using Values::size;

    // A free copy, or a new one when none is free (size grows by 1); active, not marked, a child of
    // the pool's object. nullptr (logged) when the pool has no model.
    ComponentType* CreatePoolInstance()
    {
        while (!destroyed.empty())
        {
            const Platform::Handle<ComponentType> top = destroyed.back();
            destroyed.pop_back();
            if (top && IsFree(*top))
            {
                HandOut(*top);
                return top.Get();
            }
        }
        ComponentType* copy = NewCopy();
        if (copy)
        {
            ++size;
            HandOut(*copy);
        }
        return copy;
    }

    void DestroyPoolInstance(PoolInstance& instance) override
    {
        auto* typed = dynamic_cast<ComponentType*>(&instance);
        if (TakeBack(instance, typed != nullptr))
        {
            destroyed.push_back(typed);
        }
    }

    // The pool's set-up, run when it is created: the model is put aside and `size` copies wait free.
    virtual void SetUpPool()
    {
        if (!PrepareModel(model.Get()))
        {
            return;
        }
        destroyed.reserve(static_cast<std::size_t>(size > 0 ? size : 0));
        for (int i = 0; i < size; ++i)
        {
            if (ComponentType* copy = NewCopy())
            {
                DestroyPoolInstance(*copy);
            }
        }
    }

    void OnCreated() override { SetUpPool(); }

    // Free copies, for inspection.
    int FreeCount() const { return static_cast<int>(destroyed.size()); }

protected:
    Pool() = default;
    // A copied pool keeps its settings; its free stack fills when it sets itself up.
    Pool(const Pool& other) : PoolBase(other), Values(other) {}

    // The free copies, last returned on top.
    std::vector<Platform::Handle<ComponentType>> destroyed;

private:
    ComponentType* NewCopy()
    {
        Platform::SceneObject* object = CopyModel(model.Get());
        ComponentType* copy = object ? object->GetComponent<ComponentType>() : nullptr;
        if (copy)
        {
            copy->Initialize(*this);
        }
        return copy;
    }
};

} // namespace UniPool
