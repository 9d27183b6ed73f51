/*
 * Keeps three records of the settings in agreement: the declarations in the sources, the lists the
 * subsystems return, and settings.example.json. One test compares the lists with the example file
 * in both directions, defaults included. The other scans the source text for declarations and
 * compares their keys with the same lists. A new setting therefore has to be entered in all three
 * places.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/SettingKey.h"
#include "platform/services/ServiceSettings.h"
#include "snake/scenes/SnakeTuning.h"

namespace
{
namespace fs = std::filesystem;

// The asset folder lies directly under the source root, so its parent is where the scan starts.
const fs::path ASSETS{HUB_ASSET_ROOT};

// Each subsystem's own list of its settings.
std::vector<Platform::SettingEntry> EverySetting()
{
    std::vector<Platform::SettingEntry> all = Platform::ServiceSettings::All();
    for (Platform::SettingEntry& entry : Quillet::SnakeSettings())
    {
        all.push_back(std::move(entry));
    }
    return all;
}

// The keys of the settings declared in the sources (tests aside), with the file declaring each.
std::map<std::string, std::string> DeclaredKeys()
{
    // A folder missing from this array is not scanned, and one named here that does not exist
    // makes the directory iterator throw.
    static const char* const FOLDERS[] = {"platform",  "brick", "helpers",   "uni", "shell",
                                          "tile_maze", "snake", "solitaire", "app"};
    // Matches a type, a name, a brace and a quoted key: IntSetting limit{"a.b", 3} yields a.b.
    // Since \s also matches line breaks, the key may stand on the next line.
    const std::regex declaration(R"(\b(?:Text|Int|Float|Bool)Setting\s+\w+\s*\{\s*"([^"]+)\")");
    std::map<std::string, std::string> keys;
    const fs::path root = ASSETS.parent_path();
    for (const char* folder : FOLDERS)
    {
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(root / folder))
        {
            const fs::path& path = file.path();
            // The generic form uses forward slashes on every platform, which the search for
            // "/tests/" relies on.
            const std::string relative = fs::relative(path, root).generic_string();
            if (!file.is_regular_file() || relative.find("/tests/") != std::string::npos ||
                (path.extension() != ".h" && path.extension() != ".cpp"))
            {
                continue;
            }
            std::ifstream in(path);
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            if (source.find("Setting ") == std::string::npos)
            {
                continue;
            }
            for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it)
            {
                // A key declared twice keeps the first file found and counts once.
                keys.emplace((*it)[1].str(), relative);
            }
        }
    }
    return keys;
}
} // namespace

TEST(SettingsFile, TheExampleListsEverySubsystemsSettingsWithTheirDefaultsAndNothingElse)
{
    std::ifstream in(ASSETS / "settings.example.json");
    // With exceptions turned off, a missing or malformed file gives a discarded value, which fails
    // the is_object check.
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(file.is_object());
    std::set<std::string> listed;
    for (const Platform::SettingEntry& entry : EverySetting())
    {
        SCOPED_TRACE(entry.key);
        EXPECT_TRUE(listed.insert(entry.key).second) << "listed twice";
        // This must stop the test, because reading an absent key from a const json object is
        // undefined.
        ASSERT_TRUE(file.contains(entry.key));
        // The default is parsed as well, so values are compared and not their spelling.
        EXPECT_EQ(file[entry.key], nlohmann::json::parse(entry.jsonDefault));
    }
    for (const auto& [key, value] : file.items())
    {
        EXPECT_TRUE(listed.count(key)) << key << " is in the file but no subsystem lists it";
    }
    // Without a key known to be listed, empty lists and an empty object would pass.
    EXPECT_TRUE(listed.count("snake.tuning"));
}

TEST(SettingsFile, EverySettingDeclaredInTheSourcesIsListed)
{
    std::set<std::string> listed;
    for (const Platform::SettingEntry& entry : EverySetting())
    {
        listed.insert(entry.key);
    }
    const std::map<std::string, std::string> declared = DeclaredKeys();
    ASSERT_TRUE(declared.count("web.max_transfers")) << "the scan finds the declarations";
    ASSERT_TRUE(declared.count("store.developer_page_url")) << "one spread over two lines too";
    for (const auto& [key, file] : declared)
    {
        EXPECT_TRUE(listed.count(key))
            << key << " (declared in " << file << ") is missing from its subsystem's list";
    }
    // Every declared key is listed by now, so equal sizes mean that no listed key lacks a
    // declaration.
    EXPECT_EQ(declared.size(), listed.size());
}
