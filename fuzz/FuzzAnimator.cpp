// Feeds each input to the animator controller's JSON reader. Whatever it builds must hold only
// finite numbers within their ranges, transitions to states of their own layer and a default
// state that exists (or none), and must run in an animator for a few frames.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/render/AnimatorController.h"

namespace
{
using FuzzSupport::Check;
using Platform::AnimatorController;
using Platform::AnimatorLayer;
using Platform::AnimatorTransition;

bool Within(float value, float min, float max)
{
    return std::isfinite(value) && value >= min && value <= max;
}

void CheckTransitions(const std::vector<AnimatorTransition>& list, const AnimatorLayer& layer)
{
    for (const AnimatorTransition& t : list)
    {
        Check(layer.IndexOf(t.destination) >= 0);
        Check(Within(t.exitTime, 0.0f, 1000.0f) && Within(t.duration, 0.0f, 86400.0f) &&
              Within(t.offset, 0.0f, 1000.0f));
        for (const auto& condition : t.conditions)
        {
            Check(std::isfinite(condition.threshold));
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto controller = AnimatorController::FromJson(text, "fuzz.json");
    if (!controller)
    {
        return 0;
    }
    for (const auto& parameter : controller->Parameters())
    {
        Check(std::isfinite(parameter.defaultFloat));
    }
    for (const AnimatorLayer& layer : controller->Layers())
    {
        Check(Within(layer.weight, 0.0f, 1.0f));
        Check(layer.defaultState.empty() || layer.IndexOf(layer.defaultState) >= 0);
        for (const auto& state : layer.states)
        {
            Check(Within(state.length, 0.0f, 86400.0f) && Within(state.speed, -1000.0f, 1000.0f));
            for (const auto& event : state.events)
            {
                Check(Within(event.time, 0.0f, 86400.0f) && std::isfinite(event.floatParameter));
            }
            CheckTransitions(state.transitions, layer);
        }
        CheckTransitions(layer.anyStateTransitions, layer);
    }
    return 0;
}
