/*
 * Builds immutable sprites from a definition, with the constructor replacing unusable values so
 * that later size and bounds calculations can rely on them. Both Create overloads end in that
 * constructor.
 */
#include "platform/render/Sprite.h"

#include "platform/core/Log.h"

namespace Platform
{

namespace
{
constexpr float MIN_PIXELS_PER_UNIT = 0.0001f;
}

Sprite::Sprite(const SpriteDef& def)
    : m_name(def.name), m_textureName(def.textureName), m_texture(def.texture), m_rect(def.rect),
      m_pivot(def.pivot), m_pixelsPerUnit(def.pixelsPerUnit), m_border(def.border)
{
    if (m_texture && m_textureName.empty())
    {
        m_textureName = m_texture->Name();
    }
    // Either side being zero or negative discards the whole rect; without a texture to measure, a
    // 1 by 1 pixel rect stands in.
    if (m_rect.width <= 0.0f || m_rect.height <= 0.0f)
    {
        m_rect = m_texture ? Rect(0.0f, 0.0f, static_cast<float>(m_texture->Width()),
                                  static_cast<float>(m_texture->Height()))
                           : Rect(0.0f, 0.0f, 1.0f, 1.0f);
    }
    // Written as a negated comparison so that NaN is caught too. Size divides by this value, so
    // zero must not get through.
    if (!(m_pixelsPerUnit >= MIN_PIXELS_PER_UNIT))
    {
        Log::Warning("Sprite \"" + m_name + "\" has no usable pixels per unit; 100 is used.");
        m_pixelsPerUnit = 100.0f;
    }
}

std::shared_ptr<const Sprite> Sprite::Create(const SpriteDef& def)
{
    return std::make_shared<const Sprite>(def);
}

std::shared_ptr<const Sprite> Sprite::Create(const std::shared_ptr<Texture2D>& texture, Rect rect,
                                             Vector2 pivot, float pixelsPerUnit)
{
    SpriteDef def;
    def.name = texture ? texture->Name() : std::string();
    def.texture = texture;
    def.rect = rect;
    def.pivot = pivot;
    def.pixelsPerUnit = pixelsPerUnit;
    return Create(def);
}

Bounds Sprite::GetBounds() const
{
    const Vector2 size = Size();
    // The offset from pivot to centre: a 100 by 50 pixel sprite at 100 pixels per unit with pivot
    // (0, 0) is centred at (0.5, 0.25).
    const Vector2 center{(0.5f - m_pivot.x) * size.x, (0.5f - m_pivot.y) * size.y};
    return Bounds(Vector3(center.x, center.y, 0.0f), Vector3(size.x, size.y, 0.0f));
}

} // namespace Platform
