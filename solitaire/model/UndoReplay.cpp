/*
 * Checks one undo record against the columns and the draw pile, finds the card its move uncovered,
 * and puts the moved cards back. Fits must pass before Apply, which indexes the columns and
 * shrinks the destination without checks of its own.
 */
#include "solitaire/model/UndoReplay.h"

#include <algorithm>

bool UndoReplay::Fits(const SoluteUndo& record, const CollumArray& collums, const DrawPile& pile)
{
    if (!record.IsWellFormed())
    {
        return false;
    }
    if (record.IsDraw() || record.IsRecycle())
    {
        return pile.FitsUndo(record);
    }
    const CardList& destination = collums[record.CollumDes];
    const std::size_t k = record.ListCard.size();
    // The size test comes first, so end() - k stays inside the list.
    if (destination.size() < k ||
        !std::equal(record.ListCard.begin(), record.ListCard.end(), destination.end() - k))
    {
        return false;
    }
    if (record.IsFromWaste())
    {
        return pile.FitsUndo(record);
    }
    // A run taken from place 4 leaves exactly 4 cards behind.
    return static_cast<int>(collums[record.Collum].size()) == record.Index;
}

int UndoReplay::CoveredCard(const SoluteUndo& record, const CollumArray& collums,
                            const CardFlipArray& cardFlip)
{
    const int s = record.Collum;
    if (!PileCode::IsTableau(s) || !record.IsFlip || record.Index - cardFlip[s] != 1)
    {
        return -1;
    }
    // With Index 5 and 4 cards face down, place 4 holds the uncovered card.
    const int place = cardFlip[s];
    return place >= 0 && place < static_cast<int>(collums[s].size()) ? collums[s][place] : -1;
}

void UndoReplay::Apply(const SoluteUndo& record, CollumArray& collums, DrawPile& pile)
{
    if (record.IsFromCollum())
    {
        CardList& source = collums[record.Collum];
        source.insert(source.end(), record.ListCard.begin(), record.ListCard.end());
    }
    if (record.CollumDes != PileCode::DRAW_PILE)
    {
        CardList& destination = collums[record.CollumDes];
        destination.resize(destination.size() - record.ListCard.size());
    }
    if (!record.IsFromCollum())
    {
        pile.Undo(record);
    }
}
