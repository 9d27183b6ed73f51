#pragma once
// The silent form of the framework's singletons: a second instance removes its own object without
// a word. The instance is cleared by the test reset.

#include "platform/core/Object.h"
#include "platform/core/ResetHook.h"
#include "platform/core/SceneObject.h"

namespace Uni
{

// Makes `self` the instance when there is none; otherwise destroys self's object and returns false.
// `instance` is a static.
template <class T> bool ClaimSingletonSilently(Platform::Handle<T>& instance, T& self)
{
    static const Platform::ResetHook s_resetRegistered{[&instance] { instance.Reset(); }};
    if (instance && instance.Get() != &self)
    {
        Platform::Object::Destroy(&self.GetSceneObject());
        return false;
    }
    instance = &self;
    return true;
}

} // namespace Uni
