#include "platform/tests/serial/NrbfFixtures.h"

#include "platform/tests/serial/SampleRecords.h"

namespace Platform::Serial::Testing
{

namespace
{
using Samples::GAME_LIBRARY;

constexpr std::uint8_t HEADER = 0x00, CLASS_WITH_ID = 0x01, SYSTEM_CLASS = 0x04, CLASS = 0x05, STRING = 0x06,
                       ARRAY = 0x07, REFERENCE = 0x09, NULL_ONE = 0x0A, END = 0x0B, LIBRARY = 0x0C,
                       NULLS_256 = 0x0D;
// Binary types
constexpr std::uint8_t PRIMITIVE = 0x00, STRING_TYPE = 0x01, SYSTEM_CLASS_TYPE = 0x03, CLASS_TYPE = 0x04;
// Primitive types
constexpr std::uint8_t BOOLEAN = 0x01, INT32 = 0x08, UINT32 = 0x0F;

Bytes Header()
{
    return Join({{HEADER}, I32(1), I32(-1), I32(1), I32(0)});
}
Bytes Library()
{
    return Join({{LIBRARY}, I32(2), S(GAME_LIBRARY)});
}

std::string ListOf(const char* element)
{
    return std::string("System.Collections.Generic.List`1[[") + element + ", " + GAME_LIBRARY + "]]";
}

// A list class record: "_items" (class array of the element in library 2), "_size", "_version".
Bytes ListRecord(std::int32_t id, const char* element, std::int32_t items, std::int32_t size,
                 std::int32_t version)
{
    return Join({{SYSTEM_CLASS},
                 I32(id),
                 S(ListOf(element)),
                 I32(3),
                 S("_items"),
                 S("_size"),
                 S("_version"),
                 {CLASS_TYPE, PRIMITIVE, PRIMITIVE},
                 S(std::string(element) + "[]"),
                 I32(2),
                 {INT32, INT32},
                 {REFERENCE},
                 I32(items),
                 I32(size),
                 I32(version)});
}

// A single-dimensional array of rank 1 whose elements are of a class of library 2.
Bytes ClassArrayHeader(std::int32_t id, std::int32_t length, const char* element)
{
    return Join({{ARRAY}, I32(id), {0x00}, I32(1), I32(length), {CLASS_TYPE}, S(element), I32(2)});
}

Bytes Ref(std::int32_t id)
{
    return Join({{REFERENCE}, I32(id)});
}

Bytes SlotById(std::int32_t id, std::int32_t cell, std::int32_t durability, Bytes param)
{
    return Join({{CLASS_WITH_ID}, I32(id), I32(9), I32(cell), I32(durability), param});
}
} // namespace

// One record, or one part of a record, per line.
// clang-format off
Bytes LevelFixture()
{
    const char* ROW = "Mirtle.Ovindo.Tarsk.Level+Row";
    const char* SLOT = "Mirtle.Ovindo.Tarsk.Level+Slot";
    const Bytes EMPTY = Ref(27); // the shared empty parameter text
    return Join({
        Header(),
        Library(),
        // Level, object 1: six members, the list by its system class name, then four Int32 and a Boolean.
        {CLASS}, I32(1), S("Mirtle.Ovindo.Tarsk.Level"), I32(6),
        S("m_rows"), S("m_additionalBalls"), S("m_scrollPos"), S("m_phase"), S("m_score"),
        S("<IsStored>k__BackingField"),
        {SYSTEM_CLASS_TYPE, PRIMITIVE, PRIMITIVE, PRIMITIVE, PRIMITIVE, PRIMITIVE},
        S(ListOf(ROW)), {INT32, INT32, INT32, INT32, BOOLEAN}, I32(2),
        Ref(3), I32(0), I32(-2), I32(4), I32(1250), {0x00},
        // The row list, object 3: its array is object 4, two rows, changed twice.
        ListRecord(3, ROW, 4, 2, 2),
        // The row array: capacity 4, two rows, then one run of two nulls.
        ClassArrayHeader(4, 4, ROW), Ref(5), Ref(6), {NULLS_256, 0x02},
        // Row 5 with the class in full, row 6 by class id; their slot arrays are 7 and 8.
        {CLASS}, I32(5), S(ROW), I32(1), S("m_columns"), {CLASS_TYPE}, S(std::string(SLOT) + "[]"), I32(2), I32(2),
        Ref(7),
        {CLASS_WITH_ID}, I32(6), I32(5), Ref(8),
        // Slot arrays of nine: slots 9 to 17 and 18 to 26.
        ClassArrayHeader(7, 9, SLOT), Ref(9), Ref(10), Ref(11), Ref(12), Ref(13), Ref(14), Ref(15), Ref(16), Ref(17),
        ClassArrayHeader(8, 9, SLOT), Ref(18), Ref(19), Ref(20), Ref(21), Ref(22), Ref(23), Ref(24), Ref(25), Ref(26),
        // Slot 9 in full; its parameter is the empty text, string 27, written in place.
        {CLASS}, I32(9), S(SLOT), I32(3), S("m_cell"), S("m_durability"), S("m_param"),
        {PRIMITIVE, PRIMITIVE, STRING_TYPE}, {INT32, INT32}, I32(2),
        I32(1), I32(5), {STRING}, I32(27), S(""),
        // Slots 10 to 26 by class id. The look-ups of the empty text right after one another
        // reuse its number; the first warp text is 28; 29 went to a repeated look-up.
        SlotById(10, 1, 3, EMPTY),
        SlotById(11, 0, 0, EMPTY),
        SlotById(12, 7, 1, Join({{STRING}, I32(28), S("w1")})),
        SlotById(13, 0, 0, EMPTY),
        SlotById(14, 0, 0, EMPTY),
        SlotById(15, 2, 12, EMPTY),
        SlotById(16, 0, 0, EMPTY),
        SlotById(17, 0, 0, {NULL_ONE}),
        SlotById(18, 0, 0, EMPTY),
        SlotById(19, 0, 0, EMPTY),
        SlotById(20, 8, 1, Join({{STRING}, I32(30), S("w1")})),
        SlotById(21, 0, 0, EMPTY),
        SlotById(22, 0, 0, EMPTY),
        SlotById(23, 0, 0, EMPTY),
        SlotById(24, 0, 0, EMPTY),
        SlotById(25, 0, 0, EMPTY),
        SlotById(26, 0, 0, EMPTY),
        {END},
    });
}

Bytes PlayerFixture()
{
    const char* ITEM = "Talvor.Player+Item";
    const char* STAGE = "Talvor.Player+Stage";
    const char* SCORE = "Talvor.Player+Score";
    return Join({
        Header(),
        Library(),
        // Player, object 1: twelve members.
        {CLASS}, I32(1), S("Talvor.Player"), I32(12),
        S("m_checkedDays"), S("m_adRewardedDay"), S("m_latestDailySpin"), S("m_latestCheckDay"), S("m_gamePoints"),
        S("m_starPoints"), S("m_isAssessment"), S("m_itemInventory"), S("m_stageRecords"), S("m_scoreRecords"),
        S("m_starRewardCount"), S("m_isClaimedIntermediate"),
        {PRIMITIVE, PRIMITIVE, PRIMITIVE, PRIMITIVE, PRIMITIVE, PRIMITIVE, PRIMITIVE, SYSTEM_CLASS_TYPE,
         SYSTEM_CLASS_TYPE, SYSTEM_CLASS_TYPE, PRIMITIVE, PRIMITIVE},
        {INT32, INT32, INT32, INT32, INT32, INT32, BOOLEAN}, S(ListOf(ITEM)), S(ListOf(STAGE)), S(ListOf(SCORE)),
        {INT32, BOOLEAN}, I32(2),
        I32(3), I32(0), I32(12), I32(12), I32(250), I32(7), {0x01}, Ref(3), Ref(4), Ref(5), I32(0), {0x00},
        // The three lists, then their three arrays.
        ListRecord(3, ITEM, 6, 2, 2),
        ListRecord(4, STAGE, 7, 3, 3),
        ListRecord(5, SCORE, 8, 1, 1),
        ClassArrayHeader(6, 4, ITEM), Ref(9), Ref(10), {NULLS_256, 0x02},
        ClassArrayHeader(7, 4, STAGE), Ref(11), Ref(12), Ref(13), {NULL_ONE},
        ClassArrayHeader(8, 4, SCORE), Ref(14), {NULLS_256, 0x03},
        // Item 9 in full: its id text is string 15, its row object 16.
        {CLASS}, I32(9), S(ITEM), I32(3), S("m_refId"), S("m_count"), S("<Reference>k__BackingField"),
        {STRING_TYPE, PRIMITIVE, CLASS_TYPE}, {INT32}, S("Talvor.Data.Item"), I32(2), I32(2),
        {STRING}, I32(15), S("item_bomb"), I32(2), Ref(16),
        // Item 10 by class id: text 17, row 18.
        {CLASS_WITH_ID}, I32(10), I32(9), {STRING}, I32(17), S("item_ball"), I32(0), Ref(18),
        // Stages 11 to 13.
        {CLASS}, I32(11), S(STAGE), I32(2), S("m_level"), S("m_result"), {PRIMITIVE, PRIMITIVE}, {INT32, INT32},
        I32(2), I32(1), I32(3),
        {CLASS_WITH_ID}, I32(12), I32(11), I32(2), I32(2),
        {CLASS_WITH_ID}, I32(13), I32(11), I32(3), I32(2),
        // Score 14: two UInt32 members.
        {CLASS}, I32(14), S(SCORE), I32(4), S("m_type"), S("m_score"), S("m_cumulativeScore"), S("m_level"),
        {STRING_TYPE, PRIMITIVE, PRIMITIVE, PRIMITIVE}, {UINT32, UINT32, INT32}, I32(2),
        {STRING}, I32(19), S("classic"), U32(1200), U32(5400), I32(17),
        // Item row 16: texts 20 to 24, the two enumerations in place as objects -25 and -26, and
        // its id as a reference to text 15, which item 9 shares.
        {CLASS}, I32(16), S("Talvor.Data.Item"), I32(9), S("m_category"), S("m_type"), S("m_icon"), S("m_nameTag"),
        S("m_descTag"), S("m_price"), S("<Category>k__BackingField"), S("<Type>k__BackingField"), S("m_id"),
        {STRING_TYPE, STRING_TYPE, STRING_TYPE, STRING_TYPE, STRING_TYPE, PRIMITIVE, CLASS_TYPE, CLASS_TYPE,
         STRING_TYPE},
        {INT32}, S("Talvor.Data.ItemCategory"), I32(2), S("Talvor.Data.ItemType"), I32(2), I32(2),
        {STRING}, I32(20), S("Action"), {STRING}, I32(21), S("Bomb"), {STRING}, I32(22), S("icon_bomb"),
        {STRING}, I32(23), S("item_bomb_name"), {STRING}, I32(24), S("item_bomb_desc"), I32(100),
        {CLASS}, I32(-25), S("Talvor.Data.ItemCategory"), I32(1), S("value__"), {PRIMITIVE}, {INT32}, I32(2), I32(1),
        {CLASS}, I32(-26), S("Talvor.Data.ItemType"), I32(1), S("value__"), {PRIMITIVE}, {INT32}, I32(2), I32(1),
        Ref(15),
        // Item row 18 by class id: no description (a null), enumerations by class id, its own id text.
        {CLASS_WITH_ID}, I32(18), I32(16),
        {STRING}, I32(28), S("Consume"), {STRING}, I32(29), S("AdditionalBall"), {STRING}, I32(30), S("icon_ball"),
        {STRING}, I32(31), S("item_ball_name"), {NULL_ONE}, I32(80),
        {CLASS_WITH_ID}, I32(-32), I32(-25), I32(2),
        {CLASS_WITH_ID}, I32(-33), I32(-26), I32(2),
        {STRING}, I32(34), S("item_ball"),
        {END},
    });
}
// clang-format on

} // namespace Platform::Serial::Testing
