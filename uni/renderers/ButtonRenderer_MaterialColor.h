#pragma once
// Up and down looks as two colours of a renderer's own material instance.

#include "platform/core/Object.h"
#include "platform/render/Renderer.h"
#include "uni/renderers/ButtonRendererColorLooks.h"

namespace UniButton
{

struct ButtonRenderer_MaterialColorValues
{
    // Designer value; the renderer on its own object when none is set.
    Platform::Handle<Platform::Renderer> spriteRenderer;

    friend bool operator==(const ButtonRenderer_MaterialColorValues&,
                           const ButtonRenderer_MaterialColorValues&) = default;
};

class ButtonRenderer_MaterialColor : public ButtonRendererColorLooks,
                                     public ButtonRenderer_MaterialColorValues
{
public:
    ButtonRenderer_MaterialColor() = default;
    ButtonRenderer_MaterialColor(const ButtonRenderer_MaterialColor& other)
        : ButtonRendererColorLooks(other), ButtonRenderer_MaterialColorValues(other)
    {
    }

protected:
    void ResolveTarget() override { Own(spriteRenderer); }
    void Show(Platform::Color look) override;
};

} // namespace UniButton
