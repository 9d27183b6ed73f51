#include "platform/core/Settings.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace Platform
{

namespace
{
std::map<std::string, std::string, std::less<>>& Values()
{
    static std::map<std::string, std::string, std::less<>> s_values;
    return s_values;
}

const std::string* Find(std::string_view key)
{
    auto it = Values().find(key);
    return it == Values().end() ? nullptr : &it->second;
}
} // namespace

std::string Settings::GetString(std::string_view key, std::string_view defaultValue)
{
    const std::string* v = Find(key);
    return v ? *v : std::string(defaultValue);
}

int Settings::GetInt(std::string_view key, int defaultValue)
{
    const std::string* v = Find(key);
    if (!v)
    {
        return defaultValue;
    }
    int out = 0;
    auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    if (ec != std::errc() || ptr != v->data() + v->size())
    {
        Log::Warning("Setting " + std::string(key) + " is not a whole number; using its default.");
        return defaultValue;
    }
    return out;
}

float Settings::GetFloat(std::string_view key, float defaultValue)
{
    const std::string* v = Find(key);
    if (!v)
    {
        return defaultValue;
    }
    std::istringstream in(*v);
    in.imbue(std::locale::classic());
    float out = 0.0f;
    if (!(in >> out))
    {
        Log::Warning("Setting " + std::string(key) + " is not a number; using its default.");
        return defaultValue;
    }
    return out;
}

bool Settings::GetBool(std::string_view key, bool defaultValue)
{
    const std::string* v = Find(key);
    if (!v)
    {
        return defaultValue;
    }
    if (*v == "true" || *v == "1")
    {
        return true;
    }
    if (*v == "false" || *v == "0")
    {
        return false;
    }
    Log::Warning("Setting " + std::string(key) + " is not true or false; using its default.");
    return defaultValue;
}

void Settings::Set(std::string_view key, std::string_view value)
{
    Values()[std::string(key)] = std::string(value);
}

bool Settings::LoadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        Log::Warning("Settings file not found: " + path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
    {
        Log::Error("Settings file is not a JSON object: " + path);
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it)
    {
        const nlohmann::json& v = it.value();
        if (v.is_string())
        {
            Set(it.key(), v.get<std::string>());
        }
        else if (v.is_boolean())
        {
            Set(it.key(), v.get<bool>() ? "true" : "false");
        }
        else if (v.is_number())
        {
            Set(it.key(), v.dump());
        }
        else
        {
            Log::Warning("Setting " + it.key() + " has a value of an unsupported kind; ignored.");
        }
    }
    return true;
}

void Settings::ResetForTests()
{
    Values().clear();
}

} // namespace Platform
