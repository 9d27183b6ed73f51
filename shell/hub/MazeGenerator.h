#pragma once
// Carves the ball maze: a randomised depth-first walk from cell (1, 1) through a grid of walls,
// one-cell corridors that never merge (the maze is a tree), then one cube per wall cell.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/math/Math.h"

namespace Platform
{
class Material;
}

struct MazeGeneratorValues
{
    int width{0};
    int height{0};
    // Template name of the material for wall cubes (empty: none).
    std::string brick;

    friend bool operator==(const MazeGeneratorValues&, const MazeGeneratorValues&) = default;
};

class MazeGenerator : public Platform::Behaviour, public MazeGeneratorValues
{
public:
    MazeGenerator() = default;
    // A copy takes the size and material; it carves a maze of its own.
    MazeGenerator(const MazeGenerator& other) : Behaviour(other), MazeGeneratorValues(other) {}

    static constexpr const char* SIZE_ERROR = "Width and Height must be greater than 2 to make a maze";
    static constexpr const char* GENERATED_MESSAGE = "Maze Generated ...";

    // Grid of cells indexed [x, y]: 1 wall, 0 corridor.
    class Grid
    {
    public:
        Grid() = default;
        Grid(int width, int height, int fill)
            : m_width(width), m_height(height), m_cells(static_cast<std::size_t>(width) * height, fill)
        {
        }
        int Width() const { return m_width; }
        int Height() const { return m_height; }
        int& operator()(int x, int y) { return m_cells[static_cast<std::size_t>(x) * m_height + y]; }
        int operator()(int x, int y) const { return m_cells[static_cast<std::size_t>(x) * m_height + y]; }

    private:
        int m_width{0};
        int m_height{0};
        std::vector<int> m_cells;
    };

    static MazeGenerator* Instance();

    Grid Maze;
    std::vector<Platform::Vector3> pathMazes;
    std::string MazeString;

    void OnCreated() override;
    void OnStarted() override;

    // Generates the maze and builds its cubes; false (logged) when the grid is under 3 x 3.
    bool MakeBlocks();
    const Grid& CreateMaze();
    void GetValidNeighbors(Platform::Vector2Int centerTile, std::vector<Platform::Vector2Int>& out) const;
    bool HasThreeWallsIntact(Platform::Vector2Int p) const;
    bool IsInside(Platform::Vector2Int p) const;

    Platform::Vector2Int CurrentTile() const { return m_currentTile; }
    // Accepts only cells strictly inside the border.
    bool SetCurrentTile(Platform::Vector2Int tile);

    // Replaces the clock seed (tests, benchmarks).
    void Seed(std::uint32_t seed) { m_rnd.Seed(seed); }
    // Carving only, without cubes (benchmarks, property tests).
    bool Carve();

    static constexpr Platform::Vector2Int OFFSETS[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

private:
    Platform::Vector2Int m_currentTile{};
    std::vector<Platform::Vector2Int> _tiletoTry;
    std::vector<Platform::Vector2Int> m_neighbours;
    Platform::RandomGenerator m_rnd;
};
