/*
 * Makes the white shapes the game draws with, each built at its first request and then shared by
 * later callers. The box is just a sprite definition, while the others are painted by Paint from a
 * test that tells whether a point lies inside the shape. Cached holds the sprite in the calling
 * function's static slot, and builds it again if the slot has been emptied.
 */
#include "brick/game/content/Shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/ResetHook.h"
#include "platform/render/Texture2D.h"

namespace Talvor::Content
{

namespace
{
// Side of a painted texture in pixels. The shape tests work in coordinates from -1 to 1, so they
// do not depend on it.
constexpr int SIZE = 64;

// Coverage of each pixel by the shape, 4 x 4 samples a pixel, so edges are smooth.
std::shared_ptr<const Platform::Sprite> Paint(const char* name,
                                              const std::function<bool(float, float)>& inside)
{
    auto texture = Platform::Texture2D::Create(SIZE, SIZE, name);
    for (int y = 0; y < SIZE; ++y)
    {
        for (int x = 0; x < SIZE; ++x)
        {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
            {
                for (int sx = 0; sx < 4; ++sx)
                {
                    // Samples lie at the centres of the pixel's 4 x 4 cells. For x = 0 and sx = 0,
                    // u is 0.125 / 64 * 2 - 1, about -0.996.
                    const float u =
                        (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f) / SIZE * 2 - 1;
                    const float v =
                        (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f) / SIZE * 2 - 1;
                    hits += inside(u, v) ? 1 : 0;
                }
            }
            // The share of hits becomes the alpha: 16 hits give 255, 8 give 127 and none gives 0.
            texture->SetPixel(x, y,
                              Platform::Color32(255, 255, 255, static_cast<std::uint8_t>(hits * 255 / 16)));
        }
    }
    return Platform::Sprite::Create(texture, {}, {0.5f, 0.5f}, static_cast<float>(SIZE));
}

// Each caller passes its own lambda, so each gets its own instantiation and with it its own
// s_reset. Two callers passing the same type, such as a std::function, would share one hook, bound
// to the first caller's slot only.
template <class Make>
std::shared_ptr<const Platform::Sprite> Cached(std::shared_ptr<const Platform::Sprite>& slot, Make make)
{
    // The hook keeps a reference to the slot, so the slot must be a static, as s_sprite is in the
    // callers.
    static const Platform::ResetHook s_reset{[&slot] { slot.reset(); }};
    if (!slot)
    {
        slot = make();
    }
    return slot;
}
} // namespace

std::shared_ptr<const Platform::Sprite> BoxSprite()
{
    static std::shared_ptr<const Platform::Sprite> s_sprite;
    return Cached(s_sprite,
                  []
                  {
                      Platform::SpriteDef def;
                      def.name = "box";
                      def.rect = {0.0f, 0.0f, 100.0f, 100.0f};
                      return Platform::Sprite::Create(def);
                  });
}

std::shared_ptr<const Platform::Sprite> DiscSprite()
{
    static std::shared_ptr<const Platform::Sprite> s_sprite;
    return Cached(s_sprite,
                  [] { return Paint("disc", [](float u, float v) { return u * u + v * v <= 1.0f; }); });
}

std::shared_ptr<const Platform::Sprite> DiamondSprite()
{
    static std::shared_ptr<const Platform::Sprite> s_sprite;
    return Cached(
        s_sprite, []
        { return Paint("diamond", [](float u, float v) { return std::fabs(u) + std::fabs(v) <= 1.0f; }); });
}

std::shared_ptr<const Platform::Sprite> RingSprite()
{
    static std::shared_ptr<const Platform::Sprite> s_sprite;
    return Cached(s_sprite,
                  []
                  {
                      return Paint("ring",
                                   [](float u, float v)
                                   {
                                       const float r = u * u + v * v;
                                       // r is the squared distance from the centre, so the inner
                                       // radius of 0.72 is squared as well.
                                       return r <= 1.0f && r >= 0.72f * 0.72f;
                                   });
                  });
}

} // namespace Talvor::Content

namespace Talvor::Content
{

std::shared_ptr<const Platform::Sprite> FrameSprite()
{
    static std::shared_ptr<const Platform::Sprite> s_sprite;
    return Cached(s_sprite,
                  []
                  {
                      return Paint("frame",
                                   [](float u, float v)
                                   {
                                       // The larger distance is constant along a square, so the
                                       // band follows the sides. It is 0.18 of the half width,
                                       // about 6 of the 64 pixels.
                                       const float edge = std::max(std::fabs(u), std::fabs(v));
                                       return edge <= 1.0f && edge >= 0.82f;
                                   });
                  });
}

} // namespace Talvor::Content
