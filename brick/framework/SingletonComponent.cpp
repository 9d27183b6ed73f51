#include "brick/framework/SingletonComponent.h"

#include <string>

#include "platform/core/Log.h"

namespace Qel::Generic::Detail
{

namespace
{
constexpr std::string_view INVALID_INSTANCE_WARNING = "Invalid instance - ";
constexpr std::string_view ALREADY_ALLOCATED_INFO = "Already allocated instance. Instance type: ";
} // namespace

// Both go to the runtime's log directly, without the brick prefix.
void WarnInvalidInstance(std::string_view fullName)
{
    Platform::Log::Warning(std::string(INVALID_INSTANCE_WARNING) + std::string(fullName));
}

void ReportAlreadyAllocated(std::string_view fullName)
{
    Platform::Log::Info(std::string(ALREADY_ALLOCATED_INFO) + std::string(fullName));
}

} // namespace Qel::Generic::Detail
