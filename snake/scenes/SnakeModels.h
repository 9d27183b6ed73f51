#pragma once
// The pooled things of the snake scene, built in code: each factory with its model (inactive, so
// only its copies come alive) and its root. The scene builder and the tests use the same models.

#include <memory>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"

namespace Platform
{
class Transform;
}

namespace Quillet
{

class BallFactory;
class BallFxFactory;
class BallItemFactory;
class BarFactory;
class BlockFactory;
class BlockFxFactory;

struct SnakeModels
{
    // World sizes.
    static constexpr float BALL_RADIUS = 0.35f;
    static constexpr float BLOCK_SIZE = 2.0f;
    // The face is a little smaller than the cell, so neighbours read apart.
    static constexpr float BLOCK_FACE = 1.86f;
    static constexpr float PICK_UP_RADIUS = 0.3f;
    static constexpr Platform::Color BALL_COLOR{1.0f, 0.93f, 0.35f, 1.0f};
    static constexpr Platform::Color BAR_COLOR{0.92f, 0.94f, 1.0f, 1.0f};
    static constexpr Platform::Color TEXT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Platform::Color VALUE_INK{0.12f, 0.12f, 0.16f, 1.0f};

    // A white disc and a white square, tinted by their renderers.
    static std::shared_ptr<const Platform::Sprite> Disc();
    static std::shared_ptr<const Platform::Sprite> Square();

    // Each under `parent` (the pool's object), its items handed out under `root`.
    static BallFactory* Balls(Platform::Transform* parent, Platform::Transform* root, int size);
    static BallFxFactory* BallEffects(Platform::Transform* parent, Platform::Transform* root, int size);
    static BlockFactory* Blocks(Platform::Transform* parent, Platform::Transform* root, int size);
    static BlockFxFactory* BlockEffects(Platform::Transform* parent, Platform::Transform* root, int size);
    static BarFactory* Bars(Platform::Transform* parent, Platform::Transform* root, int size);
    static BallItemFactory* BallItems(Platform::Transform* parent, Platform::Transform* root, int size);
};

} // namespace Quillet
