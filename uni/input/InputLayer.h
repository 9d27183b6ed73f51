#pragma once
// Named input layers switched on and off process-wide; every name is on until switched off.

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace UniButton
{

struct InputLayer
{
    static inline std::set<std::string, std::less<>> ms_oInactiveInputLayerNames;

    static void Activate(std::string_view name, bool active);
    static bool IsActive(std::string_view name)
    {
        return ms_oInactiveInputLayerNames.find(name) == ms_oInactiveInputLayerNames.end();
    }

    // Switches every layer back on (the test reset calls it).
    static void ResetStatics() { ms_oInactiveInputLayerNames.clear(); }
};

} // namespace UniButton
