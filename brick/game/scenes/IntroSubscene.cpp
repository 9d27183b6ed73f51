/*
 * Listens for GameStart only while the subscene is enabled and answers it by asking the manager
 * for the next subscene.
 */
#include "brick/game/scenes/IntroSubscene.h"

#include <string>

#include "brick/framework/EventMessenger.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/scenes/SubsceneManager.h"
#include "brick/game/screens/LobbySubscene.h"

namespace Talvor
{

void IntroSubscene::OnEnabled()
{
    Subscene::OnEnabled();
    EventMessenger::AddListener(Message::GameStart, *this, &IntroSubscene::OnGameStart);
}

void IntroSubscene::OnDisabled()
{
    EventMessenger::RemoveListener(Message::GameStart, *this, &IntroSubscene::OnGameStart);
    Subscene::OnDisabled();
}

void IntroSubscene::OnGameStart()
{
    SubsceneManager* manager = Manager();
    if (!manager)
    {
        return;
    }
    // A last level of 0 means no progress yet, so the player skips the lobby and starts stage 1
    // directly, with the level number and mode passed as arguments.
    if (PlayerManager::GetLastLevel() > 0)
    {
        manager->Activate(LobbySubscene::NAME, FADE_TIME, {});
    }
    else
    {
        manager->Activate(STAGE_PLAY, FADE_TIME, {1, std::string(STAGE_MODE)});
    }
}

} // namespace Talvor
