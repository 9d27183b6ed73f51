/*
 * The parts of SceneSingleton that do not depend on its type parameter: the rules for registering
 * and finding an instance, an error report and the naming of created objects.
 */
#include "helpers/SceneSingleton.h"

#include "platform/core/Log.h"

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

// A function, not a constant, because the lifetime follows what each type's OrderDontDestroyOnLoad
// returns.
Platform::InstancePolicy SceneSingletonPolicy(bool keptAcrossLoads)
{
    return {.newcomer = Platform::Newcomer::Destroy,
            .lifetime =
                keptAcrossLoads ? Platform::InstanceLifetime::KeptAtRoot : Platform::InstanceLifetime::Scene};
}

// A failed GetInstance can log twice: the warning before the search and the error after it.
const Platform::InstanceLookup SCENE_SINGLETON_LOOKUP{
    .absent = {Platform::LogLevel::Warning, SEEKING_INSTANCE_WARNING},
    .search = Platform::InstanceSearch::Active,
    .notFound = {Platform::LogLevel::Error, INSTANCE_NOT_FOUND_ERROR},
};

void ReportWrongDestroySingleton()
{
    Platform::Log::Error(WRONG_DESTROY_ERROR);
}

// WorldManager gives "(singleton) WorldManager".
std::string SingletonObjectName(std::string_view typeName)
{
    std::string name(SINGLETON_OBJECT_PREFIX);
    name += typeName;
    return name;
}

} // namespace Helpers::Detail
