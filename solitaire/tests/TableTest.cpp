#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TableTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputFeeder.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/testing/TestScene.h"
#include "solitaire/model/CardControl.h"
#include "solitaire/view/AudioController.h"
#include "solitaire/view/SoluteGameControl.h"

using namespace SolitaireTest;
using Platform::Vector2;
using Platform::Vector3;
namespace Testing = Platform::Testing;

namespace
{
// A card value by rank and suit.
constexpr int C(int rank, int suit)
{
    return SolitaireTest::Card(rank, suit);
}
constexpr float NEAR = 1e-4f;
// Frames of a millisecond, for the timings.
constexpr float MS = 0.001f;

void ExpectAt(const ::Card& card, Vector3 expected, const char* what)
{
    const Vector3 at = card.GetTransform().Position();
    EXPECT_NEAR(at.x, expected.x, NEAR) << what << " card " << card.Value();
    EXPECT_NEAR(at.y, expected.y, NEAR) << what << " card " << card.Value();
    EXPECT_NEAR(at.z, expected.z, NEAR) << what << " card " << card.Value();
}

// Every card of the model's piles in its slot, its side from the face-down counts; the stock face
// down on its anchor; the waste face up in its fan.
void ExpectSettled(const TableTest& t)
{
    const Compute& model = *t.model;
    for (int c = 0; c < 11; ++c)
    {
        const Vector2 anchor = model.GetPositionCollum(c);
        const int faceDown = c < 7 ? model.GetCardFlip(c) : 0;
        for (int j = 0; j < model.GetLenghtCollum(c); ++j)
        {
            const ::Card& card = t.CardOf(model.GetCollum(c)[j]);
            EXPECT_EQ(card.Collum(), c);
            EXPECT_EQ(card.Index(), j);
            float y = anchor.y;
            if (c < 7)
            {
                y -= j < faceDown ? SoliteGameData::CARD_RATIO_HEIGHT * j
                                  : SoliteGameData::CARD_RATIO_HEIGHT * faceDown +
                                        SoliteGameData::CARD_RATIO * (j - faceDown);
            }
            ExpectAt(card, {anchor.x, y, -static_cast<float>(j)}, "pile");
            EXPECT_EQ(card.isFlip(), j >= faceDown) << "pile " << c << " place " << j;
        }
    }
    const Vector2 origin = model.GetPositionOrigin();
    for (int value : model.GetListCardResult())
    {
        const Vector3 at = t.CardOf(value).GetTransform().Position();
        EXPECT_NEAR(at.x, origin.x, NEAR);
        EXPECT_NEAR(at.y, origin.y, NEAR);
        EXPECT_FALSE(t.CardOf(value).isFlip());
    }
    const CardList& waste = model.GetListCarDrawed();
    for (std::size_t i = 0; i < waste.size(); ++i)
    {
        const ::Card& card = t.CardOf(waste[i]);
        const Vector2 fan = DrawPile::GetFanPosition(static_cast<int>(i), static_cast<int>(waste.size()),
                                                     model.GetPositionDraw(), SoliteGameData::CARDDRAW_RATIO);
        ExpectAt(card, {fan.x, fan.y, -static_cast<float>(i)}, "waste");
        EXPECT_TRUE(card.isFlip());
        EXPECT_EQ(card.IsInteractable(), i + 1 == waste.size());
    }
}

// Columns 0..2 end in a run of a nine, an eight and a seven of alternating colours on column 0,
// a red ten on column 2 and a black ten on column 3; the rest in the stock.
PositionBuilder RunOfThree()
{
    return PositionBuilder()
        .Tableau(0, {C(NINE, 0), C(EIGHT, 2), C(SEVEN, 1)})
        .Tableau(2, {C(KING, 0), C(QUEEN, 3), C(TEN, 3)}, 2)
        .Tableau(3, {C(TEN, 1)});
}

int OneShotsOf(int clip)
{
    (void)clip;
    const AudioController* audio = AudioController::instance();
    return audio && audio->m_Control ? audio->m_Control.Get()->OneShotCount() : 0;
}
} // namespace

TEST_F(TableTest, StartUpRunsMetricsThenAnchorsThenTheTable)
{
    // The metrics came from the screen, the model's anchors from the metrics, the table's
    // placeholders from the anchors, and the camera shows one world unit per 100 pixels.
    EXPECT_NEAR(SoliteGameData::CARD_SCALE, 1080.0f / 800.0f + 0.08f, NEAR);
    const float gap = (10.8f - 7.0f * SoliteGameData::CARD_WIDTH) / 8.0f;
    EXPECT_NEAR(model->GetPositionCollum(0).x, -5.4f + gap + SoliteGameData::CARD_WIDTH * 0.5f, NEAR);
    EXPECT_NEAR(model->GetPositionCollum(0).y, 9.6f - 2.2f * SoliteGameData::CARD_HEIGHT, NEAR);
    for (int c = 0; c < 11; ++c)
    {
        const Vector3 at = table->GetPlaceholder(c)->GetTransform().Position();
        EXPECT_NEAR(at.x, model->GetPositionCollum(c).x, NEAR);
        EXPECT_NEAR(at.y, model->GetPositionCollum(c).y, NEAR);
        EXPECT_EQ(at.z, 1.0f);
    }
    EXPECT_EQ(Platform::Camera::Main()->OrthographicSize(), 9.6f);
    // The table holds the prepared deal on the stock: 52 cards by value, the last 24 of the deck
    // order the stock, nothing written yet.
    for (int v = 0; v < 52; ++v)
    {
        EXPECT_EQ(CardOf(v).Value(), v);
        EXPECT_FALSE(CardOf(v).isFlip());
    }
    EXPECT_EQ(model->GetListCardResult(),
              CardList(table->GetCardValues().begin() + 28, table->GetCardValues().end()));
    EXPECT_EQ(stores, 0);
}

TEST_F(TableTest, TheDealLandsColumnByColumnAtItsTimes)
{
    Platform::Random::InitState(4);
    table->ResetTable();
    // Gathered on the stock in 0.1 s.
    Testing::StepSeconds(0.1f + 2 * MS, MS);
    const Vector2 origin = model->GetPositionOrigin();
    for (int v = 0; v < 52; ++v)
    {
        EXPECT_NEAR(CardOf(v).GetTransform().Position().x, origin.x, NEAR);
    }
    Testing::StepSeconds(0.5f, MS);
    const int before = stores;
    table->CHIABAI();
    // Column c lasts 0.1 + 0.05 (c + 1) s and starts when column c - 1 has landed.
    std::vector<float> expected;
    float start = 0.0f;
    for (int c = 0; c < 7; ++c)
    {
        start += 0.1f + 0.05f * static_cast<float>(c + 1);
        expected.push_back(start);
    }
    std::vector<float> landed(7, -1.0f);
    float doneAt = -1.0f;
    const Platform::ListenerId id = table->Chiabaixong.Add([&doneAt] { doneAt = 1.0f; });
    for (int frame = 1; frame <= 2400; ++frame)
    {
        Testing::StepFrames(1, MS);
        for (int c = 0; c < 7; ++c)
        {
            const int top = table->GetCardValues()[CardControl::SumNumber(c) + c];
            if (landed[c] < 0.0f && CardOf(top).Collum() == c)
            {
                landed[c] = static_cast<float>(frame) * MS;
            }
        }
    }
    table->Chiabaixong.Remove(id);
    for (int c = 0; c < 7; ++c)
    {
        EXPECT_NEAR(landed[c], expected[c], 8 * MS) << "column " << c;
    }
    EXPECT_GT(doneAt, 0.0f) << "the deal-finished event";
    ExpectSettled(*this);
    EXPECT_FALSE(table->IsInputBlocked());
    EXPECT_TRUE(pile->IsDrawEnabled());
    // Written when the deal landed and when the last top card had turned, not before.
    EXPECT_EQ(stores - before, 2);
    std::string error;
    const auto saved = SavedGame::Parse(Stored(), error);
    ASSERT_TRUE(saved.has_value()) << error;
    EXPECT_EQ(Stored().substr(0, 3), "-1*");
    EXPECT_EQ(saved->CardFlip, (CardFlipArray{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(TableTest, InputWaitsUntilTheDealHasLanded)
{
    Platform::Random::InitState(9);
    table->ResetTable();
    Testing::StepSeconds(0.6f);
    table->CHIABAI();
    // Column 0's card has landed and turned: still no press while the deal runs.
    Testing::StepSeconds(0.4f);
    const int first = table->GetCardValues()[0];
    ASSERT_TRUE(CardOf(first).isFlip());
    EXPECT_TRUE(table->IsInputBlocked());
    Tap(GripOf(CardOf(first)));
    EXPECT_TRUE(model->GetCurrentCardDarg().empty());
    EXPECT_EQ(model->MoveCount(), 0);
    Testing::StepSeconds(2.0f);
    EXPECT_FALSE(table->IsInputBlocked());
}

TEST_F(TableTest, ThreeCardDragIllegalSnapBackAndLegalDrop)
{
    Use(RunOfThree());
    ExpectSettled(*this);
    const ::Card& nine = CardOf(C(NINE, 0));
    const Vector2 grip = GripOf(nine);
    const std::string before = Stored();
    stores = 0;

    // Lifted: under the pointer, a third of a card apart, in front of everything.
    Platform::InputFeeder::PointerDown(0, grip);
    Testing::StepFrames(1);
    const Vector2 over3 = Screen(Vector3(model->GetPositionCollum(3)));
    Platform::InputFeeder::PointerMove(0, (grip + over3) * 0.5f);
    Testing::StepFrames(1);
    Platform::InputFeeder::PointerMove(0, over3);
    Testing::StepFrames(1);
    const int run[] = {C(NINE, 0), C(EIGHT, 2), C(SEVEN, 1)};
    const Vector3 top = CardOf(run[0]).GetTransform().Position();
    for (int i = 0; i < 3; ++i)
    {
        const Vector3 at = CardOf(run[i]).GetTransform().Position();
        EXPECT_NEAR(at.y, top.y - SoliteGameData::CARD_RATIO * i, NEAR);
        EXPECT_NEAR(at.x, top.x, NEAR);
        EXPECT_EQ(at.z, -60.0f - i);
    }
    // Released over the black ten: back in their slots at once, the wrong sound once per card.
    const int oneShots = OneShotsOf(AudioController::WRONG);
    Platform::InputFeeder::PointerUp(0, over3);
    Testing::StepFrames(1);
    ExpectSettled(*this);
    EXPECT_EQ(OneShotsOf(AudioController::WRONG) - oneShots, 3);
    EXPECT_EQ(stores, 0);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(model->MoveCount(), 0);

    // Onto the red ten: the run flies in 0.082, 0.084, 0.086 s and is written once when settled.
    Drag(grip, Screen(Vector3(model->GetPositionCollum(2))));
    EXPECT_EQ(model->GetCollum(2).size(), 6u);
    EXPECT_TRUE(table->IsInputBlocked());
    Testing::StepSeconds(0.1f);
    EXPECT_FALSE(table->IsInputBlocked());
    ExpectSettled(*this);
    // The first card of the run sits under two face-down and one face-up card.
    const Vector2 anchor = model->GetPositionCollum(2);
    EXPECT_NEAR(nine.GetTransform().Position().y,
                anchor.y - 2 * SoliteGameData::CARD_HEIGHT / 6 - SoliteGameData::CARD_HEIGHT / 3, NEAR);
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(model->MoveCount(), 1);
}

TEST_F(TableTest, UncoveringAFaceDownCardSavesAfterTheMoveAndAfterTheFlip)
{
    Use(PositionBuilder().Tableau(1, {C(KING, 2), C(FIVE, 1)}, 1).Tableau(4, {C(SIX, 2)}));
    stores = 0;
    Tap(GripOf(CardOf(C(FIVE, 1))));
    EXPECT_EQ(model->GetCollum(4).back(), C(FIVE, 1));
    Testing::StepSeconds(0.09f);
    EXPECT_EQ(stores, 1) << "after the move";
    EXPECT_FALSE(CardOf(C(KING, 2)).isFlip());
    Testing::StepSeconds(0.1f);
    EXPECT_EQ(stores, 2) << "after the flip";
    EXPECT_TRUE(CardOf(C(KING, 2)).isFlip());
    ExpectSettled(*this);
}

TEST_F(TableTest, StockTapsDrawFanAndPauseTheStockFor04Seconds)
{
    DealAndLand(6);
    SoliteGameData::MODEDRAW = eModeDraw::OneCard;
    stores = 0;
    const Vector2 stock = Screen(Vector3(model->GetPositionOrigin()));
    const CardList deck(table->GetCardValues().begin(), table->GetCardValues().end());
    Tap(stock);
    EXPECT_EQ(model->GetListCarDrawed(), CardList{deck[51]});
    EXPECT_EQ(stores, 1) << "written at the tap";
    EXPECT_FALSE(pile->IsDrawEnabled());
    Testing::StepSeconds(0.35f);
    EXPECT_FALSE(pile->IsDrawEnabled()) << "still paused";
    Testing::StepSeconds(0.1f);
    EXPECT_TRUE(pile->IsDrawEnabled());
    // A tap while paused does nothing.
    Tap(stock);
    Testing::StepFrames(2);
    Tap(stock);
    EXPECT_EQ(model->GetListCarDrawed().size(), 2u);
    // Five cards: the top three fanned left of the waste anchor, the two oldest under the third.
    for (int i = 0; i < 3; ++i)
    {
        Testing::StepSeconds(0.45f);
        Tap(stock);
    }
    Testing::StepSeconds(0.45f);
    ASSERT_EQ(model->GetListCarDrawed().size(), 5u);
    const Vector2 d = model->GetPositionDraw();
    const float r = SoliteGameData::CARDDRAW_RATIO;
    const float xs[] = {d.x - 2 * r, d.x - 2 * r, d.x - 2 * r, d.x - r, d.x};
    for (int i = 0; i < 5; ++i)
    {
        const ::Card& card = CardOf(model->GetListCarDrawed()[i]);
        ExpectAt(card, {xs[i], d.y, -static_cast<float>(i)}, "fan");
        EXPECT_TRUE(card.isFlip());
        EXPECT_EQ(card.IsInteractable(), i == 4);
    }
}

TEST_F(TableTest, UndoReplaysEveryKindOfRecord)
{
    Use(PositionBuilder()
            .Tableau(1, {C(KING, 2), C(FIVE, 1)}, 1)
            .Tableau(4, {C(SIX, 2)})
            .Tableau(5, {C(SIX, 3)})
            // A face-down card left: the auto-win is not offered on the way.
            .Tableau(2, {C(QUEEN, 2), C(JACK, 0)}, 1)
            .Waste({C(FIVE, 0)})
            .Stock({C(QUEEN, 0), C(QUEEN, 1)})
            .RestOnto(6));
    SoliteGameData::MODEDRAW = eModeDraw::OneCard;
    auto settle = [] { Testing::StepSeconds(0.5f); };
    // A move that uncovers a card, a waste card onto a column, a draw, a recycle.
    Tap(GripOf(CardOf(C(FIVE, 1))));
    settle();
    ASSERT_EQ(model->GetUndo().size(), 1u);
    Tap(GripOf(CardOf(C(FIVE, 0))));
    settle();
    ASSERT_EQ(model->GetUndo().size(), 2u);
    const Vector2 stock = Screen(Vector3(model->GetPositionOrigin()));
    for (int i = 0; i < 3; ++i)
    {
        Tap(stock);
        settle();
    }
    ASSERT_EQ(model->GetUndo().size(), 5u);
    ASSERT_TRUE(model->GetUndo().back().IsRecycle());
    struct Step
    {
        const char* kind;
        int stores;
    };
    const Step steps[] = {{"recycle", 1}, {"draw", 1}, {"draw", 1}, {"waste card", 1}, {"column run", 1}};
    for (const Step& step : steps)
    {
        stores = 0;
        table->HandleUndo();
        Testing::StepSeconds(0.2f);
        EXPECT_EQ(stores, step.stores) << step.kind;
        ExpectSettled(*this);
    }
    EXPECT_FALSE(CardOf(C(KING, 2)).isFlip()) << "the uncovered card is covered again";
    EXPECT_TRUE(model->GetUndo().empty());
    EXPECT_EQ(model->GetListCardResult(), (CardList{C(QUEEN, 0), C(QUEEN, 1)}));
}

TEST_F(TableTest, AThreeCardUndoFliesToOneHeightThenFans)
{
    Use(PositionBuilder()
            .Tableau(0, {C(NINE, 0), C(EIGHT, 2), C(SEVEN, 1)})
            .Tableau(2, {C(TEN, 3)})
            .Tableau(3, {C(JACK, 1), C(QUEEN, 2)}, 1));
    Drag(GripOf(CardOf(C(NINE, 0))), Screen(Vector3(model->GetPositionCollum(2))));
    Testing::StepSeconds(0.2f);
    table->HandleUndo();
    // Just before they land the three are all but level; landing fans them.
    Testing::StepSeconds(0.098f, MS);
    const float y0 = CardOf(C(NINE, 0)).GetTransform().Position().y;
    EXPECT_NEAR(CardOf(C(EIGHT, 2)).GetTransform().Position().y, y0, 0.03f);
    EXPECT_NEAR(CardOf(C(SEVEN, 1)).GetTransform().Position().y, y0, 0.03f);
    Testing::StepSeconds(0.01f, MS);
    ExpectSettled(*this);
}

TEST_F(TableTest, UndoAndHintWaitWhileAChangeSettles)
{
    Use(RunOfThree());
    Drag(GripOf(CardOf(C(NINE, 0))), Screen(Vector3(model->GetPositionCollum(2))));
    const int moves = model->MoveCount();
    table->HandleUndo();
    table->ShowHint();
    EXPECT_EQ(model->MoveCount(), moves);
    EXPECT_EQ(model->GetCollum(2).size(), 6u);
    EXPECT_TRUE(model->GetHints().empty());
    Testing::StepSeconds(0.2f);
    table->HandleUndo();
    EXPECT_EQ(model->MoveCount(), moves + 1);
}

TEST_F(TableTest, ANewGameDuringASettleRunsNoCompletion)
{
    Use(RunOfThree());
    Drag(GripOf(CardOf(C(NINE, 0))), Screen(Vector3(model->GetPositionCollum(2))));
    stores = 0;
    table->ResetTable();
    Testing::StepSeconds(0.5f);
    EXPECT_EQ(stores, 0) << "the cancelled drop is not written";
    EXPECT_TRUE(table->IsInputBlocked()) << "locked until the next deal lands";
    table->CHIABAI();
    Testing::StepSeconds(2.5f);
    EXPECT_FALSE(table->IsInputBlocked());
    ExpectSettled(*this);
}

TEST_F(TableTest, BlocksNest)
{
    DealAndLand(3);
    table->BlockClick();
    table->BlockClick();
    table->EnableClick();
    EXPECT_TRUE(table->IsInputBlocked());
    EXPECT_FALSE(pile->IsDrawEnabled());
    EXPECT_FALSE(CardOf(model->GetCollum(0)[0]).IsInteractable());
    table->EnableClick();
    EXPECT_FALSE(table->IsInputBlocked());
    EXPECT_TRUE(pile->IsDrawEnabled());
    EXPECT_TRUE(CardOf(model->GetCollum(0)[0]).IsInteractable());
}

TEST_F(TableTest, HintDemonstrationShowsEachHintFor07Seconds)
{
    // Three aces on top of three columns and nothing else to do: three hints.
    Use(PositionBuilder().Tableau(0, {C(ACE, 0)}).Tableau(1, {C(ACE, 1)}).Tableau(2, {C(ACE, 2)}));
    std::vector<bool> buttons;
    table->OnActiveHintButton = [&buttons](bool on) { buttons.push_back(on); };
    stores = 0;
    table->ShowHint();
    ASSERT_EQ(model->GetHints().size(), 3u);
    EXPECT_EQ(buttons, std::vector<bool>{false});
    const Vector2 foundation = model->GetPositionCollum(7);
    const int aces[] = {C(ACE, 0), C(ACE, 1), C(ACE, 2)};
    for (int k = 0; k < 3; ++k)
    {
        Testing::StepSeconds(0.35f);
        const ::Card& ace = CardOf(aces[k]);
        EXPECT_TRUE(ace.IsHintShown()) << k;
        // Lifted to -50, on its way to -28 over the foundation.
        const float z = ace.GetTransform().Position().z;
        EXPECT_TRUE(z > -50.0f && z < -28.0f) << k << ": " << z;
        Testing::StepSeconds(0.35f + 0.02f);
        if (k < 2)
        {
            EXPECT_TRUE(buttons.size() == 1) << "buttons still off after hint " << k;
        }
    }
    EXPECT_EQ(buttons, (std::vector<bool>{false, true}));
    (void)foundation;
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_FALSE(CardOf(aces[k]).IsHintShown());
    }
    ExpectSettled(*this);
    EXPECT_FALSE(table->IsInputBlocked());
    EXPECT_EQ(stores, 0) << "a hint is not written";
}

TEST_F(TableTest, ARecycleLeavesOtherMotionsRunning)
{
    Use(PositionBuilder().Tableau(0, {C(ACE, 0)}).Waste({C(QUEEN, 1)}).Stock({}).RestOnto(0));
    table->ShowHint();
    ASSERT_EQ(model->GetHints().size(), 1u);
    Testing::StepSeconds(0.2f);
    // The stock is empty: this tap turns the waste over while the hint is in flight.
    pile->Draw(eModeDraw::OneCard, table->GetCards());
    EXPECT_EQ(model->GetListCardResult(), CardList{C(QUEEN, 1)});
    Testing::StepSeconds(0.6f);
    EXPECT_FALSE(CardOf(C(ACE, 0)).IsHintShown()) << "the hint ran to its end";
    ExpectSettled(*this);
}

TEST_F(TableTest, AutoWinRunSendsEveryCardHomeAndLeavesTheBoardBlocked)
{
    Use(PositionBuilder()
            .Foundation(7, 1, 2)
            .Foundation(8, 3, 1)
            .Tableau(2, {C(KING, 0), C(QUEEN, 2)})
            .Waste({C(FOUR, 2), C(TWO, 3)})
            .Stock({C(NINE, 1), C(THREE, 2)})
            .RestOnto(5));
    ASSERT_TRUE(model->ChecAutokWin());
    const std::vector<int> suits = model->GetListAttributeDesCollum();
    stores = 0;
    table->RunAutoWin();
    Testing::StepSeconds(0.1f + 0.02f * 53);
    for (int v = 0; v < 52; ++v)
    {
        const ::Card& card = CardOf(v);
        const int j = static_cast<int>(std::find(suits.begin(), suits.end(), v % 4) - suits.begin());
        const Vector2 home = model->GetPositionCollum(7 + j);
        EXPECT_NEAR(card.GetTransform().Position().x, home.x, NEAR) << v;
        EXPECT_NEAR(card.GetTransform().Position().y, home.y, NEAR) << v;
        EXPECT_TRUE(card.isFlip()) << v;
        EXPECT_FALSE(card.IsInteractable()) << v;
    }
    EXPECT_FALSE(pile->IsDrawEnabled());
    EXPECT_TRUE(table->IsInputBlocked());
    EXPECT_EQ(stores, 0) << "the run is not written";
    // Blocked until the next deal: making the cards touchable for the win animation lets no
    // press through.
    table->EnablekAllCard();
    Tap(GripOf(CardOf(C(KING, 0))));
    EXPECT_TRUE(model->GetCurrentCardDarg().empty());
    table->HandleUndo();
    EXPECT_TRUE(model->GetUndo().empty());
}

TEST_F(TableTest, WinAnimationTimingsAndAStoppedOneRestartsCleanly)
{
    DealAndLand(2);
    int newGames = 0;
    float endedAt = -1.0f;
    float clock = 0.0f;
    table->OnNewGame = [&]
    {
        ++newGames;
        endedAt = clock;
    };
    table->ShowAnimationWIn();
    EXPECT_TRUE(table->IsShowAnimation());
    // The first card gathered is the king of suit 3, onto the top corner.
    for (int frame = 0; frame < 9000 && newGames == 0; ++frame)
    {
        Testing::StepFrames(1, MS);
        clock += MS;
    }
    EXPECT_EQ(newGames, 1);
    EXPECT_NEAR(endedAt, 5.2f + 1.78f, 0.1f);
    // Every suit pile moved one corner clockwise: suit 0 (gathered left) now on top.
    const Vector2 top{0.0f, 2.5f};
    const Vector3 ace = CardOf(C(ACE, 0)).GetTransform().Position();
    EXPECT_NEAR(ace.x, top.x, NEAR);
    EXPECT_NEAR(ace.y, top.y, NEAR);

    // Stopped part-way: nothing more starts; the next one starts from its first card.
    table->ResetTable();
    table->ShowAnimationWIn();
    Testing::StepSeconds(1.0f);
    table->StopAnimation();
    const Vector3 frozen = CardOf(C(ACE, 0)).GetTransform().Position();
    Testing::StepSeconds(1.0f);
    EXPECT_EQ(CardOf(C(ACE, 0)).GetTransform().Position().x, frozen.x);
    EXPECT_EQ(table->GetRectange().GetIndex(), 0);
    table->ResetTable();
    table->ShowAnimationWIn();
    Testing::StepSeconds(0.1f + 2 * MS, MS);
    const Vector3 king = CardOf(C(KING, 3)).GetTransform().Position();
    EXPECT_NEAR(king.x, top.x, NEAR);
    EXPECT_NEAR(king.y, top.y, NEAR);
}

TEST_F(TableTest, RestoreOfAFixturePutsEveryCardInItsSlot)
{
    // Seven moves into a game: piles, the face-down counts, a stock and a fanned waste.
    SavedGame game = PositionBuilder()
                         .Tableau(0, {C(KING, 1)})
                         .Tableau(3, {C(TWO, 0), C(NINE, 3), C(EIGHT, 0)}, 1)
                         .Tableau(6, {C(FIVE, 2), C(SIX, 0), C(QUEEN, 0), C(JACK, 3)}, 2)
                         .Foundation(8, 2, 3)
                         .Waste({C(TEN, 0), C(FOUR, 1), C(SEVEN, 3), C(THREE, 1)})
                         .Build();
    game.MoveCount = 7;
    game.Time = 42;
    Platform::Prefs::SetString("GAME_MODE", "");
    Platform::Prefs::SetInt("GAME_MODE", 1);
    ASSERT_TRUE(model->LoadDataGame(game.ToText()));
    Testing::StepFrames(1);
    ExpectSettled(*this);
    EXPECT_EQ(model->MoveCount(), 7);
    EXPECT_EQ(SoliteGameData::MODEDRAW, eModeDraw::OneCard);
    EXPECT_TRUE(pile->IsDrawEnabled());
    EXPECT_FALSE(table->IsInputBlocked());
}

TEST_F(TableTest, MetricsFollowTheScreenAndSizeTheCamera)
{
    struct Case
    {
        int width;
        int height;
        float scale;
        float orthographic;
    };
    for (const Case& c :
         {Case{800, 1600, 1.08f, 8.0f}, Case{1080, 1920, 1.43f, 9.6f}, Case{540, 960, 0.755f, 4.8f}})
    {
        Platform::Screen::SetResolution(c.width, c.height);
        SoluteGameControl::Instance()->InitGameData();
        EXPECT_NEAR(SoliteGameData::CARD_SCALE, c.scale, NEAR) << c.width;
        EXPECT_NEAR(SoliteGameData::CARD_HEIGHT, 1.4f * c.scale, NEAR) << c.width;
        EXPECT_EQ(Platform::Camera::Main()->OrthographicSize(), c.orthographic) << c.height;
    }
}
