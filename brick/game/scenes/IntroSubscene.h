#pragma once
// The "intro" subscene: the title screen. While it is the active subscene it waits for
// GameStart, then goes to the lobby when a stage has been cleared and to the first stage
// otherwise.

#include <string_view>

#include "brick/game/scenes/Subscene.h"

namespace Talvor
{

class IntroSubscene : public Subscene
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.IntroSubscene";
    static constexpr std::string_view NAME = "intro";
    static constexpr std::string_view STAGE_PLAY = "StagePlay";
    static constexpr std::string_view STAGE_MODE = "Stage";
    static constexpr float FADE_TIME = 0.5f;

    IntroSubscene() = default;
    IntroSubscene(const IntroSubscene& other) = default;

    void OnGameStart();

protected:
    void OnEnabled() override;
    // Stops listening before the state machine's own deactivation.
    void OnDisabled() override;
};

} // namespace Talvor
