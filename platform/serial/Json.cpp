/*
 * Converts between JSON text and the two JSON value types without letting the library's standard
 * exceptions escape: a failed parse becomes a Failure, a failed dump an empty string.
 */
#include "platform/serial/Json.h"

#include <exception>

namespace Platform::Serial
{

namespace
{
template <class J> Result<J> Parse(std::string_view text)
{
    try
    {
        return J::parse(text.begin(), text.end());
    }
    catch (const std::exception& error)
    {
        return Failure{std::string("JSON: ") + error.what()};
    }
}

template <class J> std::string Dump(const J& value, int indent)
{
    try
    {
        return value.dump(indent, ' ', false, J::error_handler_t::replace);
    }
    catch (const std::exception&)
    {
        // Empty text cannot be mistaken for a dumped value, since even an empty JSON string dumps
        // as two quotes.
        return {};
    }
}
} // namespace

Result<Json> ParseJson(std::string_view text)
{
    return Parse<Json>(text);
}
Result<OrderedJson> ParseOrderedJson(std::string_view text)
{
    return Parse<OrderedJson>(text);
}

std::string DumpJson(const Json& value, int indent)
{
    return Dump(value, indent);
}
std::string DumpJson(const OrderedJson& value, int indent)
{
    return Dump(value, indent);
}

} // namespace Platform::Serial
