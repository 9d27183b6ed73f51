#pragma once
// Up and down looks as two colours of a world text.

#include "platform/core/Object.h"
#include "platform/render/TextMesh.h"
#include "uni/renderers/ButtonRendererColorLooks.h"

namespace UniButton
{

struct ButtonRenderer_TextColorValues
{
    // Designer value; the text on its own object when none is set.
    Platform::Handle<Platform::TextMesh> textMesh;

    friend bool operator==(const ButtonRenderer_TextColorValues&,
                           const ButtonRenderer_TextColorValues&) = default;
};

class ButtonRenderer_TextColor : public ButtonRendererColorLooks, public ButtonRenderer_TextColorValues
{
public:
    ButtonRenderer_TextColor() = default;
    ButtonRenderer_TextColor(const ButtonRenderer_TextColor& other)
        : ButtonRendererColorLooks(other), ButtonRenderer_TextColorValues(other)
    {
    }

protected:
    void ResolveTarget() override { Own(textMesh); }
    void Show(Platform::Color look) override;
};

} // namespace UniButton
