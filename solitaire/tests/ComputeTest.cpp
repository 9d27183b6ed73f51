/*
 * Drives the game model by taps, drags and draws on built or dealt positions, then compares piles,
 * undo records, move counts and callbacks. The fixture makes a model for each test and records
 * what the model reports, so a test can tell an event that fired from one that did not. Columns 0
 * to 6 are the tableau and 7 to 10 the foundations, while the waste is addressed by its own pile
 * code. Suits 0 and 1 have colour 0, suits 2 and 3 colour 1, which decides the legal tableau moves
 * below.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SolitaireTestSupport.h"
#include "platform/core/Prefs.h"

using namespace SolitaireTest;

namespace
{
// A model with its callbacks counted.
struct ComputeTest : testing::Test
{
    Compute& model = MakeModel();
    int wins = 0;
    int autoWins = 0;
    int blocks = 0;
    int timerStarts = 0;
    int returns = 0;
    Platform::Vector3 returnedTo;
    // The start value -2 is neither a card nor the -1 that is reported when no card turns, so a
    // callback that never ran cannot pass for either result.
    int endDragFlip = -2;
    int undoCard = -2;
    bool undoFlip = false;

    void SetUp() override
    {
        model.OnShowWin = [this] { ++wins; };
        model.OnShowAutoWin = [this] { ++autoWins; };
        model.OnBlockClick = [this] { ++blocks; };
        model.OnStartTimeCount = [this] { ++timerStarts; };
        // Only the position is kept; the tests that count returns do not look at the other two
        // arguments.
        model.OnCardReturn = [this](Platform::Vector3 position, int, int)
        {
            ++returns;
            returnedTo = position;
        };
        model.OnCardEndDrag = [this](Platform::Vector3, int, int, int cardflip, int)
        { endDragFlip = cardflip; };
        model.OnUndo = [this](const SoluteUndo&, int cardflip, bool isFlip)
        {
            undoCard = cardflip;
            undoFlip = isFlip;
        };
    }

    // Loading replaces the whole position, so one test can call this several times to try
    // different moves from the same start.
    void Use(const PositionBuilder& position) { Load(model, position.Build()); }
};

// The two of suit 2 has three possible targets: foundation 9 holds the ace of its suit, column 2 a
// three of the other colour, and column 4 a three of its own colour. The first two are legal and
// the third is not.
PositionBuilder WasteTwo()
{
    PositionBuilder p;
    p.Foundation(9, 2, 1).Tableau(2, {Card(THREE, 0)}).Tableau(4, {Card(THREE, 3)}).Waste({Card(TWO, 2)});
    return p;
}
} // namespace

TEST_F(ComputeTest, WasteCardTapDragAndIllegalDrop)
{
    Use(WasteTwo());
    // A tap lets the model choose the target. The foundation on 9 is preferred here, although
    // column 2 would also take the card.
    EXPECT_TRUE(Tap(model, PileCode::DRAW_CARD, 0));
    EXPECT_EQ(model.GetCollum(9).back(), Card(TWO, 2));
    EXPECT_TRUE(model.GetListCarDrawed().empty());
    const SoluteUndo& record = model.GetUndo().back();
    EXPECT_EQ(record.Collum, PileCode::DRAW_CARD);
    EXPECT_EQ(record.CollumDes, 9);
    EXPECT_EQ(record.ListCard, std::vector<int>{Card(TWO, 2)});

    Use(WasteTwo());
    EXPECT_TRUE(DragTo(model, PileCode::DRAW_CARD, 0, 2));
    EXPECT_EQ(model.GetCollum(2).back(), Card(TWO, 2));

    Use(WasteTwo());
    // Dept is static and is set to a value that is easy to recognise: the returned position takes
    // its x from the waste and its z from Dept.
    Compute::Dept = -7.0f;
    EXPECT_FALSE(DragTo(model, PileCode::DRAW_CARD, 0, 4));
    EXPECT_EQ(returns, 1);
    EXPECT_FLOAT_EQ(returnedTo.x, model.GetPositionDraw().x);
    EXPECT_FLOAT_EQ(returnedTo.z, -7.0f);
    EXPECT_EQ(model.GetListCarDrawed().back(), Card(TWO, 2));
    // A refused drop is not counted, and the moves made in the two earlier positions do not carry
    // over into this one.
    EXPECT_EQ(model.MoveCount(), 0);
    // Each position loaded is a game of its own whose timer starts at its first press.
    EXPECT_EQ(timerStarts, 3);
}

TEST_F(ComputeTest, ShortDragCountsAsATap)
{
    Use(PositionBuilder().Tableau(0, {Card(TEN, 0)}).Tableau(1, {Card(NINE, 2)}));
    const Platform::Vector2 start = model.GetPositionCollum(1);
    // The release is 0.1 across and 3 down from the press, still by the card's own column. The
    // nine goes to the ten in column 0, where a tap would send it, instead of returning.
    const Platform::Vector2 pointer{start.x + 0.1f, start.y - 3.0f};
    model.HandleOnTouch(1, 0, Card(NINE, 2), start);
    model.HandleOnDrag(pointer, 1, 0);
    model.HandleEndDrag(1, 0, Card(NINE, 2), pointer);
    EXPECT_EQ(model.GetCollum(0).back(), Card(NINE, 2));
}

TEST_F(ComputeTest, UncoveringAFaceDownCardTurnsItUp)
{
    // Column 3 has three cards face down and two face up, so its flip count is 3, which is also
    // the index of its first face-up card. The eight fits the nine in column 5, and the nine fits
    // the ten in column 0.
    Use(PositionBuilder()
            .Tableau(3, {Card(ACE, 0), Card(ACE, 1), Card(ACE, 2), Card(NINE, 2), Card(EIGHT, 0)}, 3)
            .Tableau(0, {Card(TEN, 1)})
            .Tableau(5, {Card(NINE, 3)}));
    // Only part of the face-up cards: nothing turns.
    EXPECT_TRUE(DragTo(model, 3, 4, 5));
    EXPECT_EQ(endDragFlip, -1);
    EXPECT_EQ(model.GetCardFlip(3), 3);
    // The undo record keeps whether the move turned a card, because undo must know if it has to
    // turn one back.
    EXPECT_FALSE(model.GetUndo().back().IsFlip);
    // The rest of them: the card beneath turns face up at once.
    EXPECT_TRUE(DragTo(model, 3, 3, 0));
    EXPECT_EQ(endDragFlip, Card(ACE, 2));
    EXPECT_EQ(model.GetCardFlip(3), 2);
    EXPECT_TRUE(model.IsCardFaceUp(Card(ACE, 2)));
    EXPECT_TRUE(model.GetUndo().back().IsFlip);

    // Undo turns it face down again.
    model.Undo();
    EXPECT_EQ(undoCard, Card(ACE, 2));
    EXPECT_TRUE(undoFlip);
    EXPECT_EQ(model.GetCardFlip(3), 3);
    EXPECT_FALSE(model.IsCardFaceUp(Card(ACE, 2)));
    EXPECT_EQ(model.GetCollum(3).back(), Card(NINE, 2));
    // The second undo takes back the eight's move, which turned nothing, so the flip count stays
    // at 3.
    model.Undo();
    EXPECT_FALSE(undoFlip);
    EXPECT_EQ(model.GetCardFlip(3), 3);
    EXPECT_EQ(model.GetCollum(3).back(), Card(EIGHT, 0));
    // Two moves and two undos make 4: an undo adds to the count instead of lowering it.
    EXPECT_EQ(model.MoveCount(), 4);
}

// Only one card is face down, the ace under the nine. Moving the nine to the ten uncovers it,
// which is what brings the offer.
TEST_F(ComputeTest, LastFaceDownCardOffersTheAutoWin)
{
    Use(PositionBuilder()
            .Tableau(1, {Card(ACE, 0), Card(NINE, 2)}, 1)
            .Tableau(0, {Card(TEN, 1)})
            .Stock({Card(KING, 0)})
            .RestOnto(6));
    EXPECT_FALSE(model.ChecAutokWin());
    EXPECT_TRUE(DragTo(model, 1, 1, 0));
    EXPECT_TRUE(model.ChecAutokWin());
    // The offer and the click block are each reported once, although the check is also called
    // directly above.
    EXPECT_EQ(autoWins, 1);
    EXPECT_EQ(blocks, 1);
    // The king is still in the stock, so an auto win does not need an empty stock.
    EXPECT_EQ(model.GetListCardResult().size(), 1u);
}

// Three full suits and eleven cards of the last make 3 x 13 + 11 = 50. The queen brings 51, which
// is not yet a win, and the king brings 52. The queen must go first, since the king cannot be
// placed on a jack.
TEST_F(ComputeTest, FiftyTwoOnTheFoundationsWins)
{
    Use(PositionBuilder()
            .Foundation(7, 0, 13)
            .Foundation(8, 1, 13)
            .Foundation(9, 2, 13)
            .Foundation(10, 3, 11)
            .Tableau(0, {Card(KING, 3)})
            .Tableau(1, {Card(QUEEN, 3)}));
    EXPECT_TRUE(Tap(model, 1, 0));
    EXPECT_EQ(wins, 0);
    EXPECT_FALSE(model.IsWin());
    EXPECT_TRUE(Tap(model, 0, 0));
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(model.IsWin());
}

TEST_F(ComputeTest, LoseTestLooksOnlyAtWasteCardsARecycleCanBringUp)
{
    // Only the playable card changes place: a six of colour 1 onto the seven of colour 0 on top of
    // column 0. Every other waste card has nowhere to go, and no column is empty.
    const int playable = Card(SEVEN - 1, 2);
    const CardList others = {Card(QUEEN, 0), Card(QUEEN, 1), Card(QUEEN, 2), Card(QUEEN, 3),
                             Card(JACK, 0),  Card(JACK, 1),  Card(JACK, 2)};
    struct Case
    {
        eModeDraw mode;
        int wasteCount;
        int playableAt;
        bool lost;
    };
    // Drawing three brings up positions 2, 5 and so on, then the leftover cards one by one. With
    // seven waste cards these are 2, 5 and 6, so a playable card at 4 or 0 is out of reach. With
    // six they are 2 and 5. Drawing one reaches every position.
    const Case cases[] = {
        {eModeDraw::ThreeCard, 7, 4, true},  {eModeDraw::ThreeCard, 7, 2, false},
        {eModeDraw::ThreeCard, 7, 5, false}, {eModeDraw::ThreeCard, 7, 6, false},
        {eModeDraw::ThreeCard, 7, 0, true},  {eModeDraw::ThreeCard, 6, 4, true},
        {eModeDraw::ThreeCard, 6, 5, false}, {eModeDraw::OneCard, 7, 0, false},
        {eModeDraw::OneCard, 7, 4, false},
    };
    for (const Case& c : cases)
    {
        SavedGame game = PositionBuilder()
                             .Tableau(0, {Card(SEVEN, 0)})
                             .Tableau(1, {Card(ACE, 0)})
                             .Tableau(2, {Card(ACE, 1)})
                             .Tableau(3, {Card(ACE, 2)})
                             .Tableau(4, {Card(ACE, 3)})
                             .Tableau(5, {Card(TWO, 0)})
                             .Tableau(6, {Card(TWO, 1)})
                             .Stock({})
                             .Build();
        // One fewer is taken from the others because the playable card is inserted next, which
        // gives wasteCount cards in all. Positions 0 to wasteCount - 1 are valid, the last one
        // being an insert at the end.
        CardList waste(others.begin(), others.begin() + (c.wasteCount - 1));
        waste.insert(waste.begin() + c.playableAt, playable);
        game.Waste = waste;
        // Everything else goes face up under the aces of column 1.
        for (int value = 0; value < SoliteGameData::NUMBER_CARD; ++value)
        {
            bool placed = false;
            for (const CardList& pile : game.Collums)
            {
                placed = placed || std::find(pile.begin(), pile.end(), value) != pile.end();
            }
            placed = placed || std::find(waste.begin(), waste.end(), value) != waste.end();
            if (!placed)
            {
                // Inserting at the front puts the card at the bottom of the pile, so the ace stays
                // last in the list and remains the card on top.
                game.Collums[1].insert(game.Collums[1].begin(), value);
            }
        }
        Load(model, game);
        // The mode is a static shared by all models, so each case sets it just before the check.
        SoliteGameData::MODEDRAW = c.mode;
        EXPECT_EQ(model.CheckLose(), c.lost) << "waste " << c.wasteCount << " playable at " << c.playableAt;
    }
    // A stock with cards is never lost.
    Use(PositionBuilder().Tableau(0, {Card(SEVEN, 0)}));
    EXPECT_FALSE(model.CheckLose());
}

TEST_F(ComputeTest, WhatCountsAsAMove)
{
    Platform::RandomGenerator random(11);
    model.NewDeal(random);
    EXPECT_EQ(model.MoveCount(), 0);
    model.Undo();
    EXPECT_EQ(model.MoveCount(), 0) << "an empty undo stack does nothing";
    // The deal puts 28 of the 52 cards in the columns and leaves 24 in the stock. These draws
    // empty it exactly, so the next one recycles.
    for (int i = 0; i < 24; ++i)
    {
        model.Draw(eModeDraw::OneCard);
    }
    EXPECT_EQ(model.MoveCount(), 24);
    EXPECT_TRUE(model.Draw(eModeDraw::OneCard)->IsRecycle());
    EXPECT_EQ(model.MoveCount(), 24) << "a recycle is not a move";
    // The recycle is not counted but still has an undo record, which this call takes back.
    model.Undo();
    EXPECT_EQ(model.MoveCount(), 25) << "an undo is";
    // A press and release on a card with nowhere to go.
    model.HandleOnTouch(0, 0, model.GetCollum(0)[0], model.GetPositionCollum(0));
    const Platform::Vector2 nowhere{100.0f, 0.0f};
    model.HandleOnDrag(nowhere, 0, 0);
    model.HandleEndDrag(0, 0, model.GetCollum(0)[0], nowhere);
    EXPECT_EQ(model.MoveCount(), 25);
    // The timer started once for the whole deal, in spite of the many draws, the undos and the
    // press.
    EXPECT_EQ(timerStarts, 1);
}

// Tapping the three on foundation 7 sends it to the four of the other colour in column 4, which
// shortens the foundation to 2. The undo must also restore the stored last card of the foundation,
// not just its list.
TEST_F(ComputeTest, UndoOfAFoundationCardMovedBackToTheTableau)
{
    Use(PositionBuilder().Foundation(7, 0, 3).Tableau(4, {Card(FOUR, 2)}));
    const SavedGame before = Position(model);
    EXPECT_TRUE(Tap(model, 7, 2));
    EXPECT_EQ(model.GetCollum(4).back(), Card(THREE, 0));
    EXPECT_EQ(model.GetLenghtCollum(7), 2);
    model.Undo();
    EXPECT_EQ(Position(model), before);
    EXPECT_EQ(model.GetLastCardCollums()[7], Card(THREE, 0));
    EXPECT_EQ(model.MoveCount(), 2);
}

TEST_F(ComputeTest, AutoWinListsGiveEveryFoundationOneSuit)
{
    // Two foundations started (suits 2 and 0), two still empty, nothing face down.
    Use(PositionBuilder()
            .Foundation(7, 2, 2)
            .Foundation(9, 0, 1)
            .Tableau(0, {Card(KING, 1), Card(QUEEN, 2)})
            .Tableau(3, {Card(ACE, 3)})
            .Waste({Card(ACE, 1)}));
    const std::vector<int> suits = model.GetListAttributeDesCollum();
    // Entry j is the suit for foundation 7 + j. The started ones keep suits 2 and 0, and the empty
    // ones at 8 and 10 take the unused suits 1 and 3 in rising order.
    EXPECT_EQ(suits, (std::vector<int>{2, 1, 0, 3}));

    // Every remaining card finds the foundation of its suit.
    CardList remaining = model.GetListCardDraw();
    const CardList tableau = model.GetListCardAutoWin();
    remaining.insert(remaining.end(), tableau.begin(), tableau.end());
    EXPECT_TRUE(model.GetListCardResult().empty());
    std::array<int, 4> perFoundation{};
    for (int value : remaining)
    {
        const auto found = std::find(suits.begin(), suits.end(), CardValue::Suit(value));
        // An ASSERT is needed here: if the suit were missing, the index below would be 4, past the
        // end of the array.
        ASSERT_NE(found, suits.end()) << value;
        ++perFoundation[found - suits.begin()];
    }
    for (int j = 0; j < 4; ++j)
    {
        // Foundation 7 starts with 2 cards and so must be given 11 more, foundation 9 has 1 and
        // needs 12, and the two empty ones need 13 each.
        EXPECT_EQ(perFoundation[j] + model.GetLenghtCollum(7 + j), 13) << "foundation " << 7 + j;
    }
    model.ClearNumberCollums();
    for (int c = 0; c < 7; ++c)
    {
        EXPECT_EQ(model.GetLenghtCollum(c), 0);
    }
}

// Over no column: a drop there returns the card.
constexpr Platform::Vector2 FAR_AWAY{100.0f, 100.0f};

// A press alone already counts as holding, so the cases cover both a press and a press with a
// drag. Refused calls must change neither the position, nor the move count, nor the saved game.
TEST_F(ComputeTest, WhileACardIsHeldTheStockAndUndoAreRefused)
{
    Platform::RandomGenerator random(5);
    model.NewDeal(random);
    model.Draw(eModeDraw::OneCard);
    model.Draw(eModeDraw::OneCard);
    const int top = model.GetDrawPile().GetLastCardDrawed();
    struct Case
    {
        const char* name;
        bool dragged;
    };
    for (const Case& c : {Case{"pressed", false}, Case{"dragged", true}})
    {
        const SavedGame before = Position(model);
        // The stored text is compared as well as the position, so a refused call that still wrote
        // a save would be noticed.
        const std::string stored = Platform::Prefs::GetString("DATA_GAME_KLONDIKE");
        model.HandleOnTouch(PileCode::DRAW_CARD, 0, top, model.GetPositionDraw());
        if (c.dragged)
        {
            model.HandleOnDrag(FAR_AWAY, PileCode::DRAW_CARD, 0);
        }
        ASSERT_TRUE(model.IsHolding()) << c.name;
        EXPECT_FALSE(model.Draw(eModeDraw::OneCard).has_value()) << c.name;
        model.Undo();
        // The held card still belongs to the waste while it is lifted, so the position equals the
        // one taken before the press.
        EXPECT_EQ(Position(model), before) << c.name;
        EXPECT_EQ(model.MoveCount(), 2) << c.name;
        EXPECT_EQ(Platform::Prefs::GetString("DATA_GAME_KLONDIKE"), stored) << c.name;
        // The release finds its card where it was lifted and puts it back.
        model.HandleOnDrag(FAR_AWAY, PileCode::DRAW_CARD, 0);
        model.HandleEndDrag(PileCode::DRAW_CARD, 0, top, FAR_AWAY);
        EXPECT_FALSE(model.IsHolding()) << c.name;
        EXPECT_EQ(model.GetDrawPile().GetLastCardDrawed(), top) << c.name;
    }
    // Released, both work again.
    model.Undo();
    // Two draws were made and one is undone, which leaves one card in the waste.
    EXPECT_EQ(model.GetListCarDrawed().size(), 1u);
    EXPECT_TRUE(model.Draw(eModeDraw::OneCard).has_value());
}

TEST_F(ComputeTest, ANewDealOrRestoreDuringADragClearsIt)
{
    Platform::RandomGenerator random(8);
    model.NewDeal(random);
    const SavedGame saved = model.Capture();
    // The first round deals anew in the middle of a drag and the second restores the saved game.
    // The interrupted drag never gets its release, so the model has to drop the hold by itself.
    for (bool restore : {false, true})
    {
        model.HandleOnTouch(0, 0, model.GetCollum(0)[0], model.GetPositionCollum(0));
        model.HandleOnDrag(FAR_AWAY, 0, 0);
        if (restore)
        {
            Load(model, saved);
        }
        else
        {
            model.NewDeal(random);
        }
        EXPECT_FALSE(model.IsHolding()) << restore;
        // The next press lifts again.
        model.HandleOnTouch(6, 6, model.GetCollum(6)[6], model.GetPositionCollum(6));
        EXPECT_EQ(model.GetCurrentCardDarg(), CardList{model.GetCollum(6)[6]}) << restore;
        model.HandleOnDrag(FAR_AWAY, 6, 6);
        // This release returns the card, so the next round starts with nothing held.
        model.HandleEndDrag(6, 6, model.GetCollum(6)[6], FAR_AWAY);
    }
}
