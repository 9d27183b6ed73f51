#pragma once
// Up and down looks as two sprites of a sprite renderer.

#include <memory>

#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "uni/renderers/ButtonRenderer.h"

namespace UniButton
{

struct ButtonRenderer_SpriteTextureValues
{
    // Designer values; the sprite renderer on its own object when none is set.
    Platform::Handle<Platform::SpriteRenderer> spriteRenderer;
    std::shared_ptr<const Platform::Sprite> spriteUp;
    std::shared_ptr<const Platform::Sprite> spriteDown;

    friend bool operator==(const ButtonRenderer_SpriteTextureValues&,
                           const ButtonRenderer_SpriteTextureValues&) = default;
};

class ButtonRenderer_SpriteTexture : public ButtonRenderer, public ButtonRenderer_SpriteTextureValues
{
public:
    ButtonRenderer_SpriteTexture() = default;
    ButtonRenderer_SpriteTexture(const ButtonRenderer_SpriteTexture& other)
        : ButtonRenderer(other), ButtonRenderer_SpriteTextureValues(other)
    {
    }

    void SetUp() override { Show(spriteUp); }
    void SetDown() override { Show(spriteDown); }

protected:
    void ResolveTarget() override { Own(spriteRenderer); }

private:
    void Show(const std::shared_ptr<const Platform::Sprite>& look);
};

} // namespace UniButton
