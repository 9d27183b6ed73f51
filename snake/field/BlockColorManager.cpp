/*
 * Converts colours between RGB and hue, saturation and brightness, blends them, and turns a
 * block's value into a colour. GetBlockColor builds an HSBColor from the manager's settings and
 * passes it to ToColor. Hue is stored as a fraction of a turn but worked on in degrees, so the
 * conversions have to agree on the factor of 360.
 */
#include "snake/field/BlockColorManager.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/math/Mathf.h"

using namespace Platform;

namespace Quillet
{

HSBColor::HSBColor(Color color) : HSBColor(FromColor(color)) {}

Color HSBColor::ToColor(HSBColor hsb)
{
    float r = hsb.b;
    float g = hsb.b;
    float bl = hsb.b;
    if (hsb.s != 0.0f)
    {
        const float max = hsb.b;
        const float dif = hsb.b * hsb.s;
        const float min = hsb.b - dif;
        // Each 60 degree sector holds one channel at max and one at min while the third ramps
        // between them. A quarter turn at full saturation and brightness is 90 degrees: red is 30
        // / 60 = 0.5, green 1 and blue 0.
        const float h = hsb.h * 360.0f;
        if (h < 60.0f)
        {
            r = max;
            g = h * dif / 60.0f + min;
            bl = min;
        }
        else if (h < 120.0f)
        {
            r = -(h - 120.0f) * dif / 60.0f + min;
            g = max;
            bl = min;
        }
        else if (h < 180.0f)
        {
            r = min;
            g = max;
            bl = (h - 120.0f) * dif / 60.0f + min;
        }
        else if (h < 240.0f)
        {
            r = min;
            g = -(h - 240.0f) * dif / 60.0f + min;
            bl = max;
        }
        else if (h < 300.0f)
        {
            r = (h - 240.0f) * dif / 60.0f + min;
            g = min;
            bl = max;
        }
        else if (h <= 360.0f)
        {
            r = max;
            g = min;
            bl = -(h - 360.0f) * dif / 60.0f + min;
        }
        else
        {
            r = 0.0f;
            g = 0.0f;
            bl = 0.0f;
        }
    }
    return Color(Mathf::Clamp01(r), Mathf::Clamp01(g), Mathf::Clamp01(bl), hsb.a);
}

HSBColor HSBColor::FromColor(Color color)
{
    HSBColor out(0.0f, 0.0f, 0.0f, color.a);
    const float r = color.r;
    const float g = color.g;
    const float bl = color.b;
    const float max = Mathf::Max(r, Mathf::Max(g, bl));
    if (max <= 0.0f)
    {
        // Black has no hue or saturation, and max is a divisor further down.
        return out;
    }
    const float min = Mathf::Min(r, Mathf::Min(g, bl));
    const float dif = max - min;
    if (max > min)
    {
        if (g == max)
        {
            out.h = (bl - r) / dif * 60.0f + 120.0f;
        }
        else if (bl == max)
        {
            out.h = (r - g) / dif * 60.0f + 240.0f;
        }
        else if (bl > g)
        {
            // Blue above green makes the quotient negative, so a full turn is added: (1, 0, 0.5)
            // gives -30 + 360 = 330 degrees.
            out.h = (g - bl) / dif * 60.0f + 360.0f;
        }
        else
        {
            out.h = (g - bl) / dif * 60.0f;
        }
        if (out.h < 0.0f)
        {
            out.h += 360.0f;
        }
    }
    out.h /= 360.0f;
    out.s = dif / max;
    out.b = max;
    return out;
}

HSBColor HSBColor::Lerp(HSBColor a, HSBColor b, float t)
{
    float h;
    float s;
    if (a.b == 0.0f)
    {
        h = b.h;
        s = b.s;
    }
    else if (b.b == 0.0f)
    {
        h = a.h;
        s = a.s;
    }
    else
    {
        if (a.s == 0.0f)
        {
            h = b.h;
        }
        else if (b.s == 0.0f)
        {
            h = a.h;
        }
        else
        {
            // The wrap is needed because ToColor turns hues above a full turn black. Halfway from
            // 350 to 10 degrees is 360, which becomes 0.
            h = Mathf::Repeat(Mathf::LerpAngle(a.h * 360.0f, b.h * 360.0f, t), 360.0f) / 360.0f;
        }
        s = Mathf::Lerp(a.s, b.s, t);
    }
    return HSBColor(h, s, Mathf::Lerp(a.b, b.b, t), Mathf::Lerp(a.a, b.a, t));
}

std::string HSBColor::ToString() const
{
    return Format("H:{0} S:{1} B:{2}", h, s, b);
}

Color BlockColorManager::GetBlockColor(int blockValue) const
{
    const float t = Mathf::InverseLerp(static_cast<float>(blockValueBegin), static_cast<float>(blockValueEnd),
                                       static_cast<float>(blockValue));
    // At the default settings value 1 gives hue 0, a red, and value 50 gives 180 / 360 = 0.5, a
    // cyan.
    const float hue = (hBegin + (hEnd - hBegin) * t) / 360.0f;
    return HSBColor::ToColor(HSBColor(hue, s / 255.0f, b / 255.0f, a));
}

} // namespace Quillet
