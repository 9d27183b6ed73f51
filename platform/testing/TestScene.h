#pragma once
// Helpers every test executable shares.

#include <functional>
#include <string>
#include <string_view>

namespace Platform::Testing
{

// Called once by the test main: quiet log echo, in-memory preference store, no display.
void InitForTests();

// Clears every object, registry, static handle and clock.
void ResetAll();

// Registers a scene under `name` and loads it: after this the scene's objects exist and have had
// their created and started hooks (one frame has run).
void LoadScene(std::string_view name, const std::function<void()>& builder, int buildIndex = -1);

// Frames of 1/60 s (or `delta`).
void StepFrames(int frames, float delta = 1.0f / 60.0f);
void StepSeconds(float seconds, float delta = 1.0f / 60.0f);

} // namespace Platform::Testing
