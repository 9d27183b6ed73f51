#pragma once
// The single live instance of a component type, kept in a static handle of the type's own (so a
// destroyed instance reads as absent, and the test reset's destroy-all empties it). Every
// singleton family is a thin layer over these calls with its policy as the parameters:
//
//   inline constexpr Platform::InstancePolicy SERVICE{
//       .newcomer = Platform::Newcomer::Destroy,
//       .lifetime = Platform::InstanceLifetime::Scene,
//       .duplicate = {Platform::LogLevel::Warning, "A second one was dropped: ",
//       Platform::InstanceNameAt::After},
//   };
//   void Service::OnCreated()
//   {
//       if (!Platform::ClaimInstance(s_instance, *this, SERVICE, TYPE_NAME))
//       {
//           return; // a duplicate, already dealt with
//       }
//       ...
//   }
//
// Main thread only, like the rest of the runtime.

#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

namespace Platform
{

// What becomes of a component created while another of its type is the instance.
enum class Newcomer
{
    // Stays alive and active; it never becomes the instance.
    Keep,
    // Its object is destroyed at the end of the frame.
    Destroy,
    // Its object is deactivated at once (none of its hooks run further), then destroyed.
    DeactivateAndDestroy,
    // It becomes the instance; the one it replaces stays alive and active.
    Replace,
};

// How long the instance's object lives.
enum class InstanceLifetime
{
    // With its scene.
    Scene,
    // A root object survives scene loads; a child stays with its scene.
    KeptWhenRoot,
    // Moved to the root, then survives scene loads.
    KeptAtRoot,
};

// Where a message puts the type's name.
enum class InstanceNameAt
{
    None,
    Before,
    After,
};

// One log line of the policy; an empty text writes nothing.
struct InstanceMessage
{
    LogLevel level{LogLevel::Warning};
    std::string_view text{};
    InstanceNameAt name{InstanceNameAt::None};

    void Write(std::string_view typeName) const;
};

// What a claim does.
struct InstancePolicy
{
    Newcomer newcomer{Newcomer::Destroy};
    InstanceLifetime lifetime{InstanceLifetime::Scene};
    // Written when a newcomer arrives.
    InstanceMessage duplicate{};
};

// Where a read looks when no live instance is registered.
enum class InstanceSearch
{
    None,
    // The first component of the type on an object active in the hierarchy, loaded scenes in order.
    Active,
    // The same, inactive objects included.
    IncludeInactive,
};

// What a read does when no live instance is registered.
struct InstanceLookup
{
    // Written first.
    InstanceMessage absent{};
    // What is found is registered.
    InstanceSearch search{InstanceSearch::None};
    // Written when there is still none.
    InstanceMessage notFound{};
};

// Marks the instance's object to survive scene loads as the lifetime says (a claim does this
// itself; a family that keeps its instance later, from a hook of its own, calls it then).
void ApplyInstanceLifetime(Component& instance, InstanceLifetime lifetime);

namespace Detail
{
void DropNewcomer(Component& newcomer, Newcomer policy);
} // namespace Detail

// Makes `self` the instance in `slot` when no other live instance holds it, and applies the
// lifetime. Otherwise writes the duplicate line and deals with self as the policy says: false,
// unless the policy lets the newcomer replace the instance. Claiming again for the instance itself
// succeeds and changes nothing.
template <class T>
bool ClaimInstance(Handle<T>& slot, T& self, const InstancePolicy& policy, std::string_view typeName = {})
{
    if (slot && slot.Get() != &self)
    {
        policy.duplicate.Write(typeName);
        if (policy.newcomer != Newcomer::Replace)
        {
            Detail::DropNewcomer(self, policy.newcomer);
            return false;
        }
    }
    slot = &self;
    ApplyInstanceLifetime(self, policy.lifetime);
    return true;
}

// The registered live instance; without one, the lookup's lines and search (what is found is
// registered). nullptr when there is none.
template <class T>
T* SeekInstance(Handle<T>& slot, const InstanceLookup& lookup, std::string_view typeName = {})
{
    if (T* instance = slot.Get())
    {
        return instance;
    }
    lookup.absent.Write(typeName);
    if (lookup.search != InstanceSearch::None)
    {
        slot = SceneObject::FindObjectOfType<T>(lookup.search == InstanceSearch::IncludeInactive);
    }
    T* instance = slot.Get();
    if (!instance)
    {
        lookup.notFound.Write(typeName);
    }
    return instance;
}

// The registered live instance, else a new one on an object of its own named `objectName`
// (registered at once: inside a scene build its created hook runs only later). Writes nothing.
template <class T> T& InstanceOrCreate(Handle<T>& slot, std::string_view objectName)
{
    if (!slot)
    {
        slot = SceneObject::Create(objectName)->AddComponent<T>();
    }
    return *slot;
}

// Clears the slot when `self` holds it (a destroyed hook); another instance's slot is left alone.
template <class T> void ReleaseInstance(Handle<T>& slot, const T& self)
{
    if (slot.Get() == &self)
    {
        slot.Reset();
    }
}

} // namespace Platform
