/*
 * Maps each typed read and write to a string, integer or float entry of the preference store. The
 * argument's type picks the overload, so an entry has to be read with the type it was written
 * with. The class holds no data, so copies of it are interchangeable.
 */
#include "tile_maze/account/DataStorage.h"

#include "platform/core/Prefs.h"

using Platform::Prefs;

namespace
{
constexpr std::int32_t STORED_TRUE = 1;
constexpr std::int32_t STORED_FALSE = 0;
} // namespace

std::string DataStorage::GetValue(std::string_view key, std::string_view defaultValue) const
{
    return Prefs::GetString(key, defaultValue);
}

std::int32_t DataStorage::GetValue(std::string_view key, std::int32_t defaultValue) const
{
    return Prefs::GetInt(key, defaultValue);
}

float DataStorage::GetValue(std::string_view key, float defaultValue) const
{
    return Prefs::GetFloat(key, defaultValue);
}

bool DataStorage::GetValue(std::string_view key, bool defaultValue) const
{
    // The default is turned into 1 or 0 first, so an absent entry passes the same test; a stored 2
    // reads as false.
    return Prefs::GetInt(key, defaultValue ? STORED_TRUE : STORED_FALSE) == STORED_TRUE;
}

std::int64_t DataStorage::GetValue(std::string_view key, std::int64_t defaultValue) const
{
    // Whole numbers are exact up to 16777216; 16777217 comes back as 16777216.
    return static_cast<std::int64_t>(Prefs::GetFloat(key, static_cast<float>(defaultValue)));
}

// Wrap a string literal in a string_view before calling: a bare const char pointer converts to
// bool first and would pick the bool overload.
void DataStorage::SetValue(std::string_view key, std::string_view value) const
{
    Prefs::SetString(key, value);
}

void DataStorage::SetValue(std::string_view key, std::int32_t value) const
{
    Prefs::SetInt(key, value);
}

void DataStorage::SetValue(std::string_view key, float value) const
{
    Prefs::SetFloat(key, value);
}

void DataStorage::SetValue(std::string_view key, bool value) const
{
    Prefs::SetInt(key, value ? STORED_TRUE : STORED_FALSE);
}

void DataStorage::SetValue(std::string_view key, std::int64_t value) const
{
    Prefs::SetFloat(key, static_cast<float>(value));
}

void DataStorage::SaveData() const
{
    Prefs::Save();
}
