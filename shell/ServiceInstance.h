#pragma once
// The shell's services live on objects kept across scene loads, one live instance each. When a
// scene that builds them runs again (a game may reload the first scene), the copy it makes is
// dropped at once and the first instance stays.

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

class ServiceInstance
{
public:
    static constexpr const char* DUPLICATE_DROPPED = " already exists; the new copy is dropped.";

    // Registers `self` when no live instance is registered. Otherwise deactivates and destroys self's
    // object (so none of its hooks run further) and returns false.
    template <class T> static bool Claim(Platform::Handle<T>& instance, T& self, const char* typeName)
    {
        if (instance && instance.Get() != &self)
        {
            Platform::Log::Info(std::string(typeName) + DUPLICATE_DROPPED);
            Platform::SceneObject& object = self.GetSceneObject();
            object.SetActive(false);
            Platform::Object::Destroy(&object);
            return false;
        }
        instance = &self;
        return true;
    }

    // The registered live instance; when there is none, the first one in the loaded scenes, which is
    // registered (none found: nullptr).
    template <class T> static T* Seek(Platform::Handle<T>& instance)
    {
        if (!instance)
        {
            instance = Platform::SceneObject::FindObjectOfType<T>(true);
        }
        return instance.Get();
    }
};
