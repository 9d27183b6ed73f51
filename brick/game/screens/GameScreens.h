#pragma once
// The templates of the brick game's result, lobby and pop-up screens, registered under "UI/" +
// their layer names.

namespace Talvor::Screens
{

// "RewardMessage", "StageResultSuccess", "StageResultFailed", "ClassicResult", "Ball100Result".
void RegisterResultScreens();
// "Lobby" and "Hangar".
void RegisterLobbyScreens();
// "DailyReward", "Roulette", "Pause", "Setting", "Noti", "HowToPlay".
void RegisterPopupScreens();

inline void RegisterGameScreens()
{
    RegisterResultScreens();
    RegisterLobbyScreens();
    RegisterPopupScreens();
}

} // namespace Talvor::Screens
