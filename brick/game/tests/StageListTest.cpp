/*
 * Checks the arithmetic behind the stage map without building a scene: which rows the list holds,
 * which level sits in which column, where the list scrolls, where arrows point and which stage is
 * marked. All of it rests on stage counts rounded up to groups of 20, laid out as four rows of
 * five with the highest group on top.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "brick/game/screens/StageList.h"

namespace
{
using Talvor::StageColumn;
using Talvor::StageListAdapter;
using Talvor::StageListItemModel;
using Mode = StageListItemModel::Mode;

const std::vector<Platform::Color> COLOURS = {
    {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}};

TEST(StageListModels, AHundredStagesGiveFiveGroupsOfAGroupRowAndFourStageRows)
{
    // Position 0 is reserved, then each group takes five rows: 1 + 5 * 5 = 26. rowList maps a
    // stage row index to its position, so index 4, the first row of the second group, gives 7.
    // Group indices fall from 4 to 0 while the three colours repeat from the top.
    std::vector<std::int32_t> rowList;
    const std::vector<StageListItemModel> models = StageListAdapter::BuildModels(100, COLOURS, rowList);
    ASSERT_EQ(models.size(), 26u);
    EXPECT_EQ(models[0], StageListItemModel(Mode::Reserved, 0, "", Platform::Color::White()));
    const std::vector<std::int32_t> positions = {2,  3,  4,  5,  7,  8,  9,  10, 12, 13,
                                                 14, 15, 17, 18, 19, 20, 22, 23, 24, 25};
    EXPECT_EQ(rowList, positions);
    struct Row
    {
        std::size_t position;
        Mode mode;
        int index;
        std::size_t colour;
    };
    const Row rows[] = {
        {1, Mode::Group, 4, 0},  {2, Mode::Stage, 0, 0},  {5, Mode::Stage, 3, 0},
        {6, Mode::Group, 3, 1},  {7, Mode::Stage, 4, 1},  {11, Mode::Group, 2, 2},
        {16, Mode::Group, 1, 0}, {21, Mode::Group, 0, 1}, {25, Mode::Stage, 19, 1},
    };
    for (const Row& r : rows)
    {
        EXPECT_EQ(models[r.position].m_mode, r.mode) << r.position;
        EXPECT_EQ(models[r.position].m_index, r.index) << r.position;
        EXPECT_EQ(models[r.position].m_color, COLOURS[r.colour]) << r.position;
        EXPECT_TRUE(models[r.position].m_param.empty());
    }
}

TEST(StageListModels, FewerThanAGroupStillGetsItsButtons)
{
    struct Case
    {
        int stages;
        std::size_t rows;
        int padded;
    };
    // The count is rounded up to a multiple of 20 and each group adds five rows to the reserved
    // one: 21 stages pad to 40, which gives 1 + 2 * 5 = 11.
    const Case cases[] = {{0, 1, 0}, {1, 6, 20}, {19, 6, 20}, {20, 6, 20}, {21, 11, 40}, {95, 26, 100}};
    for (const Case& c : cases)
    {
        std::vector<std::int32_t> rowList;
        EXPECT_EQ(StageListAdapter::BuildModels(c.stages, COLOURS, rowList).size(), c.rows) << c.stages;
        EXPECT_EQ(StageListAdapter::PaddedCount(c.stages), c.padded) << c.stages;
    }
}

TEST(StageListModels, RowsSnakeUpwardsFromStageOne)
{
    struct Case
    {
        int stages;
        int row;
        std::vector<int> levels;
    };
    // Row 0 is the top. With 7 stages the padded 20 make rows 0 to 3, so row 3 holds 5 down to 1
    // and row 2 runs back from 6 to 10, past the real count.
    const Case cases[] = {
        {100, 19, {5, 4, 3, 2, 1}},
        {100, 18, {6, 7, 8, 9, 10}},
        {100, 17, {15, 14, 13, 12, 11}},
        {100, 16, {16, 17, 18, 19, 20}},
        {100, 0, {96, 97, 98, 99, 100}},
        // Counted from the next multiple of 20: the first stages keep the bottom row.
        {95, 19, {5, 4, 3, 2, 1}},
        {95, 0, {96, 97, 98, 99, 100}},
        {7, 3, {5, 4, 3, 2, 1}},
        {7, 2, {6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases)
    {
        std::vector<int> levels;
        for (int column = 0; column < 5; ++column)
        {
            levels.push_back(StageListAdapter::RowLevel(c.stages, c.row, column));
        }
        EXPECT_EQ(levels, c.levels) << c.stages << " row " << c.row;
    }
}

TEST(StageListModels, TheScrollTargetsTheRowOfTheNextStage)
{
    struct Case
    {
        int stages;
        int stage;
        int row;
    };
    // The target is the row of level stage + 1: stage 4 gives level 5 in row 19, stage 5 gives
    // level 6 in row 18. A finished map, 100 of 100, stays on row 0.
    const Case cases[] = {{100, 0, 19}, {100, 4, 19}, {100, 5, 18}, {100, 99, 0}, {100, 100, 0},
                          {95, 0, 19},  {95, 94, 1},  {7, 0, 3},    {7, 6, 2}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(StageListAdapter::ScrollRow(c.stages, c.stage), c.row) << c.stages << " / " << c.stage;
    }
}

TEST(StageListModels, ArrowsPointAlongThePath)
{
    struct Case
    {
        int level;
        std::optional<float> angle;
    };
    // Level 3 points left (-90) because its row runs down to the left edge, 7 points right, and
    // multiples of five point straight on to the next row. Levels below 1 have no arrow.
    const Case cases[] = {{0, std::nullopt}, {-3, std::nullopt}, {3, -90.0f},  {7, 90.0f},  {5, 0.0f},
                          {15, 0.0f},        {20, 0.0f},         {11, -90.0f}, {16, 90.0f}, {99, 90.0f}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(StageColumn::ArrowAngle(c.level), c.angle) << c.level;
    }
}

TEST(StageListModels, TheFocusMarksTheNextStageOrTheChosenOne)
{
    struct Case
    {
        int level;
        int available;
        int last;
        bool focused;
    };
    // With available equal to last the next level is marked, so 5 and 5 mark 6; with 3 and 8 the
    // chosen level 3 is marked itself.
    const Case cases[] = {{1, 0, 0, true},  {2, 0, 0, false}, {6, 5, 5, true},
                          {5, 5, 5, false}, {3, 3, 8, true},  {4, 3, 8, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(StageColumn::IsFocused(c.level, c.available, c.last), c.focused) << c.level;
    }
}

} // namespace
