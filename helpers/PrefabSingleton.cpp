#include "helpers/PrefabSingleton.h"

#include <string_view>

#include "platform/core/Log.h"

namespace Helpers::Detail
{

namespace
{
constexpr std::string_view DUPLICATE_WARNING = "Duplicate singleton!!!";
constexpr std::string_view NOT_FOUND_ERROR = "Not found instance of object!!!";
} // namespace

void WarnDuplicatePrefabSingleton()
{
    Platform::Log::Warning(DUPLICATE_WARNING);
}

void ReportPrefabInstanceNotFound()
{
    Platform::Log::Error(NOT_FOUND_ERROR);
}

} // namespace Helpers::Detail
