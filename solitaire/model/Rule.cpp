/*
 * Decides which piles a card may go to and which of those moves are worth hinting. It keeps no
 * state between calls: the methods read the columns, the last-card cache and the face-down counts
 * they are given, so the cache must match the real column tops. Destinations are gathered
 * foundations first, then tableau columns, and callers receive them in that order. For tableau and
 * waste cards alike, one method answers whether a hint exists and a partner fills in its
 * destinations; both must apply the same conditions, or a hint could be announced with nowhere to
 * go.
 */
#include "solitaire/model/Rule.h"

#include <cmath>

namespace
{
constexpr int FIRST_FOUNDATION = PileCode::FIRST_FOUNDATION;
constexpr int END_FOUNDATION = PileCode::DRAW_PILE;
constexpr int END_TABLEAU = SoliteGameData::NUMBER_COLLUM;

int Count(const CollumArray& collums, int collum)
{
    return static_cast<int>(collums[collum].size());
}

// A card may go on this pile's top by the foundation rule: same suit, one rank below.
bool FitsFoundationTop(const CollumArray& collums, const LastCardArray& lastCards, int f, int value)
{
    // The count is tested first so that the cache entry of an empty pile is never used. A five
    // goes only on the four of its own suit.
    return Count(collums, f) > 0 && CardValue::SameSuit(lastCards[f], value) &&
           CardValue::Rank(lastCards[f]) == CardValue::Rank(value) - 1;
}

// A card may go on this tableau top: the other colour, one rank higher.
bool FitsTableauTop(const CollumArray& collums, const LastCardArray& lastCards, int d, int value)
{
    return Count(collums, d) > 0 && CardValue::DifferentColour(lastCards[d], value) &&
           CardValue::Rank(lastCards[d]) == CardValue::Rank(value) + 1;
}

bool AnyFoundationEmpty(const CollumArray& collums)
{
    for (int f = FIRST_FOUNDATION; f < END_FOUNDATION; ++f)
    {
        if (Count(collums, f) == 0)
        {
            return true;
        }
    }
    return false;
}

bool FaceDownAt(const CardFlipArray& cardFlip, int collum, int index)
{
    // Face-down cards fill the lowest places: with a count of 3, places 0 to 2 are covered and
    // place 3 is face up. Outside the tableau the answer is false.
    return PileCode::IsTableau(collum) && index < cardFlip[collum];
}

Platform::Vector3 At(Platform::Vector2 anchor, float lowered, float z)
{
    return {anchor.x, anchor.y - lowered, z};
}
} // namespace

bool Rule::CheckInCollum(const CollumArray& collums, int index, int collum) const
{
    // Codes above the draw pile have no column here, so they are accepted before the array is
    // indexed.
    if (collum > PileCode::DRAW_PILE)
    {
        return true;
    }
    if (!PileCode::IsModelCollum(collum))
    {
        return false;
    }
    const CardList& pile = collums[collum];
    const int n = static_cast<int>(pile.size());
    // A top card, or a place past the end, has nothing above it to break the sequence.
    if (n < 2 || index >= n - 1)
    {
        return true;
    }
    // Each neighbouring pair must alternate colour and drop by one rank: black nine, red eight,
    // black seven passes, but two red cards in a row fail.
    for (int i = index < 0 ? 0 : index; i + 1 < n; ++i)
    {
        const int lower = pile[i];
        const int upper = pile[i + 1];
        if (!CardValue::DifferentColour(lower, upper) || CardValue::Rank(lower) != CardValue::Rank(upper) + 1)
        {
            return false;
        }
    }
    return true;
}

void Rule::CheckAllCollum(const CollumArray& collums, const LastCardArray& lastCards, int value,
                          std::vector<int>& result, const CardList& lifted) const
{
    for (int f = FIRST_FOUNDATION; f < END_FOUNDATION; ++f)
    {
        // An ace matches every empty foundation, so several may be listed. Other cards must be
        // lifted alone, since a run cannot go onto a foundation in one move. Results are appended;
        // the list is not cleared here.
        if (CardValue::IsAce(value) ? Count(collums, f) == 0
                                    : lifted.size() == 1 && FitsFoundationTop(collums, lastCards, f, value))
        {
            result.push_back(f);
        }
    }
    for (int d = 0; d < END_TABLEAU; ++d)
    {
        const bool kingToEmpty = CardValue::IsKing(value) && Count(collums, d) == 0;
        if (kingToEmpty || FitsTableauTop(collums, lastCards, d, value))
        {
            result.push_back(d);
        }
    }
}

bool Rule::CheckPosition(Platform::Vector2 pointer, Platform::Vector2 collumPosition, bool isFoundation) const
{
    const float reach = SoliteGameData::CARD_WIDTH * 0.5f + SoliteGameData::CARD_PADDING_WIDTH;
    if (std::fabs(pointer.x - collumPosition.x) > reach)
    {
        return false;
    }
    const float height = SoliteGameData::CARD_HEIGHT;
    // Y grows upwards. A foundation takes a pointer from less than one card height below its
    // anchor and anywhere above; a tableau column takes one from less than a card height above and
    // anywhere below, so a long column accepts drops along its whole length.
    return isFoundation ? pointer.y + height > collumPosition.y : collumPosition.y + height > pointer.y;
}

bool Rule::CheckHintAllCollum(const CollumArray& collums, const LastCardArray& lastCards, int value,
                              int collum, int index, const CardFlipArray& cardFlip) const
{
    if (CardValue::IsAce(value))
    {
        // With no foundation empty, the ace still goes on to the tableau test below.
        if (AnyFoundationEmpty(collums))
        {
            return true;
        }
    }
    else if (Count(collums, collum) - index == 1)
    {
        for (int f = FIRST_FOUNDATION; f < END_FOUNDATION; ++f)
        {
            if (FitsFoundationTop(collums, lastCards, f, value))
            {
                return true;
            }
        }
    }
    // Whether a run frees something depends on its source alone, so the first fitting column
    // settles the answer, even when it is false.
    for (int d = 0; d < END_TABLEAU; ++d)
    {
        if (CardValue::IsKing(value) && Count(collums, d) == 0)
        {
            // A king already at the bottom of its column gains nothing from an empty one.
            if (index > 0)
            {
                return true;
            }
        }
        else if (FitsTableauTop(collums, lastCards, d, value))
        {
            // Moving a run off a face-up card only trades one tableau place for an equal one.
            return index == 0 || FaceDownAt(cardFlip, collum, index - 1);
        }
    }
    return false;
}

void Rule::ComputeHintDes(const CollumArray& collums, const LastCardArray& lastCards, int value, int collum,
                          int index, const PositionArray& positions, const CardFlipArray& cardFlip,
                          Hint& hint) const
{
    hint.Index = index;
    hint.Collum = collum;
    // Every destination shares a depth taken from the source column: six cards there give -6.
    const float z = -static_cast<float>(Count(collums, collum));
    auto add = [&hint, &positions, z](int d, float lowered)
    {
        // Both lists grow together, so entry i of one belongs to entry i of the other.
        hint.ListDes.push_back(d);
        hint.ListPos.push_back(At(positions[d], lowered, z));
    };
    const bool isTop = Count(collums, collum) - index == 1;
    for (int f = FIRST_FOUNDATION; f < END_FOUNDATION; ++f)
    {
        if (CardValue::IsAce(value) ? Count(collums, f) == 0
                                    : isTop && FitsFoundationTop(collums, lastCards, f, value))
        {
            add(f, 0.0f);
        }
    }
    // With three cards face down, a run from place 3 uncovers place 2 and counts; a run from place
    // 4 leaves a face-up card and does not. Testing index 0 first avoids asking about place -1.
    const bool freesCard = index == 0 || FaceDownAt(cardFlip, collum, index - 1);
    for (int d = 0; d < END_TABLEAU; ++d)
    {
        if (CardValue::IsKing(value) && Count(collums, d) == 0)
        {
            if (index > 0)
            {
                add(d, 0.0f);
            }
        }
        else if (freesCard && FitsTableauTop(collums, lastCards, d, value))
        {
            // The position is that of the next card in the column: on four cards it lies four
            // ratios below the anchor.
            add(d, SoliteGameData::CARD_RATIO * static_cast<float>(Count(collums, d)));
        }
    }
}

bool Rule::CheckHintDrawCard(const CardList& waste, const CollumArray& collums,
                             const LastCardArray& lastCards) const
{
    // An empty waste gives index -1, which the range test in the other overload turns into false.
    return CheckHintDrawCard(waste, collums, lastCards, static_cast<int>(waste.size()) - 1);
}

bool Rule::CheckHintDrawCard(const CardList& waste, const CollumArray& collums,
                             const LastCardArray& lastCards, int index) const
{
    if (index < 0 || index >= static_cast<int>(waste.size()))
    {
        return false;
    }
    bool found = false;
    // Positions may be null only because the hint is null too; they are read solely when a hint is
    // being filled.
    DrawCardDestinations(collums, lastCards, waste[index], nullptr, nullptr, found);
    return found;
}

void Rule::ComputeHintDrawCard(const CardList& waste, const CollumArray& collums,
                               const PositionArray& positions, const LastCardArray& lastCards,
                               Hint& hint) const
{
    if (waste.empty())
    {
        return;
    }
    // The card is stored even if no destination follows, so a filled ListCard alone does not mean
    // that a move exists.
    hint.ListCard.push_back(waste.back());
    bool found = false;
    DrawCardDestinations(collums, lastCards, waste.back(), &positions, &hint, found);
}

// A waste card moves alone and uncovers no tableau card, so the run length and freeing tests do
// not apply. The flag is only ever set to true, so callers start it at false.
void Rule::DrawCardDestinations(const CollumArray& collums, const LastCardArray& lastCards, int value,
                                const PositionArray* positions, Hint* hint, bool& found) const
{
    // Without a hint to fill, the first destination answers the question.
    auto add = [&](int d, float lowered, float z)
    {
        found = true;
        if (hint)
        {
            hint->ListDes.push_back(d);
            hint->ListPos.push_back(At((*positions)[d], lowered, z));
        }
        // True tells the loops to stop; with a hint present they carry on and collect every
        // destination.
        return hint == nullptr;
    };
    for (int f = FIRST_FOUNDATION; f < END_FOUNDATION; ++f)
    {
        if (CardValue::IsAce(value) && Count(collums, f) == 0)
        {
            if (add(f, 0.0f, 0.0f))
            {
                return;
            }
        }
        else if (!CardValue::IsAce(value) && FitsFoundationTop(collums, lastCards, f, value))
        {
            if (add(f, 0.0f, -static_cast<float>(Count(collums, f))))
            {
                return;
            }
        }
    }
    for (int d = 0; d < END_TABLEAU; ++d)
    {
        if (CardValue::IsKing(value) && Count(collums, d) == 0)
        {
            if (add(d, 0.0f, 0.0f))
            {
                return;
            }
        }
        else if (FitsTableauTop(collums, lastCards, d, value))
        {
            const float count = static_cast<float>(Count(collums, d));
            // Depth follows the destination here, unlike the tableau hints: a column of four gives
            // -4.
            if (add(d, SoliteGameData::CARD_RATIO * count, -count))
            {
                return;
            }
        }
    }
}
