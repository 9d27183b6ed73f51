/*
 * Logs one info line per disabling, with the name in the middle: "Door" gives "On Disable : Door
 * (Debug_OnDisable)".
 */
#include "uni/editor/Debug_OnDisable.h"

#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace UniEditor
{

namespace
{
constexpr std::string_view ON_DISABLE = "On Disable : ";
constexpr std::string_view TYPE_NAME = " (Debug_OnDisable)";
} // namespace

void Debug_OnDisable::OnDisabled()
{
    Platform::Log::Info(std::string(ON_DISABLE) + GetName() + std::string(TYPE_NAME));
}

} // namespace UniEditor
