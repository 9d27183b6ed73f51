/*
 * Builds positions and plays moves for the tests of the solitaire model. PositionBuilder gathers
 * named piles, Build turns them into a SavedGame, and Load hands that to the model as text, so it
 * meets the same checks as a stored game. DragTo and Tap send pointer events and judge the result
 * by whether the undo stack grew.
 */
#include "SolitaireTestSupport.h"

#include <gtest/gtest.h>

#include "platform/core/ResetHook.h"
#include "platform/core/SceneObject.h"

namespace SolitaireTest
{

namespace
{
// The model's statics go back to their defaults with the rest of the runtime.
const Platform::ResetHook s_reset{[]
                                  {
                                      Compute::ResetForTests();
                                      SoliteGameData::ResetForTests();
                                  }};

// The waste has one playable card, so index is ignored there. For a column the index is not
// checked and must be in range.
int ValueAt(const Compute& model, int collum, int index)
{
    return PileCode::IsDrawCard(collum) ? model.GetDrawPile().GetLastCardDrawed()
                                        : model.GetCollum(collum)[index];
}

Platform::Vector2 PlaceOf(const Compute& model, int collum)
{
    return PileCode::IsDrawCard(collum) ? model.GetPositionDraw() : model.GetPositionCollum(collum);
}
} // namespace

void SetPhoneMetrics()
{
    SoliteGameData::SetMetrics(1080.0f, 1920.0f, 1.0f, 1.4f, 1.0f);
}

Compute& MakeModel()
{
    SetPhoneMetrics();
    return *Platform::SceneObject::Create("Compute")->AddComponent<Compute>();
}

PositionBuilder& PositionBuilder::Tableau(int collum, std::initializer_list<int> cards, int faceDown)
{
    m_game.Collums[collum] = cards;
    m_game.CardFlip[collum] = faceDown;
    return *this;
}

PositionBuilder& PositionBuilder::Foundation(int collum, int suit, int count)
{
    // Pushes the ace first, as a foundation must start with it: suit 2 with count 3 gives 2, 6 and
    // 10.
    for (int rank = 0; rank < count; ++rank)
    {
        m_game.Collums[collum].push_back(Card(rank, suit));
    }
    return *this;
}

PositionBuilder& PositionBuilder::Waste(std::initializer_list<int> cards)
{
    m_game.Waste = cards;
    return *this;
}

PositionBuilder& PositionBuilder::Stock(std::initializer_list<int> cards)
{
    m_game.Stock = cards;
    // Set even for an empty list, so Stock({}) means an empty stock and not one to be filled by
    // Build.
    m_stockGiven = true;
    return *this;
}

PositionBuilder& PositionBuilder::RestOnto(int collum)
{
    m_restOnto = collum;
    return *this;
}

SavedGame PositionBuilder::Build() const
{
    SavedGame game = m_game;
    // Indexed by card value, so the piles may hold nothing outside 0 to 51.
    std::array<bool, SoliteGameData::NUMBER_CARD> placed{};
    auto mark = [&placed](const CardList& list)
    {
        for (int value : list)
        {
            placed[value] = true;
        }
    };
    for (const CardList& pile : game.Collums)
    {
        mark(pile);
    }
    mark(game.Stock);
    mark(game.Waste);
    CardList rest;
    for (int value = 0; value < SoliteGameData::NUMBER_CARD; ++value)
    {
        if (!placed[value])
        {
            rest.push_back(value);
        }
    }
    // RestOnto wins over the stock. With a given stock and no RestOnto the leftover cards are not
    // added, and a position lacking cards is refused on loading.
    CardList& target = m_restOnto >= 0 ? game.Collums[m_restOnto] : game.Stock;
    if (m_restOnto >= 0 || !m_stockGiven)
    {
        // Under the pile's own cards, so its named top stays on top.
        target.insert(target.begin(), rest.begin(), rest.end());
    }
    for (int i = 0; i < SoliteGameData::NUMBER_CARD; ++i)
    {
        // The deck order must name each card once; plain value order meets that.
        game.CardValues[i] = i;
    }
    return game;
}

void Load(Compute& model, const SavedGame& game)
{
    const std::string text = game.ToText();
    // A failed ASSERT leaves this function but not the test that called it.
    ASSERT_TRUE(model.LoadDataGame(text)) << text;
}

SavedGame Position(const Compute& model)
{
    SavedGame game = model.Capture();
    // An undo raises the move count, so positions before a move and after its undo match just
    // without the counters.
    game.MoveCount = 0;
    game.Time = 0;
    return game;
}

bool DragTo(Compute& model, int collum, int index, int destination)
{
    const std::size_t before = model.GetUndo().size();
    // Read before the events, since a move changes the pile.
    const int value = ValueAt(model, collum, index);
    // The destination must be a column or foundation number, as its place is looked up among the
    // piles.
    const Platform::Vector2 pointer = model.GetPositionCollum(destination);
    model.HandleOnTouch(collum, index, value, PlaceOf(model, collum));
    model.HandleOnDrag(pointer, collum, index);
    model.HandleEndDrag(collum, index, value, pointer);
    return model.GetUndo().size() > before;
}

bool Tap(Compute& model, int collum, int index)
{
    const std::size_t before = model.GetUndo().size();
    const int value = ValueAt(model, collum, index);
    const Platform::Vector2 place = PlaceOf(model, collum);
    model.HandleOnTouch(collum, index, value, place);
    // Released where it was pressed, so the model has to find the destination itself.
    model.HandleEndDrag(collum, index, value, place);
    return model.GetUndo().size() > before;
}

} // namespace SolitaireTest
