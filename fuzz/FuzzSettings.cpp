// Feeds each input to the settings reader as a settings file. Whatever it takes, every numeric
// setting then reads inside its range, and the other settings read without failing.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/core/AppSettings.h"
#include "platform/core/Settings.h"
#include "platform/net/WebSettings.h"
#include "platform/services/ServiceSettings.h"

namespace
{
using FuzzSupport::Check;
using namespace Platform;

// Traps when the value read falls outside the setting's own limits; both ends count as inside.
void CheckInt(const IntSetting& setting)
{
    const int value = setting.Read();
    Check(value >= setting.min && value <= setting.max);
}

void CheckFloat(const FloatSetting& setting)
{
    const float value = setting.Read();
    // A NaN would fail both comparisons anyway; the finite test also catches an infinity where a
    // limit is itself infinite.
    Check(std::isfinite(value) && value >= setting.min && value <= setting.max);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::QuietLog();
    // Must come before the load: one process runs many inputs, and a failure has to be repeatable
    // from its own input, not from settings an earlier one left.
    Settings::ResetForTests();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // No result is looked at here, so the range checks below also run after a text the reader
    // refuses.
    Settings::LoadText(text, "fuzz.json");
    for (const IntSetting* setting :
         {&WebSettings::TIMEOUT_SECONDS, &WebSettings::CONNECT_TIMEOUT_SECONDS, &WebSettings::MAX_BODY_BYTES,
          &WebSettings::MAX_REDIRECTS, &WebSettings::MAX_IMAGE_PIXELS, &WebSettings::MAX_TRANSFERS,
          &ServiceSettings::ADS_REWARD_AMOUNT})
    {
        CheckInt(*setting);
    }
    for (const FloatSetting* setting :
         {&ServiceSettings::ADS_FILL, &ServiceSettings::ADS_LOAD_DELAY_SECONDS,
          &ServiceSettings::ADS_INTERSTITIAL_SECONDS, &ServiceSettings::ADS_VIDEO_SECONDS})
    {
        CheckFloat(*setting);
    }
    // Each entry is read both as text and as a flag, whatever it holds; the results are dropped,
    // since only a crash counts here.
    for (const ServiceSettings::Entry& entry : ServiceSettings::All())
    {
        (void)Settings::GetString(entry.key, "");
        (void)Settings::GetBool(entry.key, false);
    }
    return 0;
}
