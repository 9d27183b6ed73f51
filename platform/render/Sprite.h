#pragma once
// A sprite: a rectangle of a texture with a pivot and a scale. Sprites are shared, immutable data:
// code passes std::shared_ptr<const Sprite> around (renderers, images and atlases hold the same
// sprite). Named sprites are found through their atlas or registered as assets by path
// (Resources::RegisterAsset<Sprite>). The front end draws a sprite without a picture as a plain
// rectangle in its renderer's colour.

#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/render/Texture2D.h"

namespace Platform
{

struct SpriteDef
{
    std::string name;
    // The picture the front end loads when no run-time texture is given.
    std::string textureName;
    std::shared_ptr<Texture2D> texture;
    // In texture pixels from the bottom-left corner. An empty rect takes the whole texture.
    Rect rect{};
    // Normalised within the rect: (0, 0) bottom-left, (0.5, 0.5) the centre.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit{100.0f};
    // Nine-slice border in pixels: left, bottom, right, top.
    Vector4 border{};
};

class Sprite
{
public:
    static std::shared_ptr<const Sprite> Create(const SpriteDef& def);
    // The whole of a run-time texture.
    static std::shared_ptr<const Sprite> Create(const std::shared_ptr<Texture2D>& texture, Rect rect = {},
                                                Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    const std::string& Name() const { return m_name; }
    const std::string& TextureName() const { return m_textureName; }
    const std::shared_ptr<Texture2D>& Texture() const { return m_texture; }
    Rect TextureRect() const { return m_rect; }
    Vector2 Pivot() const { return m_pivot; }
    // Pivot in pixels from the rect's bottom-left corner.
    Vector2 PivotPixels() const { return {m_pivot.x * m_rect.width, m_pivot.y * m_rect.height}; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    Vector4 Border() const { return m_border; }
    bool HasBorder() const { return m_border.x > 0 || m_border.y > 0 || m_border.z > 0 || m_border.w > 0; }

    // Size in world units at scale 1.
    Vector2 Size() const { return {m_rect.width / m_pixelsPerUnit, m_rect.height / m_pixelsPerUnit}; }
    // Local bounds in world units around the pivot (z size 0).
    Bounds GetBounds() const;

    explicit Sprite(const SpriteDef& def);

private:
    std::string m_name;
    std::string m_textureName;
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit;
    Vector4 m_border;
};

} // namespace Platform
