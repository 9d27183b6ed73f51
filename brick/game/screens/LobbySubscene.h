#pragma once
// The "Lobby" subscene. Each arrival first offers the daily reward when a new day has begun,
// holding its start-up sequence until the pop-up closes, and then asks whether to go on with a
// saved classic game: no deletes it, yes continues it.

#include <string_view>

#include "brick/framework/Sequencer.h"
#include "brick/game/scenes/Subscene.h"

namespace Talvor
{

class LobbySubscene : public Subscene
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.LobbySubscene";
    static constexpr std::string_view NAME = "Lobby";
    static constexpr std::string_view CLASSIC_PLAY = "ClassicPlay";
    static constexpr std::string_view CLASSIC_MODE = "Classic";
    static constexpr float CLASSIC_FADE = 0.5f;
    static constexpr std::string_view CAPTION_ID = "noti";
    static constexpr std::string_view QUESTION_ID = "continue_classic_mode_guide";
    static constexpr std::string_view NO_ID = "no";
    static constexpr std::string_view YES_ID = "yes";

    LobbySubscene() = default;
    LobbySubscene(const LobbySubscene& other) = default;

    void OnActive(const Qel::UI::Arguments& args) override;
    void OnEndSequenceProcessor() override;

    // Goes on at once on a day already collected; otherwise opens the daily reward and waits.
    bool SeqProcDailyCheck(Qel::Sys::Sequencer& sequencer,
                           Qel::Sys::Sequencer::NextTriggerCallback nextTrigger);
};

} // namespace Talvor
