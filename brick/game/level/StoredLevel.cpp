// The stored form of a level: one stream of binary object records with the classes and members
// below, Base64 of the whole stream buffer under "stored_level".

#include <optional>
#include <unordered_map>

#include "brick/framework/Log.h"
#include "brick/game/data/GameLibrary.h"
#include "brick/game/level/Level.h"
#include "platform/core/Prefs.h"
#include "platform/serial/ArrayObject.h"
#include "platform/serial/StoredText.h"

namespace Mirtle::Ovindo::Tarsk
{

namespace
{
using namespace Platform::Serial;

// These names are part of the stored data: they are written into the records and used again to
// find the values on reading. Renaming one would stop texts stored under the old name from
// matching.
constexpr std::string_view LEVEL_CLASS = "Mirtle.Ovindo.Tarsk.Level";
constexpr std::string_view ROW_CLASS = "Mirtle.Ovindo.Tarsk.Level+Row";
constexpr std::string_view SLOT_CLASS = "Mirtle.Ovindo.Tarsk.Level+Slot";
// Left open on purpose; LevelClasses appends the row class, the library and the closing brackets.
constexpr std::string_view LIST_PREFIX = "System.Collections.Generic.List`1[[";

constexpr std::string_view ROWS = "m_rows";
constexpr std::string_view ADDITIONAL_BALLS = "m_additionalBalls";
constexpr std::string_view SCROLL_POS = "m_scrollPos";
constexpr std::string_view PHASE = "m_phase";
constexpr std::string_view SCORE = "m_score";
constexpr std::string_view IS_STORED = "<IsStored>k__BackingField";
// The list record holds a backing array, the count of entries in use and a change counter. The
// array may be longer than the count.
constexpr std::string_view ITEMS = "_items";
constexpr std::string_view SIZE = "_size";
constexpr std::string_view VERSION = "_version";
constexpr std::string_view COLUMNS = "m_columns";
constexpr std::string_view CELL = "m_cell";
constexpr std::string_view DURABILITY = "m_durability";
constexpr std::string_view PARAM = "m_param";

constexpr std::string_view SAVE_FAILED = "Could not save the level: ";
constexpr std::string_view LOAD_FAILED = "Could not load the stored level: ";

// The class descriptions shared by writing and reading, with the list of those the decoder is
// given.
struct Classes
{
    ClassInfoPtr level;
    ClassInfoPtr rowList;
    ClassInfoPtr row;
    ClassInfoPtr slot;
    AllowList allowed;
};

MemberInfo Int32Member(std::string_view name)
{
    return {std::string(name), MemberType::Primitive(PrimitiveType::Int32)};
}

// Built once, on the first call, and then shared by Encode and Decode. Both directions thus work
// from the same descriptions.
const Classes& LevelClasses()
{
    static const Classes classes = []
    {
        const std::string library(Talvor::GAME_LIBRARY);
        Classes c;
        c.slot = MakeClass(
            std::string(SLOT_CLASS), library,
            {Int32Member(CELL), Int32Member(DURABILITY), {std::string(PARAM), MemberType::String()}});
        c.row =
            MakeClass(std::string(ROW_CLASS), library,
                      {{std::string(COLUMNS), MemberType::Class(std::string(SLOT_CLASS) + "[]", library)}});
        // The name embeds the row class and its library, so it changes along with either of them.
        c.rowList =
            MakeClass(std::string(LIST_PREFIX) + std::string(ROW_CLASS) + ", " + library + "]]", "",
                      {{std::string(ITEMS), MemberType::Class(std::string(ROW_CLASS) + "[]", library)},
                       Int32Member(SIZE),
                       Int32Member(VERSION)});
        // The row member is typed by the list's generated name, so the list class has to be made
        // before this one.
        c.level = MakeClass(std::string(LEVEL_CLASS), library,
                            {{std::string(ROWS), MemberType::SystemClass(c.rowList->name)},
                             Int32Member(ADDITIONAL_BALLS),
                             Int32Member(SCROLL_POS),
                             Int32Member(PHASE),
                             Int32Member(SCORE),
                             {std::string(IS_STORED), MemberType::Primitive(PrimitiveType::Boolean)}});
        // Decode passes this list to the reader, so a class added to the stored form must be added
        // here as well.
        c.allowed = AllowList{c.level, c.rowList, c.row, c.slot};
        return c;
    }();
    return classes;
}

// Parameter texts shared between slots stay shared in the records, and come back shared.
class TextIdentity
{
public:
    // Texts are matched by address, not by content: two slots holding the same pointer get the
    // same Value, while equal texts at two addresses get separate ones. The addresses stay
    // meaningful only while the level keeps its texts alive, so an instance serves a single
    // conversion.
    Value ToValue(const ParamText& text)
    {
        if (!text)
        {
            return Value();
        }
        // A new entry starts as a default Value and is filled just below; a known one is returned
        // as it is.
        auto [it, added] = m_written.try_emplace(text.get());
        if (added)
        {
            it->second = Value::String(*text);
        }
        return it->second;
    }
    // The reverse of ToValue: values with one identity come back as one shared text. Anything that
    // is not a string, including the value written for a slot without text, becomes null.
    ParamText FromValue(const Value& value)
    {
        if (!value.IsString())
        {
            return nullptr;
        }
        auto [it, added] = m_read.try_emplace(value.Identity());
        if (added)
        {
            it->second = std::make_shared<const std::string>(value.AsString());
        }
        return it->second;
    }

private:
    // One map per direction; ToRecords fills this one and FromRecords the other.
    std::unordered_map<const void*, Value> m_written;
    std::unordered_map<const void*, ParamText> m_read;
};

// Builds the records from the inside out: slots into a column array, that into a row, the rows
// into the list and the list into the level.
ClassObjectPtr ToRecords(const Level& level)
{
    const Classes& c = LevelClasses();
    const std::string library(Talvor::GAME_LIBRARY);
    TextIdentity texts;
    // The array takes the capacity of the row list, not just its count, so that the capacity
    // survives a round trip. With 12 rows and a capacity of 16 it gets 16 entries, and the last 4
    // are left unset. The maximum ensures that every row has an entry.
    ArrayObjectPtr items =
        ArrayObject::Make(MemberType::Class(std::string(ROW_CLASS), library),
                          static_cast<std::size_t>(std::max(level.m_rows.Capacity(), level.MaxRow())));
    for (int r = 0; r < level.MaxRow(); ++r)
    {
        const Level::Row& row = level[r];
        ArrayObjectPtr columns = ArrayObject::Make(MemberType::Class(std::string(SLOT_CLASS), library),
                                                   static_cast<std::size_t>(row.Count()));
        for (int column = 0; column < row.Count(); ++column)
        {
            const Level::Slot& slot = row[column];
            ClassObjectPtr record = ClassObject::Make(c.slot);
            record->Set(CELL, Value::Int32(slot.m_cell));
            record->Set(DURABILITY, Value::Int32(slot.m_durability));
            // One TextIdentity serves all rows, so sharing is kept across rows as well as within
            // one.
            record->Set(PARAM, texts.ToValue(slot.m_param));
            columns->At(static_cast<std::size_t>(column)) = Value(record);
        }
        ClassObjectPtr rowRecord = ClassObject::Make(c.row);
        rowRecord->Set(COLUMNS, Value(columns));
        items->At(static_cast<std::size_t>(r)) = Value(rowRecord);
    }
    ClassObjectPtr list = ClassObject::Make(c.rowList);
    list->Set(ITEMS, Value(items));
    // Tells the reader where the rows in use end and the spare entries begin.
    list->Set(SIZE, Value::Int32(level.MaxRow()));
    list->Set(VERSION, Value::Int32(level.m_rows.Version()));

    ClassObjectPtr root = ClassObject::Make(c.level);
    root->Set(ROWS, Value(list));
    root->Set(ADDITIONAL_BALLS, Value::Int32(level.m_additionalBalls));
    root->Set(SCROLL_POS, Value::Int32(level.m_scrollPos));
    root->Set(PHASE, Value::Int32(level.m_phase));
    root->Set(SCORE, Value::Int32(level.m_score));
    root->Set(IS_STORED, Value::Bool(level.IsStored));
    return root;
}

Failure Damaged(std::string_view what)
{
    return Failure{"damaged level record: " + std::string(what)};
}

// Checks the shape on the way down and creates the level only after every row has passed, so a
// failure never yields a half-filled one.
Result<std::shared_ptr<Level>> FromRecords(const ClassObjectPtr& root)
{
    if (!root || root->ClassName() != LEVEL_CLASS)
    {
        return Damaged("the root object is not a level");
    }
    const ClassObjectPtr& list = root->Get(ROWS).AsObject();
    if (!list)
    {
        return Damaged("the level has no row list");
    }
    const ArrayObjectPtr& items = list->Get(ITEMS).AsArray();
    const std::int32_t size = list->Get(SIZE).AsInt32();
    // The count may be smaller than the array but not larger, as the loop below indexes the array
    // with it: 12 in an array of 16 passes, 17 does not.
    if (!items || size < 0 || static_cast<std::size_t>(size) > items->Length())
    {
        return Damaged("the row count does not fit the row list");
    }
    const std::int32_t additionalBalls = root->Get(ADDITIONAL_BALLS).AsInt32();
    if (additionalBalls < 0)
    {
        return Damaged("the extra ball count is negative");
    }
    TextIdentity texts;
    std::vector<Level::Row> rows;
    // The count comes from the stored text, so memory is reserved only after it was checked
    // against the array length.
    rows.reserve(static_cast<std::size_t>(size));
    for (std::int32_t r = 0; r < size; ++r)
    {
        const ClassObjectPtr& rowRecord = items->At(static_cast<std::size_t>(r)).AsObject();
        // A missing record or one of another class gives a null array, which lets the next check
        // report all these cases together.
        const ArrayObjectPtr columns = rowRecord && rowRecord->ClassName() == ROW_CLASS
                                           ? rowRecord->Get(COLUMNS).AsArray()
                                           : ArrayObjectPtr{};
        // Must stay in step with Unstorable, which applies the same width before writing.
        if (!columns || columns->Length() != static_cast<std::size_t>(LevelData::MAX_COLUMN))
        {
            return Damaged("row " + std::to_string(r) + " does not hold 9 slots");
        }
        Level::Row row;
        row.m_columns.resize(columns->Length());
        for (std::size_t column = 0; column < columns->Length(); ++column)
        {
            const ClassObjectPtr& record = columns->At(column).AsObject();
            if (!record || record->ClassName() != SLOT_CLASS)
            {
                return Damaged("row " + std::to_string(r) + " has a missing slot");
            }
            Level::Slot& slot = row.m_columns[column];
            slot.m_cell = record->Get(CELL).AsInt32();
            slot.m_durability = record->Get(DURABILITY).AsInt32();
            // The shared TextIdentity gives slots that had one text in common a common pointer
            // again.
            slot.m_param = texts.FromValue(record->Get(PARAM));
        }
        rows.push_back(std::move(row));
    }
    auto level = std::make_shared<Level>();
    // Mirrors ToRecords, where the array length came from Capacity() and the counter from
    // Version(). Passing only the rows would lose both.
    level->m_rows.Restore(std::move(rows), static_cast<int>(items->Length()), list->Get(VERSION).AsInt32());
    level->m_additionalBalls = additionalBalls;
    level->m_scrollPos = root->Get(SCROLL_POS).AsInt32();
    level->m_phase = root->Get(PHASE).AsInt32();
    level->m_score = root->Get(SCORE).AsInt32();
    level->IsStored = root->Get(IS_STORED).AsBool();
    return level;
}

// What the reader would refuse is not written either, so a save never replaces a readable text
// with one that cannot be read back.
std::optional<std::string> Unstorable(const Level& level)
{
    // Returns the first reason found, or nothing when the level can be written. A row of 8 slots
    // is enough to refuse the whole level.
    for (int r = 0; r < level.MaxRow(); ++r)
    {
        if (level[r].Count() != LevelData::MAX_COLUMN)
        {
            return "row " + std::to_string(r) + " does not hold 9 slots";
        }
    }
    if (level.m_additionalBalls < 0)
    {
        return std::string("the extra ball count is negative");
    }
    return std::nullopt;
}
} // namespace

// Both failures return an empty text and log the reason, so a caller learns the outcome through
// ok, which may be null.
std::string Level::Encode(const Level& level, bool* ok)
{
    if (ok)
    {
        *ok = false;
    }
    // Checked before any record is built, so a refused level costs no encoding.
    if (const std::optional<std::string> reason = Unstorable(level))
    {
        Qel::Log::Error(std::string(SAVE_FAILED) + *reason);
        return {};
    }
    const Result<std::string> text = EncodeStoredText(ToRecords(level));
    if (ok)
    {
        *ok = text.Ok();
    }
    // The flag was set from the same result above, so it is already false when this branch is
    // taken.
    if (!text)
    {
        Qel::Log::Error(std::string(SAVE_FAILED) + text.Error());
        return {};
    }
    return text.Get();
}

// Works in two stages, text to records and records to level, and either may fail. The error text
// is written only on failure and stays untouched on success.
std::shared_ptr<Level> Level::Decode(std::string_view text, std::string* error)
{
    const Result<ClassObjectPtr> root = DecodeStoredText(text, LevelClasses().allowed);
    // A failure of the first stage is wrapped again as the second stage's result type, so one
    // branch below handles both.
    Result<std::shared_ptr<Level>> level =
        root ? FromRecords(root.Get()) : Result<std::shared_ptr<Level>>(Failure{root.Error()});
    if (!level)
    {
        if (error)
        {
            *error = level.Error();
        }
        return nullptr;
    }
    // Moves the pointer out of the result instead of copying it.
    return std::move(level).Get();
}

void Level::Save(const Level& level)
{
    bool ok = false;
    const std::string text = Encode(level, &ok);
    // Returning here leaves the text stored earlier in place; Encode has already logged the
    // reason.
    if (!ok)
    {
        return;
    }
    Platform::Prefs::SetString(FILE_NAME, text);
    Platform::Prefs::Save();
}

// Null means no key, an empty text or a text that could not be decoded; only the last logs an
// error. The stored text is not removed in any of these cases.
std::shared_ptr<Level> Level::Load()
{
    if (!HasSavedLevel())
    {
        return nullptr;
    }
    const std::string text = Platform::Prefs::GetString(FILE_NAME);
    // An empty text counts as having no saved level, so it never reaches the decoder.
    if (text.empty())
    {
        return nullptr;
    }
    std::string error;
    std::shared_ptr<Level> level = Decode(text, &error);
    if (!level)
    {
        Qel::Log::Error(std::string(LOAD_FAILED) + error);
    }
    return level;
}

// Looks only at the key, not at the text under it. It can be true while Load still returns null,
// so callers have to check Load's result too.
bool Level::HasSavedLevel()
{
    return Platform::Prefs::HasKey(FILE_NAME);
}

void Level::ClearSavedLevel()
{
    Platform::Prefs::DeleteKey(FILE_NAME);
}

} // namespace Mirtle::Ovindo::Tarsk
