/*
 * Checks the text form of a saved Klondike game: how a position is written, how it is read back
 * and which texts are refused. The text has nine fields split by '*': level, 52 card entries, 11
 * piles, undo records, face-down counts, time, move count, stock and waste. The fixture deals from
 * a fixed seed, plays hinted moves and then compares captured positions with the stored string.
 * The models share one preference key, so the stored text belongs to whichever model wrote last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SolitaireTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"

using namespace SolitaireTest;

namespace
{
// GoogleTest builds a new fixture for each test, so each one starts with its own model that has
// not been dealt yet.
struct SavedGameTest : testing::Test
{
    Compute& model = MakeModel();

    // Seeding the generator here makes the deck repeatable, which matters because undo counts and
    // stock contents depend on it. The deal also writes the store, so Stored can be read straight
    // after.
    void Deal(std::uint32_t seed)
    {
        Platform::RandomGenerator random(seed);
        model.NewDeal(random);
    }

    std::string Stored() const { return Platform::Prefs::GetString("DATA_GAME_KLONDIKE"); }

    // A few moves of every kind from a fresh deal, found by asking for hints.
    void PlayAFewMoves()
    {
        // Each round takes the first hint that DragTo turns into a recorded move and draws one
        // card when no hint works.
        for (int round = 0; round < 30; ++round)
        {
            model.HandleCheckHint();
            bool moved = false;
            for (const Hint& hint : model.GetHints())
            {
                // A hint whose first card is the waste top has to be dragged from the waste, not
                // from a column. The empty test comes first because back() on an empty list is
                // undefined.
                const bool fromWaste =
                    !model.GetListCarDrawed().empty() && hint.ListCard[0] == model.GetListCarDrawed().back();
                moved = fromWaste ? DragTo(model, PileCode::DRAW_CARD, 0, hint.ListDes[0])
                                  : DragTo(model, hint.Collum, hint.Index, hint.ListDes[0]);
                // The hints describe the position before this move, so the rest are dropped and
                // the next round asks again.
                if (moved)
                {
                    break;
                }
            }
            if (!moved)
            {
                model.Draw(eModeDraw::OneCard);
            }
        }
    }
};

int Count(const std::string& text, char c)
{
    return static_cast<int>(std::count(text.begin(), text.end(), c));
}
} // namespace

TEST(SoluteUndo, JsonForm)
{
    // Card values are rank * 4 + suit: 33 is 8 * 4 + 1, a nine, and 30 is 7 * 4 + 2, an eight, so
    // this is a run of two going from column 6 to column 2.
    const SoluteUndo record(4, 6, 2, std::vector<int>{33, 30}, true);
    EXPECT_EQ(record.ToJson(), R"({"Index":4,"Collum":6,"CollumDes":2,"ListCard":[33,30],"IsFlip":true})");
    EXPECT_EQ(SoluteUndo::FromJson(record.ToJson()), record);
    // A recycle has 100 both as its index and as its one card, a value outside the card range 0 to
    // 51, and 11 at both ends.
    EXPECT_EQ(SoluteUndo::Recycle().ToJson(),
              R"({"Index":100,"Collum":11,"CollumDes":11,"ListCard":[100],"IsFlip":false})");
    EXPECT_EQ(SoluteUndo::FromJson(SoluteUndo::Recycle().ToJson()), SoluteUndo::Recycle());

    // The record needs exactly its five keys, integers without a decimal point, cards from 0 to
    // 51, a list that is not empty and nothing after the closing brace. Some texts are well-formed
    // JSON with impossible contents, such as a move from column 6 to itself, two cards taken from
    // the waste (12), or index 100 with a card other than 100.
    const char* refused[] = {
        "",
        "{}",
        "[4,6,2]",
        R"({"Index":4,"Collum":6,"CollumDes":2,"ListCard":[33,30]})",
        R"({"Index":4,"Collum":6,"CollumDes":2,"ListCard":[33,30],"IsFlip":true,"More":1})",
        R"({"Index":4.0,"Collum":6,"CollumDes":2,"ListCard":[33,30],"IsFlip":true})",
        R"({"Index":"4","Collum":6,"CollumDes":2,"ListCard":[33,30],"IsFlip":true})",
        R"({"Index":4,"Collum":6,"CollumDes":2,"ListCard":33,"IsFlip":true})",
        R"({"Index":4,"Collum":6,"CollumDes":2,"ListCard":[33,52],"IsFlip":true})",
        R"({"Index":4,"Collum":6,"CollumDes":2,"ListCard":[],"IsFlip":true})",
        R"({"Index":4,"Collum":6,"CollumDes":6,"ListCard":[33],"IsFlip":true})",
        R"({"Index":-1,"Collum":6,"CollumDes":2,"ListCard":[33],"IsFlip":false})",
        R"({"Index":4,"Collum":11,"CollumDes":3,"ListCard":[33],"IsFlip":false})",
        R"({"Index":4,"Collum":11,"CollumDes":11,"ListCard":[1,2,3,4],"IsFlip":false})",
        R"({"Index":100,"Collum":11,"CollumDes":11,"ListCard":[5],"IsFlip":false})",
        R"({"Index":0,"Collum":12,"CollumDes":2,"ListCard":[5,6],"IsFlip":false})",
        R"({"Index":4,"Collum":6,"CollumDes":2,"ListCard":[33,30],"IsFlip":1})",
        R"({"Index":4,"Collum":6,"CollumDes":2,"ListCard":[33,30],"IsFlip":true} x)",
    };
    for (const char* text : refused)
    {
        EXPECT_FALSE(SoluteUndo::FromJson(text).has_value()) << text;
    }
}

TEST_F(SavedGameTest, FreshDealText)
{
    Deal(21);
    const std::string text = Stored();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.rfind("-1*", 0), 0u);
    // Eight separators make nine fields; a '*' inside a field would raise the count.
    EXPECT_EQ(Count(text, '*'), 8);
    const auto fields = SavedGame::SplitFields(text);
    // 52 card entries are joined by 51 dashes. Each entry is three numbers joined by '_', the
    // middle one being the face mark.
    EXPECT_EQ(Count(std::string(fields[1]), '-'), 51);
    int faceUp = 0;
    for (std::string_view entry : SplitText(fields[1], '-'))
    {
        const auto parts = SplitText(entry, '_');
        ASSERT_EQ(parts.size(), 3u);
        faceUp += parts[1] == "1" ? 1 : 0;
        EXPECT_EQ(parts[2], "1");
    }
    // One open card on top of each of the seven columns.
    EXPECT_EQ(faceUp, 7);
    const auto piles = SplitText(fields[2], '-');
    ASSERT_EQ(piles.size(), 11u);
    // Column k is dealt k + 1 cards, 28 in total, which leaves 52 - 28 = 24 for the stock checked
    // below.
    for (int k = 0; k < 7; ++k)
    {
        EXPECT_EQ(static_cast<int>(SplitText(piles[k], '_').size()), k + 1);
    }
    for (int f = 7; f <= 10; ++f)
    {
        EXPECT_TRUE(piles[f].empty());
    }
    // The four empty foundations keep their places: the dash after column 6 and the three between
    // piles 7 to 10 stand in a row.
    EXPECT_NE(std::string(fields[2]).find("----"), std::string::npos);
    EXPECT_TRUE(fields[3].empty());
    // Column k starts with k cards face down under its one open card.
    EXPECT_EQ(fields[4], "0_1_2_3_4_5_6");
    EXPECT_EQ(fields[5], "0");
    EXPECT_EQ(fields[6], "0");
    EXPECT_EQ(SplitText(fields[7], '_').size(), 24u);
    EXPECT_TRUE(fields[8].empty());
    // An empty waste leaves the last separator at the end of the text; without it there would be
    // eight fields.
    EXPECT_EQ(text.back(), '*');
    // The model's part is fields 2 to 6.
    EXPECT_EQ(model.SaveGame(),
              std::string(fields[2]) + "*" + std::string(fields[3]) + "*" + std::string(fields[4]) + "*0*0");
}

TEST_F(SavedGameTest, LevelFieldAndEmptyPileEnds)
{
    Deal(4);
    model.SetSaveLevel(12);
    model.Draw(eModeDraw::OneCard);
    EXPECT_EQ(Stored().rfind("12*", 0), 0u);
    // The draw above and these 23 move the 24 stock cards to the waste.
    for (int i = 0; i < 23; ++i)
    {
        model.Draw(eModeDraw::OneCard);
    }
    const std::string text = Stored();
    const std::string waste = std::string(SavedGame::SplitFields(text)[8]);
    // With the stock used up, field 7 has nothing between its two separators, so the text ends in
    // two stars and the waste.
    EXPECT_EQ(text.substr(text.size() - waste.size() - 2), "**" + waste);
}

TEST_F(SavedGameTest, RoundTripOfPlayedPositions)
{
    Deal(5);
    PlayAFewMoves();
    ASSERT_GE(model.GetUndo().size(), 3u);
    model.SetTime(125);
    model.SetSaveLevel(3);
    const SavedGame played = model.Capture();
    const std::string text = played.ToText();

    // This model is never dealt, so what it holds after the load came from the text.
    Compute& other = *Platform::SceneObject::Create("Other")->AddComponent<Compute>();
    int laidOut = 0;
    // Counts the lay-out callback, which one load must run exactly once.
    other.OnLoadCard = [&laidOut] { ++laidOut; };
    ASSERT_TRUE(other.LoadDataGame(text));
    EXPECT_EQ(laidOut, 1);
    EXPECT_EQ(other.Capture(), played);
    EXPECT_EQ(other.Capture().ToText(), text);
    EXPECT_EQ(other.Time(), 125);
    EXPECT_EQ(other.GetSaveLevel(), 3);
    for (int value = 0; value < 52; ++value)
    {
        EXPECT_EQ(other.IsCardFaceUp(value), model.IsCardFaceUp(value)) << value;
    }

    // The restored stack undoes the moves in reverse order, back to the deal.
    while (!model.GetUndo().empty())
    {
        // The order matters: both models write the same key, so the other one must undo last for
        // Stored to hold its text.
        model.Undo();
        other.Undo();
        EXPECT_EQ(Position(other), Position(model));
        EXPECT_EQ(Stored(), other.Capture().ToText());
    }
}

// A save made while the last flip of the deal was still running marks pile 6's top face down;
// the model counts it face up, and so does the restored card.
TEST_F(SavedGameTest, RestoredFacesFollowTheFaceDownCounts)
{
    Deal(6);
    // Column 6 is dealt seven cards, so its top is at index 6, the index touched at the end.
    const int top = model.GetCollum(6).back();
    const std::string stored = Stored();
    const auto fields = SavedGame::SplitFields(stored);
    // Entry i's face mark tells whether the card of value i is up.
    const auto entries = SplitText(fields[1], '-');
    std::string text = std::string(fields[0]);
    for (int i = 0; i < 52; ++i)
    {
        std::string entry(entries[i]);
        if (i == top)
        {
            // Replaces the digit after the first '_', whatever the length of the number before it:
            // 40_1_1 becomes 40_0_1.
            entry.replace(entry.find('_') + 1, 1, "0");
        }
        text += (i == 0 ? "*" : "-") + entry;
    }
    // The later fields are copied unchanged, so the face-down counts still give six for column 6
    // and contradict the altered mark.
    for (std::size_t i = 2; i < fields.size(); ++i)
    {
        text += "*" + std::string(fields[i]);
    }
    ASSERT_TRUE(model.LoadDataGame(text));
    EXPECT_TRUE(model.IsCardFaceUp(top));
    // And it can be played.
    model.HandleOnTouch(6, 6, top, model.GetPositionCollum(6));
    EXPECT_EQ(model.GetCurrentCardDarg(), CardList{top});
}

TEST_F(SavedGameTest, DamagedTextsAreRefusedWithoutAChange)
{
    Deal(9);
    PlayAFewMoves();
    const SavedGame played = model.Capture();
    const std::string good = played.ToText();
    const auto fields = SavedGame::SplitFields(good);
    // Swaps one raw field, which allows texts that a SavedGame could not produce, such as a level
    // of x.
    auto with = [&fields](std::size_t index, const std::string& value)
    {
        std::string text;
        for (std::size_t i = 0; i < fields.size(); ++i)
        {
            text += (i ? "*" : "") + (i == index ? value : std::string(fields[i]));
        }
        return text;
    };
    // Changes a copy of the position and writes it out, so the syntax stays right and just the
    // cards or counts are wrong.
    auto edited = [&played](const std::function<void(SavedGame&)>& edit)
    {
        SavedGame game = played;
        edit(game);
        return game.ToText();
    };
    const std::string f1(fields[1]);
    const std::string f2(fields[2]);
    const std::string f3(fields[3]);
    // Requires at least two undo records, since a dash after a closing brace is what separates
    // them.
    ASSERT_NE(f3.find("}-"), std::string::npos);
    const std::string stock(fields[7]);
    // Some edits below read or erase the first stock card, which needs a stock that is not empty.
    ASSERT_FALSE(played.Stock.empty());
    // Aces are the values 0 to 3, so a value of 4 or more cannot start a foundation.
    const int nonAce = *std::find_if(played.Stock.begin(), played.Stock.end(), [](int v) { return v >= 4; });

    // The reason is a fragment of the expected error, so a text refused for some other cause fails
    // the test.
    struct Case
    {
        const char* name;
        std::string text;
        const char* reason;
    };
    // The field count is exact in both directions: cutting at the last '*' leaves eight fields and
    // adding one makes ten.
    const std::vector<Case> cases = {
        {"empty text", "", "nine fields"},
        {"not a saved game", "hello", "nine fields"},
        {"too few fields", good.substr(0, good.rfind('*')), "nine fields"},
        {"a field too many", good + "*", "nine fields"},
        {"level not a number", with(0, "x"), "level"},
        {"level below minus one", with(0, "-2"), "level"},
        {"card entry with two parts", with(1, "0_1-" + f1.substr(f1.find('-') + 1)), "three numbers"},
        {"card entries missing", with(1, f1.substr(0, f1.rfind('-'))), "52 entries"},
        {"face mark other than 0 or 1", with(1, std::string(f1).replace(f1.find('_') + 1, 1, "2")),
         "three numbers"},
        {"token that is not a number", with(1, std::string(f1).replace(0, f1.find('_'), "a")),
         "three numbers"},
        {"deck order repeats a card", edited([](SavedGame& g) { g.CardValues[0] = g.CardValues[1]; }),
         "repeats"},
        {"number with a plus sign", with(5, "+5"), "time"},
        {"number with a leading zero", with(6, "07"), "time"},
        {"negative time", with(5, "-1"), "time"},
        {"number out of range", with(6, "99999999999"), "time"},
        // The next move or second would overflow.
        {"move count at the int limit", with(6, "2147483647"), "beyond"},
        {"move count past ten million", with(6, "10000001"), "beyond"},
        {"time at the int limit", with(5, "2147483647"), "beyond"},
        {"ten piles", with(2, f2.substr(f2.find('-') + 1)), "11 piles"},
        {"pile value above 51", with(2, "52_" + f2), "other than cards"},
        {"stock value not a number", with(7, stock + "_x"), "other than cards"},
        {"a card in two places", edited([](SavedGame& g) { g.Waste.push_back(g.Stock[0]); }), "exactly once"},
        {"a card missing", edited([](SavedGame& g) { g.Stock.erase(g.Stock.begin()); }), "exactly once"},
        {"foundation not from the ace",
         edited(
             [nonAce](SavedGame& g)
             {
                 // The card is moved, not copied, so each card still appears once and the
                 // foundation rule is what refuses the text.
                 g.Stock.erase(std::find(g.Stock.begin(), g.Stock.end(), nonAce));
                 g.Collums[10].insert(g.Collums[10].begin(), nonAce);
             }),
         "foundation"},
        {"six face-down counts", with(4, "0_0_0_0_0_0"), "7 counts"},
        {"face-down count above the deal", edited([](SavedGame& g) { g.CardFlip[0] = 1; }),
         "face-down count"},
        {"a top card face down",
         edited([](SavedGame& g) { g.CardFlip[6] = static_cast<int>(g.Collums[6].size()); }),
         "face-down count"},
    };
    Platform::LogCapture log;
    for (const Case& c : cases)
    {
        // Each case is parsed directly for its message, then loaded into the model, whose played
        // position must survive the refusal untouched.
        std::string error;
        EXPECT_FALSE(SavedGame::Parse(c.text, error).has_value()) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        EXPECT_FALSE(model.LoadDataGame(c.text)) << c.name;
        EXPECT_EQ(model.Capture(), played) << c.name;
    }
    // One line per case shows that LoadDataGame reports each refusal once and that the direct
    // Parse calls add none.
    EXPECT_EQ(log.Count("Saved game not loaded"), static_cast<int>(cases.size()));
}

TEST_F(SavedGameTest, UnreadableUndoPartIsSkipped)
{
    Deal(9);
    // Gives the undo field one readable record for the junk to follow.
    model.Draw(eModeDraw::OneCard);
    const SavedGame before = model.Capture();
    std::string text = before.ToText();
    const auto fields = SavedGame::SplitFields(text);
    std::string withJunk;
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        // Field 3 gets a second entry after its own record: valid JSON, but without the other four
        // keys.
        withJunk += (i ? "*" : "") + std::string(fields[i]) + (i == 3 ? "-{\"Index\":true}" : "");
    }
    Platform::LogCapture log;
    ASSERT_TRUE(model.LoadDataGame(withJunk));
    // Equality with the earlier capture shows that the readable record was kept.
    EXPECT_EQ(model.Capture(), before);
    EXPECT_EQ(log.Count("undo record that cannot be read"), 1);
}

TEST_F(SavedGameTest, RestoreAtStart)
{
    // Nothing stored: nothing happens.
    EXPECT_FALSE(model.RestoreGame());
    EXPECT_FALSE(Platform::Prefs::HasKey("DATA_GAME_KLONDIKE"));

    Deal(12);
    PlayAFewMoves();
    const SavedGame saved = model.Capture();
    // The new model has no game of its own and reads the one the first model stored while playing.
    Compute& restored = *Platform::SceneObject::Create("Restored")->AddComponent<Compute>();
    EXPECT_TRUE(restored.RestoreGame());
    EXPECT_EQ(restored.Capture(), saved);

    // A damaged store: the text is dropped with a log line and a new game dealt and written.
    Platform::Prefs::SetString("DATA_GAME_KLONDIKE", "1*2*3");
    Platform::LogCapture log;
    Platform::RandomGenerator random(99);
    // False means that no saved game was restored, even though a new one has been dealt by the
    // time the call returns.
    EXPECT_FALSE(restored.RestoreGame(random));
    EXPECT_EQ(log.Count("Saved game dropped"), 1);
    EXPECT_EQ(restored.MoveCount(), 0);
    EXPECT_TRUE(restored.GetUndo().empty());
    EXPECT_EQ(restored.GetListCardResult().size(), 24u);
    std::string error;
    EXPECT_TRUE(SavedGame::Parse(Stored(), error).has_value()) << error;
    EXPECT_EQ(Stored(), restored.Capture().ToText());
}

TEST_F(SavedGameTest, UndoRecordsThatDoNotLeadBackAreSkippedAndTheGameKept)
{
    Deal(21);
    PlayAFewMoves();
    const SavedGame played = model.Capture();
    // Four or more records give the middle one neighbours on both sides: with 4, middle is 2, with
    // records 0 and 1 before it and 3 after it.
    ASSERT_GE(played.Undo.size(), 4u);
    const std::size_t middle = played.Undo.size() / 2;
    const int stray = played.Stock.empty() ? played.Collums[0].back() : played.Stock[0];
    // The record is well formed but says the card went from column 1 to column 2, while the card
    // lies in the stock, or on column 0 when the stock is empty.
    const SoluteUndo strayRecord(0, 1, 2, stray, false);

    // A stray record, on top or in the middle, is skipped and every real one kept.
    for (std::size_t at : {played.Undo.size(), middle})
    {
        // Each pass starts again from the played game, so the text holds one stray record and one
        // log line is expected.
        SavedGame damaged = played;
        damaged.Undo.insert(damaged.Undo.begin() + static_cast<long>(at), strayRecord);
        Platform::LogCapture log;
        ASSERT_TRUE(model.LoadDataGame(damaged.ToText())) << at;
        EXPECT_EQ(model.Capture(), played) << at;
        EXPECT_EQ(log.Count("undo record that does not lead back was skipped"), 1) << at;
    }

    // A real record damaged in the middle: the game is restored at start instead of dropped, the
    // records after the damage are kept as they were, the damaged one is gone, and what is kept
    // undoes step by step.
    SavedGame damaged = played;
    // Index and columns stay as they were; the cards are replaced by one that this move did not
    // carry.
    damaged.Undo[middle].ListCard.assign(1, stray);
    Platform::Prefs::SetString("DATA_GAME_KLONDIKE", damaged.ToText());
    Platform::LogCapture log;
    Compute& restored = *Platform::SceneObject::Create("Restored")->AddComponent<Compute>();
    ASSERT_TRUE(restored.RestoreGame());
    EXPECT_EQ(log.Count("Saved game dropped"), 0);
    // A lower bound, because records older than the damaged one may no longer lead back either.
    EXPECT_GE(log.Count("undo record that does not lead back was skipped"), 1);
    SavedGame position = restored.Capture();
    // The undo lists are expected to differ, so they are made equal here to compare everything
    // else, time and move count included.
    position.Undo = played.Undo;
    EXPECT_EQ(position, played);
    const std::vector<SoluteUndo>& kept = restored.GetUndo();
    // With 10 records and middle 5, the four newest (6 to 9) must survive and at least one must be
    // gone.
    ASSERT_GE(kept.size(), played.Undo.size() - middle - 1);
    ASSERT_LT(kept.size(), played.Undo.size());
    // The newest records sit at the back, so the survivors are matched against the end of the kept
    // list.
    EXPECT_TRUE(std::equal(played.Undo.begin() + static_cast<long>(middle) + 1, played.Undo.end(),
                           kept.end() - static_cast<long>(played.Undo.size() - middle - 1)));
    while (!restored.GetUndo().empty())
    {
        const std::size_t before = restored.GetUndo().size();
        const int moves = restored.MoveCount();
        restored.Undo();
        // Has to be fatal: an undo that removed nothing would keep this loop running forever.
        ASSERT_EQ(restored.GetUndo().size(), before - 1);
        // An undo counts as a move itself, so the count goes up.
        EXPECT_EQ(restored.MoveCount(), moves + 1) << "every kept record replays";
    }
    std::string error;
    EXPECT_TRUE(SavedGame::Parse(Stored(), error).has_value()) << error;
}

TEST_F(SavedGameTest, StoredUnderItsKey)
{
    Deal(3);
    const std::string text = Platform::Prefs::GetString("DATA_GAME_KLONDIKE");
    // A game dealt without a call to SetSaveLevel carries level -1.
    EXPECT_EQ(text.rfind("-1*", 0), 0u) << text;
    EXPECT_EQ(text, model.Capture().ToText());
}
