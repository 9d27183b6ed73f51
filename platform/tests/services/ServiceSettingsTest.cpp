/*
 * Holds the example settings file and the table of service settings together. Every entry of the
 * table must be in the file with its default, loading the file must leave the sampled settings at
 * their defaults, and no default may contain a plain http address. A changed default therefore has
 * to be changed in both places.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/Settings.h"
#include "platform/services/ServiceSettings.h"

using namespace Platform;

namespace
{
// Parses without exceptions: a missing or malformed file gives a discarded value, which the
// caller's is_object check catches.
nlohmann::json ExampleFile()
{
    std::ifstream in(std::string(HUB_ASSET_ROOT) + "/settings.example.json");
    return nlohmann::json::parse(in, nullptr, false);
}
} // namespace

// The games' settings are in the file too: app/tests checks that it holds nothing else.
TEST(ServiceSettingsTest, TheExampleFileListsEveryKeyWithItsDefault)
{
    const nlohmann::json file = ExampleFile();
    ASSERT_TRUE(file.is_object());
    std::set<std::string> keys;
    for (const ServiceSettings::Entry& entry : ServiceSettings::All())
    {
        SCOPED_TRACE(entry.key);
        EXPECT_TRUE(keys.insert(entry.key).second) << "listed twice";
        // Indexing a const JSON object with an absent key is undefined, so the key must be
        // confirmed first.
        ASSERT_TRUE(file.contains(entry.key));
        // jsonDefault is JSON text, so it is parsed and compared as a value, not by its spelling.
        EXPECT_EQ(file[entry.key], nlohmann::json::parse(entry.jsonDefault));
    }
}

TEST(ServiceSettingsTest, TheExampleFileLoadsAndChangesNothing)
{
    ASSERT_TRUE(Settings::LoadFile(std::string(HUB_ASSET_ROOT) + "/settings.example.json"));
    EXPECT_EQ(ServiceSettings::STORE_HOST.Read(), ServiceSettings::STORE_HOST.defaultValue);
    EXPECT_FLOAT_EQ(ServiceSettings::ADS_FILL.Read(), ServiceSettings::ADS_FILL.defaultValue);
    EXPECT_EQ(WebSettings::TIMEOUT_SECONDS.Read(), WebSettings::TIMEOUT_SECONDS.defaultValue);
    EXPECT_EQ(ServiceSettings::GAME_SERVICES_SIGN_IN.Read(),
              ServiceSettings::GAME_SERVICES_SIGN_IN.defaultValue);
}

TEST(ServiceSettingsTest, NoAddressIsPlainHttp)
{
    for (const ServiceSettings::Entry& entry : ServiceSettings::All())
    {
        // An https address does not match, since the s stands before the colon.
        EXPECT_EQ(entry.jsonDefault.find("http://"), std::string::npos) << entry.key;
    }
}
