#pragma once
// A persistent service: the first instance becomes the service and, when its object is a root,
// survives scene loads. Its owner calls Initialize explicitly.

#include <functional>

#include "brick/framework/SingletonComponent.h"

namespace Qel::Generic
{

namespace Detail
{
// Marks the object to survive loads when it has no parent; a child stays with its scene.
void KeepRootAcrossLoads(Platform::Component& service);
} // namespace Detail

template <class T> class SystemBehaviour : public SingletonComponent<T>
{
public:
    // The callers pass no callback; no service reports through it.
    virtual void Initialize(std::function<void(bool)> callback) = 0;

protected:
    void OnAwakeSingleton() override { Detail::KeepRootAcrossLoads(*this); }
};

} // namespace Qel::Generic
