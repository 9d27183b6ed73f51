#pragma once
// The share routine: the screen is captured into "result_share.png" in the application's data
// folder behind the progress indicator, then the caller's callback runs. Handing the picture to a
// share facility is not part of this system; the message that would go with it is composed by
// ShareMessage.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Routine.h"

namespace Talvor::Services
{

inline constexpr std::string_view SHARE_FILE_NAME = "result_share.png";
inline constexpr std::string_view MISSING_FILE_TRACE = "File does not exist at path: ";

// Start it on a behaviour (the main scene); `callback` may be empty.
Platform::Routine ShareRoutine(std::function<void()> callback);
// Runs the routine on the main scene; without one, only calls `callback`.
void Share(std::function<void()> callback);
// The localised subject and text, then the two store links.
std::string ShareMessage();

} // namespace Talvor::Services
