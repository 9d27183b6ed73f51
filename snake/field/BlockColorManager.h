#pragma once
// Block colours by value: the hue runs from hBegin to hEnd degrees as the value goes from
// blockValueBegin to blockValueEnd, at a fixed saturation and brightness. HSBColor is the
// hue-saturation-brightness colour it is computed in.

#include <string>

#include "platform/math/Color.h"
#include "snake/template/Singletons.h"

namespace Quillet
{

struct HSBColor
{
    // Hue as a fraction of a full turn, saturation and brightness 0 to 1.
    float h{0.0f};
    float s{0.0f};
    float b{0.0f};
    float a{1.0f};

    HSBColor() = default;
    HSBColor(float hue, float saturation, float brightness, float alpha)
        : h(hue), s(saturation), b(brightness), a(alpha)
    {
    }
    HSBColor(float hue, float saturation, float brightness) : HSBColor(hue, saturation, brightness, 1.0f) {}
    explicit HSBColor(Platform::Color color);

    Platform::Color ToColor() const { return ToColor(*this); }
    static Platform::Color ToColor(HSBColor color);
    static HSBColor FromColor(Platform::Color color);
    // Saturation, brightness and alpha linearly; the hue the shorter way round, except that a
    // black end takes hue and saturation from the other end and a grey end takes its hue.
    static HSBColor Lerp(HSBColor a, HSBColor b, float t);
    std::string ToString() const;
    void Test() {}
};

// Designer values.
struct BlockColorManagerValues
{
    float a{1.0f};
    // Degrees.
    float hBegin{0.0f};
    float hEnd{180.0f};
    // On a 0 to 255 scale.
    float s{210.0f};
    float b{210.0f};
    int blockValueBegin{1};
    int blockValueEnd{50};

    friend bool operator==(const BlockColorManagerValues&, const BlockColorManagerValues&) = default;
};

class BlockColorManager : public GameFramework::SingletonBehaviour<BlockColorManager>,
                          public BlockColorManagerValues
{
public:
    BlockColorManager() = default;
    BlockColorManager(const BlockColorManager& other)
        : SingletonBehaviour(other), BlockColorManagerValues(other)
    {
    }

    int BlockValueBegin() const { return blockValueBegin; }
    int BlockValueEnd() const { return blockValueEnd; }

    Platform::Color GetBlockColor(int blockValue) const;
};

} // namespace Quillet
