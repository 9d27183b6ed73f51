#pragma once
// The preference store: 32-bit ints, floats and strings by key. A value read as another type than
// it was written returns the default. A change is durable once saved; the runtime saves at pause
// and quit. The file store is SQLite (one file, bound parameters only, WAL, one transaction a save),
// so a killed process leaves the last saved state.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Platform
{

class Prefs
{
public:
    static void SetInt(std::string_view key, std::int32_t value);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // Opens (creating when missing) the file store; false, logged, when it cannot be opened, and the
    // in-memory store stays in use.
    static bool OpenFile(const std::string& path);
    static void UseMemory();
    static bool IsFileBacked();
    static void Close();

    static void ResetForTests();
};

} // namespace Platform
