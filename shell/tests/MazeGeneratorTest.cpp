/*
 * Checks the maze generator on single cells, on the smallest grid, on refused sizes and on many
 * sizes and seeds. In the grid 1 is a wall and 0 a corridor; MakeBlocks carves it, writes it out
 * as text, lists the corridor cells and builds one cube per wall as a child of the generator. The
 * large test does not compare against stored mazes: it counts cells and neighbouring pairs and
 * floods the corridors, so it holds for whatever layout a seed gives.
 */
#include <gtest/gtest.h>

#include <queue>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "shell/hub/MazeGenerator.h"

using namespace Platform;

namespace
{
// Sizes are set in the callback while the component is being added and the seed right after, so
// all are in place before a frame runs Start. The scene object owns the generator; callers only
// borrow the pointer.
MazeGenerator* MakeGenerator(int width, int height, std::uint32_t seed)
{
    SceneObject* object = SceneObject::Create("Maze");
    MazeGenerator* g = object->AddComponentWith<MazeGenerator>(
        [&](MazeGenerator& m)
        {
            m.width = width;
            m.height = height;
        });
    g->Seed(seed);
    return g;
}
} // namespace

// One open cell in a square grid of walls, with the neighbours that may be carved next. The order
// of `valid` counts, since the vectors are compared whole.
struct NeighbourCase
{
    int size;
    Vector2Int centre;
    std::vector<Vector2Int> valid;
};

class MazeNeighbours : public testing::TestWithParam<NeighbourCase>
{
};

// In offset order: up (0, 1), down (0, -1), right (1, 0), left (-1, 0); the choice picks by index.
TEST_P(MazeNeighbours, AreListedInOffsetOrder)
{
    const NeighbourCase& c = GetParam();
    MazeGenerator* g = MakeGenerator(c.size, c.size, 1);
    g->Maze = MazeGenerator::Grid(c.size, c.size, 1);
    // Opened only after the grid is assigned, which would otherwise overwrite it.
    g->Maze(c.centre.x, c.centre.y) = 0;
    std::vector<Vector2Int> valid;
    g->GetValidNeighbors(c.centre, valid);
    EXPECT_EQ(valid, c.valid);
}

// In the 5 x 5 grid opened at (1, 1), cell (1, 2) still has walls at (1, 3), (0, 2) and (2, 2) and
// is listed. Cell (1, 0) has only (0, 0) and (2, 0), as (1, -1) lies outside, and is left out.
INSTANTIATE_TEST_SUITE_P(Cells, MazeNeighbours,
                         testing::Values(NeighbourCase{7, {3, 3}, {{3, 4}, {3, 2}, {4, 3}, {2, 3}}},
                                         // The border never counts three walls.
                                         NeighbourCase{5, {1, 1}, {{1, 2}, {2, 1}}},
                                         NeighbourCase{5, {3, 3}, {{3, 2}, {2, 3}}}));

TEST(MazeGenerator, ThreeByThreeIsOneCorridorAndEightCubes)
{
    MazeGenerator* g = MakeGenerator(3, 3, 1);
    ASSERT_TRUE(g->MakeBlocks());
    EXPECT_EQ(g->MazeString, "XXX\nX0X\nXXX\n");
    ASSERT_EQ(g->pathMazes.size(), 1u);
    EXPECT_EQ(g->pathMazes[0], Vector3(1, 0, 1));
    EXPECT_EQ(g->GetTransform().ChildCount(), 8);
    // Cubes sit at (x, 0, y) in build order: x outer, y inner.
    EXPECT_EQ(g->GetTransform().GetChild(0)->Position(), Vector3(0, 0, 0));
    // Children 0 to 2 fill column x = 0. The corridor at (1, 1) gets no cube, so child 4 is
    // already (1, 0, 2).
    EXPECT_EQ(g->GetTransform().GetChild(3)->Position(), Vector3(1, 0, 0));
    EXPECT_EQ(g->GetTransform().GetChild(4)->Position(), Vector3(1, 0, 2));
    EXPECT_EQ(MazeGenerator::Instance(), g);
}

TEST(MazeGenerator, SmallerThanThreeIsRefused)
{
    // One side below three is enough for refusal, whichever it is.
    for (auto [w, h] : {std::pair{2, 5}, std::pair{5, 2}, std::pair{0, 0}})
    {
        // A new capture per size, so an error from an earlier pass cannot satisfy this one.
        LogCapture log;
        MazeGenerator* g = MakeGenerator(w, h, 1);
        EXPECT_FALSE(g->MakeBlocks());
        EXPECT_TRUE(log.Contains(LogLevel::Error, MazeGenerator::SIZE_ERROR));
        EXPECT_EQ(g->GetTransform().ChildCount(), 0);
        EXPECT_TRUE(g->MazeString.empty());
    }
}

TEST(MazeGenerator, StartBuildsOnceWithTheSceneValues)
{
    MazeGenerator* g = MakeGenerator(7, 5, 3);
    Runner::Step(1);
    EXPECT_FALSE(g->MazeString.empty());
    // Seven lines of five cells and a line break make 42 characters; a second build appended to
    // the first would give 84.
    EXPECT_EQ(g->MazeString.size(), static_cast<std::size_t>(7 * (5 + 1)));
}

// What the carving guarantees, over sizes and seeds: every corridor reachable from (1, 1), no
// cycles (a tree: corridor cells - 1 adjacent pairs), the border never carved, pillars never
// carved, and walls plus corridors partitioning the grid.
TEST(MazeGenerator, CarvingIsATreeInsideTheBorder)
{
    // Mixes odd and even sides with grids only one cell wide inside the border, such as 3 x 9.
    for (auto [w, h] : {std::pair{5, 5}, std::pair{3, 9}, std::pair{9, 3}, std::pair{11, 7},
                        std::pair{20, 15}, std::pair{31, 31}, std::pair{4, 6}})
    {
        for (std::uint32_t seed : {1u, 2u, 17u, 1234u})
        {
            MazeGenerator* g = MakeGenerator(w, h, seed);
            ASSERT_TRUE(g->MakeBlocks());
            const auto& maze = g->Maze;
            int corridors = 0;
            int edges = 0;
            for (int x = 0; x < w; ++x)
            {
                for (int y = 0; y < h; ++y)
                {
                    const int cell = maze(x, y);
                    ASSERT_TRUE(cell == 0 || cell == 1);
                    if (cell != 0)
                    {
                        continue;
                    }
                    ++corridors;
                    EXPECT_FALSE(x == 0 || y == 0 || x == w - 1 || y == h - 1) << "border carved";
                    EXPECT_FALSE(x % 2 == 0 && y % 2 == 0) << "pillar carved at " << x << "," << y;
                    // Looks only right and up, so a pair of adjacent corridor cells is counted
                    // once.
                    if (x + 1 < w && maze(x + 1, y) == 0)
                    {
                        ++edges;
                    }
                    if (y + 1 < h && maze(x, y + 1) == 0)
                    {
                        ++edges;
                    }
                }
            }
            EXPECT_EQ(maze(1, 1), 0);
            // This count alone would also fit a loop plus a cut-off part; together with the flood
            // below, which proves that all is connected, it rules out both.
            EXPECT_EQ(edges, corridors - 1) << w << "x" << h << " seed " << seed;
            std::set<std::pair<int, int>> seen{{1, 1}};
            std::queue<std::pair<int, int>> open;
            open.push({1, 1});
            while (!open.empty())
            {
                auto [x, y] = open.front();
                open.pop();
                for (const Vector2Int o : MazeGenerator::OFFSETS)
                {
                    const int nx = x + o.x;
                    const int ny = y + o.y;
                    // Bounds are tested before the grid is read, and insert reports true only for
                    // a cell not seen before, so a cell is queued once and the loop ends.
                    if (nx >= 0 && ny >= 0 && nx < w && ny < h && maze(nx, ny) == 0 &&
                        seen.insert({nx, ny}).second)
                    {
                        open.push({nx, ny});
                    }
                }
            }
            EXPECT_EQ(static_cast<int>(seen.size()), corridors);
            EXPECT_EQ(static_cast<int>(g->pathMazes.size()), corridors);
            EXPECT_EQ(g->GetTransform().ChildCount() + corridors, w * h);
            // No frame runs in this loop, so each maze is removed at once with its cubes;
            // otherwise 28 of them would pile up.
            Object::DestroyImmediate(&g->GetSceneObject());
        }
    }
}

// The grid is large enough to leave many layouts; at 3 x 3 every seed would give the same text.
TEST(MazeGenerator, DifferentSeedsGiveDifferentMazes)
{
    MazeGenerator* a = MakeGenerator(21, 21, 5);
    MazeGenerator* b = MakeGenerator(21, 21, 6);
    a->Carve();
    b->Carve();
    a->MakeBlocks();
    b->MakeBlocks();
    EXPECT_NE(a->MazeString, b->MazeString);
}
