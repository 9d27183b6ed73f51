#pragma once
// Card values, pile codes and the list types of the model.
// A card is one int 0..51: value = rank * 4 + suit, rank 0 the ace .. 12 the king; suits 0 and 1
// share colour 0, suits 2 and 3 colour 1.

#include <array>
#include <vector>

#include "platform/math/Vector2.h"
#include "solitaire/model/SoliteGameData.h"

struct CardValue
{
    static constexpr int Rank(int value) { return value / 4; }
    static constexpr int Suit(int value) { return value % 4; }
    static constexpr int Colour(int value) { return (value % 4) / 2; }
    static constexpr bool IsAce(int value) { return value < 4; }
    static constexpr bool IsKing(int value) { return (value & ~3) == 48; }
    // Only the deal looks for these.
    static constexpr bool IsAceOrTwo(int value) { return value <= 7; }
    static constexpr bool DifferentColour(int a, int b) { return Colour(a) != Colour(b); }
    static constexpr bool SameSuit(int a, int b) { return Suit(a) == Suit(b); }
    static constexpr bool IsCard(int value) { return value >= 0 && value < SoliteGameData::NUMBER_CARD; }
};

// Pile codes: 0..6 tableau, 7..10 foundations, 11 the draw pile as named in undo records, 12 the
// code every stock and waste card carries (any code above 11 stands for a draw-pile card).
struct PileCode
{
    static constexpr int FIRST_FOUNDATION = SoliteGameData::NUMBER_COLLUM;
    static constexpr int DRAW_PILE = SoliteGameData::TOTAL_COLLUM;
    static constexpr int DRAW_CARD = SoliteGameData::TOTAL_COLLUM + 1;

    static constexpr bool IsTableau(int collum) { return collum >= 0 && collum < FIRST_FOUNDATION; }
    static constexpr bool IsFoundation(int collum)
    {
        return collum >= FIRST_FOUNDATION && collum < DRAW_PILE;
    }
    static constexpr bool IsModelCollum(int collum) { return collum >= 0 && collum < DRAW_PILE; }
    static constexpr bool IsDrawCard(int collum) { return collum > DRAW_PILE; }
};

// A pile, bottom card first.
using CardList = std::vector<int>;
using CollumArray = std::array<CardList, SoliteGameData::TOTAL_COLLUM>;
// Top card of each column; an empty column keeps whatever it held before.
using LastCardArray = std::array<int, SoliteGameData::TOTAL_COLLUM>;
// Face-down count of each tableau column: its lowest cards are the face-down ones.
using CardFlipArray = std::array<int, SoliteGameData::NUMBER_COLLUM>;
using PositionArray = std::array<Platform::Vector2, SoliteGameData::TOTAL_COLLUM>;
// The deck in deal order.
using Deck = std::array<int, SoliteGameData::NUMBER_CARD>;

// Which cards lie face up, by value: the tableau above its face-down counts, the foundations and
// the waste; stock cards lie face down. Values found nowhere read face down.
std::array<bool, SoliteGameData::NUMBER_CARD>
FaceUpTable(const CollumArray& collums, const CardFlipArray& cardFlip, const CardList& waste);
