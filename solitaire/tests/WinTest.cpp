#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "SolitaireTestSupport.h"
#include "platform/core/Prefs.h"

using namespace SolitaireTest;

namespace
{
enum class MoveKind
{
    TableauToTableau,
    TableauToFoundation,
    WasteToTableau,
    WasteToFoundation,
    Draw,
    Recycle,
};

struct Candidate
{
    int collum;
    int index;
    int destination;
};

// A depth-first player that knows only the hint list and the stock: it tries the hinted moves
// (foundations first), then a tap on the stock, and takes every move back with undo. Each undo
// must give back the exact position before the move.
class Player
{
public:
    explicit Player(Compute& model) : m_model(model) {}

    bool Solve(int nodeLimit)
    {
        m_limit = nodeLimit;
        return Search();
    }

    // Positions along the winning line, oldest first, with the kind of move that left each.
    std::vector<SavedGame> line;
    std::vector<MoveKind> kinds;
    int nodes{0};

private:
    static std::string Key(const SavedGame& game)
    {
        SavedGame key = game;
        key.Undo.clear();
        key.MoveCount = 0;
        return key.ToText();
    }

    std::vector<Candidate> Candidates()
    {
        m_model.HandleCheckHint();
        std::vector<Candidate> foundation;
        std::vector<Candidate> tableau;
        const CardList& waste = m_model.GetListCarDrawed();
        for (const Hint& hint : m_model.GetHints())
        {
            // The waste hint names the waste card; no tableau hint can.
            const bool fromWaste = !waste.empty() && hint.ListCard[0] == waste.back();
            for (int destination : hint.ListDes)
            {
                const Candidate move{fromWaste ? PileCode::DRAW_CARD : hint.Collum, hint.Index, destination};
                (PileCode::IsFoundation(destination) ? foundation : tableau).push_back(move);
            }
        }
        foundation.insert(foundation.end(), tableau.begin(), tableau.end());
        return foundation;
    }

    MoveKind KindOf(const SoluteUndo& record) const
    {
        if (record.IsRecycle())
        {
            return MoveKind::Recycle;
        }
        if (record.IsDraw())
        {
            return MoveKind::Draw;
        }
        const bool toFoundation = PileCode::IsFoundation(record.CollumDes);
        if (record.IsFromWaste())
        {
            return toFoundation ? MoveKind::WasteToFoundation : MoveKind::WasteToTableau;
        }
        return toFoundation ? MoveKind::TableauToFoundation : MoveKind::TableauToTableau;
    }

    // Plays one move (a candidate, or the stock when `move` is null) and searches on from there.
    bool Try(const Candidate* move)
    {
        const SavedGame before = Position(m_model);
        if (move)
        {
            const bool moved = DragTo(m_model, move->collum, move->index, move->destination);
            EXPECT_TRUE(moved) << "a hinted move was refused";
            if (!moved)
            {
                return false;
            }
        }
        else
        {
            m_model.Draw(eModeDraw::OneCard);
        }
        const MoveKind kind = KindOf(m_model.GetUndo().back());
        line.push_back(before);
        kinds.push_back(kind);
        if (Search())
        {
            return true;
        }
        m_model.Undo();
        EXPECT_EQ(Position(m_model), before) << "undo of move kind " << static_cast<int>(kind);
        line.pop_back();
        kinds.pop_back();
        return false;
    }

    bool Search()
    {
        if (m_model.IsWin())
        {
            return true;
        }
        if (++nodes > m_limit || testing::Test::HasFailure() || !m_seen.insert(Key(m_model.Capture())).second)
        {
            return false;
        }
        for (const Candidate& move : Candidates())
        {
            if (Try(&move))
            {
                return true;
            }
        }
        const bool canDraw = !m_model.GetListCardResult().empty() || !m_model.GetListCarDrawed().empty();
        return canDraw && Try(nullptr);
    }

    Compute& m_model;
    std::unordered_set<std::string> m_seen;
    int m_limit{0};
};
} // namespace

TEST(KlondikeGame, FixedSeedPlayedToAWinAndUndoneToTheDeal)
{
    Compute& model = MakeModel();
    int wins = 0;
    int autoWinOffers = 0;
    model.OnShowWin = [&wins] { ++wins; };
    model.OnShowAutoWin = [&autoWinOffers] { ++autoWinOffers; };
    constexpr std::uint32_t SEED = 1;
    Platform::RandomGenerator random(SEED);
    model.NewDeal(random);
    const SavedGame deal = Position(model);

    Player player(model);
    ASSERT_TRUE(player.Solve(5000)) << "nodes " << player.nodes;
    EXPECT_TRUE(model.IsWin());
    EXPECT_EQ(wins, 1);
    EXPECT_GE(autoWinOffers, 1);
    for (int f = 7; f <= 10; ++f)
    {
        EXPECT_EQ(model.GetLenghtCollum(f), 13);
    }
    // The win itself is saved as the last settled position.
    std::string error;
    const auto stored = SavedGame::Parse(Platform::Prefs::GetString("DATA_GAME_KLONDIKE"), error);
    ASSERT_TRUE(stored.has_value()) << error;
    EXPECT_EQ(*stored, model.Capture());

    // Every kind of move the winning line holds is taken back exactly, all the way to the deal.
    std::set<MoveKind> lineKinds(player.kinds.begin(), player.kinds.end());
    EXPECT_EQ(lineKinds.size(), 6u) << "the line should hold every kind of move";
    while (!player.line.empty())
    {
        model.Undo();
        ASSERT_EQ(Position(model), player.line.back())
            << "undo of move kind " << static_cast<int>(player.kinds.back());
        player.line.pop_back();
        player.kinds.pop_back();
    }
    EXPECT_EQ(Position(model), deal);
    EXPECT_TRUE(model.GetUndo().empty());
    EXPECT_EQ(Platform::Prefs::GetString("DATA_GAME_KLONDIKE"), model.Capture().ToText());
}

TEST(KlondikeGame, AWinIsReportedOnceUntilTheNextDeal)
{
    Compute& model = MakeModel();
    int wins = 0;
    int blocks = 0;
    model.OnShowWin = [&wins] { ++wins; };
    model.OnBlockAllCard = [&blocks] { ++blocks; };
    // One move from the win: the king of suit 3 on column 0.
    Load(model, PositionBuilder()
                    .Foundation(7, 0, 13)
                    .Foundation(8, 1, 13)
                    .Foundation(9, 2, 13)
                    .Foundation(10, 3, 12)
                    .Tableau(0, {Card(KING, 3)})
                    .Build());
    ASSERT_TRUE(Tap(model, 0, 0));
    ASSERT_TRUE(model.IsWon());
    model.CheckWin();
    model.CheckWin();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(blocks, 1);
    // A new deal (or a restore) starts a game that can be won again.
    Platform::RandomGenerator random(2);
    model.NewDeal(random);
    EXPECT_FALSE(model.IsWon());
}

TEST(KlondikeGame, FinishingTheAutoWinRunLeavesAWonGameTheReaderTakes)
{
    struct Case
    {
        const char* name;
        PositionBuilder position;
    };
    // Nothing face down; cards left in the tableau, the stock and the waste; one case with two
    // foundations not started yet.
    const Case cases[] = {
        {"every foundation started", PositionBuilder()
                                         .Foundation(7, 1, 2)
                                         .Foundation(8, 3, 1)
                                         .Foundation(9, 0, 4)
                                         .Foundation(10, 2, 1)
                                         .Tableau(2, {Card(KING, 0), Card(QUEEN, 2)})
                                         .Waste({Card(FOUR, 2), Card(TWO, 3)})
                                         .Stock({Card(NINE, 1), Card(THREE, 2)})
                                         .RestOnto(5)},
        {"two foundations empty", PositionBuilder()
                                      .Foundation(8, 2, 3)
                                      .Foundation(10, 0, 1)
                                      .Tableau(0, {Card(ACE, 3)})
                                      .Waste({Card(ACE, 1)})
                                      .Stock({Card(SEVEN, 2)})
                                      .RestOnto(4)},
    };
    for (const Case& c : cases)
    {
        Compute& model = MakeModel();
        int wins = 0;
        model.OnShowWin = [&wins] { ++wins; };
        Load(model, c.position.Build());
        ASSERT_TRUE(model.ChecAutokWin()) << c.name;
        const std::vector<int> suits = model.GetListAttributeDesCollum();
        model.FinishAutoWin();
        for (int j = 0; j < 4; ++j)
        {
            const CardList& pile = model.GetCollum(7 + j);
            ASSERT_EQ(pile.size(), 13u) << c.name << " foundation " << 7 + j;
            for (int rank = 0; rank < 13; ++rank)
            {
                EXPECT_EQ(pile[rank], Card(rank, suits[j])) << c.name;
            }
        }
        EXPECT_TRUE(model.GetListCardResult().empty()) << c.name;
        EXPECT_TRUE(model.GetListCarDrawed().empty()) << c.name;
        EXPECT_TRUE(model.GetUndo().empty()) << c.name;
        EXPECT_TRUE(model.IsWin()) << c.name;
        // The win is the play controller's to report; the model does not report it again.
        model.CheckWin();
        EXPECT_EQ(wins, 0) << c.name;
        // Whatever writes next writes a text the reader takes back.
        model.StoreGame();
        std::string error;
        const auto stored = SavedGame::Parse(Platform::Prefs::GetString("DATA_GAME_KLONDIKE"), error);
        ASSERT_TRUE(stored.has_value()) << c.name << ": " << error;
        EXPECT_EQ(*stored, model.Capture()) << c.name;
    }
}
