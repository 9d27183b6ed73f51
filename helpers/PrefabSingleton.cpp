/*
 * Holds the one policy and the one lookup that the PrefabSingleton instantiations share: OnCreated
 * registers with the first, GetInstance searches with the second, and both carry their log
 * messages.
 */
#include "helpers/PrefabSingleton.h"

#include <string_view>

namespace Helpers::Detail
{

namespace
{
constexpr std::string_view DUPLICATE_WARNING = "Duplicate singleton!!!";
constexpr std::string_view NOT_FOUND_ERROR = "Not found instance of object!!!";
} // namespace

const Platform::InstancePolicy PREFAB_SINGLETON_POLICY{
    .newcomer = Platform::Newcomer::Keep,
    .duplicate = {Platform::LogLevel::Warning, DUPLICATE_WARNING},
};

const Platform::InstanceLookup PREFAB_SINGLETON_LOOKUP{
    .search = Platform::InstanceSearch::Active,
    .notFound = {Platform::LogLevel::Error, NOT_FOUND_ERROR},
};

} // namespace Helpers::Detail
