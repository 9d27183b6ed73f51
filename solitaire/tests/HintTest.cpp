/*
 * Builds small positions, asks the model for hints and compares the list entry by entry, in order.
 * Each test goes through Ask, which loads the position before it requests hints, so the list
 * belongs to that board. The list stays in the model between calls, which is why one test presses
 * a card and looks at it again. In the destination lists 0 to 6 are tableau columns and 7 to 10
 * are foundations.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SolitaireTestSupport.h"

using namespace SolitaireTest;

namespace
{
struct Expected
{
    int collum;
    int index;
    std::vector<int> destinations;
    CardList cards;
};

void ExpectHints(const Compute& model, const std::vector<Expected>& expected, const char* name)
{
    const std::vector<Hint>& hints = model.GetHints();
    // A failed size check leaves only this helper, before the loop can index expected past its
    // end; the calling test goes on.
    ASSERT_EQ(hints.size(), expected.size()) << name;
    for (std::size_t i = 0; i < hints.size(); ++i)
    {
        EXPECT_EQ(hints[i].Collum, expected[i].collum) << name << " hint " << i;
        EXPECT_EQ(hints[i].Index, expected[i].index) << name << " hint " << i;
        EXPECT_EQ(hints[i].ListDes, expected[i].destinations) << name << " hint " << i;
        EXPECT_EQ(hints[i].ListCard, expected[i].cards) << name << " hint " << i;
        EXPECT_EQ(hints[i].ListPos.size(), hints[i].ListDes.size()) << name << " hint " << i;
    }
}

struct HintTest : testing::Test
{
    Compute& model = MakeModel();
    // Counts the hint events, so a test can tell one request from several; it starts at 0 for each
    // test because the fixture is built anew.
    int shown = 0;

    void SetUp() override
    {
        model.OnShowHint = [this](const std::vector<Hint>&) { ++shown; };
    }

    void Ask(const PositionBuilder& position)
    {
        Load(model, position.Build());
        model.HandleCheckHint();
    }
};
} // namespace

// Column by column, the lowest face-up card first, the waste last.
TEST_F(HintTest, ListOrder)
{
    // Columns 4 to 6 stay empty for the king. The nine of suit 2 fits the ten of suit 1, and the
    // waste's eight of suit 0 fits that nine. The waste entry has Collum 0 and Index 0, just like
    // the ace's, so the card tells them apart.
    PositionBuilder p;
    p.Tableau(0, {Card(ACE, 0)});
    p.Tableau(1, {Card(FOUR, 1), Card(NINE, 2)}, 1);
    p.Tableau(2, {Card(TEN, 1)});
    p.Tableau(3, {Card(FOUR, 2), Card(KING, 3)}, 1);
    p.Waste({Card(EIGHT, 0)});
    Ask(p);
    ExpectHints(model,
                {
                    {0, 0, {7, 8, 9, 10}, {Card(ACE, 0)}},
                    {1, 1, {2}, {Card(NINE, 2)}},
                    {3, 1, {4, 5, 6}, {Card(KING, 3)}},
                    {0, 0, {1}, {Card(EIGHT, 0)}},
                },
                "list order");
    EXPECT_EQ(shown, 1);

    // A tableau destination is lowered by the cards already there; depth follows the source.
    const Hint& nine = model.GetHints()[1];
    const Platform::Vector2 anchor = model.GetPositionCollum(2);
    EXPECT_FLOAT_EQ(nine.ListPos[0].x, anchor.x);
    EXPECT_FLOAT_EQ(nine.ListPos[0].y, anchor.y - SoliteGameData::CARD_RATIO);
    EXPECT_FLOAT_EQ(nine.ListPos[0].z, -2.0f);

    // A press empties the list; the next request builds it again from scratch.
    Tap(model, 2, 0);
    // The tapped ten has no legal target and stays put, so the same board gives four hints again.
    EXPECT_TRUE(model.GetHints().empty());
    model.HandleCheckHint();
    EXPECT_EQ(model.GetHints().size(), 4u);
}

TEST_F(HintTest, WhatIsNeverHinted)
{
    struct Case
    {
        const char* name;
        PositionBuilder position;
    };
    std::vector<Case> cases;
    // A nine moved off a face-up ten gains nothing.
    cases.push_back({"run off a face-up card",
                     PositionBuilder().Tableau(0, {Card(TEN, 0), Card(NINE, 2)}).Tableau(1, {Card(TEN, 1)})});
    // Six empty columns would take this king, but the move would uncover nothing.
    cases.push_back({"king already at the bottom", PositionBuilder().Tableau(0, {Card(KING, 0)})});
    cases.push_back({"empty waste", PositionBuilder().Tableau(0, {Card(TWO, 0)}).Tableau(1, {Card(TWO, 1)})});
    for (const Case& c : cases)
    {
        Ask(c.position);
        ExpectHints(model, {}, c.name);
    }
}

TEST_F(HintTest, TopCardToItsFoundationAndTheTableau)
{
    PositionBuilder p;
    p.Foundation(8, 1, 1);
    p.Tableau(1, {Card(KING, 1), Card(TWO, 1)}, 1);
    p.Tableau(4, {Card(THREE, 2)});
    Ask(p);
    ExpectHints(model, {{1, 1, {8, 4}, {Card(TWO, 1)}}}, "top card");
}

TEST_F(HintTest, RunOffAFaceDownCardAndWasteToFoundation)
{
    PositionBuilder p;
    // The hint starts at index 1, the lowest face-up card, and takes the eight along. The
    // foundation holds four cards of suit 2, so the waste's five is next.
    p.Tableau(5, {Card(ACE, 1), Card(NINE, 2), Card(EIGHT, 1)}, 1);
    p.Tableau(6, {Card(TEN, 0)});
    p.Foundation(9, 2, 4);
    p.Waste({Card(FOUR + 1, 2)});
    Ask(p);
    ExpectHints(model,
                {
                    {5, 1, {6}, {Card(NINE, 2), Card(EIGHT, 1)}},
                    {0, 0, {9}, {Card(FOUR + 1, 2)}},
                },
                "run and waste");
    const Hint& waste = model.GetHints()[1];
    EXPECT_FLOAT_EQ(waste.ListPos[0].z, -4.0f);
}
