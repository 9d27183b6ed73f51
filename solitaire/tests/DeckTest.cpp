/*
 * Checks how a deck is made, from the number of a card to the dealt layout. Tests of chance use
 * fixed seeds, so their results repeat from run to run. The deck is one array: column k begins at
 * SumNumber(k) and takes k + 1 cards, and the stock takes positions 28 to 51. The tests of
 * prepared decks and of the opening rely on these places.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include "SolitaireTestSupport.h"
#include "solitaire/model/CardControl.h"

using namespace SolitaireTest;

// A card is rank x 4 + suit, with the ace as rank 0: 13 is 3 x 4 + 1, so rank 3 and suit 1. Values
// 13 and 14 share a rank but differ in colour, as suits 1 and 2 lie on either side of the colour
// boundary. Value 7 is the last two and 8 the first three.
TEST(CardValue, EncodingOfRankSuitAndColour)
{
    EXPECT_TRUE(CardValue::IsAce(0));
    EXPECT_TRUE(CardValue::IsAce(3));
    EXPECT_FALSE(CardValue::IsAce(4));
    for (int king = 48; king <= 51; ++king)
    {
        EXPECT_TRUE(CardValue::IsKing(king)) << king;
    }
    EXPECT_FALSE(CardValue::IsKing(47));
    EXPECT_EQ(CardValue::Rank(13), 3);
    EXPECT_EQ(CardValue::Suit(13), 1);
    EXPECT_EQ(CardValue::Colour(13), 0);
    EXPECT_EQ(CardValue::Rank(14), 3);
    EXPECT_EQ(CardValue::Colour(14), 1);
    EXPECT_TRUE(CardValue::IsAceOrTwo(7));
    EXPECT_FALSE(CardValue::IsAceOrTwo(8));
}

TEST(CardControl, InitFillsValueOrderAndSmallDecksStay)
{
    Deck deck{};
    CardControl(deck, eCardControl::Init);
    for (int i = 0; i < SoliteGameData::NUMBER_CARD; ++i)
    {
        EXPECT_EQ(deck[i], i);
    }
    Platform::RandomGenerator random(1);
    std::vector<int> empty;
    CardControl(empty, eCardControl::Shuffer, random);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{9};
    CardControl(one, eCardControl::Shuffer, random);
    EXPECT_EQ(one, std::vector<int>{9});
}

// Every order of a small deck comes out about equally often; a shuffle that always moves a card
// (drawing j above i) would only ever give the two rotations of three cards.
TEST(CardControl, ShuffleGivesEveryOrderEquallyOften)
{
    Platform::RandomGenerator random(2024);
    std::map<std::vector<int>, int> seen;
    constexpr int ROUNDS = 60000;
    for (int round = 0; round < ROUNDS; ++round)
    {
        std::vector<int> cards{0, 1, 2};
        CardControl::ShufferCards(cards, random);
        ++seen[cards];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, times] : seen)
    {
        // Each of the six orders is expected 10000 times, give or take 1000. Swapping each card
        // with any position of the three would favour some orders, with about 8889 or 11111 each,
        // and so fall outside.
        EXPECT_NEAR(times, ROUNDS / 6, ROUNDS / 60) << order[0] << order[1] << order[2];
    }

    int swapped = 0;
    for (int round = 0; round < 2000; ++round)
    {
        std::vector<int> two{0, 1};
        CardControl::ShufferCards(two, random);
        swapped += two[0] == 1 ? 1 : 0;
    }
    // With two cards about half the rounds should swap them. A shuffle that always moves a card
    // would give 2000.
    EXPECT_NEAR(swapped, 1000, 150);
}

TEST(CardControl, SameSeedSameDeck)
{
    Deck first{};
    Deck second{};
    CardControl::InitCardValue(first);
    CardControl::InitCardValue(second);
    Platform::RandomGenerator a(77);
    Platform::RandomGenerator b(77);
    CardControl::PrepareDeck(first, a);
    CardControl::PrepareDeck(second, b);
    EXPECT_EQ(first, second);
    // Sorting a copy shows that preparing the deck only reorders it: a lost or doubled card would
    // break the run from 0 to 51.
    Deck sorted = first;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < SoliteGameData::NUMBER_CARD; ++i)
    {
        EXPECT_EQ(sorted[i], i);
    }
}

TEST(CardControl, TriangularSums)
{
    // The sum of 1 to n is also where column n starts in the deck: column 3 at 6, after 1 + 2 + 3
    // cards. The last entry, 28, is where the stock begins.
    const int expected[] = {0, 1, 3, 6, 10, 15, 21, 28};
    for (int n = 0; n < 8; ++n)
    {
        EXPECT_EQ(CardControl::SumNumber(n), expected[n]);
    }
}

TEST(CardControl, PreparedDeckHasDescendingFaceDownCardsInColumnsFiveAndSix)
{
    for (std::uint32_t seed = 1; seed <= 50; ++seed)
    {
        Platform::RandomGenerator random(seed);
        Deck deck{};
        CardControl::InitCardValue(deck);
        CardControl::PrepareDeck(deck, random);
        for (int k : {5, 6})
        {
            const int start = CardControl::SumNumber(k);
            // Only the face-down cards are compared. For column 5 these are positions 15 to 19, so
            // the last pair is 18 and 19, and the face-up card at 20 is free to be higher.
            for (int i = start; i + 1 < start + k; ++i)
            {
                EXPECT_GT(deck[i], deck[i + 1]) << "seed " << seed << " column " << k;
            }
        }
    }
}

TEST(CardControl, AceOrTwoAtTheBottomMovesUpItsColumn)
{
    struct Case
    {
        int collum;
        int bottom;
        int expectedPlace; // where the bottom card ends, -1 = stays
    };
    // The places are two above the column's start: column 4 starts at 10 and its card ends at 12,
    // column 3 goes from 6 to 8 and column 2 from 3 to 5. A three or a nine stays.
    const Case cases[] = {
        {4, Card(ACE, 2), 12}, {4, Card(TWO, 1), 12}, {4, Card(THREE, 0), -1},
        {3, Card(ACE, 0), 8},  {2, Card(TWO, 3), 5},  {2, Card(NINE, 3), -1},
    };
    for (const Case& c : cases)
    {
        Deck deck{};
        CardControl::InitCardValue(deck);
        const int start = CardControl::SumNumber(c.collum);
        // A swap puts the wanted card at the bottom and keeps the deck complete, with no card
        // twice.
        std::swap(deck[start], deck[std::find(deck.begin(), deck.end(), c.bottom) - deck.begin()]);
        const Deck before = deck;
        Platform::RandomGenerator random(5);
        CardControl::CheckCollum(deck, c.collum, random);
        if (c.expectedPlace < 0)
        {
            EXPECT_EQ(deck, before) << c.bottom;
            continue;
        }
        EXPECT_EQ(deck[c.expectedPlace], c.bottom) << "column " << c.collum;
        // The two cards change places, so the one that was higher up is now at the bottom.
        EXPECT_EQ(deck[start], before[c.expectedPlace]) << "column " << c.collum;
    }
}

TEST(Compute, OpeningLayout)
{
    Compute& model = MakeModel();
    Platform::RandomGenerator random(3);
    model.NewDeal(random);
    int tableau = 0;
    int faceUp = 0;
    for (int k = 0; k < SoliteGameData::NUMBER_COLLUM; ++k)
    {
        EXPECT_EQ(model.GetLenghtCollum(k), k + 1);
        EXPECT_EQ(model.GetCardFlip(k), k);
        tableau += model.GetLenghtCollum(k);
        for (int value : model.GetCollum(k))
        {
            faceUp += model.IsCardFaceUp(value) ? 1 : 0;
        }
        // The last card of column k is the face-up one: for column 6 it is position 21 + 6 = 27,
        // just before the stock.
        EXPECT_EQ(model.GetCollum(k).back(), model.GetCardValues()[CardControl::SumNumber(k) + k]);
    }
    EXPECT_EQ(tableau, 28);
    EXPECT_EQ(faceUp, 7);
    EXPECT_EQ(model.GetListCardResult().size(), 24u);
    EXPECT_EQ(model.GetListCardResult().back(), model.GetCardValues()[51]);
    EXPECT_TRUE(model.GetListCarDrawed().empty());
    for (int f = 7; f <= 10; ++f)
    {
        EXPECT_EQ(model.GetLenghtCollum(f), 0);
    }
}
