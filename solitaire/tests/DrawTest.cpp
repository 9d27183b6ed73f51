/*
 * Checks drawing, recycling and undo, first through the model on a fixed deal and then on a bare
 * draw pile. The stock is drawn from the end of its list, so the deal's first card is deck
 * position 51 and its last is 28. An empty stock turns the next draw into a recycle, which brings
 * the waste back in its former order. Each draw returns a record that undo can reverse.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SolitaireTestSupport.h"

using namespace SolitaireTest;

namespace
{
struct DrawTest : testing::Test
{
    Compute& model = MakeModel();

    void SetUp() override
    {
        Platform::RandomGenerator random(8);
        model.NewDeal(random);
    }

    // Expected cards are read from the dealt deck by position, so the tests do not depend on which
    // cards the seed gives.
    int DeckAt(int position) const { return model.GetCardValues()[position]; }
};
} // namespace

TEST_F(DrawTest, DrawOneThroughTheStockAndRecycle)
{
    // Draw returns an optional that is empty when the draw is refused. Nothing is held here, so it
    // can be dereferenced.
    const SoluteUndo first = *model.Draw(eModeDraw::OneCard);
    EXPECT_EQ(first.ListCard, std::vector<int>{DeckAt(51)});
    // The index is where the card lay in the stock: the top one of 24 cards is at 23.
    EXPECT_EQ(first.Index, 23);
    EXPECT_EQ(first.Collum, PileCode::DRAW_PILE);
    EXPECT_EQ(first.CollumDes, PileCode::DRAW_PILE);
    for (int tap = 2; tap <= 24; ++tap)
    {
        model.Draw(eModeDraw::OneCard);
    }
    EXPECT_TRUE(model.GetListCardResult().empty());
    EXPECT_EQ(model.GetListCarDrawed().size(), 24u);
    EXPECT_EQ(model.GetDrawPile().GetLastCardDrawed(), DeckAt(28));

    const SoluteUndo recycle = *model.Draw(eModeDraw::OneCard);
    EXPECT_EQ(recycle, SoluteUndo::Recycle());
    EXPECT_TRUE(model.GetListCarDrawed().empty());
    // With an empty waste the last drawn card is -1, since 0 is a real card.
    EXPECT_EQ(model.GetDrawPile().GetLastCardDrawed(), -1);
    EXPECT_EQ(model.Draw(eModeDraw::OneCard)->ListCard, std::vector<int>{DeckAt(51)});
}

TEST_F(DrawTest, DrawThreeTapsAndTheOddCardsAtTheEnd)
{
    int taps = 0;
    while (!model.GetListCardResult().empty())
    {
        EXPECT_EQ(model.Draw(eModeDraw::ThreeCard)->ListCard.size(), 3u);
        ++taps;
    }
    // 24 cards make exactly eight taps of three, each counted as one move.
    EXPECT_EQ(taps, 8);
    EXPECT_EQ(model.MoveCount(), 8);

    // Play one waste card somewhere by hand (straight from the list: a king to an empty column is
    // not always there), then recycle: 23 cards give seven taps of three and two of one.
    SavedGame game = model.Capture();
    game.Collums[7].push_back(game.Waste.back());
    game.Waste.pop_back();
    // The old records describe draws of a waste that no longer matches, so they are dropped before
    // loading.
    game.Undo.clear();
    // Keep the moved card legal for the check: only an ace may start a foundation.
    if (!CardValue::IsAce(game.Collums[7].back()))
    {
        game.Collums[0].push_back(game.Collums[7].back());
        game.Collums[7].clear();
    }
    Load(model, game);
    EXPECT_TRUE(model.Draw(eModeDraw::ThreeCard)->IsRecycle());
    std::vector<std::size_t> sizes;
    while (!model.GetListCardResult().empty())
    {
        sizes.push_back(model.Draw(eModeDraw::ThreeCard)->ListCard.size());
    }
    // Seven taps take 21 of the 23 cards. With fewer than three left a tap takes one card, so the
    // last two need two taps.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{3, 3, 3, 3, 3, 3, 3, 1, 1}));
}

TEST_F(DrawTest, UndoOfAThreeCardDrawAndOfARecycle)
{
    model.Draw(eModeDraw::ThreeCard);
    const SavedGame afterFirst = Position(model);
    const SoluteUndo second = *model.Draw(eModeDraw::ThreeCard);
    // The first draw took positions 51 to 49. This one starts at 48, with 21 cards left in the
    // stock, so its index is 20. The list is in the order drawn.
    EXPECT_EQ(second.ListCard, (std::vector<int>{DeckAt(48), DeckAt(47), DeckAt(46)}));
    EXPECT_EQ(second.Index, 20);
    EXPECT_EQ(second.RecordedDrawMode(), eModeDraw::ThreeCard);
    model.Undo();
    EXPECT_EQ(Position(model), afterFirst);

    while (!model.GetListCardResult().empty())
    {
        model.Draw(eModeDraw::ThreeCard);
    }
    const SavedGame beforeRecycle = Position(model);
    model.Draw(eModeDraw::ThreeCard);
    model.Undo();
    EXPECT_EQ(Position(model), beforeRecycle);
    // Undoing the recycle has to turn the waste cards face up again as well as put them back.
    for (int value : model.GetListCarDrawed())
    {
        EXPECT_TRUE(model.IsCardFaceUp(value));
    }
}

// The player switches to draw one before undoing a three-card draw: the record's three cards
// still go back, in their former order.
TEST_F(DrawTest, UndoFollowsTheModeTheDrawWasMadeIn)
{
    SoliteGameData::MODEDRAW = eModeDraw::ThreeCard;
    const SavedGame before = Position(model);
    // Draw without an argument takes the mode from MODEDRAW, so the static must be set before this
    // call.
    model.Draw();
    SoliteGameData::MODEDRAW = eModeDraw::OneCard;
    int undone = -1;
    model.OnUndo = [&undone](const SoluteUndo& record, int, bool)
    { undone = static_cast<int>(record.ListCard.size()); };
    model.Undo();
    EXPECT_EQ(undone, 3);
    EXPECT_EQ(Position(model), before);
}

TEST(DrawPile, RecycleOfNothingUndoesToNothing)
{
    DrawPile pile;
    // An empty pile still gives a recycle record, and undoing it succeeds while both lists stay
    // empty.
    const SoluteUndo record = pile.Draw(eModeDraw::OneCard);
    EXPECT_TRUE(record.IsRecycle());
    EXPECT_TRUE(pile.Undo(record));
    EXPECT_TRUE(pile.GetListCardResult().empty());
    EXPECT_TRUE(pile.GetListCardDrawed().empty());
}

TEST(DrawPile, ThreeCardRecycleBringsEveryThirdCardOnTop)
{
    DrawPile pile;
    pile.InitCardDraw({10, 11, 12, 13, 14, 15, 16});
    while (!pile.GetListCardResult().empty())
    {
        pile.Draw(eModeDraw::ThreeCard);
    }
    const CardList waste = pile.GetListCardDrawed();
    // Reset does the recycle directly, without a record. Seven cards then take three taps, of 3, 3
    // and 1.
    pile.Reset();
    std::vector<int> tops;
    while (!pile.GetListCardResult().empty())
    {
        pile.Draw(eModeDraw::ThreeCard);
        tops.push_back(pile.GetLastCardDrawed());
    }
    // Waste positions 2 and 5, then the odd card at 6.
    EXPECT_EQ(tops, (std::vector<int>{waste[2], waste[5], waste[6]}));
    // The second pass builds the same waste, so the cards at 0, 1, 3 and 4 stay covered however
    // often the pile is recycled, unless one is played.
    EXPECT_EQ(pile.GetListCardDrawed(), waste);
}
