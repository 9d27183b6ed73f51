#pragma once
// Every legality test of Klondike, and the hint searches. Stateless: the model passes its columns
// (0..6 tableau, 7..10 foundations, bottom card first), its last-card cache and, where a test
// depends on which cards lie face down, its face-down counts. Tests read a column's count before
// they trust its cache entry.

#include "platform/math/Vector2.h"
#include "solitaire/model/CardTypes.h"
#include "solitaire/model/Hint.h"

class Rule
{
public:
    // The cards from index to the top of the column may be lifted together. Codes above 11 (a
    // draw-pile card) always may.
    bool CheckInCollum(const CollumArray& collums, int index, int collum) const;

    // Appends every legal destination of a lifted run whose bottom card is value, in order of
    // preference: foundations 7..10, then tableau columns 0..6.
    void CheckAllCollum(const CollumArray& collums, const LastCardArray& lastCards, int value,
                        std::vector<int>& result, const CardList& lifted) const;

    // The pointer lies over the column anchored at collumPosition.
    bool CheckPosition(Platform::Vector2 pointer, Platform::Vector2 collumPosition, bool isFoundation) const;

    // The face-up tableau card at (collum, index), whose run is liftable, has a useful move.
    bool CheckHintAllCollum(const CollumArray& collums, const LastCardArray& lastCards, int value, int collum,
                            int index, const CardFlipArray& cardFlip) const;
    // Index, Collum, ListDes and ListPos of that card's hint; the caller fills ListCard.
    void ComputeHintDes(const CollumArray& collums, const LastCardArray& lastCards, int value, int collum,
                        int index, const PositionArray& positions, const CardFlipArray& cardFlip,
                        Hint& hint) const;

    // The top waste card (or the one at index) has a move.
    bool CheckHintDrawCard(const CardList& waste, const CollumArray& collums,
                           const LastCardArray& lastCards) const;
    bool CheckHintDrawCard(const CardList& waste, const CollumArray& collums, const LastCardArray& lastCards,
                           int index) const;
    // The hint of the top waste card; Index and Collum stay 0.
    void ComputeHintDrawCard(const CardList& waste, const CollumArray& collums,
                             const PositionArray& positions, const LastCardArray& lastCards,
                             Hint& hint) const;

private:
    // What a single card may do from the waste, in the tests' order; stops at the first when asked.
    void DrawCardDestinations(const CollumArray& collums, const LastCardArray& lastCards, int value,
                              const PositionArray* positions, Hint* hint, bool& found) const;
};
