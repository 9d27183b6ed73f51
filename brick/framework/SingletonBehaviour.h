#pragma once
// A per-scene singleton: the first instance registers its OnInitialize with the scene base,
// whose next initialisation pass calls it in ascending initialise order. It lives with its
// scene; the next scene's first instance takes its place.

#include "brick/framework/Scene.h"
#include "brick/framework/SingletonComponent.h"

namespace Qel::Generic
{

namespace Detail
{
void TraceResetSingleton(const Platform::Component& singleton);
void TraceDestroyedSingleton(const Platform::Component& singleton);
} // namespace Detail

struct SingletonBehaviourValues
{
    // The order within the scene's pass.
    int m_initializeOrder{-1};

    friend bool operator==(const SingletonBehaviourValues&, const SingletonBehaviourValues&) = default;
};

template <class T> class SingletonBehaviour : public SingletonComponent<T>, public SingletonBehaviourValues
{
public:
    int InitializeOrder() const { return m_initializeOrder; }

protected:
    SingletonBehaviour() = default;
    SingletonBehaviour(const SingletonBehaviour& other)
        : SingletonComponent<T>(other), SingletonBehaviourValues(other)
    {
    }

    void OnAwakeSingleton() override
    {
        Scene::RegisterSingleton(m_initializeOrder, *this,
                                 [self = Platform::Handle<SingletonBehaviour>(this)]
                                 {
                                     if (self)
                                     {
                                         self->OnInitialize();
                                     }
                                 });
    }
    virtual void OnInitialize() = 0;
    void OnResetSingleton() override { Detail::TraceResetSingleton(*this); }
    void OnDestroySingleton() override { Detail::TraceDestroyedSingleton(*this); }
};

} // namespace Qel::Generic
