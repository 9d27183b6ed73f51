#pragma once
// What the colour kinds share: an up and a down colour, optionally leaving the target's alpha as
// it is (only red, green and blue change).

#include "platform/math/Color.h"
#include "uni/renderers/ButtonRenderer.h"

namespace UniButton
{

struct ButtonRendererColorLooksValues
{
    // Designer values.
    Platform::Color colorUp{Platform::Color::White()};
    Platform::Color colorDown{Platform::Color::Black()};
    bool dontControlAlpha{false};

    friend bool operator==(const ButtonRendererColorLooksValues&,
                           const ButtonRendererColorLooksValues&) = default;
};

class ButtonRendererColorLooks : public ButtonRenderer, public ButtonRendererColorLooksValues
{
public:
    ButtonRendererColorLooks() = default;
    ButtonRendererColorLooks(const ButtonRendererColorLooks& other)
        : ButtonRenderer(other), ButtonRendererColorLooksValues(other)
    {
    }

    void SetUp() override { Show(colorUp); }
    void SetDown() override { Show(colorDown); }

protected:
    // Applies the look to the kind's target, when it has one.
    virtual void Show(Platform::Color look) = 0;
    // `look`, with the alpha of `current` when asked.
    Platform::Color LookColor(Platform::Color look, Platform::Color current) const
    {
        if (dontControlAlpha)
        {
            look.a = current.a;
        }
        return look;
    }
};

} // namespace UniButton
