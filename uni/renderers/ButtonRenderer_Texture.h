#pragma once
// Up and down looks as two main textures of a renderer's own material instance.

#include <memory>

#include "platform/core/Object.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "uni/renderers/ButtonRenderer.h"

namespace UniButton
{

class ButtonRenderer_Texture : public ButtonRenderer
{
public:
    // Designer values; the renderer on its own object when none is set.
    Platform::Handle<Platform::Renderer> spriteRenderer;
    std::shared_ptr<Platform::Texture2D> spriteUp;
    std::shared_ptr<Platform::Texture2D> spriteDown;

    void SetUp() override { Show(spriteUp); }
    void SetDown() override { Show(spriteDown); }

protected:
    void ResolveTarget() override { Own(spriteRenderer); }

private:
    void Show(const std::shared_ptr<Platform::Texture2D>& look);
};

} // namespace UniButton
