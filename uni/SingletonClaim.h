#pragma once
// The framework's singletons keep their instance in a static handle set when they are created; a
// second instance warns and removes its own object. The instance is cleared by the test reset.

#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/ResetHook.h"
#include "platform/core/SceneObject.h"

namespace Uni
{

inline constexpr std::string_view SINGLETON_ONCE_WARNING = "A singleton can only be instantiated once!";

// Makes `self` the instance when there is none. Otherwise logs the warning, destroys self's object
// and returns false. `instance` is a static.
template <class T> bool ClaimSingleton(Platform::Handle<T>& instance, T& self)
{
    static const Platform::ResetHook s_reset{[&instance] { instance.Reset(); }};
    if (instance && instance.Get() != &self)
    {
        Platform::Log::Warning(SINGLETON_ONCE_WARNING);
        Platform::Object::Destroy(&self.GetSceneObject());
        return false;
    }
    instance = &self;
    return true;
}

} // namespace Uni
