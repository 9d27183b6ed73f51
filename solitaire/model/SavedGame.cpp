/*
 * Turns a game in progress into one text and back, and refuses a text that does not describe a
 * consistent position. For writing, ToText puts its own fields around those of ModelText. For
 * reading, the split fields go to Reader, which fills a new SavedGame, then compares the fields
 * with each other, and last undoes the moves on a copy. A bad field or position ends the read with
 * a reason in error, while a bad undo record is only logged and dropped.
 */
#include "solitaire/model/SavedGame.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Log.h"
#include "solitaire/model/DrawPile.h"
#include "solitaire/model/UndoReplay.h"

namespace
{
// Each separator splits the pieces left by the one before: fields, then entries, then values. The
// "-" of level -1 does no harm, because field 0 is not split further.
constexpr char FIELD_SEPARATOR = '*';
constexpr char ENTRY_SEPARATOR = '-';
constexpr char VALUE_SEPARATOR = '_';
constexpr int CARD_ENTRY_PARTS = 3;
constexpr const char* SKIPPED_RECORD = "Saved game: an undo record that cannot be read was skipped";
constexpr const char* MISFIT_RECORD = "Saved game: an undo record that does not lead back was skipped";

constexpr int NUMBER_CARD = SoliteGameData::NUMBER_CARD;
constexpr int TOTAL_COLLUM = SoliteGameData::TOTAL_COLLUM;
constexpr int NUMBER_COLLUM = SoliteGameData::NUMBER_COLLUM;

// {4, 17} with "_" becomes "4_17". An empty list adds nothing, and ReadCardList turns that empty
// text back into an empty list.
template <class List> void AppendJoined(std::string& out, const List& values, char separator)
{
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        if (i > 0)
        {
            out += separator;
        }
        out += std::to_string(values[i]);
    }
}

// Decimal digits as the writer makes them: no sign unless allowed, no leading zeros, in range.
bool ReadInt(std::string_view text, int& out, bool allowNegative = false)
{
    // The sign is set aside so that the tests below see digits only: "0" passes, "007" and a bare
    // "-" do not. Where no sign is allowed, the shorter length of digits gives it away.
    const std::string_view digits = !text.empty() && text[0] == '-' ? text.substr(1) : text;
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0') ||
        (!allowNegative && digits.size() != text.size()))
    {
        return false;
    }
    for (char c : digits)
    {
        if (c < '0' || c > '9')
        {
            return false;
        }
    }
    // from_chars reports a number too large for int, such as 99999999999, as an error. It fills a
    // local, so out keeps its old value on failure.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
    {
        return false;
    }
    out = value;
    return true;
}

bool ReadCard(std::string_view text, int& out)
{
    return ReadInt(text, out) && CardValue::IsCard(out);
}

// Card values joined by "_"; empty text is an empty list.
bool ReadCardList(std::string_view text, CardList& out)
{
    out.clear();
    if (text.empty())
    {
        return true;
    }
    for (std::string_view part : SplitText(text, VALUE_SEPARATOR))
    {
        int value = 0;
        if (!ReadCard(part, value))
        {
            return false;
        }
        out.push_back(value);
    }
    return true;
}

// The steps write straight into game and stop at the first failure, so after a false result game
// may be half filled and must be dropped.
struct Reader
{
    SavedGame& game;
    std::string& error;

    bool Fail(std::string_view reason)
    {
        error = reason;
        return false;
    }

    bool ReadCards(std::string_view field)
    {
        const auto entries = SplitText(field, ENTRY_SEPARATOR);
        if (static_cast<int>(entries.size()) != NUMBER_CARD)
        {
            return Fail("the card field does not hold 52 entries");
        }
        std::array<bool, NUMBER_CARD> seen{};
        for (int i = 0; i < NUMBER_CARD; ++i)
        {
            const auto parts = SplitText(entries[i], VALUE_SEPARATOR);
            int deck = 0;
            int faceUp = 0;
            int collider = 0;
            // Both marks must be 0 or 1 and are then dropped: ToText works the face-up marks out
            // again from the face-down counts.
            if (static_cast<int>(parts.size()) != CARD_ENTRY_PARTS || !ReadCard(parts[0], deck) ||
                !ReadInt(parts[1], faceUp) || faceUp > 1 || !ReadInt(parts[2], collider) || collider > 1)
            {
                return Fail("a card entry is not three numbers");
            }
            if (seen[deck])
            {
                return Fail("the deck order repeats a card");
            }
            seen[deck] = true;
            game.CardValues[i] = deck;
        }
        return true;
    }

    bool ReadPiles(std::string_view field)
    {
        // Empty piles still count, since SplitText keeps empty parts: eleven empty piles are ten
        // "-" in a row.
        const auto piles = SplitText(field, ENTRY_SEPARATOR);
        if (static_cast<int>(piles.size()) != TOTAL_COLLUM)
        {
            return Fail("the pile field does not hold 11 piles");
        }
        for (int c = 0; c < TOTAL_COLLUM; ++c)
        {
            if (!ReadCardList(piles[c], game.Collums[c]))
            {
                return Fail("a pile holds something other than cards");
            }
        }
        return true;
    }

    // Returns nothing because a lost record shortens the undo history but leaves the position
    // intact. Splitting at "-" cannot cut a well-formed record, whose numbers are not negative.
    void ReadUndo(std::string_view field)
    {
        for (std::string_view part : SplitText(field, ENTRY_SEPARATOR))
        {
            // A game without moves has an empty field, which splits into one empty part; that is
            // no damage and gets no warning.
            if (part.empty())
            {
                continue;
            }
            if (auto record = SoluteUndo::FromJson(part))
            {
                game.Undo.push_back(std::move(*record));
            }
            else
            {
                Platform::Log::Warning(SKIPPED_RECORD);
            }
        }
    }

    bool ReadCardFlip(std::string_view field)
    {
        const auto parts = SplitText(field, VALUE_SEPARATOR);
        if (static_cast<int>(parts.size()) != NUMBER_COLLUM)
        {
            return Fail("the face-down field does not hold 7 counts");
        }
        for (int c = 0; c < NUMBER_COLLUM; ++c)
        {
            if (!ReadInt(parts[c], game.CardFlip[c]))
            {
                return Fail("a face-down count is not a number");
            }
        }
        return true;
    }

    bool CheckEveryCardOnce()
    {
        // Tallies by card value, so a missing card shows as 0 and a repeated one as 2 or more. The
        // index is in range because ReadCardList lets only card values through.
        std::array<int, NUMBER_CARD> seen{};
        auto count = [&seen](const CardList& list)
        {
            for (int value : list)
            {
                ++seen[value];
            }
        };
        for (const CardList& pile : game.Collums)
        {
            count(pile);
        }
        count(game.Stock);
        count(game.Waste);
        for (int times : seen)
        {
            if (times != 1)
            {
                return Fail("the piles do not hold every card exactly once");
            }
        }
        return true;
    }

    bool CheckFoundations()
    {
        for (int f = PileCode::FIRST_FOUNDATION; f < PileCode::DRAW_PILE; ++f)
        {
            const CardList& pile = game.Collums[f];
            // Cards of one suit lie four values apart: three cards on ace a must read a, a + 4, a
            // + 8. An empty foundation passes, and a suit is not tied to one foundation.
            for (std::size_t i = 0; i < pile.size(); ++i)
            {
                // The ace of one suit, then that suit rank by rank.
                if (pile[i] != pile[0] + static_cast<int>(i) * 4 || !CardValue::IsAce(pile[0]))
                {
                    return Fail("a foundation is not one suit from the ace up");
                }
            }
        }
        return true;
    }

    bool CheckCardFlip()
    {
        for (int c = 0; c < NUMBER_COLLUM; ++c)
        {
            const int count = static_cast<int>(game.Collums[c].size());
            // Never more than the deal turned down, and a column's top card always lies face up.
            const int most = count == 0 ? 0 : std::min(c, count - 1);
            // Column 3 with five cards allows min(3, 4) = 3 face-down cards, with two cards min(3,
            // 1) = 1, and when empty 0.
            if (game.CardFlip[c] > most)
            {
                return Fail("a face-down count does not fit its column");
            }
        }
        return true;
    }

    // Undoes the whole stack on a copy, newest first: every record must meet the position the
    // later ones lead back to. One that does not (damaged, or left without the one after it) is
    // skipped with a log line and the older ones are tried on; the game itself is kept.
    void CheckUndoStack()
    {
        CollumArray collums = game.Collums;
        CardFlipArray cardFlip = game.CardFlip;
        DrawPile pile;
        pile.InitListCardResult(game.Stock);
        pile.InitListCardDrawed(game.Waste);
        std::vector<SoluteUndo> kept;
        for (auto record = game.Undo.rbegin(); record != game.Undo.rend(); ++record)
        {
            // A record that does not fit changes nothing, so the next older one is tried against
            // the same position.
            if (!UndoReplay::Fits(*record, collums, pile))
            {
                Platform::Log::Warning(MISFIT_RECORD);
                continue;
            }
            // Asked before Apply changes the columns. A result of 0 or more means the undo turns a
            // card face down again; it is counted here because Apply is not given cardFlip.
            const int covered = UndoReplay::CoveredCard(*record, collums, cardFlip);
            UndoReplay::Apply(*record, collums, pile);
            if (covered >= 0)
            {
                ++cardFlip[record->Collum];
            }
            kept.push_back(std::move(*record));
        }
        // kept was filled newest first, so it is read backwards to put the newest record at the
        // end again.
        game.Undo.assign(std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
    }

    bool Read(const std::vector<std::string_view>& fields)
    {
        if (static_cast<int>(fields.size()) != SavedGame::FIELD_COUNT)
        {
            return Fail("the text does not hold nine fields");
        }
        if (!ReadInt(fields[0], game.Level, true) || game.Level < -1)
        {
            return Fail("the level is not a number");
        }
        if (!ReadCards(fields[1]) || !ReadPiles(fields[2]))
        {
            return false;
        }
        ReadUndo(fields[3]);
        if (!ReadCardFlip(fields[4]))
        {
            return false;
        }
        if (!ReadInt(fields[5], game.Time) || !ReadInt(fields[6], game.MoveCount))
        {
            return Fail("the time or the move count is not a number");
        }
        if (game.Time > SavedGame::MAX_TIME || game.MoveCount > SavedGame::MAX_MOVE_COUNT)
        {
            return Fail("the time or the move count is beyond what a game reaches");
        }
        if (!ReadCardList(fields[7], game.Stock) || !ReadCardList(fields[8], game.Waste))
        {
            return Fail("the stock or the waste holds something other than cards");
        }
        // These checks compare fields with each other, so they wait until the piles, the counts,
        // the stock and the waste are all read. The undo stack comes after them because its replay
        // starts from this position.
        if (!CheckEveryCardOnce() || !CheckFoundations() || !CheckCardFlip())
        {
            return false;
        }
        CheckUndoStack();
        return true;
    }
};
} // namespace

// "a--b" gives "a", "" and "b", and a separator at the end gives a last empty part. The parts are
// views into text, so its characters must outlive them.
std::vector<std::string_view> SplitText(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
        {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string SavedGame::UndoText() const
{
    std::string field;
    for (const SoluteUndo& record : Undo)
    {
        AppendUndo(field, record);
    }
    return field;
}

// An empty field means no record yet, so the separator goes in front of every record but the
// first. Adding a record to a kept field gives the same text as writing the whole stack anew.
void SavedGame::AppendUndo(std::string& field, const SoluteUndo& record)
{
    if (!field.empty())
    {
        field += ENTRY_SEPARATOR;
    }
    field += record.ToJson();
}

std::string SavedGame::ModelText(const std::string* undoField) const
{
    std::string out;
    for (int c = 0; c < TOTAL_COLLUM; ++c)
    {
        AppendJoined(out, Collums[c], VALUE_SEPARATOR);
        out += c + 1 < TOTAL_COLLUM ? ENTRY_SEPARATOR : FIELD_SEPARATOR;
    }
    // A passed field must match Undo, as nothing here compares them. Without moves the field is
    // empty and two "*" stand together, which the split keeps as an empty field.
    out += undoField ? *undoField : UndoText();
    out += FIELD_SEPARATOR;
    AppendJoined(out, CardFlip, VALUE_SEPARATOR);
    out += FIELD_SEPARATOR;
    out += std::to_string(Time);
    out += FIELD_SEPARATOR;
    out += std::to_string(MoveCount);
    return out;
}

std::string SavedGame::ToText(const std::string* undoField) const
{
    const auto faceUp = FaceUpTable(Collums, CardFlip, Waste);
    std::string out = std::to_string(Level);
    out += FIELD_SEPARATOR;
    for (int i = 0; i < NUMBER_CARD; ++i)
    {
        out += std::to_string(CardValues[i]);
        out += VALUE_SEPARATOR;
        out += faceUp[i] ? '1' : '0';
        out += VALUE_SEPARATOR;
        out += '1';
        out += i + 1 < NUMBER_CARD ? ENTRY_SEPARATOR : FIELD_SEPARATOR;
    }
    out += ModelText(undoField);
    out += FIELD_SEPARATOR;
    AppendJoined(out, Stock, VALUE_SEPARATOR);
    out += FIELD_SEPARATOR;
    AppendJoined(out, Waste, VALUE_SEPARATOR);
    return out;
}

std::vector<std::string_view> SavedGame::SplitFields(std::string_view text)
{
    return SplitText(text, FIELD_SEPARATOR);
}

std::optional<SavedGame> SavedGame::Parse(std::string_view text, std::string& error)
{
    return Parse(SplitFields(text), error);
}

// error is written only on failure, so callers must go by the result and not by an old text in
// error.
std::optional<SavedGame> SavedGame::Parse(const std::vector<std::string_view>& fields, std::string& error)
{
    SavedGame game;
    Reader reader{game, error};
    if (!reader.Read(fields))
    {
        return std::nullopt;
    }
    return game;
}
