#include "shell/AdsAll.h"

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "shell/ServiceInstance.h"

using namespace Platform;

bool AdsAll::FirstimeToPlayGame()
{
    return Prefs::GetInt(FIRST_PLAY_KEY, 1) == 1;
}

void AdsAll::SetFirstimeToPlayGame(bool first)
{
    Prefs::SetInt(FIRST_PLAY_KEY, first ? 1 : 0);
}

void AdsAll::OnCreated()
{
    if (!ServiceInstance::Claim(Instance, *this, TYPE_NAME))
    {
        return;
    }
    // The application writes no debug log from here on.
    Log::SetEnabled(false);
}
