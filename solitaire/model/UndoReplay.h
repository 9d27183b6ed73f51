#pragma once
// The list side of undoing one record, shared by the model and by the check of a saved game's
// undo stack. Records undo last first, so a record always meets the position its move left.

#include "solitaire/model/CardTypes.h"
#include "solitaire/model/DrawPile.h"
#include "solitaire/model/SoluteUndo.h"

struct UndoReplay
{
    // The record is well formed and the piles hold what its move left: the moved cards on top of
    // the destination, the source as the move left it, the drawn cards on top of the waste.
    static bool Fits(const SoluteUndo& record, const CollumArray& collums, const DrawPile& pile);

    // The card the move had uncovered, which becomes face down again once the record is undone
    // (the caller raises that column's face-down count), or -1.
    static int CoveredCard(const SoluteUndo& record, const CollumArray& collums,
                           const CardFlipArray& cardFlip);

    // Puts the cards back; the record must fit.
    static void Apply(const SoluteUndo& record, CollumArray& collums, DrawPile& pile);
};
