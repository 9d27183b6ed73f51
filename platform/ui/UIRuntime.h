#pragma once
// Internals shared by the UI model's .cpp files: the registries and the runtime system that lays
// canvases out and routes pointer events after input is sampled each frame. Not for game code.

#include <vector>

#include "platform/core/Object.h"

namespace Platform::UI
{
class Canvas;
class Graphic;
} // namespace Platform::UI

namespace Platform::UI::Detail
{

struct UIRegistry
{
    // Enabled canvases, in the order they were enabled.
    std::vector<Handle<Canvas>> canvases;
    int nextEnableOrder{1};
    // Graphics with a cross-fade running.
    std::vector<Handle<Graphic>> fading;
};

UIRegistry& Registry();
// Registers the UI runtime system (once, after the input system).
void EnsureRuntime();

// Implemented beside the types they serve; called by the runtime system.
void ProcessPointers();
void ResetEventSystem();
void AdvanceFades(float delta, float unscaledDelta);

} // namespace Platform::UI::Detail
