/*
 * Logs one info line per enabling, with the name in the middle: "Door" gives "On Enable : Door
 * (Debug_OnEnable)".
 */
#include "uni/editor/Debug_OnEnable.h"

#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace UniEditor
{

namespace
{
constexpr std::string_view ON_ENABLE = "On Enable : ";
constexpr std::string_view TYPE_NAME = " (Debug_OnEnable)";
} // namespace

void Debug_OnEnable::OnEnabled()
{
    Platform::Log::Info(std::string(ON_ENABLE) + GetName() + std::string(TYPE_NAME));
}

} // namespace UniEditor
