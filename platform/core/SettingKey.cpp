/*
 * Turns a declared setting into its key and its default as JSON text; the default's type decides
 * the form, so a text default comes out in quotes, while 5 and true stay bare.
 */
#include "platform/core/SettingKey.h"

#include <nlohmann/json.hpp>

namespace Platform
{

namespace
{
SettingEntry Entry(std::string_view key, const nlohmann::json& defaultValue)
{
    return {std::string(key), defaultValue.dump()};
}
} // namespace

SettingEntry Describe(const TextSetting& setting)
{
    return Entry(setting.key, std::string(setting.defaultValue));
}
SettingEntry Describe(const IntSetting& setting)
{
    return Entry(setting.key, setting.defaultValue);
}
SettingEntry Describe(const FloatSetting& setting)
{
    return Entry(setting.key, setting.defaultValue);
}
SettingEntry Describe(const BoolSetting& setting)
{
    return Entry(setting.key, setting.defaultValue);
}

} // namespace Platform
