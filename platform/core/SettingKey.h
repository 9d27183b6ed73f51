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

struct IntSetting
{
    std::string_view key;
    int defaultValue;
    int Read() const { return Settings::GetInt(key, defaultValue); }
};

struct FloatSetting
{
    std::string_view key;
    float defaultValue;
    float Read() const { return Settings::GetFloat(key, defaultValue); }
};

struct BoolSetting
{
    std::string_view key;
    bool defaultValue;
    bool Read() const { return Settings::GetBool(key, defaultValue); }
};

} // namespace Platform
