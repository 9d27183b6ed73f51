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
    const auto stored = SavedGame::Parse(Platform::Prefs::GetString(SavedGame::DATA_GAME), error);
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
    EXPECT_EQ(Platform::Prefs::GetString(SavedGame::DATA_GAME), model.Capture().ToText());
}
