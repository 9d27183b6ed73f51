/*
 * Estimates a label's size without font metrics. Width comes from stripping rich-text tags,
 * decoding the UTF-8 text and adding up a rough advance per character for each line; height comes
 * from counting newlines. The preferred sizes and the best-fit search share these static
 * estimates, and results are not cached, so each call goes through the text again. Lines break
 * only at newlines, without regard to the wrap modes.
 */
#include "platform/ui/Text.h"

#include <array>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Utf8.h"

namespace Platform::UI
{

namespace
{
// Compared exactly, including case, so a tag written in capitals stays in the text.
constexpr std::array<std::string_view, 6> RICH_TAGS = {"b", "i", "color", "size", "material", "quad"};

// The tag starting at text[i] ('<'), or 0 when it is not a rich-text tag.
std::size_t RichTagLength(std::string_view text, std::size_t i)
{
    const std::size_t close = text.find('>', i);
    // Without a closing bracket the '<' is ordinary text.
    if (close == std::string_view::npos)
    {
        return 0;
    }
    std::string_view inner = text.substr(i + 1, close - i - 1);
    if (!inner.empty() && inner.front() == '/')
    {
        inner.remove_prefix(1);
    }
    // Cuts off a value: color=red gives color. With no '=' present, find returns npos and substr
    // keeps the whole name.
    const std::string_view name = inner.substr(0, inner.find('='));
    for (std::string_view tag : RICH_TAGS)
    {
        if (name == tag)
        {
            return close - i + 1;
        }
    }
    return 0;
}

// Advance in font sizes: narrow punctuation, digits, capitals, wide letters, the rest.
float Advance(char32_t c)
{
    if (c == ' ')
    {
        return 0.28f;
    }
    if (c == 'i' || c == 'l' || c == 'j' || c == '.' || c == ',' || c == ':' || c == ';' || c == '\'' ||
        c == '!' || c == '|')
    {
        return 0.3f;
    }
    if (c == 'm' || c == 'w' || c == 'M' || c == 'W' || c == '@')
    {
        return 0.85f;
    }
    if (c >= '0' && c <= '9')
    {
        return 0.56f;
    }
    if (c >= 'A' && c <= 'Z')
    {
        return 0.68f;
    }
    // Ideographs and other wide scripts take a full em.
    return c >= 0x2E80 ? 1.0f : 0.55f;
}
} // namespace

std::string Text::StripRichText(std::string_view text)
{
    std::string out;
    StripRichText(text, out);
    return out;
}

void Text::StripRichText(std::string_view text, std::string& out)
{
    // text must not view out's own contents, since they are cleared before text is read. The
    // result cannot be longer than text, so the reserve below covers it.
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
    {
        const std::size_t tag = text[i] == '<' ? RichTagLength(text, i) : 0;
        if (tag > 0)
        {
            i += tag;
            continue;
        }
        // Copies a single byte, including a '<' that starts no known tag.
        out += text[i++];
    }
}

float Text::EstimateWidth(std::string_view text, float fontSize, bool richText)
{
    const std::string plain = richText ? StripRichText(text) : std::string(text);
    float widest = 0.0f;
    float line = 0.0f;
    std::size_t i = 0;
    char32_t c;
    while (Detail::NextCodePoint(plain, i, c))
    {
        if (c == '\n')
        {
            // Closes a line here; the last one has no newline and is compared in the return. Lines
            // "ab" and "mm" at size 10 measure 11 and 17, so the result is 17.
            widest = Mathf::Max(widest, line);
            line = 0.0f;
            continue;
        }
        line += Advance(c) * fontSize;
    }
    return Mathf::Max(widest, line);
}

float Text::EstimateHeight(std::string_view text, float fontSize, float lineSpacing)
{
    if (text.empty())
    {
        return 0.0f;
    }
    // Text without a newline is one line, and a trailing newline counts an empty line more. Two
    // lines at size 14 and spacing 1 give 2 * 14 * 1.15 = 32.2.
    float lines = 1.0f;
    for (char c : text)
    {
        lines += c == '\n' ? 1.0f : 0.0f;
    }
    return lines * fontSize * LINE_HEIGHT * lineSpacing;
}

float Text::PreferredWidth() const
{
    return EstimateWidth(m_text, static_cast<float>(m_fontSize), m_richText);
}

float Text::PreferredHeight() const
{
    return EstimateHeight(m_text, static_cast<float>(m_fontSize), m_lineSpacing);
}

int Text::FontSizeUsed() const
{
    if (!m_bestFit)
    {
        return m_fontSize;
    }
    const Rect area = GetRectTransform().GetRect();
    // Counts down so that the first size to fit is the largest. The minimum is not measured: it is
    // the answer when nothing above it fits, or when the maximum is not above it.
    for (int size = m_maxSize; size > m_minSize; --size)
    {
        const float s = static_cast<float>(size);
        if (EstimateWidth(m_text, s, m_richText) <= area.width &&
            EstimateHeight(m_text, s, m_lineSpacing) <= area.height)
        {
            return size;
        }
    }
    return m_minSize;
}

} // namespace Platform::UI
