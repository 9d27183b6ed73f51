/*
 * Tells what kind of move an undo record holds, checks its shape and converts it to and from JSON.
 * The kind is not stored: it follows from Collum, CollumDes and Index, and decides what ListCard
 * may contain. FromJson reads the members first and then applies IsWellFormed, so a record it
 * returns has passed both.
 */
#include "solitaire/model/SoluteUndo.h"

#include "platform/serial/Json.h"
#include "solitaire/model/CardTypes.h"

namespace
{
constexpr const char* KEY_INDEX = "Index";
constexpr const char* KEY_COLLUM = "Collum";
constexpr const char* KEY_COLLUM_DES = "CollumDes";
constexpr const char* KEY_LIST_CARD = "ListCard";
constexpr const char* KEY_IS_FLIP = "IsFlip";
constexpr std::size_t MEMBER_COUNT = 5;
constexpr std::size_t MOST_DRAWN = SoliteGameData::LIMIT_CARDDRAWSHOW;

bool AllCards(const std::vector<int>& values)
{
    for (int value : values)
    {
        if (!CardValue::IsCard(value))
        {
            return false;
        }
    }
    return true;
}
} // namespace

SoluteUndo SoluteUndo::Recycle()
{
    return SoluteUndo(RECYCLE_INDEX, PileCode::DRAW_PILE, PileCode::DRAW_PILE, RECYCLE_INDEX, false);
}

bool SoluteUndo::IsRecycle() const
{
    return Collum == PileCode::DRAW_PILE && CollumDes == PileCode::DRAW_PILE && Index == RECYCLE_INDEX;
}

// A recycle has the same source and destination as a draw; only Index tells them apart.
bool SoluteUndo::IsDraw() const
{
    return Collum == PileCode::DRAW_PILE && CollumDes == PileCode::DRAW_PILE && Index != RECYCLE_INDEX;
}

bool SoluteUndo::IsFromWaste() const
{
    return Collum == PileCode::DRAW_CARD;
}

bool SoluteUndo::IsFromCollum() const
{
    return PileCode::IsModelCollum(Collum);
}

// Two cards also count as a three-card draw, while a single card reads as a one-card draw.
eModeDraw SoluteUndo::RecordedDrawMode() const
{
    return ListCard.size() > 1 ? eModeDraw::ThreeCard : eModeDraw::OneCard;
}

bool SoluteUndo::IsWellFormed() const
{
    // Also keeps minus signs out of the JSON, since a saved game joins its records with "-".
    if (Index < 0)
    {
        return false;
    }
    if (IsRecycle())
    {
        // The single entry repeats RECYCLE_INDEX and names no moved card, so it is not tested as
        // one.
        return ListCard.size() == 1 && ListCard[0] == RECYCLE_INDEX;
    }
    if (IsDraw())
    {
        return !ListCard.empty() && ListCard.size() <= MOST_DRAWN && AllCards(ListCard);
    }
    if (IsFromWaste())
    {
        return PileCode::IsModelCollum(CollumDes) && ListCard.size() == 1 && AllCards(ListCard);
    }
    // What remains must be a run moved between two different columns, foundations included, with
    // at least one card.
    return IsFromCollum() && PileCode::IsModelCollum(CollumDes) && Collum != CollumDes && !ListCard.empty() &&
           AllCards(ListCard);
}

std::string SoluteUndo::ToJson() const
{
    Platform::Serial::OrderedJson object = Platform::Serial::OrderedJson::object();
    object[KEY_INDEX] = Index;
    object[KEY_COLLUM] = Collum;
    object[KEY_COLLUM_DES] = CollumDes;
    object[KEY_LIST_CARD] = ListCard;
    object[KEY_IS_FLIP] = IsFlip;
    return Platform::Serial::DumpJson(object);
}

std::optional<SoluteUndo> SoluteUndo::FromJson(std::string_view text)
{
    if (text.empty())
    {
        return std::nullopt;
    }
    auto parsed = Platform::Serial::ParseOrderedJson(text);
    if (!parsed)
    {
        return std::nullopt;
    }
    const Platform::Serial::OrderedJson& object = parsed.Get();
    // Exactly five members here, and each of the five keys found below, together rule out unknown
    // extra members.
    if (!object.is_object() || object.size() != MEMBER_COUNT)
    {
        return std::nullopt;
    }
    SoluteUndo record;
    if (!Platform::Serial::GetInt(object, KEY_INDEX, record.Index) ||
        !Platform::Serial::GetInt(object, KEY_COLLUM, record.Collum) ||
        !Platform::Serial::GetInt(object, KEY_COLLUM_DES, record.CollumDes) ||
        !Platform::Serial::GetBool(object, KEY_IS_FLIP, record.IsFlip))
    {
        return std::nullopt;
    }
    const auto list = object.find(KEY_LIST_CARD);
    if (list == object.end() || !list->is_array())
    {
        return std::nullopt;
    }
    for (const auto& element : *list)
    {
        int value = 0;
        if (!Platform::Serial::AsInt(element, value))
        {
            return std::nullopt;
        }
        record.ListCard.push_back(value);
    }
    // Needs the whole record, because the allowed list depends on the kind of move: two cards suit
    // a draw but not a move from the waste.
    if (!record.IsWellFormed())
    {
        return std::nullopt;
    }
    return record;
}
