#pragma once
// Up and down looks as two main textures of a renderer's own material instance.

#include <memory>

#include "platform/core/Object.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "uni/renderers/ButtonRenderer.h"

namespace UniButton
{

struct ButtonRenderer_TextureValues
{
    // Designer values; the renderer on its own object when none is set.
    Platform::Handle<Platform::Renderer> spriteRenderer;
    std::shared_ptr<Platform::Texture2D> spriteUp;
    std::shared_ptr<Platform::Texture2D> spriteDown;

    friend bool operator==(const ButtonRenderer_TextureValues&,
                           const ButtonRenderer_TextureValues&) = default;
};

class ButtonRenderer_Texture : public ButtonRenderer, public ButtonRenderer_TextureValues
{
public:
    ButtonRenderer_Texture() = default;
    ButtonRenderer_Texture(const ButtonRenderer_Texture& other)
        : ButtonRenderer(other), ButtonRenderer_TextureValues(other)
    {
    }

    void SetUp() override { Show(spriteUp); }
    void SetDown() override { Show(spriteDown); }

protected:
    void ResolveTarget() override { Own(spriteRenderer); }

private:
    void Show(const std::shared_ptr<Platform::Texture2D>& look);
};

} // namespace UniButton
