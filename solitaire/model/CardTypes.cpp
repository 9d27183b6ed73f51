/*
 * Marks the cards that show their face in a table indexed by card value, leaving all others false.
 */
#include "solitaire/model/CardTypes.h"

std::array<bool, SoliteGameData::NUMBER_CARD>
FaceUpTable(const CollumArray& collums, const CardFlipArray& cardFlip, const CardList& waste)
{
    std::array<bool, SoliteGameData::NUMBER_CARD> faceUp{};
    auto mark = [&faceUp](int value)
    {
        if (CardValue::IsCard(value))
        {
            faceUp[value] = true;
        }
    };
    for (int c = 0; c < SoliteGameData::TOTAL_COLLUM; ++c)
    {
        const CardList& pile = collums[c];
        // cardFlip covers the tableau only, so foundations take 0 here rather than index past its
        // end.
        const int faceDown = PileCode::IsTableau(c) ? cardFlip[c] : 0;
        for (int i = faceDown < 0 ? 0 : faceDown; i < static_cast<int>(pile.size()); ++i)
        {
            mark(pile[i]);
        }
    }
    for (int value : waste)
    {
        mark(value);
    }
    return faceUp;
}
