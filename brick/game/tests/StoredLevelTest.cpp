/*
 * Checks how a level becomes stored text and comes back, from Encode and Decode up to Save and
 * Load through the stored_level preference. One half builds levels with MakeLevel and compares
 * them field by field and byte by byte; the other builds the serialized records by hand, so that
 * single parts can be changed before decoding. The tests also pin details of the list inside the
 * stream, such as its capacity and version, because the same bytes cannot be written again without
 * them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "brick/game/cells/Destroyable.h"
#include "brick/game/level/Level.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/serial/ArrayObject.h"
#include "platform/serial/Base64.h"
#include "platform/serial/StoredText.h"

namespace
{
using Mirtle::Ovindo::Tarsk::Level;
using Mirtle::Ovindo::Tarsk::LevelData;
using Mirtle::Ovindo::Tarsk::ParamText;
using namespace Platform::Serial;

const std::string LIBRARY = "BrickGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string LEVEL = "Mirtle.Ovindo.Tarsk.Level";
const std::string ROW = "Mirtle.Ovindo.Tarsk.Level+Row";
const std::string SLOT = "Mirtle.Ovindo.Tarsk.Level+Slot";
// Built from LIBRARY, so it must stay below it: globals of one file are initialised in the order
// they are defined.
const std::string LIST =
    "System.Collections.Generic.List`1[[Mirtle.Ovindo.Tarsk.Level+Row, " + LIBRARY + "]]";

// A level of `rows` rows with cells, durabilities and parameter texts that vary by position.
std::shared_ptr<Level> MakeLevel(int rows)
{
    LevelData data;
    // The rows are cleared first so that emplace_back(r) puts row r at index r, where data[r][c]
    // looks for it.
    data.m_rows.clear();
    // One empty text and one "A" are shared by all the slots that use them, which gives the stream
    // repeated references to the same string.
    const ParamText empty = std::make_shared<const std::string>();
    const ParamText warp = std::make_shared<const std::string>("A");
    for (int r = 0; r < rows; ++r)
    {
        data.m_rows.emplace_back(r);
        for (int c = 0; c < 9; ++c)
        {
            LevelData::Slot& slot = data[r][c];
            slot.m_param = empty;
            // Fills every third slot along the diagonals. Slot [1][2] has the sum 3, so its type
            // is 1 + 11 % 13 = 12 and its durability 1 + 7 + 2 = 10; the other slots keep their
            // default type and durability.
            if ((r + c) % 3 == 0)
            {
                slot.m_type = 1 + (r * 9 + c) % 13;
                slot.m_durability = 1 + r * 7 + c;
            }
        }
        // Has to follow the column loop, which has just given this slot the empty text.
        data[r][4].m_param = warp;
    }
    // Zero rows use the default constructor and so cover a level made without any data. The scroll
    // position is then -12, so negative numbers pass through the stream as well.
    auto level = rows == 0 ? std::make_shared<Level>() : std::make_shared<Level>(data);
    level->m_phase = rows + 3;
    level->m_score = 1250 * rows;
    level->m_scrollPos = rows - 12;
    return level;
}

// Compares the stored parts of two levels, with b as the one read back. A failed ASSERT leaves
// this helper only, before rows that may not exist are indexed; the calling test goes on.
void ExpectSameLevel(const Level& a, const Level& b)
{
    ASSERT_EQ(a.MaxRow(), b.MaxRow());
    EXPECT_EQ(a.m_phase, b.m_phase);
    EXPECT_EQ(a.m_score, b.m_score);
    EXPECT_EQ(a.m_scrollPos, b.m_scrollPos);
    EXPECT_EQ(a.m_additionalBalls, b.m_additionalBalls);
    EXPECT_EQ(a.IsStored, b.IsStored);
    for (int r = 0; r < a.MaxRow(); ++r)
    {
        ASSERT_EQ(b[r].Count(), 9);
        for (int c = 0; c < 9; ++c)
        {
            EXPECT_EQ(a[r][c].m_cell, b[r][c].m_cell);
            EXPECT_EQ(a[r][c].m_durability, b[r][c].m_durability);
            // Null and empty texts are different values here, so nullness is compared first and
            // the contents only when both pointers are set.
            EXPECT_EQ(a[r][c].m_param == nullptr, b[r][c].m_param == nullptr);
            if (a[r][c].m_param && b[r][c].m_param)
            {
                EXPECT_EQ(*a[r][c].m_param, *b[r][c].m_param);
            }
            // Entities belong to the running scene, so a level that was read back must hold none,
            // even where the saved one did.
            EXPECT_FALSE(b[r][c].m_entity.IsAlive());
        }
    }
}

TEST(StoredLevel, WrittenLevelsReadBackAndWriteTheSameBytesAgain)
{
    // The sizes cover a level without rows, a single row, the first growth past a capacity of 4,
    // and a long list.
    for (int rows : {0, 1, 5, 300})
    {
        std::shared_ptr<Level> level = MakeLevel(rows);
        bool ok = false;
        const std::string first = Level::Encode(*level, &ok);
        ASSERT_TRUE(ok) << rows;
        std::string error;
        std::shared_ptr<Level> back = Level::Decode(first, &error);
        ASSERT_TRUE(back) << rows << ": " << error;
        ExpectSameLevel(*level, *back);
        EXPECT_EQ(Level::Encode(*back), first) << rows;
        EXPECT_EQ(back->m_rows.Capacity(), level->m_rows.Capacity());
        EXPECT_EQ(back->m_rows.Version(), level->m_rows.Version());
    }
}

TEST(StoredLevel, TheTextHoldsTheWholeBufferWithZerosAfterTheStream)
{
    for (int rows : {0, 1, 5, 300})
    {
        const Result<std::vector<std::uint8_t>> bytes = Base64Decode(Level::Encode(*MakeLevel(rows)));
        ASSERT_TRUE(bytes) << rows;
        const std::vector<std::uint8_t>& b = bytes.Get();
        // The capacity is 256, 512, 1024... : a power of two of at least 256.
        EXPECT_GE(b.size(), 256u);
        // A power of two shares no bit with the number below it: 512 & 511 is 0, while 384 & 383
        // is 256.
        EXPECT_EQ(b.size() & (b.size() - 1), 0u) << b.size();
        // The stream starts with its header and ends with the end record; zeros follow to the end.
        EXPECT_EQ(b.front(), 0x00);
        // Walks back over the zeros to find the stream's length. The end record is 0x0B and not
        // zero, so the walk stops right behind it.
        std::size_t last = b.size();
        while (last > 0 && b[last - 1] == 0)
        {
            --last;
        }
        ASSERT_GT(last, 0u);
        EXPECT_EQ(b[last - 1], 0x0B) << rows;
        EXPECT_GT(b.size() - last, 0u);
    }
}

TEST(StoredLevel, AFreshLevelUsesTheGrowthOfAList)
{
    // Rows are added one by one: capacity 4, 8, 16...; each addition counts as a change.
    struct Case
    {
        int rows;
        int capacity;
    };
    // Capacity doubles when it is full: 4 rows still fit in 4, the fifth makes it 8 and the ninth
    // 16. For 300 rows it passes 256 and ends at 512.
    for (const Case& c : {Case{1, 4}, Case{4, 4}, Case{5, 8}, Case{9, 16}, Case{300, 512}})
    {
        const std::shared_ptr<Level> level = MakeLevel(c.rows);
        EXPECT_EQ(level->m_rows.Capacity(), c.capacity) << c.rows;
        EXPECT_EQ(level->m_rows.Version(), c.rows);
    }
}

TEST(StoredLevel, SharedParameterTextsStaySharedAndNullTextsStayNull)
{
    std::shared_ptr<Level> level = MakeLevel(3);
    (*level)[1][2].m_param = nullptr;
    const std::string text = Level::Encode(*level);
    std::shared_ptr<Level> back = Level::Decode(text);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[1][2].m_param, nullptr);
    // Comparing shared pointers compares addresses, not letters, so this holds only if both slots
    // got the same string object back.
    EXPECT_EQ((*back)[0][0].m_param, (*back)[2][8].m_param);
    EXPECT_NE((*back)[0][0].m_param, (*back)[0][4].m_param);
    EXPECT_EQ(*(*back)[2][4].m_param, "A");
    EXPECT_EQ(Level::Encode(*back), text);
}

TEST(StoredLevel, SaveLoadAndTheStoredEntry)
{
    EXPECT_FALSE(Level::HasSavedLevel());
    EXPECT_EQ(Level::Load(), nullptr);
    std::shared_ptr<Level> level = MakeLevel(12);
    // MakeLevel(12) gives a scroll position of 12 - 12 = 0, so a negative one is set by hand. The
    // slots changed below add a cell of -1 and a live entity, which the comparison expects to be
    // gone after loading.
    level->m_scrollPos = -3;
    (*level)[0][0].m_cell = -1;
    (*level)[0][1].m_entity = Platform::SceneObject::Create("Brick")->AddComponent<Talvor::Destroyable>();
    level->m_additionalBalls = 2;
    Level::Save(*level);
    EXPECT_TRUE(Level::HasSavedLevel());
    EXPECT_TRUE(Platform::Prefs::HasKey("stored_level"));
    std::shared_ptr<Level> back = Level::Load();
    ASSERT_TRUE(back);
    ExpectSameLevel(*level, *back);
    EXPECT_EQ(back->m_scrollPos, -3);
    EXPECT_EQ((*back)[0][0].m_cell, -1);
    Level::ClearSavedLevel();
    EXPECT_FALSE(Level::HasSavedLevel());

    // An empty stored text exists but reads as none.
    Platform::Prefs::SetString("stored_level", "");
    EXPECT_TRUE(Level::HasSavedLevel());
    EXPECT_EQ(Level::Load(), nullptr);
}

TEST(StoredLevel, ASaveThatWouldNotReadBackKeepsThePreviousText)
{
    Level::Save(*MakeLevel(2));
    const std::string previous = Platform::Prefs::GetString("stored_level");
    std::shared_ptr<Level> broken = MakeLevel(3);
    (*broken)[1].m_columns.pop_back();
    // Starts after the first save, so the count covers the failing save alone.
    Platform::LogCapture log;
    Level::Save(*broken);
    EXPECT_EQ(log.Count("Could not save the level: row 1 does not hold 9 slots"), 1);
    EXPECT_EQ(Platform::Prefs::GetString("stored_level"), previous);
}

// The records of a level written by hand, to be damaged one way at a time.
struct Records
{
    // Filled in the constructor body, from slot up to level. Row() reads slot and row, so both
    // must be set before the loop that calls it.
    ClassInfoPtr level, list, row, slot;
    ClassObjectPtr root;
    ClassObjectPtr rowList;
    ArrayObjectPtr items;

    Records(int rows, int capacity)
    {
        const auto i32 = [](const char* n) {
            return MemberInfo{n, MemberType::Primitive(PrimitiveType::Int32)};
        };
        slot =
            MakeClass(SLOT, LIBRARY, {i32("m_cell"), i32("m_durability"), {"m_param", MemberType::String()}});
        row = MakeClass(ROW, LIBRARY, {{"m_columns", MemberType::Class(SLOT + "[]", LIBRARY)}});
        // The list type has an empty library name and appears in the level as a system class,
        // while the game's own types carry LIBRARY.
        list = MakeClass(LIST, "",
                         {{"_items", MemberType::Class(ROW + "[]", LIBRARY)}, i32("_size"), i32("_version")});
        level = MakeClass(LEVEL, LIBRARY,
                          {{"m_rows", MemberType::SystemClass(LIST)},
                           i32("m_additionalBalls"),
                           i32("m_scrollPos"),
                           i32("m_phase"),
                           i32("m_score"),
                           {"<IsStored>k__BackingField", MemberType::Primitive(PrimitiveType::Boolean)}});
        // The array has the full capacity and only the first rows entries are set, so capacity
        // must not be below rows. Records(2, 4) leaves entries 2 and 3 null, as spare room in a
        // list.
        items = ArrayObject::Make(MemberType::Class(ROW, LIBRARY), static_cast<std::size_t>(capacity));
        for (int r = 0; r < rows; ++r)
        {
            items->At(static_cast<std::size_t>(r)) = Value(Row(9));
        }
        rowList = ClassObject::Make(list);
        rowList->Set("_items", Value(items));
        // Size and version both equal the row count, as they would after adding that many rows one
        // by one.
        rowList->Set("_size", Value::Int32(rows));
        rowList->Set("_version", Value::Int32(rows));
        root = ClassObject::Make(level);
        root->Set("m_rows", Value(rowList));
        root->Set("m_phase", Value::Int32(4));
        root->Set("m_scrollPos", Value::Int32(-2));
    }
    // Takes any slot count, which lets a test swap in a row of 8 or 10. Column 0 gets the cell -1
    // and the others their own index; m_param is not set and reads back as null.
    ClassObjectPtr Row(int slots)
    {
        ArrayObjectPtr columns =
            ArrayObject::Make(MemberType::Class(SLOT, LIBRARY), static_cast<std::size_t>(slots));
        for (int c = 0; c < slots; ++c)
        {
            ClassObjectPtr s = ClassObject::Make(slot);
            s->Set("m_cell", Value::Int32(c == 0 ? -1 : c));
            s->Set("m_durability", Value::Int32(c));
            columns->At(static_cast<std::size_t>(c)) = Value(s);
        }
        ClassObjectPtr r = ClassObject::Make(row);
        r->Set("m_columns", Value(columns));
        return r;
    }
    std::string Text() const { return EncodeStoredText(root).Get(); }
};

TEST(StoredLevel, HandWrittenRecordsOfTheStoredFormatRead)
{
    // Two rows in a capacity of 4 match what growing a list row by row would give, so encoding the
    // decoded level can be compared with the handmade text in full.
    Records records(2, 4);
    std::string error;
    std::shared_ptr<Level> level = Level::Decode(records.Text(), &error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->MaxRow(), 2);
    EXPECT_EQ(level->m_scrollPos, -2);
    EXPECT_EQ(level->m_phase, 4);
    EXPECT_EQ((*level)[1][0].m_cell, -1);
    EXPECT_EQ((*level)[1][8].m_durability, 8);
    EXPECT_EQ((*level)[1][8].m_param, nullptr);
    EXPECT_EQ(Level::Encode(*level), records.Text());
}

TEST(StoredLevel, DamagedStoredTextsReadAsNoneWithAnErrorLine)
{
    struct Case
    {
        const char* name;
        std::function<std::string()> text;
    };
    // Wraps one change into a text maker that builds fresh records at each call, so no damage
    // carries over to another case. The change is captured by value because the closure outlives
    // this call.
    const auto damaged = [](std::function<void(Records&)> damage)
    {
        return [damage]
        {
            Records r(3, 4);
            damage(r);
            return r.Text();
        };
    };
    const std::string valid = Records(3, 4).Text();
    const Case cases[] = {
        {"not Base64", [] { return std::string("this is not base64!"); }},
        {"Base64 of no stream", [] { return Base64Encode(std::vector<std::uint8_t>(64, 0x41)); }},
        {"truncated stream",
         [valid]
         {
             std::vector<std::uint8_t> b = Base64Decode(valid).Get();
             // The cut is made on the bytes and encoded again, so the Base64 stays valid and the
             // stream alone is too short.
             b.resize(60);
             return Base64Encode(b);
         }},
        {"a row of 8 slots", damaged([](Records& r) { r.items->At(1) = Value(r.Row(8)); })},
        {"a row of 10 slots", damaged([](Records& r) { r.items->At(2) = Value(r.Row(10)); })},
        {"a missing row", damaged([](Records& r) { r.items->At(1) = Value(); })},
        {"a missing slot",
         damaged([](Records& r) { r.items->At(0).AsObject()->Get("m_columns").AsArray()->At(3) = Value(); })},
        {"more rows than the list holds",
         damaged([](Records& r) { r.rowList->Set("_size", Value::Int32(5)); })},
        {"a negative row count", damaged([](Records& r) { r.rowList->Set("_size", Value::Int32(-1)); })},
        {"no row list", damaged([](Records& r) { r.root->Set("m_rows", Value()); })},
        {"no row array", damaged([](Records& r) { r.rowList->Set("_items", Value()); })},
        {"a negative extra ball count",
         damaged([](Records& r) { r.root->Set("m_additionalBalls", Value::Int32(-3)); })},
        {"a root that is not a level",
         []
         {
             // A well-formed stream whose root class has another name, so it is the type check
             // that must turn it down.
             ClassObjectPtr other = ClassObject::Make(MakeClass("Talvor.Player", LIBRARY, {}));
             return EncodeStoredText(other).Get();
         }},
    };
    for (const Case& c : cases)
    {
        Platform::Prefs::SetString("stored_level", c.text());
        Platform::LogCapture log;
        EXPECT_EQ(Level::Load(), nullptr) << c.name;
        // Exactly one line is expected for each case; the ASSERT ends the test before an empty
        // list would be indexed below.
        ASSERT_EQ(log.Lines().size(), 1u) << c.name;
        EXPECT_EQ(log.Lines()[0].level, Platform::LogLevel::Error) << c.name;
        EXPECT_NE(log.Lines()[0].text.find("Could not load the stored level: "), std::string::npos) << c.name;
        // The text stays until it is deleted.
        EXPECT_TRUE(Level::HasSavedLevel());
    }
}

} // namespace
