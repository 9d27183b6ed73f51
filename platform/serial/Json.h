#pragma once
// JSON values, parsed with errors returned instead of thrown, and strict readers of members.
// OrderedJson keeps object members in insertion order, for formats where the order is part of
// the format; Json sorts them by key.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/serial/Result.h"

namespace Platform::Serial
{

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Standard JSON only: no comments, nothing after the value but blanks.
Result<Json> ParseJson(std::string_view text);
Result<OrderedJson> ParseOrderedJson(std::string_view text);

// Compact text (indent < 0) or indented; never throws: bad UTF-8 in strings is replaced.
std::string DumpJson(const Json& value, int indent = -1);
std::string DumpJson(const OrderedJson& value, int indent = -1);

// Each reads one member of an object and gives false, leaving out as it was, when the value is not
// an object, the member is missing or of another type. Integers refuse floats ("3.0" included),
// booleans, strings and values out of range; floats take integers too.
template <class J> bool GetInt(const J& object, std::string_view key, int& out);
template <class J> bool GetInt64(const J& object, std::string_view key, std::int64_t& out);
template <class J> bool GetFloat(const J& object, std::string_view key, float& out);
template <class J> bool GetBool(const J& object, std::string_view key, bool& out);
template <class J> bool GetString(const J& object, std::string_view key, std::string& out);

// The same tests for a value itself, such as an array element.
template <class J> bool AsInt(const J& value, int& out);
template <class J> bool AsInt64(const J& value, std::int64_t& out);

// --- implementation ---

namespace Detail
{
template <class J> const J* Member(const J& object, std::string_view key)
{
    if (!object.is_object())
    {
        return nullptr;
    }
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

template <class J, class T> bool AsInteger(const J& value, T& out)
{
    if (value.is_number_unsigned())
    {
        const auto number = value.template get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
        {
            return false;
        }
        out = static_cast<T>(number);
        return true;
    }
    if (value.is_number_integer())
    {
        const auto number = value.template get<std::int64_t>();
        if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
        {
            return false;
        }
        out = static_cast<T>(number);
        return true;
    }
    return false;
}
} // namespace Detail

template <class J> bool AsInt(const J& value, int& out)
{
    return Detail::AsInteger(value, out);
}

template <class J> bool AsInt64(const J& value, std::int64_t& out)
{
    return Detail::AsInteger(value, out);
}

template <class J> bool GetInt(const J& object, std::string_view key, int& out)
{
    const J* member = Detail::Member(object, key);
    return member && AsInt(*member, out);
}

template <class J> bool GetInt64(const J& object, std::string_view key, std::int64_t& out)
{
    const J* member = Detail::Member(object, key);
    return member && AsInt64(*member, out);
}

namespace Detail
{
template <class T, class J, class Test>
bool GetChecked(const J& object, std::string_view key, T& out, Test test)
{
    const J* member = Member(object, key);
    if (!member || !test(*member))
    {
        return false;
    }
    out = member->template get<T>();
    return true;
}
} // namespace Detail

template <class J> bool GetFloat(const J& object, std::string_view key, float& out)
{
    return Detail::GetChecked(object, key, out, [](const J& value) { return value.is_number(); });
}

template <class J> bool GetBool(const J& object, std::string_view key, bool& out)
{
    return Detail::GetChecked(object, key, out, [](const J& value) { return value.is_boolean(); });
}

template <class J> bool GetString(const J& object, std::string_view key, std::string& out)
{
    return Detail::GetChecked(object, key, out, [](const J& value) { return value.is_string(); });
}

} // namespace Platform::Serial
