#pragma once
// Up and down looks as two colours of a renderer's own material instance.

#include "platform/core/Object.h"
#include "platform/render/Renderer.h"
#include "uni/renderers/ButtonRendererColorLooks.h"

namespace UniButton
{

class ButtonRenderer_MaterialColor : public ButtonRendererColorLooks
{
public:
    // Designer value; the renderer on its own object when none is set.
    Platform::Handle<Platform::Renderer> spriteRenderer;

protected:
    void ResolveTarget() override { Own(spriteRenderer); }
    void Show(Platform::Color look) override;
};

} // namespace UniButton
