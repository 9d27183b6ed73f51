#include "tile_maze/haptics/OrvnHapticFeedback.h"

#include "platform/core/Log.h"

// Logs one information line and starts no vibration.
void OrvnHapticFeedback::DoFallbackHapticNope()
{
    Platform::Log::Info(NOT_SUPPORTED);
}
