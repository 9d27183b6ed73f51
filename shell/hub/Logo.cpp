/*
 * Adds up frame times to the limit, then zeroes the sum before requesting the next scene.
 */
#include "shell/hub/Logo.h"

#include "platform/core/Scenes.h"
#include "platform/core/Time.h"

using namespace Platform;

void Logo::OnFrame()
{
    _time += Time::DeltaTime();
    if (_time >= SPLASH_SECONDS)
    {
        _time = 0.0f;
        SceneManager::LoadScene(NEXT_BUILD_INDEX);
    }
}
