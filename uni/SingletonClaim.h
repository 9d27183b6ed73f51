#pragma once
// The framework's singletons keep their instance in a static handle set when they are created; a
// second instance warns and removes its own object (the runtime's single-instance claim).

#include <string_view>

#include "platform/core/SingleInstance.h"

namespace Uni
{

inline constexpr std::string_view SINGLETON_ONCE_WARNING = "A singleton can only be instantiated once!";

inline constexpr Platform::InstancePolicy SINGLETON_POLICY{
    .newcomer = Platform::Newcomer::Destroy,
    .duplicate = {Platform::LogLevel::Warning, SINGLETON_ONCE_WARNING, Platform::InstanceNameAt::None},
};

// Makes `self` the instance when there is none. Otherwise logs the warning, destroys self's object
// and returns false. `instance` is a static.
template <class T> bool ClaimSingleton(Platform::Handle<T>& instance, T& self)
{
    return Platform::ClaimInstance(instance, self, SINGLETON_POLICY);
}

} // namespace Uni
