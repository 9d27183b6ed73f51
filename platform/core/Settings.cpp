/*
 * Keeps setting overrides as text in one map and parses them at each typed read. LoadText turns
 * JSON values into text and stores them through Set, so files and direct calls share the map and
 * the later write wins. A getter falls back to the caller's default when the key is absent or the
 * text does not parse, and numbers outside their range are clamped.
 */
#include "platform/core/Settings.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace Platform
{

namespace
{
// The transparent comparison lets Find search with a string_view without building a string.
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

namespace
{
// Each bad value is reported once, not at every read.
std::set<std::string, std::less<>>& Reported()
{
    static std::set<std::string, std::less<>> s_reported;
    return s_reported;
}

// Key and text together form the entry, so a different bad value for the same key is reported
// again.
bool FirstReport(std::string_view key, const std::string& value)
{
    return Reported().insert(std::string(key) + "=" + value).second;
}

// With a range of 1 to 10, 25 gives 10 and 0 gives 1; the warning quotes the text as it was set.
template <class T> T InRange(std::string_view key, const std::string& text, T value, T min, T max)
{
    if (value >= min && value <= max)
    {
        return value;
    }
    const T clamped = value < min ? min : max;
    if (FirstReport(key, text))
    {
        std::ostringstream line;
        // Keeps the global locale's digit grouping and decimal comma out of the message.
        line.imbue(std::locale::classic());
        line << "Setting " << key << " is " << text << ", outside " << min << " to " << max << "; " << clamped
             << " is used.";
        Log::Warning(line.str());
    }
    return clamped;
}

template <class T>
T NotANumber(std::string_view key, const std::string& text, const char* kind, T defaultValue)
{
    if (FirstReport(key, text))
    {
        Log::Warning("Setting " + std::string(key) + " is not " + kind + "; using its default.");
    }
    return defaultValue;
}
} // namespace

int Settings::GetInt(std::string_view key, int defaultValue, int min, int max)
{
    const std::string* v = Find(key);
    if (!v)
    {
        // The default is returned as it is, without a range check.
        return defaultValue;
    }
    // Read wide, so a value past the int range is clamped like any other out of range.
    long long out = 0;
    // The whole text must be consumed: "12px" and "1.5" stop early and give the default, as does a
    // leading space or plus sign.
    auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    if (ec == std::errc::result_out_of_range)
    {
        // On overflow from_chars leaves out untouched, so the sign picks the extreme that InRange
        // then clamps.
        out = v->starts_with('-') ? std::numeric_limits<long long>::min()
                                  : std::numeric_limits<long long>::max();
    }
    else if (ec != std::errc() || ptr != v->data() + v->size())
    {
        return NotANumber(key, *v, "a whole number", defaultValue);
    }
    return static_cast<int>(InRange<long long>(key, *v, out, min, max));
}

float Settings::GetFloat(std::string_view key, float defaultValue, float min, float max)
{
    const std::string* v = Find(key);
    if (!v)
    {
        return defaultValue;
    }
    double out = 0.0;
    auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    // from_chars accepts "inf" and "nan". Without the finite test, nan would fail both comparisons
    // in InRange and come out as max.
    if (ec != std::errc() || ptr != v->data() + v->size() || !std::isfinite(out))
    {
        return NotANumber(key, *v, "a number", defaultValue);
    }
    return static_cast<float>(InRange<double>(key, *v, out, min, max));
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
    return LoadText(text.str(), path);
}

bool Settings::LoadText(std::string_view text, std::string_view source)
{
    // The false argument turns parse exceptions off; malformed text comes back as a discarded
    // value instead.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
    {
        Log::Error("Settings file is not a JSON object: " + std::string(source));
        return false;
    }
    // Keys missing from this document keep their earlier values, so a second file is laid over the
    // first.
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
            // A number keeps its JSON form: 5.0 is stored as "5.0", which GetFloat accepts but
            // GetInt does not take as whole.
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
    Reported().clear();
}

} // namespace Platform
