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
    // A value that is not a number (the whole text, finite) gives the default; one outside
    // [min, max] is clamped to it. Either is logged once per key and value.
    static int GetInt(std::string_view key, int defaultValue, int min, int max);
    static float GetFloat(std::string_view key, float defaultValue, float min, float max);
    static bool GetBool(std::string_view key, bool defaultValue);

    // Overrides for this run (tests, command-line flags).
    static void Set(std::string_view key, std::string_view value);
    // Loads a JSON object of key/value pairs; false (logged) when the file is unreadable or malformed.
    static bool LoadFile(const std::string& path);
    // The same from the file's text; `source` names it in log lines.
    static bool LoadText(std::string_view text, std::string_view source);

    static void ResetForTests();
};

} // namespace Platform
