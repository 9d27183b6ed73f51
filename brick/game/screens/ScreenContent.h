#pragma once
// The authored values of the brick game's pop-ups, read from assets/brick/screens.json: the
// roulette's slots with their rewards and weights, the guide's pages and the notice's duration.
// A file that does not have the expected shape gives one error line naming the field and the
// built-in values; a slot count other than the wheel's, an empty page list or a duration of 0 or
// less are reported too.

#include <string>
#include <string_view>
#include <vector>

#include "brick/game/screens/UIHowToPlay.h"
#include "brick/game/screens/UIRoulette.h"

namespace Talvor::Screens
{

struct ScreenContent
{
    static constexpr std::string_view FILE = "brick/screens.json";
    // The wheel has a slot every 30 degrees.
    static constexpr std::size_t ROULETTE_SLOTS = 12;

    std::vector<UIRouletteValues::RandomReward> roulette;
    // The guide's pages by their text ids; the picture is drawn as a plain shape.
    std::vector<std::string> guide;
    // Seconds.
    float notiDuration{2.0f};

    friend bool operator==(const ScreenContent&, const ScreenContent&) = default;

    // The values used when the file cannot be read.
    static ScreenContent BuiltIn();
    // The shipped file, read once per process.
    static const ScreenContent& Shipped();
    // False with the reason in `error`; `out` keeps the built-in values then.
    static bool Parse(std::string_view text, ScreenContent& out, std::string& error);
};

} // namespace Talvor::Screens
