/*
 * Checks that a layer number fits a 32-bit mask, logging an error and returning false when it
 * doesn't.
 */
#include "platform/physics/detail/Layers.h"

#include <string>

#include "platform/core/Log.h"

namespace Platform::Detail
{

bool ValidLayer(int layer)
{
    if (layer >= 0 && layer < 32)
    {
        return true;
    }
    Log::Error("A collision layer must lie in 0..31; " + std::to_string(layer) + " was given.");
    return false;
}

} // namespace Platform::Detail
