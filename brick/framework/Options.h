#pragma once
// The player's five options, each one integer entry of the preference store, read afresh on every
// access. Any positive value reads as on; writing stores 1 or 0. Changing an option sends nothing:
// the screens that change them broadcast OptionChanged themselves.

#include <cstdint>
#include <string_view>

#include "platform/core/Prefs.h"

namespace Talvor
{

class Options
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Options";
    static constexpr std::string_view TYPE_NAME = "Options";

    static constexpr std::string_view TERMS_KEY = "Talvor.options.terms";
    static constexpr std::string_view SOUND_KEY = "Talvor.options.sound";
    static constexpr std::string_view NOTIFICATION_KEY = "Talvor.options.notification";
    static constexpr std::string_view VIBRATION_KEY = "Talvor.options.vibration";
    static constexpr std::string_view AUTO_SIGN_IN_KEY = "Talvor.options.auto_signin";

    // Off unless set.
    static bool TermsAndPrivacyAgreed() { return Read(TERMS_KEY, 0); }
    static void SetTermsAndPrivacyAgreed(bool on) { Write(TERMS_KEY, on); }
    // On unless set.
    static bool SoundOn() { return Read(SOUND_KEY, 1); }
    static void SetSoundOn(bool on) { Write(SOUND_KEY, on); }
    // On unless set.
    static bool AllowNotification() { return Read(NOTIFICATION_KEY, 1); }
    static void SetAllowNotification(bool on) { Write(NOTIFICATION_KEY, on); }
    // Off unless set.
    static bool Vibration() { return Read(VIBRATION_KEY, 0); }
    static void SetVibration(bool on) { Write(VIBRATION_KEY, on); }
    // On unless set.
    static bool AudoSignIn() { return Read(AUTO_SIGN_IN_KEY, 1); }
    static void SetAudoSignIn(bool on) { Write(AUTO_SIGN_IN_KEY, on); }

private:
    static bool Read(std::string_view key, std::int32_t defaultValue)
    {
        return Platform::Prefs::GetInt(key, defaultValue) > 0;
    }
    static void Write(std::string_view key, bool on) { Platform::Prefs::SetInt(key, on ? 1 : 0); }
};

} // namespace Talvor
