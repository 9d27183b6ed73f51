/*
 * Reads, counts, cuts and extends UTF-8 text by code point. NextCodePoint is the shared decoder:
 * counting, taking and popping step with it, so they agree on what one character is, and a byte it
 * rejects counts as one. Each successful step moves at least one byte forward, which is what ends
 * the loops.
 */
#include "platform/ui/Utf8.h"

namespace Platform::UI::Detail
{

namespace
{
bool IsContinuation(unsigned char c)
{
    return (c & 0xC0u) == 0x80u;
}
} // namespace

bool NextCodePoint(std::string_view text, std::size_t& i, char32_t& codePoint)
{
    if (i >= text.size())
    {
        return false;
    }
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 1;
    char32_t value = lead;
    if (lead >= 0xC2u && lead <= 0xDFu)
    {
        length = 2;
        value = lead & 0x1Fu;
    }
    else if (lead >= 0xE0u && lead <= 0xEFu)
    {
        length = 3;
        value = lead & 0x0Fu;
    }
    else if (lead >= 0xF0u && lead <= 0xF4u)
    {
        length = 4;
        value = lead & 0x07u;
    }
    else if (lead >= 0x80u)
    {
        // Stray continuation bytes and values that start no sequence (C0, C1, F5 and up) end here
        // and use up one byte.
        value = REPLACEMENT_CHARACTER;
    }
    if (length > 1)
    {
        // A sequence cut off by the end of the text gives up only its lead byte; the bytes left
        // are read on their own next.
        if (i + static_cast<std::size_t>(length) > text.size())
        {
            length = 1;
            value = REPLACEMENT_CHARACTER;
        }
        else
        {
            for (int k = 1; k < length; ++k)
            {
                const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
                if (!IsContinuation(c))
                {
                    // Stepping back to one byte keeps the byte that broke the sequence: C3 41
                    // reads as U+FFFD, then A.
                    length = 1;
                    value = REPLACEMENT_CHARACTER;
                    break;
                }
                // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
                value = (value << 6) | (c & 0x3Fu);
            }
        }
    }
    i += static_cast<std::size_t>(length);
    codePoint = value;
    return true;
}

std::size_t CodePointCount(std::string_view text)
{
    std::size_t count = 0;
    std::size_t i = 0;
    char32_t c;
    while (NextCodePoint(text, i, c))
    {
        ++count;
    }
    return count;
}

std::string_view TakeCodePoints(std::string_view text, std::size_t count)
{
    std::size_t i = 0;
    char32_t c;
    for (std::size_t n = 0; n < count && NextCodePoint(text, i, c); ++n)
    {
    }
    // The result points into the caller's bytes and must not outlive them. A count beyond the end
    // gives the whole text.
    return text.substr(0, i);
}

void PopCodePoint(std::string& text)
{
    if (text.empty())
    {
        return;
    }
    std::size_t start = text.size() - 1;
    // Back over continuation bytes (at most three) to the lead byte.
    while (start > 0 && text.size() - start < 4 && IsContinuation(static_cast<unsigned char>(text[start])))
    {
        --start;
    }
    // Decoding from start tells whether the tail is one whole character. C3 A9 ends exactly at the
    // end and goes as a pair; in 41 80 the A ends early, so only the 80 goes.
    std::size_t i = start;
    char32_t c;
    NextCodePoint(text, i, c);
    // A malformed tail is dropped one byte at a time.
    text.erase(i == text.size() ? start : text.size() - 1);
}

void AppendCodePoint(std::string& text, char32_t c)
{
    if (c < 0x80)
    {
        text += static_cast<char>(c);
    }
    else if (c < 0x800)
    {
        // For example 0xE9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace Platform::UI::Detail
