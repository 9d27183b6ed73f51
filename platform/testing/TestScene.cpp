/*
 * Hands test set-up, reset, scene loading and frame stepping on to the static calls of the runtime
 * and its services.
 */
#include "platform/testing/TestScene.h"

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"

namespace Platform::Testing
{

void InitForTests()
{
    Log::SetEcho(false);
    Prefs::UseMemory();
}

void ResetAll() { Runtime::ResetForTests(); }

void LoadScene(std::string_view name, const std::function<void()>& builder, int buildIndex)
{
    // Registration comes first, since the load is given only the name.
    SceneManager::Register(name, buildIndex, builder);
    SceneManager::LoadScene(name);
    Runner::Step(1);
}

void StepFrames(int frames, float delta) { Runner::Step(frames, delta); }

void StepSeconds(float seconds, float delta) { Runner::RunFor(seconds, delta); }

} // namespace Platform::Testing
