#pragma once
// Shape checks for the game's authored JSON assets: each read names the field it failed on, so a
// bad asset gives one clear error line instead of a half-built object.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/math/Color.h"

namespace Talvor::Content
{

using Json = nlohmann::json;

class AssetJson
{
public:
    // Parses without exceptions; a text that is not JSON fails with its reason.
    static std::optional<Json> Parse(std::string_view text, std::string& error);

    explicit AssetJson(std::string where) : m_where(std::move(where)) {}

    bool Ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }
    // The first failure is kept; later ones are ignored.
    void Fail(std::string_view what);

    // Each read leaves `out` as it is when the key is absent and not required; a value of the
    // wrong type, out of range or absent while required fails.
    bool Int(const Json& object, std::string_view key, std::int32_t& out, bool required = false,
             std::int32_t min = INT32_MIN, std::int32_t max = INT32_MAX);
    bool Float(const Json& object, std::string_view key, float& out, bool required = false);
    bool Bool(const Json& object, std::string_view key, bool& out, bool required = false);
    bool String(const Json& object, std::string_view key, std::string& out, bool required = false);
    // "#RRGGBB" or "#RRGGBBAA".
    bool Color(const Json& object, std::string_view key, Platform::Color& out, bool required = false);
    // A name from the list, compared exactly; `out` is its index.
    template <std::size_t N>
    bool Name(const Json& object, std::string_view key, const std::array<std::string_view, N>& names,
              int& out, bool required = false)
    {
        std::string text;
        if (!String(object, key, text, required) || !object.contains(key))
        {
            return Ok();
        }
        for (std::size_t i = 0; i < N; ++i)
        {
            if (names[i] == text)
            {
                out = static_cast<int>(i);
                return true;
            }
        }
        Fail(std::string(key) + ": unknown value \"" + text + "\"");
        return false;
    }
    // The same for an enumeration named by `names` in value order.
    template <class E, std::size_t N>
    bool Enum(const Json& object, std::string_view key, const std::array<std::string_view, N>& names, E& out,
              bool required = false)
    {
        int index = static_cast<int>(out);
        const bool ok = Name(object, key, names, index, required);
        out = static_cast<E>(index);
        return ok;
    }
    // An object at the top or inside an array.
    bool IsObject(const Json& value, std::string_view what);

    static bool ParseColor(std::string_view text, Platform::Color& out);

private:
    // Null when the key is absent; the absence of a required key is a failure.
    const Json* Member(const Json& object, std::string_view key, bool required);

    std::string m_where;
    std::string m_error;
};

} // namespace Talvor::Content
