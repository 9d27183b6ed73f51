/*
 * Paints the card pictures pixel by pixel instead of loading image files. Paint walks a texture,
 * asks Inside how deep each pixel lies in a rounded rectangle, and hands that depth to a small
 * function that picks the colour, so borders and rounded corners come from one depth scale. The
 * fixed pictures are kept in function-local statics and handed out as shared pointers, while
 * Swatch paints a new one on each call.
 */
#include "solitaire/scenes/CardArt.h"

#include <cmath>
#include <functional>
#include <string>

#include "platform/math/Color32.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

using namespace Platform;

namespace
{
constexpr int W = CardArt::CARD_PIXELS_WIDE;
constexpr int H = CardArt::CARD_PIXELS_HIGH;
constexpr float CORNER = 9.0f;
constexpr Color32 CLEAR{0, 0, 0, 0};
constexpr Color32 WHITE{255, 255, 255, 255};
constexpr Color32 EDGE{150, 150, 160, 255};
constexpr Color32 FRAME{235, 240, 235, 150};
constexpr Color32 GOLD{255, 205, 40, 255};
constexpr Color32 BACK_COLOURS[CardArt::BACK_COUNT] = {
    {40, 80, 170, 255}, {170, 40, 50, 255}, {30, 120, 70, 255}, {110, 60, 150, 255}};

// Distance inside a rounded rectangle of w x h (negative outside).
float Inside(int w, int h, float x, float y)
{
    // The point is clamped to the rectangle inset by CORNER. If clamping moved it, the depth is
    // CORNER minus the distance moved; otherwise the nearest edge gives it. On a card, (0.5, 0.5)
    // clamps to (9, 9), about 12.0 away, so its depth is about -3.0 and the corner is cut; (0.5,
    // 70.5) gives 9 - 8.5 = 0.5.
    const float cx = std::fmin(std::fmax(x, CORNER), static_cast<float>(w) - CORNER);
    const float cy = std::fmin(std::fmax(y, CORNER), static_cast<float>(h) - CORNER);
    const float dx = x - cx;
    const float dy = y - cy;
    const float corner = CORNER - std::sqrt(dx * dx + dy * dy);
    const float edge =
        std::fmin(std::fmin(x, static_cast<float>(w) - x), std::fmin(y, static_cast<float>(h) - y));
    return (dx != 0.0f || dy != 0.0f) ? corner : edge;
}

CardArt::SpriteRef Paint(int w, int h, const char* name, const std::function<Color32(float, int, int)>& pixel)
{
    auto texture = Texture2D::Create(w, h, name);
    std::vector<Color32> pixels(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            // Sampled at the pixel's centre, so along a straight edge the depths run 0.5, 1.5, 2.5
            // and a test such as d < 1.5 covers one pixel. A negative depth is a cut corner and
            // never reaches the pixel function.
            const float d = Inside(w, h, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            pixels[static_cast<std::size_t>(y * w + x)] = d < 0.0f ? CLEAR : pixel(d, x, y);
        }
    }
    texture->SetPixels32(pixels);
    texture->Apply();
    return Sprite::Create(texture);
}
} // namespace

CardArt::SpriteRef CardArt::Face()
{
    static const SpriteRef s_face =
        Paint(W, H, "Solitaire/Face", [](float d, int, int) { return d < 1.5f ? EDGE : WHITE; });
    return s_face;
}

std::vector<CardArt::SpriteRef> CardArt::Faces()
{
    return std::vector<SpriteRef>(52, Face());
}

std::vector<CardArt::SpriteRef> CardArt::Backs()
{
    static const std::vector<SpriteRef> s_backs = []
    {
        std::vector<SpriteRef> backs;
        for (int b = 0; b < BACK_COUNT; ++b)
        {
            const Color32 colour = BACK_COLOURS[b];
            const std::string name = "Solitaire/Back" + std::to_string(b);
            backs.push_back(Paint(W, H, name.c_str(),
                                  [colour](float d, int x, int y)
                                  {
                                      if (d < 1.5f)
                                      {
                                          return EDGE;
                                      }
                                      if (d < 7.0f)
                                      {
                                          return WHITE;
                                      }
                                      // A lattice of lighter lines on the back's colour.
                                      const bool line = (x + y) % 12 < 2 || (x - y + 240) % 12 < 2;
                                      // In the test above, adding 240, a multiple of 12, keeps x -
                                      // y from going negative without shifting the pattern; a
                                      // negative remainder would pass as < 2.
                                      Color32 c = colour;
                                      if (line)
                                      {
                                          // Halving and adding 120 lightens the colour and stays
                                          // within a byte: 40 becomes 140, and even 255 would give
                                          // 247.
                                          c.r = static_cast<std::uint8_t>(c.r / 2 + 120);
                                          c.g = static_cast<std::uint8_t>(c.g / 2 + 120);
                                          c.b = static_cast<std::uint8_t>(c.b / 2 + 120);
                                      }
                                      return c;
                                  }));
        }
        return backs;
    }();
    return s_backs;
}

CardArt::SpriteRef CardArt::EmptyPile()
{
    static const SpriteRef s_frame = Paint(W, H, "Solitaire/EmptyPile",
                                           [](float d, int, int) {
                                               return d < 4.0f ? FRAME : Color32{0, 0, 0, 40};
                                           });
    return s_frame;
}

CardArt::SpriteRef CardArt::Exhausted()
{
    static const SpriteRef s_exhausted =
        Paint(W, H, "Solitaire/Exhausted",
              [](float d, int x, int y)
              {
                  // A ring between radii 23 and 33 round the centre, inside a five-pixel border;
                  // the rest stays transparent.
                  const float dx = static_cast<float>(x) - W / 2.0f;
                  const float dy = static_cast<float>(y) - H / 2.0f;
                  const float r = std::sqrt(dx * dx + dy * dy);
                  return d < 5.0f || std::fabs(r - 28.0f) < 5.0f ? WHITE : CLEAR;
              });
    return s_exhausted;
}

CardArt::SpriteRef CardArt::HintFrame()
{
    // Twelve pixels wider and higher than a card, so a six-pixel gold rim shows when it is centred
    // behind one.
    static const SpriteRef s_hint =
        Paint(W + 12, H + 12, "Solitaire/HintFrame", [](float, int, int) { return GOLD; });
    return s_hint;
}

std::vector<Color> CardArt::BackgroundColours()
{
    return {{0.05f, 0.38f, 0.2f, 1.0f}, {0.1f, 0.22f, 0.42f, 1.0f}, {0.35f, 0.12f, 0.15f, 1.0f}};
}

CardArt::SpriteRef CardArt::Swatch(Color colour)
{
    const Color32 fill = colour;
    return Paint(W, H, "Solitaire/Swatch", [fill](float d, int, int) { return d < 3.0f ? WHITE : fill; });
}
