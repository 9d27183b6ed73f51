/*
 * Reads typed fields out of a JSON object and remembers the first thing that was wrong. Int,
 * Float, Bool and String look the key up through Member, check the type, and write `out` only once
 * the value has passed; Color goes through String and then ParseColor. Failures share one m_error,
 * so a caller can make a run of reads and test Ok() once at the end.
 */
#include "brick/game/content/AssetJson.h"

#include <cmath>

namespace Talvor::Content
{

std::optional<Json> AssetJson::Parse(std::string_view text, std::string& error)
{
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded())
    {
        error = "not valid JSON";
        return std::nullopt;
    }
    return parsed;
}

void AssetJson::Fail(std::string_view what)
{
    if (m_error.empty())
    {
        // With m_where "shop" and the text "price: missing" the error reads "shop: price:
        // missing".
        m_error = m_where.empty() ? std::string(what) : m_where + ": " + std::string(what);
    }
}

namespace
{
// A value that is not an object counts as having no keys. The result points into `object`, so it
// must not outlive it.
const Json* Find(const Json& object, std::string_view key)
{
    if (!object.is_object())
    {
        return nullptr;
    }
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}
} // namespace

// A key whose value is JSON null is present: it gives a pointer here, and the typed reads then
// refuse it as a wrong type.
const Json* AssetJson::Member(const Json& object, std::string_view key, bool required)
{
    const Json* value = Find(object, key);
    if (!value && required)
    {
        Fail(std::string(key) + ": missing");
    }
    return value;
}

bool AssetJson::Int(const Json& object, std::string_view key, std::int32_t& out, bool required,
                    std::int32_t min, std::int32_t max)
{
    const Json* value = Member(object, key, required);
    if (!value)
    {
        // Member has already recorded the failure when the key was required.
        return !required;
    }
    // 3.0 is held as a floating point number, so it is refused even though it has no fraction.
    if (!value->is_number_integer())
    {
        Fail(std::string(key) + ": expected a whole number");
        return false;
    }
    // An unsigned value is capped at INT64_MAX before the cast, so a huge one stays positive and
    // fails the range check. Without the cap 18446744073709551615 would become -1 and could pass.
    const std::int64_t number =
        value->is_number_unsigned()
            ? static_cast<std::int64_t>(std::min<std::uint64_t>(value->get<std::uint64_t>(), INT64_MAX))
            : value->get<std::int64_t>();
    if (number < min || number > max)
    {
        Fail(std::string(key) + ": " + std::to_string(number) + " is out of range [" + std::to_string(min) +
             ", " + std::to_string(max) + "]");
        return false;
    }
    out = static_cast<std::int32_t>(number);
    return true;
}

bool AssetJson::Float(const Json& object, std::string_view key, float& out, bool required)
{
    const Json* value = Member(object, key, required);
    if (!value)
    {
        return !required;
    }
    if (!value->is_number())
    {
        Fail(std::string(key) + ": expected a number");
        return false;
    }
    const double number = value->get<double>();
    // The limit also keeps the value finite when it is narrowed to float.
    if (!std::isfinite(number) || std::fabs(number) > 1e9)
    {
        Fail(std::string(key) + ": number out of range");
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

bool AssetJson::Bool(const Json& object, std::string_view key, bool& out, bool required)
{
    const Json* value = Member(object, key, required);
    if (!value)
    {
        return !required;
    }
    if (!value->is_boolean())
    {
        Fail(std::string(key) + ": expected true or false");
        return false;
    }
    out = value->get<bool>();
    return true;
}

bool AssetJson::String(const Json& object, std::string_view key, std::string& out, bool required)
{
    const Json* value = Member(object, key, required);
    if (!value)
    {
        return !required;
    }
    if (!value->is_string())
    {
        Fail(std::string(key) + ": expected a text");
        return false;
    }
    out = value->get<std::string>();
    return true;
}

bool AssetJson::ParseColor(std::string_view text, Platform::Color& out)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
    {
        return false;
    }
    // Alpha starts at 1, so the form without alpha digits is opaque.
    float channels[4] = {0, 0, 0, 1};
    // Pair i sits at characters 1 + 2i and 2 + 2i: a text of 7 characters gives three pairs, one
    // of 9 gives four.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i)
    {
        int value = 0;
        for (std::size_t k = 1 + i * 2; k < 3 + i * 2; ++k)
        {
            const char ch = text[k];
            int digit = 0;
            if (ch >= '0' && ch <= '9')
            {
                digit = ch - '0';
            }
            else if (ch >= 'a' && ch <= 'f')
            {
                digit = ch - 'a' + 10;
            }
            else if (ch >= 'A' && ch <= 'F')
            {
                digit = ch - 'A' + 10;
            }
            else
            {
                return false;
            }
            // For "80" the value goes from 0 to 8 to 128, and the channel becomes 128 / 255, about
            // 0.5.
            value = value * 16 + digit;
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    out = Platform::Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

bool AssetJson::Color(const Json& object, std::string_view key, Platform::Color& out, bool required)
{
    std::string text;
    if (!String(object, key, text, required))
    {
        return false;
    }
    // String also succeeds for an absent optional key and leaves `text` empty; ParseColor would
    // refuse that, so the read ends here with `out` untouched.
    if (!Find(object, key))
    {
        return true;
    }
    if (!ParseColor(text, out))
    {
        Fail(std::string(key) + ": expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return false;
    }
    return true;
}

bool AssetJson::IsObject(const Json& value, std::string_view what)
{
    if (!value.is_object())
    {
        Fail(std::string(what) + ": expected an object");
        return false;
    }
    return true;
}

} // namespace Talvor::Content
