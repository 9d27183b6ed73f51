#include "helpers/SceneSingleton.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace Helpers::Detail
{

namespace
{
constexpr std::string_view SEEKING_INSTANCE_WARNING =
    "Instance not initialized! Have to seek it! WARNING! Bad architecture!";
constexpr std::string_view INSTANCE_NOT_FOUND_ERROR = "Not found instance of SINGLETON object!!!";
constexpr std::string_view WRONG_DESTROY_ERROR = "Should not be called!";
constexpr std::string_view SINGLETON_OBJECT_PREFIX = "(singleton) ";
} // namespace

void WarnSeekingInstance()
{
    Platform::Log::Warning(SEEKING_INSTANCE_WARNING);
}

void ReportInstanceNotFound()
{
    Platform::Log::Error(INSTANCE_NOT_FOUND_ERROR);
}

void ReportWrongDestroySingleton()
{
    Platform::Log::Error(WRONG_DESTROY_ERROR);
}

void KeepAcrossLoads(Platform::SceneObject& object)
{
    // Only root objects can be kept across loads.
    if (object.GetTransform().Parent())
    {
        object.GetTransform().SetParent(nullptr);
    }
    Platform::SceneObject::DontDestroyOnLoad(&object);
}

std::string SingletonObjectName(std::string_view typeName)
{
    std::string name(SINGLETON_OBJECT_PREFIX);
    name += typeName;
    return name;
}

} // namespace Helpers::Detail
