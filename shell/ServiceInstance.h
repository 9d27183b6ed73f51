#pragma once
// The shell's services live on objects kept across scene loads, one live instance each. When a
// scene that builds them runs again (a game may reload the first scene), the copy it makes is
// dropped at once and the first instance stays (the runtime's single-instance claim).

#include "platform/core/SingleInstance.h"

class ServiceInstance
{
public:
    static constexpr const char* DUPLICATE_DROPPED = " already exists; the new copy is dropped.";

    static constexpr Platform::InstancePolicy POLICY{
        .newcomer = Platform::Newcomer::DeactivateAndDestroy,
        .duplicate = {Platform::LogLevel::Info, DUPLICATE_DROPPED, Platform::InstanceNameAt::Before},
    };
    static constexpr Platform::InstanceLookup LOOKUP{.search = Platform::InstanceSearch::IncludeInactive};

    // Registers `self` when no live instance is registered. Otherwise deactivates and destroys self's
    // object (so none of its hooks run further) and returns false.
    template <class T> static bool Claim(Platform::Handle<T>& instance, T& self, const char* typeName)
    {
        return Platform::ClaimInstance(instance, self, POLICY, typeName);
    }

    // The registered live instance; when there is none, the first one in the loaded scenes, which is
    // registered (none found: nullptr).
    template <class T> static T* Seek(Platform::Handle<T>& instance)
    {
        return Platform::SeekInstance(instance, LOOKUP);
    }
};
