#pragma once
// The four directions of a move on the screen or the grid (Up is +y, Right is +x), and none.

enum class EDirection : int
{
    Up = 0,
    Down = 1,
    Right = 2,
    Left = 3,
    None = 4,
};
