/*
 * Converts colours between RGB, HSV and hexadecimal text, keeping no state between calls. Text
 * passes through Color32 in both directions, so parsing yields exact byte steps and writing takes
 * on that type's clamping and rounding. ToHtmlRGBA extends the result of ToHtmlRGB with the alpha
 * byte.
 */
#include "platform/math/Color.h"

#include "platform/math/Color32.h"

namespace Platform
{

namespace
{

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f')
    {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F')
    {
        return c - 'A' + 10;
    }
    return -1;
}

void AppendHexByte(std::string& text, std::uint8_t value)
{
    constexpr char DIGITS[] = "0123456789ABCDEF";
    // High digit first: 200 is 12 * 16 + 8, giving "C8".
    text += DIGITS[value >> 4];
    text += DIGITS[value & 0x0F];
}

} // namespace

void Color::RGBToHSV(Color color, float& h, float& s, float& v)
{
    const float max = color.MaxColorComponent();
    const float min = Mathf::Min(Mathf::Min(color.r, color.g), color.b);
    const float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue; leaving here also avoids dividing by a zero delta.
    if (delta <= 0.0f)
    {
        h = 0.0f;
        return;
    }
    // Sixths of the circle: red at 0, green at 2, blue at 4.
    float sixths = 0.0f;
    // Exact comparison works because max is a copy of one channel. On a tie the earlier branch
    // wins: yellow (1, 1, 0) gives sixths 1, hue 1/6.
    if (max == color.r)
    {
        sixths = (color.g - color.b) / delta;
    }
    else if (max == color.g)
    {
        sixths = 2.0f + (color.b - color.r) / delta;
    }
    else
    {
        sixths = 4.0f + (color.r - color.g) / delta;
    }
    h = sixths / 6.0f;
    // Hues between magenta and red come out negative: (1, 0, 1) gives -1/6, which wraps to 5/6.
    if (h < 0.0f)
    {
        h += 1.0f;
    }
}

Color Color::HSVToRGB(float h, float s, float v)
{
    if (s <= 0.0f)
    {
        return {v, v, v, 1.0f};
    }
    const float sixths = Mathf::Repeat(h, 1.0f) * 6.0f;
    const int whole = Mathf::FloorToInt(sixths);
    const float f = sixths - static_cast<float>(whole);
    const int sector = whole % 6; // a hue a hair below 0 wraps to exactly 1
    // p is the lowest channel; across a sector q falls from v to p while t rises from p to v. Hue
    // 0.5 with s and v at 1 gives sector 3, f 0, and so (0, 1, 1).
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector)
    {
    case 0:
        return {v, t, p, 1.0f};
    case 1:
        return {q, v, p, 1.0f};
    case 2:
        return {p, v, t, 1.0f};
    case 3:
        return {p, q, v, 1.0f};
    case 4:
        return {t, p, v, 1.0f};
    default:
        return {v, p, q, 1.0f};
    }
}

bool Color::FromHtml(std::string_view html, Color& color)
{
    // The two accepted lengths guarantee that every digit read below has a partner at i + 1.
    if ((html.size() != 7 && html.size() != 9) || html[0] != '#')
    {
        return false;
    }
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 1; i < html.size(); i += 2)
    {
        const int high = HexDigit(html[i]);
        const int low = HexDigit(html[i + 1]);
        if (high < 0 || low < 0)
        {
            return false;
        }
        // i runs 1, 3, 5, 7, so i / 2 selects channels 0 to 3.
        channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    // Assigned only once every digit has parsed, which keeps the caller's colour intact on
    // failure.
    color = Color32{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::string Color::ToHtmlRGB(Color color)
{
    // A channel of 0.5 becomes 127.5, rounds to 128 and prints as "80".
    const Color32 bytes = color;
    std::string text;
    AppendHexByte(text, bytes.r);
    AppendHexByte(text, bytes.g);
    AppendHexByte(text, bytes.b);
    return text;
}

std::string Color::ToHtmlRGBA(Color color)
{
    std::string text = ToHtmlRGB(color);
    AppendHexByte(text, Color32::ToByte(color.a));
    return text;
}

} // namespace Platform
