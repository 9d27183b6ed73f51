#pragma once
// Up and down looks as two tints of a sprite.

#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "uni/renderers/ButtonRendererColorLooks.h"

namespace UniButton
{

struct ButtonRenderer_SpriteColorValues
{
    // Designer value; the sprite renderer on its own object when none is set.
    Platform::Handle<Platform::SpriteRenderer> spriteRenderer;

    friend bool operator==(const ButtonRenderer_SpriteColorValues&,
                           const ButtonRenderer_SpriteColorValues&) = default;
};

class ButtonRenderer_SpriteColor : public ButtonRendererColorLooks, public ButtonRenderer_SpriteColorValues
{
public:
    ButtonRenderer_SpriteColor() = default;
    ButtonRenderer_SpriteColor(const ButtonRenderer_SpriteColor& other)
        : ButtonRendererColorLooks(other), ButtonRenderer_SpriteColorValues(other)
    {
    }

protected:
    void ResolveTarget() override { Own(spriteRenderer); }
    void Show(Platform::Color look) override;
};

} // namespace UniButton
