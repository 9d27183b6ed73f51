#pragma once
// Builds the play field of a brick scene: the board with its cell, ball and effect layers, the
// side and top walls, the bottom line, the launcher with its spawn point, aiming guide and
// launch-point indicator, the touch area, and the templates of the ball and the bomb item's
// projectile. The play subscene and the headless runner both use it.
//
// Board units: one unit a slot; the window's slots span x -4..4 and y -5..4; the walls' inner
// faces are at x = +-4.5 and y = 4.5, the bottom line's top at y = -5.5.

#include <string_view>

#include "platform/core/SceneObject.h"

namespace Talvor
{

class BrickPlayBoard;
class Guider;
class Launcher;

struct PlayField
{
    Platform::SceneObject* root{nullptr};
    BrickPlayBoard* board{nullptr};
    Launcher* launcher{nullptr};
    Guider* guider{nullptr};
};

class PlayFieldBuilder
{
public:
    static constexpr std::string_view BALL_TEMPLATE = "Brick/Ball";
    static constexpr std::string_view PROJECTILE_TEMPLATE = "Brick/Projectile";
    static constexpr float WALL_INNER_X = 4.5f;
    static constexpr float WALL_INNER_TOP = 4.5f;
    static constexpr float BOTTOM_LINE_Y = -5.5f;
    static constexpr float BALL_RADIUS = 0.17f;

    static PlayField Build(Platform::Transform* parent = nullptr);
    // Balls pass through each other; everything else meets as the physics settings say.
    static void SetLayerCollisions();
    // The templates, registered on first use.
    static const Platform::SceneObject* BallTemplate();
    static const Platform::SceneObject* ProjectileTemplate();
};

} // namespace Talvor
