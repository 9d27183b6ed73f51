#pragma once
// The two lists of the draw pile: the stock (its last card is drawn next) and the waste (its last
// card is the top one). Draws, recycles and the list side of their undo; no pictures, no timing.

#include "platform/math/Vector2.h"
#include "solitaire/model/CardTypes.h"
#include "solitaire/model/SoluteUndo.h"

class DrawPile
{
public:
    // A new deal's stock; the waste empties.
    void InitCardDraw(const CardList& stock);
    void InitListCardResult(const CardList& stock) { ListCardResult = stock; }
    void InitListCardDrawed(const CardList& waste) { ListCardDrawed = waste; }

    const CardList& GetListCardResult() const { return ListCardResult; }
    const CardList& GetListCardDrawed() const { return ListCardDrawed; }
    // Top waste card, or -1.
    int GetLastCardDrawed() const { return ListCardDrawed.empty() ? -1 : ListCardDrawed.back(); }
    // Moves the whole stock onto the waste and returns the waste: the cards left for a run that
    // ends the game.
    const CardList& GetListCardDraw();

    // A tap on the stock: one card (draw one, or draw three with two cards or fewer left), three
    // cards, or a recycle of the waste when the stock is empty. Returns the undo record made.
    SoluteUndo Draw(eModeDraw mode);
    // The waste, reversed, becomes the stock, so the cards come back in the order first drawn.
    void Reset();
    // A waste card settled on a column; false when it is not in the waste.
    bool RemoveCard(int value);

    // Whether a draw-pile record fits the lists as they are, and replaying it: a draw's cards go
    // back to the end of the stock in their former order, a recycle rebuilds the waste, a card
    // that went from the waste to a column returns on top of it. Replay does nothing (false)
    // when the record does not fit.
    bool FitsUndo(const SoluteUndo& record) const;
    bool Undo(const SoluteUndo& record);

    // Where waste card `position` (0 the oldest) of a waste of `count` cards lies: the top three
    // fanned to the left of the anchor by `step`, every older card under the third.
    static Platform::Vector2 GetFanPosition(int position, int count, Platform::Vector2 anchor, float step);

private:
    CardList ListCardResult;
    CardList ListCardDrawed;
};
