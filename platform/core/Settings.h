#pragma once
// Every address, identifier and tunable the system calls a setting: one JSON file of overrides,
// defaults in code at the call site. Read with Settings::GetString("promotion.list_url", DEFAULT).

#include <string>
#include <string_view>

namespace Platform
{

class Settings
{
public:
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static bool GetBool(std::string_view key, bool defaultValue);

    // Overrides for this run (tests, command-line flags).
    static void Set(std::string_view key, std::string_view value);
    // Loads a JSON object of key/value pairs; false (logged) when the file is unreadable or malformed.
    static bool LoadFile(const std::string& path);

    static void ResetForTests();
};

} // namespace Platform
