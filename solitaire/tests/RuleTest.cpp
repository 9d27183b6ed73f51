/*
 * Checks the rules for lifting and placing cards, first on bare piles and then through the model
 * with a table of positions. Each table row builds a board, presses one card, compares the
 * destinations found and releases the card in place. The model then moves it to the first
 * destination in the list or puts it back, so the order of that list decides where a tap goes.
 * Piles 0 to 6 are tableau columns, 7 to 10 foundations, and the waste has a code of its own.
 * Suits 0 and 1 share one colour, 2 and 3 the other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SolitaireTestSupport.h"

using namespace SolitaireTest;

namespace
{
// Fills only the piles named and leaves the others empty, so a case can state just the pile it is
// about.
CollumArray Columns(std::initializer_list<std::pair<int, CardList>> piles)
{
    CollumArray collums;
    for (const auto& [c, cards] : piles)
    {
        collums[c] = cards;
    }
    return collums;
}
} // namespace

TEST(Rule, WhichRunsLift)
{
    const Rule rule;
    struct Case
    {
        const char* name;
        CardList pile;
        int index;
        bool liftable;
    };
    // The colour break appears at either end of the run because a check of only one neighbouring
    // pair would miss one of them. In the case of two nines the lower card does not matter: the
    // run starts at index 1 and consists of one card.
    const Case cases[] = {
        {"nine, eight, seven alternating", {Card(NINE, 0), Card(EIGHT, 2), Card(SEVEN, 1)}, 0, true},
        {"colours break at the top", {Card(NINE, 0), Card(EIGHT, 2), Card(SEVEN, 3)}, 0, false},
        {"colours break at the bottom", {Card(NINE, 0), Card(EIGHT, 1), Card(SEVEN, 2)}, 0, false},
        {"a rank is skipped", {Card(NINE, 0), Card(EIGHT, 2), Card(SEVEN - 1, 1)}, 0, false},
        {"ranks climb", {Card(SEVEN, 0), Card(EIGHT, 2)}, 0, false},
        {"the top card alone", {Card(NINE, 0), Card(NINE, 1)}, 1, true},
        {"a single card", {Card(KING, 3)}, 0, true},
    };
    for (const Case& c : cases)
    {
        const CollumArray collums = Columns({{3, c.pile}});
        EXPECT_EQ(rule.CheckInCollum(collums, c.index, 3), c.liftable) << c.name;
    }
    // A foundation lets only its top card go.
    const CollumArray foundation = Columns({{8, {Card(ACE, 1), Card(TWO, 1), Card(THREE, 1)}}});
    // The two has the three on top of it; even a perfect suit sequence does not lift from a
    // foundation.
    EXPECT_FALSE(rule.CheckInCollum(foundation, 1, 8));
    EXPECT_TRUE(rule.CheckInCollum(foundation, 2, 8));
    // Draw-pile cards are single cards.
    EXPECT_TRUE(rule.CheckInCollum(foundation, 0, PileCode::DRAW_CARD));
}

// Press a card, read its legal destinations, release it where it was (a tap): where does it go?
TEST(Compute, MovesByTable)
{
    struct Case
    {
        const char* name;
        std::function<void(PositionBuilder&)> position;
        int collum;
        int index;
        std::vector<int> destinations;
        int tapGoesTo; // -1: the card returns
    };
    // Columns 1 and 5 empty, a king with a queen on it in the middle of column 3.
    const auto kingAndQueenWithTwoEmptyColumns = [](PositionBuilder& p)
    {
        // The twos only keep four columns from being empty; no two accepts a king or a queen. The
        // four in column 3 is face down, so the king at index 1 is the lowest card that can lift.
        p.Tableau(0, {Card(TWO, 0)})
            .Tableau(2, {Card(TWO, 1)})
            .Tableau(4, {Card(TWO, 2)})
            .Tableau(6, {Card(TWO, 3)});
        p.Tableau(3, {Card(FOUR, 1), Card(KING, 0), Card(QUEEN, 2)}, 1);
    };
    const std::vector<Case> cases = {
        {"tableau: nine onto a ten of the other colour",
         [](PositionBuilder& p) { p.Tableau(0, {Card(TEN, 0)}).Tableau(1, {Card(NINE, 2)}); },
         1,
         0,
         {0},
         0},
        {"tableau: the same colour is refused",
         [](PositionBuilder& p) { p.Tableau(0, {Card(TEN, 0)}).Tableau(1, {Card(NINE, 1)}); },
         1,
         0,
         {},
         -1},
        {"foundation first, then the tableau",
         [](PositionBuilder& p)
         { p.Foundation(8, 1, 1).Tableau(4, {Card(THREE, 2)}).Tableau(1, {Card(TWO, 1)}); },
         1,
         0,
         {8, 4},
         8},
        {"a run of two never goes to a foundation",
         [](PositionBuilder& p) {
             // The two alone could go onto its ace in pile 8, but with the ace of suit 2 on it
             // only the three in column 4 remains.
             p.Foundation(8, 1, 1).Tableau(4, {Card(THREE, 2)}).Tableau(1, {Card(TWO, 1), Card(ACE, 2)});
         },
         1,
         0,
         {4},
         4},
        {"an ace: every empty foundation, then a two of the other colour",
         [](PositionBuilder& p)
         { p.Foundation(8, 1, 1).Tableau(2, {Card(ACE, 3)}).Tableau(5, {Card(TWO, 0)}); },
         2,
         0,
         {7, 9, 10, 5},
         7},
        {"king to empty: both empty columns, lowest first", kingAndQueenWithTwoEmptyColumns, 3, 1, {1, 5}, 1},
        {"a queen never goes to an empty column", kingAndQueenWithTwoEmptyColumns, 3, 2, {}, -1},
        {"from the waste: a tap prefers the foundation",
         [](PositionBuilder& p) {
             // Index 1 is the place in the waste: the nine is covered and the two, drawn last, is
             // the card in play.
             p.Foundation(9, 2, 1).Tableau(2, {Card(THREE, 0)}).Waste({Card(NINE, 0), Card(TWO, 2)});
         },
         PileCode::DRAW_CARD,
         1,
         {9, 2},
         9},
        {"from the waste: a tap with no drag takes the first legal target, the foundation before column 0",
         [](PositionBuilder& p) { p.Foundation(9, 2, 1).Tableau(0, {Card(THREE, 0)}).Waste({Card(TWO, 2)}); },
         PileCode::DRAW_CARD,
         0,
         {9, 0},
         9},
        {"from the waste: a king to the one empty column",
         [](PositionBuilder& p)
         {
             // Six small cards occupy every column except 3, which makes it the only target for
             // the king.
             const int tops[] = {Card(TWO, 0), Card(TWO, 1),   Card(TWO, 2),
                                 Card(TWO, 3), Card(THREE, 0), Card(THREE, 1)};
             int next = 0;
             for (int c : {0, 1, 2, 4, 5, 6})
             {
                 p.Tableau(c, {tops[next++]});
             }
             p.Waste({Card(KING, 3)});
         },
         PileCode::DRAW_CARD,
         0,
         {3},
         3},
        {"a foundation's top back onto the tableau",
         [](PositionBuilder& p) { p.Foundation(7, 0, 3).Tableau(4, {Card(FOUR, 2)}); },
         7,
         2,
         {4},
         4},
        {"an ace alone on a foundation to another empty one",
         [](PositionBuilder& p) { p.Foundation(8, 1, 1); },
         8,
         0,
         {7, 9, 10},
         7},
        {"invalid: a broken run does not lift",
         [](PositionBuilder& p) {
             // The nine would fit the ten by colour and rank; the move fails only because the
             // eight on it has the same colour.
             p.Tableau(0, {Card(TEN, 2)}).Tableau(1, {Card(NINE, 0), Card(EIGHT, 0)});
         },
         1,
         0,
         {},
         -1},
        {"invalid: a foundation card under its top",
         [](PositionBuilder& p) { p.Foundation(7, 0, 3).Tableau(4, {Card(THREE, 2)}); },
         7,
         1,
         {},
         -1},
        {"invalid: a face-down card",
         [](PositionBuilder& p) {
             // Again the nine would fit the ten, so it is the face-down state alone that stops it.
             p.Tableau(0, {Card(TEN, 2)}).Tableau(1, {Card(NINE, 0), Card(TWO, 0)}, 1);
         },
         1,
         0,
         {},
         -1},
        {"invalid: a non-king onto an empty column",
         [](PositionBuilder& p) { p.Tableau(1, {Card(QUEEN, 0)}); },
         1,
         0,
         {},
         -1},
    };
    Compute& model = MakeModel();
    for (const Case& c : cases)
    {
        PositionBuilder builder;
        c.position(builder);
        // One model serves all cases. Loading has to clear its undo list and move count, or the
        // values of 0 and 1 expected below would add up from case to case.
        Load(model, builder.Build());
        const bool fromWaste = PileCode::IsDrawCard(c.collum);
        // The waste is not among the columns, so both the card and its resting place have to come
        // from the draw pile.
        const int value =
            fromWaste ? model.GetDrawPile().GetLastCardDrawed() : model.GetCollum(c.collum)[c.index];
        const Platform::Vector2 place =
            fromWaste ? model.GetPositionDraw() : model.GetPositionCollum(c.collum);
        model.HandleOnTouch(c.collum, c.index, value, place);
        // Must be read between press and release, since the release empties the list.
        EXPECT_EQ(model.GetResult(), c.destinations) << c.name;
        // Copied for the same reason: after the release the model no longer holds the dragged
        // cards.
        const CardList lifted = model.GetCurrentCardDarg();
        model.HandleEndDrag(c.collum, c.index, value, place);
        if (c.tapGoesTo < 0)
        {
            // A refused tap leaves no trace, neither an undo step nor a counted move.
            EXPECT_TRUE(model.GetUndo().empty()) << c.name;
            EXPECT_EQ(model.MoveCount(), 0) << c.name;
        }
        else
        {
            const CardList& target = model.GetCollum(c.tapGoesTo);
            // Guards the subtraction in the next check, which would otherwise reach before the
            // start of a shorter pile.
            ASSERT_GE(target.size(), lifted.size()) << c.name;
            // The lifted cards must end the target pile in their old order, so a run that arrived
            // reversed would fail.
            EXPECT_TRUE(std::equal(lifted.begin(), lifted.end(), target.end() - lifted.size())) << c.name;
            // A run counts as one step: moving the king and queen together adds one undo entry and
            // one move, not two.
            EXPECT_EQ(model.GetUndo().size(), 1u) << c.name;
            EXPECT_EQ(model.MoveCount(), 1) << c.name;
        }
        EXPECT_TRUE(model.GetResult().empty()) << c.name;
        EXPECT_TRUE(model.GetCurrentCardDarg().empty()) << c.name;
    }
}
