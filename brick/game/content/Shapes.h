#pragma once
// The plain shapes the game draws with: a box (drawn as a rounded rectangle by the front end), and
// a disc and a diamond made once as white textures to be tinted. Each is 1 x 1 world unit.

#include <memory>

#include "platform/render/Sprite.h"

namespace Talvor::Content
{

std::shared_ptr<const Platform::Sprite> BoxSprite();
std::shared_ptr<const Platform::Sprite> DiscSprite();
std::shared_ptr<const Platform::Sprite> DiamondSprite();
// A ring: a disc with a hole of the given share of its radius.
std::shared_ptr<const Platform::Sprite> RingSprite();
// The outline of a box, for a brick's shield.
std::shared_ptr<const Platform::Sprite> FrameSprite();

} // namespace Talvor::Content
