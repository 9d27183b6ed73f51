/*
 * Writes the trace lines for the reset and destroy hooks of SingletonBehaviour, a fixed prefix
 * followed by the component's name; a duplicate being destroyed is traced as well.
 */
#include "brick/framework/SingletonBehaviour.h"

#include <string>

#include "brick/framework/Log.h"

namespace Qel::Generic::Detail
{

namespace
{
constexpr std::string_view RESET_TRACE = "Reset singletone - ";
constexpr std::string_view DESTROYED_TRACE = "Destroyed singletone - ";
} // namespace

void TraceResetSingleton(const Platform::Component& singleton)
{
    Log::Trace(std::string(RESET_TRACE) + singleton.GetName());
}

void TraceDestroyedSingleton(const Platform::Component& singleton)
{
    Log::Trace(std::string(DESTROYED_TRACE) + singleton.GetName());
}

} // namespace Qel::Generic::Detail
