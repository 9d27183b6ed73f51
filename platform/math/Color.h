#pragma once
// A linear RGBA colour with float channels, nominally in [0, 1] (arithmetic may leave that
// range; conversions to bytes clamp). == is approximate, as with the vectors.

#include <string>
#include <string_view>

#include "platform/math/Vector4.h"

namespace Platform
{

struct Color
{
    float r{};
    float g{};
    float b{};
    float a{};

    constexpr Color() = default;
    // Opaque unless an alpha is given.
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha)
    {
    }
    constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Grey() { return Gray(); }

    // Perceived brightness (Rec. 601 weights).
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    friend constexpr Color operator+(Color x, Color y)
    {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y)
    {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(Color x, Color y)
    {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    friend constexpr Color operator*(float s, Color c) { return c * s; }
    friend constexpr Color operator/(Color c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
    constexpr Color& operator+=(Color c) { return *this = *this + c; }
    constexpr Color& operator-=(Color c) { return *this = *this - c; }
    constexpr Color& operator*=(Color c) { return *this = *this * c; }
    constexpr Color& operator*=(float s) { return *this = *this * s; }
    friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }

    // t clamped to [0, 1].
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static constexpr Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }

    // Hue, saturation and value, each in [0, 1]; hue 0 (and 1) is red. Alpha is not involved.
    static void RGBToHSV(Color color, float& h, float& s, float& v);
    // An opaque colour; hue wraps round, so 1 reads as 0.
    static Color HSVToRGB(float h, float s, float v);

    // "#RRGGBB" or "#RRGGBBAA", hex digits in either case (alpha 1 when absent). On a malformed
    // text returns false and leaves color alone.
    static bool FromHtml(std::string_view html, Color& color);
    // Uppercase hex without '#': "RRGGBB" / "RRGGBBAA".
    static std::string ToHtmlRGB(Color color);
    static std::string ToHtmlRGBA(Color color);
};

} // namespace Platform
