/*
 * Holds the rules that all instantiations of SingletonComponent share: creation passes one to
 * ClaimInstance, lookup passes the other to SeekInstance, and both messages end with the type's
 * name.
 */
#include "brick/framework/SingletonComponent.h"

#include <string_view>

namespace Qel::Generic::Detail
{

namespace
{
constexpr std::string_view INVALID_INSTANCE_WARNING = "Invalid instance - ";
constexpr std::string_view ALREADY_ALLOCATED_INFO = "Already allocated instance. Instance type: ";
} // namespace

const Platform::InstancePolicy SINGLETON_POLICY{
    .newcomer = Platform::Newcomer::Keep,
    .duplicate = {Platform::LogLevel::Info, ALREADY_ALLOCATED_INFO, Platform::InstanceNameAt::After},
};

const Platform::InstanceLookup SINGLETON_LOOKUP{
    .absent = {Platform::LogLevel::Warning, INVALID_INSTANCE_WARNING, Platform::InstanceNameAt::After},
};

} // namespace Qel::Generic::Detail
