/*
 * Moves cards between two lists, the stock and the waste, whose last elements are their tops. Draw
 * and Reset shift cards one way, and Undo shifts them back from the record Draw returned, once
 * FitsUndo accepts it. Records have to be undone newest first, because each is matched against the
 * waste as it stands.
 */
#include "solitaire/model/DrawPile.h"

#include <algorithm>

namespace
{
constexpr int LIMIT_SHOW = SoliteGameData::LIMIT_CARDDRAWSHOW;

// The last `count` values of `list` equal `values`, in order.
bool EndsWith(const CardList& list, const std::vector<int>& values)
{
    // The size test comes first, so the iterator arithmetic cannot step before the start of a
    // shorter list.
    return list.size() >= values.size() &&
           std::equal(values.begin(), values.end(), list.end() - values.size());
}
} // namespace

void DrawPile::InitCardDraw(const CardList& stock)
{
    ListCardResult = stock;
    ListCardDrawed.clear();
}

const CardList& DrawPile::GetListCardDraw()
{
    ListCardDrawed.insert(ListCardDrawed.end(), ListCardResult.begin(), ListCardResult.end());
    ListCardResult.clear();
    return ListCardDrawed;
}

SoluteUndo DrawPile::Draw(eModeDraw mode)
{
    const int n = static_cast<int>(ListCardResult.size());
    if (n == 0)
    {
        Reset();
        return SoluteUndo::Recycle();
    }
    // With three-card draw, a stock of five gives three cards, then one, then one.
    const int drawn = mode == eModeDraw::ThreeCard && n >= LIMIT_SHOW ? LIMIT_SHOW : 1;
    // The index is taken before any card leaves: the place of the first card drawn.
    SoluteUndo record(n - 1, PileCode::DRAW_PILE, PileCode::DRAW_PILE, std::vector<int>{}, false);
    for (int k = 0; k < drawn; ++k)
    {
        const int value = ListCardResult.back();
        ListCardResult.pop_back();
        ListCardDrawed.push_back(value);
        record.ListCard.push_back(value);
    }
    return record;
}

void DrawPile::Reset()
{
    // Stock 1, 2, 3 drawn singly leaves waste 3, 2, 1; reversing it puts 3 on top again.
    ListCardResult.assign(ListCardDrawed.rbegin(), ListCardDrawed.rend());
    ListCardDrawed.clear();
}

bool DrawPile::RemoveCard(int value)
{
    const auto found = std::find(ListCardDrawed.begin(), ListCardDrawed.end(), value);
    if (found == ListCardDrawed.end())
    {
        return false;
    }
    ListCardDrawed.erase(found);
    return true;
}

bool DrawPile::FitsUndo(const SoluteUndo& record) const
{
    if (record.IsRecycle())
    {
        // Records undo in reverse order, so every later draw is back on the stock by now.
        return ListCardDrawed.empty();
    }
    if (record.IsDraw())
    {
        return EndsWith(ListCardDrawed, record.ListCard);
    }
    return record.IsFromWaste() && record.ListCard.size() == 1;
}

bool DrawPile::Undo(const SoluteUndo& record)
{
    if (!FitsUndo(record))
    {
        return false;
    }
    if (record.IsRecycle())
    {
        ListCardDrawed.insert(ListCardDrawed.end(), ListCardResult.begin(), ListCardResult.end());
        std::reverse(ListCardDrawed.begin(), ListCardDrawed.end());
        ListCardResult.clear();
    }
    else if (record.IsDraw())
    {
        // One card back per card of the record, whatever the current mode: the record says how
        // many were drawn.
        for (std::size_t k = 0; k < record.ListCard.size(); ++k)
        {
            // A record 9, 4, 6 goes back as 6, 4, 9, so 9 is next to be drawn again.
            ListCardResult.push_back(ListCardDrawed.back());
            ListCardDrawed.pop_back();
        }
    }
    else
    {
        ListCardDrawed.push_back(record.ListCard[0]);
    }
    return true;
}

Platform::Vector2 DrawPile::GetFanPosition(int position, int count, Platform::Vector2 anchor, float step)
{
    // In a waste of five, place 4 sits on the anchor, place 3 one step left, places 2 to 0 two
    // steps left.
    const int fromTop = std::min(count - 1 - position, LIMIT_SHOW - 1);
    return {anchor.x - step * static_cast<float>(std::max(fromTop, 0)), anchor.y};
}
