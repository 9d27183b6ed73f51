#pragma once
// The solitaire's pictures, drawn once at run time: a white card face, the card backs, the frame
// of an empty pile, the exhausted stock, the hint frame and the table backgrounds. A card's rank
// and suit are texts on the card (see Card).

#include <memory>
#include <vector>

#include "platform/math/Color.h"

namespace Platform
{
class Sprite;
}

struct CardArt
{
    using SpriteRef = std::shared_ptr<const Platform::Sprite>;

    // Texture pixels of a card: 100 x 140 at 100 pixels per unit, so the art is 1.0 x 1.4.
    static constexpr int CARD_PIXELS_WIDE = 100;
    static constexpr int CARD_PIXELS_HIGH = 140;
    static constexpr int BACK_COUNT = 4;
    static constexpr int BACKGROUND_COUNT = 3;

    // Made on first use and shared.
    static SpriteRef Face();
    // 52 entries, every one the face.
    static std::vector<SpriteRef> Faces();
    static std::vector<SpriteRef> Backs();
    static SpriteRef EmptyPile();
    static SpriteRef Exhausted();
    static SpriteRef HintFrame();
    static std::vector<Platform::Color> BackgroundColours();
    // A small picture all of one colour (a picker's choice, a switch's state).
    static SpriteRef Swatch(Platform::Color colour);
};
