// Feeds each input to the reader of the brick game's pop-up values. Whatever it is given, the
// reader ends with values the screens can use: twelve roulette slots with weights of 0 or more,
// at least one guide page and a positive notice duration.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "brick/game/screens/ScreenContent.h"
#include "fuzz/FuzzSupport.h"

using FuzzSupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::QuietLog();
    using Talvor::Screens::ScreenContent;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ScreenContent content;
    std::string error;
    const bool ok = ScreenContent::Parse(text, content, error);
    Check(ok == error.empty());
    Check(content.roulette.size() == ScreenContent::ROULETTE_SLOTS);
    for (const auto& slot : content.roulette)
    {
        Check(slot.m_percentage >= 0.0f && slot.m_reward.m_count >= 0);
    }
    Check(!content.guide.empty() && content.notiDuration > 0.0f);
    return 0;
}
