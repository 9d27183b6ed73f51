#include "tile_maze/data/GameConfig.h"

#include "helpers/DebugHelper.h"
#include "platform/core/Application.h"

void GameConfig::OnAwake()
{
    SceneSingleton::OnAwake();
    DebugHelper::SetDebugBuild(DebugEnabledInReleaseMode);
}

void GameConfig::OnStarted()
{
    Platform::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
}

bool GameConfig::IsRatePopupLevel(int levelNum) const
{
    if (ReviewRequestStep == 0)
    {
        return false;
    }
    // The remainder takes the dividend's sign, so nothing below the start matches.
    return (static_cast<long long>(levelNum) - ReviewRequestStart) % ReviewRequestStep == 0;
}
