#pragma once
// Up and down looks as two tints of a sprite.

#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "uni/renderers/ButtonRendererColorLooks.h"

namespace UniButton
{

class ButtonRenderer_SpriteColor : public ButtonRendererColorLooks
{
public:
    // Designer value; the sprite renderer on its own object when none is set.
    Platform::Handle<Platform::SpriteRenderer> spriteRenderer;

protected:
    void ResolveTarget() override { Own(spriteRenderer); }
    void Show(Platform::Color look) override;
};

} // namespace UniButton
