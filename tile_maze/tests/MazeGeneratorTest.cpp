/*
 * Generates mazes from fixed seeds and checks rules that must hold for them, so no expected maze
 * is stored here. The tests compare the tiles with the generator's own nodes and edges. Walls are
 * probed through IsWall, which accepts cells off the field, and FarEnd turns an edge into an end
 * and a step, so one set of probes serves the four directions. The last test builds nodes and
 * edges by hand, without generating.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "tile_maze/grid/GridGenerator.h"

namespace
{
constexpr int WIDTH = 20;
constexpr int HEIGHT = 15;

// Cells off the field count as walls. Contains runs first, so At is not called with an outside
// coordinate when a probe steps past the border.
bool IsWall(const TileDataArray& tiles, int x, int y)
{
    return !tiles.Contains(x, y) || !tiles.At(x, y).IsFree;
}

// Flattens the field row by row into one string without row breaks, so two results are comparable
// only for fields of the same width. A cell that is not free gives '#' even if it carries a gem.
std::string Describe(const TileDataArray& tiles)
{
    std::string out;
    for (int y = 0; y < tiles.Height(); ++y)
    {
        for (int x = 0; x < tiles.Width(); ++x)
        {
            out += tiles.At(x, y).IsFree ? (tiles.At(x, y).SpawnWithGem ? 'g' : '.') : '#';
        }
    }
    return out;
}

// The far end of an edge, the step it moved along and its two sides.
struct EndView
{
    // dx and dy are -1, 0 or 1. On a straight edge one of them is 0, so swapping them gives a
    // sideways step.
    int x, y, dx, dy;
};

EndView FarEnd(const GridGenerator::Edge& edge)
{
    // The difference of two comparisons is the sign: Node1 at x 7 and Node2 at x 3 give 0 - 1 =
    // -1.
    const int dx = (edge.Node2->X() > edge.Node1->X()) - (edge.Node2->X() < edge.Node1->X());
    const int dy = (edge.Node2->Y() > edge.Node1->Y()) - (edge.Node2->Y() < edge.Node1->Y());
    return {edge.Node2->X(), edge.Node2->Y(), dx, dy};
}

} // namespace

TEST(MazeGenerator, EverySeedKeepsTheMazeRules)
{
    Platform::LogCapture log;
    for (int seed = 0; seed < 1000; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TileDataArray tiles(WIDTH, HEIGHT);
        GridGenerator generator;
        generator.Generate(seed, 2, 0, 12, 50, tiles);

        for (int x = 0; x < WIDTH; ++x)
        {
            ASSERT_TRUE(IsWall(tiles, x, 0) && IsWall(tiles, x, HEIGHT - 1));
        }
        for (int y = 0; y < HEIGHT; ++y)
        {
            ASSERT_TRUE(IsWall(tiles, 0, y) && IsWall(tiles, WIDTH - 1, y));
        }
        ASSERT_TRUE(tiles.At(1, 1).IsFree);
        ASSERT_FALSE(generator.AllEdges().empty());
        ASSERT_LE(generator.AllEdges().size(), 50u);

        for (const GridGenerator::Edge* edge : generator.AllEdges())
        {
            // A straight edge has one span of 0, so the sum is its length in steps: (1, 1) to (6,
            // 1) gives 5 + 0 = 5 and covers six cells.
            const int length = (edge->xMax - edge->xMin) + (edge->yMax - edge->yMin);
            ASSERT_GE(length, 2);
            ASSERT_LE(length, 11);
            ASSERT_TRUE(edge->xMin == edge->xMax || edge->yMin == edge->yMax);
            // Nothing is ever carved just past a corridor's end.
            const EndView end = FarEnd(*edge);
            ASSERT_TRUE(IsWall(tiles, end.x + end.dx, end.y + end.dy));
        }
        int gems = 0;
        std::set<std::pair<int, int>> nodes;
        for (const GridGenerator::Node* node : generator.AllNodes())
        {
            ASSERT_TRUE(nodes.insert({node->X(), node->Y()}).second) << "one node per cell";
            // At most two edges, and those at right angles, means that corridors meet at a node
            // only as a turn, not as a branch or a straight continuation.
            ASSERT_LE(node->myEdges.size(), 2u);
            if (node->myEdges.size() == 2)
            {
                ASSERT_NE(node->myEdges[0]->IsHorizontal, node->myEdges[1]->IsHorizontal)
                    << "turns at right angles";
            }
        }
        for (int x = 0; x < WIDTH; ++x)
        {
            for (int y = 0; y < HEIGHT; ++y)
            {
                if (tiles.At(x, y).SpawnWithGem)
                {
                    ++gems;
                    ASSERT_TRUE(tiles.At(x, y).IsFree);
                    ASSERT_TRUE(nodes.count({x, y})) << "gems sit on corridor ends or the start";
                }
            }
        }
        ASSERT_GE(gems, 1);
        ASSERT_LE(gems, 3);
    }
    EXPECT_EQ(log.Count(GridGenerator::DUPLICATE_EDGE_ERROR), 0);
}

// A generation stopped after k corridors made the same first k corridors, so the last one shows
// the field as it was when that corridor was made.
TEST(MazeGenerator, EachCorridorEndsInADeadEndWhenItIsMade)
{
    // Each seed costs one generation per corridor plus the whole run, so only each third seed is
    // used, 334 of them.
    for (int seed = 0; seed < 1000; seed += 3)
    {
        TileDataArray full(WIDTH, HEIGHT);
        GridGenerator whole;
        whole.Generate(seed, 2, 0, 12, 50, full);
        const int count = static_cast<int>(whole.AllEdges().size());
        for (int k = 1; k <= count; ++k)
        {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", corridor " + std::to_string(k));
            TileDataArray tiles(WIDTH, HEIGHT);
            GridGenerator generator;
            generator.Generate(seed, 2, 0, 12, k, tiles);
            ASSERT_EQ(static_cast<int>(generator.AllEdges().size()), k);
            const GridGenerator::Edge& last = *generator.AllEdges().back();
            const GridGenerator::Edge& same = *whole.AllEdges()[static_cast<std::size_t>(k - 1)];
            ASSERT_EQ(std::pair(last.xMin, last.yMin), std::pair(same.xMin, same.yMin));
            ASSERT_EQ(std::pair(last.xMax, last.yMax), std::pair(same.xMax, same.yMax));
            const EndView end = FarEnd(last);
            ASSERT_TRUE(IsWall(tiles, end.x + end.dx, end.y + end.dy));
            // Adding and subtracting the swapped step probes the two sides: a corridor that ends
            // at (6, 3) going right has (7, 3) ahead and (6, 4) and (6, 2) beside it.
            ASSERT_TRUE(IsWall(tiles, end.x + end.dy, end.y + end.dx));
            ASSERT_TRUE(IsWall(tiles, end.x - end.dy, end.y - end.dx));
        }
    }
}

TEST(MazeGenerator, TheSameSeedGivesTheSameMaze)
{
    // Kept across the seeds: nodes, edges or random state left from the previous run would make
    // the third maze differ from the first.
    GridGenerator reused;
    for (int seed : {0, 7, 123, 999, -5})
    {
        TileDataArray first(WIDTH, HEIGHT);
        TileDataArray second(WIDTH, HEIGHT);
        TileDataArray third(WIDTH, HEIGHT);
        GridGenerator().Generate(seed, 2, 0, 12, 50, first);
        GridGenerator().Generate(seed, 2, 0, 12, 50, second);
        reused.Generate(seed, 2, 0, 12, 50, third);
        EXPECT_EQ(Describe(first), Describe(second)) << seed;
        EXPECT_EQ(Describe(first), Describe(third)) << seed;
    }
    TileDataArray a(WIDTH, HEIGHT);
    TileDataArray b(WIDTH, HEIGHT);
    GridGenerator().Generate(1, 2, 0, 12, 50, a);
    GridGenerator().Generate(2, 2, 0, 12, 50, b);
    // Without this, a generator that ignored its seed would pass the comparisons above.
    EXPECT_NE(Describe(a), Describe(b));
}

TEST(MazeGenerator, TheTargetBoundsTheCorridors)
{
    for (int target : {1, 3, 10})
    {
        TileDataArray tiles(WIDTH, HEIGHT);
        GridGenerator generator;
        generator.Generate(42, 2, 0, 12, target, tiles);
        EXPECT_LE(static_cast<int>(generator.AllEdges().size()), target);
        EXPECT_GE(generator.EdgesLeft(), 0);
    }
}

TEST(MazeGenerator, FieldsTooSmallForACorridorGetNoNodeAndNoGem)
{
    // The shortest corridor, length 2, covers three cells, while inside its border a 4 by 3 field
    // has only 2 by 1. For 0 by 0 the loops do not run and only the node check counts.
    for (const auto& [w, h] : {std::pair{3, 3}, {2, 2}, {1, 1}, {0, 0}, {4, 3}})
    {
        TileDataArray tiles(w, h);
        GridGenerator generator;
        generator.Generate(3, 2, 0, 12, 50, tiles);
        EXPECT_TRUE(generator.AllNodes().empty()) << w << "x" << h;
        for (int x = 0; x < w; ++x)
        {
            for (int y = 0; y < h; ++y)
            {
                EXPECT_FALSE(tiles.At(x, y).IsFree);
                EXPECT_FALSE(tiles.At(x, y).SpawnWithGem);
            }
        }
    }
}

TEST(MazeGenerator, EdgeGeometry)
{
    TileDataArray tiles(WIDTH, HEIGHT);
    GridGenerator::Field field(tiles);
    GridGenerator::Node a(TileData(2, 3), &field);
    GridGenerator::Node b(TileData(6, 3), &field);
    GridGenerator::Node c(TileData(4, 3), &field);
    GridGenerator::Node d(TileData(6, 3), &field);
    // long_ covers x 2 to 6 and short_ x 4 to 6, both on y 3. b and d are separate nodes on the
    // same cell, so after Destroy the empty b and the filled d show that only long_ was unhooked.
    GridGenerator::Edge long_(a, b, &field);
    GridGenerator::Edge short_(c, d, &field);
    EXPECT_TRUE(long_.IsHorizontal);
    EXPECT_TRUE(long_.Contains(short_));
    EXPECT_FALSE(short_.Contains(long_));
    EXPECT_TRUE(long_.Contains(GridGenerator::Node(TileData(5, 3), &field)));
    EXPECT_FALSE(long_.Contains(GridGenerator::Node(TileData(7, 3), &field)));
    EXPECT_FALSE(long_.Contains(GridGenerator::Node(TileData(4, 4), &field)));
    // The block nodes lie one cell beyond each end: 2 - 1 = 1 and 6 + 1 = 7.
    EXPECT_EQ(long_.blockNode1.X(), 1);
    EXPECT_EQ(long_.blockNode2.X(), 7);
    EXPECT_FALSE(long_.blockNode1.tileData.IsFree);
    EXPECT_EQ(a.myEdges.size(), 1u);
    long_.Destroy();
    EXPECT_TRUE(a.myEdges.empty());
    EXPECT_TRUE(b.myEdges.empty());
    EXPECT_EQ(d.myEdges.size(), 1u);

    EXPECT_EQ(GridGenerator::GetOppositeDirection(EDirection::Up), EDirection::Down);
    EXPECT_EQ(GridGenerator::GetOppositeDirection(EDirection::Right), EDirection::Left);
    EXPECT_TRUE(GridGenerator::IsHorizontal(EDirection::Left));
    EXPECT_FALSE(GridGenerator::IsHorizontal(EDirection::Down));
}
