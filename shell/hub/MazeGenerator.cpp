/*
 * Builds a maze by depth-first carving and turns it into scene objects. Creation seeds the random
 * generator, which must happen before start makes the blocks. The grid begins as solid wall, a
 * walker opens corridors from (1, 1) and backs out of dead ends over a stack, and the result is
 * written as cubes, a text map and a list of open cells. In the grid 1 is wall and 0 is open.
 */
#include "shell/hub/MazeGenerator.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "shell/hub/Primitives.h"

using namespace Platform;

namespace
{
Handle<MazeGenerator> s_instance;
} // namespace

MazeGenerator* MazeGenerator::Instance() { return s_instance.Get(); }

void MazeGenerator::OnCreated()
{
    s_instance = this;
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // The upper half of the tick count is folded into the lower one, because the cast keeps only
    // 32 bits.
    m_rnd.Seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

void MazeGenerator::OnStarted() { MakeBlocks(); }

bool MazeGenerator::SetCurrentTile(Vector2Int tile)
{
    // The outermost ring is refused, which keeps the maze closed. A 3 by 3 grid has (1, 1) as its
    // one valid tile; with a smaller side there is none.
    if (tile.x < 1 || tile.x >= width - 1 || tile.y < 1 || tile.y >= height - 1)
    {
        Log::Error(SIZE_ERROR);
        return false;
    }
    m_currentTile = tile;
    return true;
}

bool MazeGenerator::IsInside(Vector2Int p) const { return p.x >= 0 && p.x < width && p.y >= 0 && p.y < height; }

bool MazeGenerator::HasThreeWallsIntact(Vector2Int p) const
{
    int walls = 0;
    for (const Vector2Int offset : OFFSETS)
    {
        const Vector2Int n{p.x + offset.x, p.y + offset.y};
        if (IsInside(n) && Maze(n.x, n.y) == 1)
        {
            ++walls;
        }
    }
    // For an inner cell, three walls mean exactly one open side, the one the walker comes from, so
    // opening it joins no second corridor. Positions outside the grid do not count as walls.
    return walls == 3;
}

void MazeGenerator::GetValidNeighbors(Vector2Int centerTile, std::vector<Vector2Int>& out) const
{
    out.clear();
    for (const Vector2Int offset : OFFSETS)
    {
        const Vector2Int n{centerTile.x + offset.x, centerTile.y + offset.y};
        // Cells with both coordinates even stay as pillars between corridors.
        if ((n.x % 2 != 0 || n.y % 2 != 0) && IsInside(n) && Maze(n.x, n.y) == 1 && HasThreeWallsIntact(n))
        {
            out.push_back(n);
        }
    }
}

const MazeGenerator::Grid& MazeGenerator::CreateMaze()
{
    // Each forward step opens a wall cell and each dead end pops one entry, so the loop must end.
    // After the first move the start tile is on the stack twice, so its other branches are tried
    // before the stack runs empty.
    while (!_tiletoTry.empty())
    {
        Maze(m_currentTile.x, m_currentTile.y) = 0;
        GetValidNeighbors(m_currentTile, m_neighbours);
        Vector2Int next;
        if (m_neighbours.empty())
        {
            next = _tiletoTry.back();
            _tiletoTry.pop_back();
        }
        else
        {
            _tiletoTry.push_back(m_currentTile);
            next = m_neighbours[static_cast<std::size_t>(m_rnd.Range(0, static_cast<int>(m_neighbours.size())))];
        }
        // Border cells are never chosen (they cannot count three walls), so this always holds.
        SetCurrentTile(next);
    }
    Log::Info(GENERATED_MESSAGE);
    return Maze;
}

bool MazeGenerator::Carve()
{
    // A negative size becomes an empty grid here, and the tile check below then refuses it.
    Maze = Grid(std::max(width, 0), std::max(height, 0), 1);
    if (!SetCurrentTile({1, 1}))
    {
        return false;
    }
    _tiletoTry.clear();
    _tiletoTry.push_back({1, 1});
    CreateMaze();
    return true;
}

bool MazeGenerator::MakeBlocks()
{
    if (!Carve())
    {
        return false;
    }
    MazeString.clear();
    pathMazes.clear();
    // One character per cell plus a line break after each x: width 5 and height 7 need 5 * 8 = 40.
    MazeString.reserve(static_cast<std::size_t>(width) * (height + 1));
    Transform& parent = GetTransform();
    for (int x = 0; x < width; ++x)
    {
        for (int y = 0; y < height; ++y)
        {
            if (Maze(x, y) == 1)
            {
                MazeString.push_back('X');
                SceneObject* cube = Primitives::CreateCube("Cube", brick);
                Transform& t = cube->GetTransform();
                const Vector3 scale = t.LocalScale();
                // The cube's own scale sets the spacing, so neighbouring cells lie one scaled unit
                // apart.
                t.SetPosition({static_cast<float>(x) * scale.x, 0.0f, static_cast<float>(y) * scale.z});
                t.SetParent(&parent, true);
            }
            else
            {
                MazeString.push_back('0');
                pathMazes.push_back({static_cast<float>(x), 0.0f, static_cast<float>(y)});
            }
        }
        MazeString.push_back('\n');
    }
    Log::Info(MazeString);
    return true;
}
