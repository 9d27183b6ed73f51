#pragma once
// The physics layers of the brick scenes. The cell templates and the board's scene put their
// colliders on these; the configuration's layer settings are made from them.

namespace Talvor::Layers
{

inline constexpr int WALL = 8;
inline constexpr int BOTTOM = 9;
// Bricks.
inline constexpr int DESTROYABLE = 10;
// Trigger cells that balls pass through.
inline constexpr int SUPPORTER = 11;
inline constexpr int BALL = 12;
// Solid cells that are not bricks.
inline constexpr int CELL = 13;
// The 3D touch area of the launcher.
inline constexpr int TOUCH = 14;

constexpr int Mask(int layer)
{
    return 1 << layer;
}

inline constexpr int WALL_MASK = Mask(WALL);
// What the aiming guide's casts stop at.
inline constexpr int GUIDER_MASK = Mask(WALL) | Mask(BOTTOM) | Mask(DESTROYABLE) | Mask(CELL);

} // namespace Talvor::Layers
