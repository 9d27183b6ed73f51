#include "solitaire/model/CardControl.h"

#include <algorithm>

CardControl::CardControl(std::span<int> cards, eCardControl control, Platform::RandomGenerator& random)
{
    if (control == eCardControl::Init)
    {
        InitCardValue(cards);
    }
    else
    {
        ShufferCards(cards, random);
    }
}

void CardControl::InitCardValue(std::span<int> cards)
{
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        cards[i] = static_cast<int>(i);
    }
}

void CardControl::ShufferCards(std::span<int> cards, Platform::RandomGenerator& random)
{
    const int n = static_cast<int>(cards.size());
    // j may equal i (the card stays), which is what makes every order equally likely.
    for (int i = 0; i + 1 < n; ++i)
    {
        const int j = random.Range(i, n);
        Swap(cards[i], cards[j]);
    }
}

void CardControl::Swap(int& a, int& b)
{
    const int kept = a;
    a = b;
    b = kept;
}

int CardControl::SumNumber(int n)
{
    return n <= 0 ? 0 : n + SumNumber(n - 1);
}

namespace
{
// The deck reaches past column k's top card.
bool HoldsCollum(std::span<int> cards, int k)
{
    return k >= 0 && static_cast<int>(cards.size()) > CardControl::SumNumber(k) + k;
}
} // namespace

void CardControl::ShufferCollum(std::span<int> cards, int k)
{
    if (!HoldsCollum(cards, k))
    {
        return;
    }
    const int start = SumNumber(k);
    auto first = cards.begin() + start;
    std::sort(first, first + k, [](int a, int b) { return a > b; });
}

void CardControl::CheckCollum(std::span<int> cards, int k, Platform::RandomGenerator& random)
{
    if (!HoldsCollum(cards, k))
    {
        return;
    }
    const int start = SumNumber(k);
    if (!CardValue::IsAceOrTwo(cards[start]))
    {
        return;
    }
    const int low = start + 2;
    const int high = start + k - 1;
    // Column 2 gives an inverted range (5 up to 4): take its lower bound, the column's top card,
    // which is what the generator answers for an empty range, without asking it.
    const int j = high > low ? random.Range(low, high) : low;
    Swap(cards[start], cards[j]);
}

void CardControl::PrepareDeck(Deck& cards, Platform::RandomGenerator& random)
{
    CardControl(cards, eCardControl::Shuffer, random);
    ShufferCollum(cards, 5);
    ShufferCollum(cards, 6);
    CheckCollum(cards, 2, random);
    CheckCollum(cards, 3, random);
    CheckCollum(cards, 4, random);
}
