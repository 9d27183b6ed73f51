#pragma once
// Draws a sprite in the world, tinted by its colour, optionally flipped, sliced or tiled to a size,
// and clipped by sprite masks as its mask interaction says.

#include <memory>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Platform
{

enum class SpriteDrawMode
{
    Simple,
    // Nine-slice: corners keep their size, edges and centre stretch to Size().
    Sliced,
    Tiled,
};

enum class SpriteMaskInteraction
{
    None,
    VisibleInsideMask,
    VisibleOutsideMask,
};

struct SpriteRendererValues
{
    std::shared_ptr<const Sprite> m_sprite;
    Color m_color{Color::White()};
    bool m_flipX{false};
    bool m_flipY{false};
    SpriteDrawMode m_drawMode{SpriteDrawMode::Simple};
    Vector2 m_size{1.0f, 1.0f};
    SpriteMaskInteraction m_maskInteraction{SpriteMaskInteraction::None};

    friend bool operator==(const SpriteRendererValues&, const SpriteRendererValues&) = default;
};

class SpriteRenderer : public Renderer, private SpriteRendererValues
{
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other) : Renderer(other), SpriteRendererValues(other) {}

    const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
    // In Simple mode the size follows the sprite.
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool FlipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }
    SpriteDrawMode DrawMode() const { return m_drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { m_drawMode = mode; }
    // World units at scale 1; what Sliced and Tiled draw fills.
    Vector2 Size() const { return m_size; }
    void SetSize(Vector2 size) { m_size = size; }
    SpriteMaskInteraction MaskInteraction() const { return m_maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { m_maskInteraction = interaction; }

    Bounds GetBounds() const override;

protected:
    bool HasContent() const override { return m_sprite != nullptr; }

private:
    friend struct DesignerAccess;
};

} // namespace Platform
