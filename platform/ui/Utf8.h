#pragma once
// UTF-8 walking for texts and input fields. Malformed bytes read as U+FFFD, one byte each.

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::UI::Detail
{

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// The code point at i; i moves past it. False at the end.
bool NextCodePoint(std::string_view text, std::size_t& i, char32_t& codePoint);
std::size_t CodePointCount(std::string_view text);
// The first count code points.
std::string_view TakeCodePoints(std::string_view text, std::size_t count);
void PopCodePoint(std::string& text);
void AppendCodePoint(std::string& text, char32_t codePoint);

} // namespace Platform::UI::Detail
