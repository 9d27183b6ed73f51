#pragma once
// The shell's scenes for the benchmarks: the services the splash builds, then a scene run until it
// has settled.

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "shell/hub/ShellApp.h"
#include "shell/hub/scenes/ShellScenes.h"

namespace Bench
{

inline constexpr float SHELL_FRAME = 1.0f / 60.0f;
inline constexpr const char* BALL_MAZE_SCENE = "BallMaze";

inline void EnterShellScene(const char* scene, int settleFrames = 120)
{
    Platform::Log::SetEcho(false);
    Platform::Runtime::ResetForTests();
    ShellApp::RegisterScenes();
    Platform::SceneManager::LoadScene(ShellScenes::SPLASH_SCENE);
    Platform::Runner::Step(1, SHELL_FRAME);
    // The ads facade switches the log on and off as it starts.
    Platform::Log::SetEcho(false);
    Platform::SceneManager::LoadScene(scene);
    Platform::Runner::Step(settleFrames, SHELL_FRAME);
}

} // namespace Bench
