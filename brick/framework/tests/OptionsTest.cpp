/*
 * Runs the same checks over a table that pairs each option's stored key with its getter, setter
 * and fresh reading, so a new option is covered by adding a row. The tests write to the shared
 * preferences and expect an empty store when they start.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "brick/framework/Options.h"
#include "platform/core/Prefs.h"

namespace
{
using Talvor::Options;

struct Option
{
    std::string_view key;
    bool (*read)();
    void (*write)(bool);
    // What the getter returns while the key is absent from the preferences.
    bool fresh;
};

// Each option with the entry it lives in and its reading on a fresh install.
const Option OPTIONS[] = {
    {"Talvor.options.terms", &Options::TermsAndPrivacyAgreed, &Options::SetTermsAndPrivacyAgreed, false},
    {"Talvor.options.sound", &Options::SoundOn, &Options::SetSoundOn, true},
    {"Talvor.options.notification", &Options::AllowNotification, &Options::SetAllowNotification, true},
    {"Talvor.options.vibration", &Options::Vibration, &Options::SetVibration, false},
    {"Talvor.options.auto_signin", &Options::AudoSignIn, &Options::SetAudoSignIn, true},
};

TEST(Options, AFreshInstallReadsTheDefaults)
{
    for (const Option& option : OPTIONS)
    {
        EXPECT_EQ(option.read(), option.fresh) << option.key;
        // Checked after the read, so a getter that stored its default would be caught.
        EXPECT_FALSE(Platform::Prefs::HasKey(option.key)) << "reading writes nothing: " << option.key;
    }
}

TEST(Options, WritesStoreOneOrZeroUnderTheExactKey)
{
    for (const Option& option : OPTIONS)
    {
        option.write(false);
        // The fallback of -7 is neither 0 nor 1, so an entry missing under this key cannot pass
        // for a written one.
        EXPECT_EQ(Platform::Prefs::GetInt(option.key, -7), 0) << option.key;
        EXPECT_FALSE(option.read()) << option.key;

        option.write(true);
        EXPECT_EQ(Platform::Prefs::GetInt(option.key, -7), 1) << option.key;
        EXPECT_TRUE(option.read()) << option.key;
    }
}

TEST(Options, AnyPositiveStoredValueReadsAsOn)
{
    struct Case
    {
        int stored;
        bool on;
    };
    // The line runs between 0 and 1: 2 reads as on just like 1, and -1 as off just like 0.
    const Case cases[] = {{2, true}, {1, true}, {0, false}, {-1, false}};
    for (const Option& option : OPTIONS)
    {
        for (const Case& c : cases)
        {
            Platform::Prefs::SetInt(option.key, c.stored);
            EXPECT_EQ(option.read(), c.on) << option.key << " = " << c.stored;
        }
    }
}

TEST(Options, TheOptionsAreIndependentEntries)
{
    // Only sound is written. The options read after it must still give their fresh values, two on
    // and one off.
    Options::SetSoundOn(false);
    EXPECT_FALSE(Options::SoundOn());
    EXPECT_TRUE(Options::AllowNotification());
    EXPECT_TRUE(Options::AudoSignIn());
    EXPECT_FALSE(Options::Vibration());
}

} // namespace
