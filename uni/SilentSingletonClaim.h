#pragma once
// The silent form of the framework's singletons: a second instance removes its own object without
// a word.

#include "platform/core/SingleInstance.h"

namespace Uni
{

inline constexpr Platform::InstancePolicy SILENT_SINGLETON_POLICY{.newcomer = Platform::Newcomer::Destroy};

// Makes `self` the instance when there is none; otherwise destroys self's object and returns false.
// `instance` is a static.
template <class T> bool ClaimSingletonSilently(Platform::Handle<T>& instance, T& self)
{
    return Platform::ClaimInstance(instance, self, SILENT_SINGLETON_POLICY);
}

} // namespace Uni
