#pragma once
// The deck utility: fills or shuffles a deck in place, and prepares a shuffled deck for the deal.
// Constructing one performs the operation on the caller's array and keeps nothing.

#include <span>

#include "platform/core/Random.h"
#include "solitaire/model/CardTypes.h"

class CardControl
{
public:
    CardControl(std::span<int> cards, eCardControl control,
                Platform::RandomGenerator& random = Platform::Random::Global());

    // cards[i] = i.
    static void InitCardValue(std::span<int> cards);
    // Uniform Fisher-Yates: every order equally likely.
    static void ShufferCards(std::span<int> cards, Platform::RandomGenerator& random);
    static void Swap(int& a, int& b);

    // n(n + 1) / 2: the first deck position of tableau column n (7 gives the stock's 28).
    static int SumNumber(int n);
    // The face-down positions of column k in descending value (its top card stays).
    static void ShufferCollum(std::span<int> cards, int k);
    // An ace or a two at the bottom of column k is swapped with a card higher up the column.
    static void CheckCollum(std::span<int> cards, int k, Platform::RandomGenerator& random);
    // A new game's deck from the previous one: shuffle, then the column adjustments, in order.
    static void PrepareDeck(Deck& cards, Platform::RandomGenerator& random);
};
