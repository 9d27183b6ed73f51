#pragma once
// A named setting with its default beside the key, so the key and its default are written once
// and the settings file can be produced from the same list.

#include <string>
#include <string_view>

#include "platform/core/Settings.h"

namespace Platform
{

struct TextSetting
{
    std::string_view key;
    std::string_view defaultValue;
    std::string Read() const { return Settings::GetString(key, defaultValue); }
};

// Numbers carry their range: a value outside it is clamped to the nearer end, with a warning.
// The constructors ask for the range, so no numeric setting is declared without one.
struct IntSetting
{
    constexpr IntSetting(std::string_view key_, int defaultValue_, int min_, int max_)
        : key(key_), defaultValue(defaultValue_), min(min_), max(max_)
    {
    }
    std::string_view key;
    int defaultValue;
    int min;
    int max;
    int Read() const { return Settings::GetInt(key, defaultValue, min, max); }
};

struct FloatSetting
{
    constexpr FloatSetting(std::string_view key_, float defaultValue_, float min_, float max_)
        : key(key_), defaultValue(defaultValue_), min(min_), max(max_)
    {
    }
    std::string_view key;
    float defaultValue;
    float min;
    float max;
    float Read() const { return Settings::GetFloat(key, defaultValue, min, max); }
};

struct BoolSetting
{
    std::string_view key;
    bool defaultValue;
    bool Read() const { return Settings::GetBool(key, defaultValue); }
};

// A setting as the settings file lists it: its key and its default as a JSON value. A subsystem
// lists the settings it declares in a function of its own (ServiceSettings::All(), one per game
// that has any); the application's tests check that assets/settings.example.json holds exactly
// those lists and that every setting declared in the sources is in one.
struct SettingEntry
{
    std::string key;
    std::string jsonDefault;
};

SettingEntry Describe(const TextSetting& setting);
SettingEntry Describe(const IntSetting& setting);
SettingEntry Describe(const FloatSetting& setting);
SettingEntry Describe(const BoolSetting& setting);

} // namespace Platform
