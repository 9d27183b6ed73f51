#pragma once
// One cell of a level: its coordinates, floor or wall, and whether a gem sits on it.

#include <cstdint>
#include <vector>

struct TileData
{
    std::int32_t xPos{0};
    std::int32_t yPos{0};
    // Floor when true, wall when false.
    bool IsFree{false};
    bool SpawnWithGem{false};

    TileData() = default;
    TileData(std::int32_t x, std::int32_t y, bool isFree = false, bool spawnWithGem = false)
        : xPos(x), yPos(y), IsFree(isFree), SpawnWithGem(spawnWithGem)
    {
    }
    friend bool operator==(const TileData&, const TileData&) = default;
};

// Cells indexed [x, y]: Width() columns of Height() cells.
class TileDataArray
{
public:
    TileDataArray() = default;
    // Every cell a wall with its own coordinates.
    TileDataArray(int width, int height) : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0)
    {
        width = m_width;
        height = m_height;
        m_cells.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int x = 0; x < width; ++x)
        {
            for (int y = 0; y < height; ++y)
            {
                m_cells.emplace_back(x, y);
            }
        }
    }

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    TileData& At(int x, int y) { return m_cells[Index(x, y)]; }
    const TileData& At(int x, int y) const { return m_cells[Index(x, y)]; }
    bool Empty() const { return m_cells.empty(); }

private:
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(m_height) + static_cast<std::size_t>(y);
    }

    int m_width{0};
    int m_height{0};
    std::vector<TileData> m_cells;
};
