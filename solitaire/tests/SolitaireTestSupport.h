#pragma once
// Helpers for the model's tests: screen metrics, a model on a scene object, positions built card
// by card, and moves played through the model's own pointer operations.

#include <initializer_list>
#include <string>
#include <vector>

#include "solitaire/model/Compute.h"

namespace SolitaireTest
{

constexpr int Card(int rank, int suit)
{
    return rank * 4 + suit;
}
// Ranks by name, for readable positions.
constexpr int ACE = 0;
constexpr int TWO = 1;
constexpr int THREE = 2;
constexpr int FOUR = 3;
constexpr int FIVE = 4;
constexpr int SIX = 5;
constexpr int SEVEN = 6;
constexpr int EIGHT = 7;
constexpr int NINE = 8;
constexpr int TEN = 9;
constexpr int JACK = 10;
constexpr int QUEEN = 11;
constexpr int KING = 12;

// A phone screen 1080 x 1920 with art 1.0 x 1.4 at template scale 1.
void SetPhoneMetrics();
// SetPhoneMetrics, then a model on a new scene object.
Compute& MakeModel();

// A position card by card: named piles first, every card not placed goes to the stock in value
// order unless the stock is given.
class PositionBuilder
{
public:
    PositionBuilder& Tableau(int collum, std::initializer_list<int> cards, int faceDown = 0);
    PositionBuilder& Foundation(int collum, int suit, int count);
    PositionBuilder& Waste(std::initializer_list<int> cards);
    PositionBuilder& Stock(std::initializer_list<int> cards);
    // Every card not placed yet goes face up onto this tableau column (its face-down count stays).
    PositionBuilder& RestOnto(int collum);
    SavedGame Build() const;

private:
    SavedGame m_game;
    bool m_stockGiven{false};
    int m_restOnto{-1};
};

// Loads the position into the model; fails the test when the model refuses it.
void Load(Compute& model, const SavedGame& game);

// The position without the counters: what an undo must give back exactly.
SavedGame Position(const Compute& model);

// Presses the card at (collum, index) (12 for the top waste card), drags it over `destination`
// and releases it there. True when the model recorded a move.
bool DragTo(Compute& model, int collum, int index, int destination);
// Presses and releases without a drag report.
bool Tap(Compute& model, int collum, int index);

} // namespace SolitaireTest
