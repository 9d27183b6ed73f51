#pragma once
// Typed access to the preference store for the game's account. Booleans are integer entries, 1 for
// true and 0 for false, and read as true only when the entry is exactly 1.

#include <cstdint>
#include <string>
#include <string_view>

class DataStorage
{
public:
    std::string GetValue(std::string_view key, std::string_view defaultValue) const;
    std::int32_t GetValue(std::string_view key, std::int32_t defaultValue) const;
    float GetValue(std::string_view key, float defaultValue) const;
    bool GetValue(std::string_view key, bool defaultValue) const;
    // Kept in the float entry, as the store has no wider number.
    std::int64_t GetValue(std::string_view key, std::int64_t defaultValue) const;

    void SetValue(std::string_view key, std::string_view value) const;
    void SetValue(std::string_view key, std::int32_t value) const;
    void SetValue(std::string_view key, float value) const;
    void SetValue(std::string_view key, bool value) const;
    void SetValue(std::string_view key, std::int64_t value) const;

    // Flushes the store to permanent storage.
    void SaveData() const;
};
