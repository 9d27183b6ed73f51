/*
 * Builds the class descriptions and the example objects that the serialization tests work with.
 * Level, Player and EveryKind each assemble their descriptions on the first call, keep them in a
 * function-local static and hand out the same ones afterwards, so objects and allow list refer to
 * identical ClassInfoPtr values. The example functions fetch those descriptions, fill objects by
 * member name through Make and wrap growable lists with MakeList. Names tie it together: a
 * member's declared class name has to match the name given to MakeClass, and a member name passed
 * to Make has to be one the description declares.
 */
#include "platform/tests/serial/SampleRecords.h"

#include "platform/serial/ArrayObject.h"

namespace Platform::Serial::Samples
{

namespace
{
MemberInfo Int32Member(std::string name)
{
    return {std::move(name), MemberType::Primitive(PrimitiveType::Int32)};
}
MemberInfo BoolMember(std::string name)
{
    return {std::move(name), MemberType::Primitive(PrimitiveType::Boolean)};
}
MemberInfo StringMember(std::string name)
{
    return {std::move(name), MemberType::String()};
}
// The library is fixed to the game's, so this suits only game classes and arrays of them; an array
// is asked for by ending the class name in "[]". List members are declared with
// MemberType::SystemClass instead.
MemberInfo ClassMember(std::string name, std::string className)
{
    return {std::move(name), MemberType::Class(std::move(className), GAME_LIBRARY)};
}

std::string ListName(const std::string& element)
{
    return "System.Collections.Generic.List`1[[" + element + ", " + GAME_LIBRARY + "]]";
}

// The list itself gets an empty library name because it is a system class, while its "_items"
// array belongs to the game library. "_items" has to stay the first member: MakeList reads the
// element type from members[0].
ClassInfoPtr ListClass(const std::string& element)
{
    return MakeClass(ListName(element), "",
                     {ClassMember("_items", element + "[]"), Int32Member("_size"), Int32Member("_version")});
}

// Sets just the members named in the list; the others stay as ClassObject::Make left them. The
// examples rely on this to hold unset members, so a forgotten name goes unnoticed here.
ClassObjectPtr Make(const ClassInfoPtr& info, std::initializer_list<std::pair<const char*, Value>> values)
{
    ClassObjectPtr object = ClassObject::Make(info);
    for (const auto& [name, value] : values)
    {
        object->Set(name, value);
    }
    return object;
}

// An enumeration value is stored as an object with one Int32 member, not as a bare number. Make
// takes names as C strings, so ENUM_VALUE_MEMBER has to end in a null character for data() to be
// usable.
Value EnumValue(const ClassInfoPtr& info, int value)
{
    return Make(info, {{ENUM_VALUE_MEMBER.data(), Value::Int32(value)}});
}
} // namespace

const LevelClasses& Level()
{
    // The lambda runs once, on the first call, and the language makes that initialization
    // thread-safe. Callers may keep the reference for the rest of the program, as nothing rebuilds
    // the descriptions.
    static const LevelClasses classes = []
    {
        LevelClasses c;
        c.slot = MakeClass("Mirtle.Ovindo.Tarsk.Level+Slot", GAME_LIBRARY,
                           {Int32Member("m_cell"), Int32Member("m_durability"), StringMember("m_param")});
        c.row = MakeClass("Mirtle.Ovindo.Tarsk.Level+Row", GAME_LIBRARY,
                          {ClassMember("m_columns", "Mirtle.Ovindo.Tarsk.Level+Slot[]")});
        // Has to come before the level class, whose "m_rows" member reads this list's generated
        // name; with the pointer still empty, that read would dereference null.
        c.rowList = ListClass("Mirtle.Ovindo.Tarsk.Level+Row");
        c.level = MakeClass("Mirtle.Ovindo.Tarsk.Level", GAME_LIBRARY,
                            {{"m_rows", MemberType::SystemClass(c.rowList->name)},
                             Int32Member("m_additionalBalls"),
                             Int32Member("m_scrollPos"),
                             Int32Member("m_phase"),
                             Int32Member("m_score"),
                             BoolMember("<IsStored>k__BackingField")});
        return c;
    }();
    return classes;
}

const PlayerClasses& Player()
{
    static const PlayerClasses classes = []
    {
        PlayerClasses c;
        // The two enumerations are referred to below by their full names, not through these
        // pointers. Renaming one means changing the matching ClassMember text in the item row as
        // well.
        c.itemCategory = MakeEnum("Talvor.Data.ItemCategory", GAME_LIBRARY);
        c.itemType = MakeEnum("Talvor.Data.ItemType", GAME_LIBRARY);
        c.itemRow =
            MakeClass("Talvor.Data.Item", GAME_LIBRARY,
                      {StringMember("m_category"), StringMember("m_type"), StringMember("m_icon"),
                       StringMember("m_nameTag"), StringMember("m_descTag"), Int32Member("m_price"),
                       ClassMember("<Category>k__BackingField", "Talvor.Data.ItemCategory"),
                       ClassMember("<Type>k__BackingField", "Talvor.Data.ItemType"), StringMember("m_id")});
        // "m_refId" holds the id text of an item row and "<Reference>k__BackingField" the row
        // object itself, so one item reaches its row in two ways.
        c.item = MakeClass("Talvor.Player+Item", GAME_LIBRARY,
                           {StringMember("m_refId"), Int32Member("m_count"),
                            ClassMember("<Reference>k__BackingField", "Talvor.Data.Item")});
        c.stage =
            MakeClass("Talvor.Player+Stage", GAME_LIBRARY, {Int32Member("m_level"), Int32Member("m_result")});
        // The two scores are unsigned, unlike the other numbers of the player's classes, so they
        // have to be filled with Value::UInt32.
        c.score = MakeClass("Talvor.Player+Score", GAME_LIBRARY,
                            {StringMember("m_type"),
                             {"m_score", MemberType::Primitive(PrimitiveType::UInt32)},
                             {"m_cumulativeScore", MemberType::Primitive(PrimitiveType::UInt32)},
                             Int32Member("m_level")});
        // The three lists are made before the player class because its members take their type
        // names from them.
        c.itemList = ListClass("Talvor.Player+Item");
        c.stageList = ListClass("Talvor.Player+Stage");
        c.scoreList = ListClass("Talvor.Player+Score");
        c.player = MakeClass("Talvor.Player", GAME_LIBRARY,
                             {Int32Member("m_checkedDays"),
                              Int32Member("m_adRewardedDay"),
                              Int32Member("m_latestDailySpin"),
                              Int32Member("m_latestCheckDay"),
                              Int32Member("m_gamePoints"),
                              Int32Member("m_starPoints"),
                              BoolMember("m_isAssessment"),
                              {"m_itemInventory", MemberType::SystemClass(c.itemList->name)},
                              {"m_stageRecords", MemberType::SystemClass(c.stageList->name)},
                              {"m_scoreRecords", MemberType::SystemClass(c.scoreList->name)},
                              Int32Member("m_starRewardCount"),
                              BoolMember("m_isClaimedIntermediate")});
        return c;
    }();
    return classes;
}

const EveryKindClasses& EveryKind()
{
    static const EveryKindClasses classes = []
    {
        EveryKindClasses c;
        c.point = MakeClass("Sample.Point", GAME_LIBRARY, {Int32Member("x"), Int32Member("y")}, true);
        // The primitive members go in first and in this order, so they take indexes 0 to 12.
        // ExampleEveryKind pairs its table of bit patterns with them by index; adding, removing or
        // moving a type here needs the same change there.
        std::vector<MemberInfo> members;
        for (PrimitiveType type :
             {PrimitiveType::Boolean, PrimitiveType::Byte, PrimitiveType::SByte, PrimitiveType::Int16,
              PrimitiveType::UInt16, PrimitiveType::Int32, PrimitiveType::UInt32, PrimitiveType::Int64,
              PrimitiveType::UInt64, PrimitiveType::Single, PrimitiveType::Double, PrimitiveType::TimeSpan,
              PrimitiveType::DateTime})
        {
            // The name carries the enumerator's numeric value, not its position in the list: a
            // type whose value is 8 becomes "p8". Renumbering PrimitiveType would therefore rename
            // these members.
            members.push_back({"p" + std::to_string(static_cast<int>(type)), MemberType::Primitive(type)});
        }
        members.push_back(StringMember("text"));
        members.push_back({"anything", MemberType::Object()});
        members.push_back({"numbers", MemberType::PrimitiveArray(PrimitiveType::Int32)});
        members.push_back({"texts", MemberType::StringArray()});
        members.push_back({"objects", MemberType::ObjectArray()});
        members.push_back(ClassMember("point", "Sample.Point"));
        members.push_back(ClassMember("points", "Sample.Point[]"));
        c.everyKind = MakeClass("Sample.EveryKind", GAME_LIBRARY, std::move(members));
        return c;
    }();
    return classes;
}

// Builds a new list on each call from the shared descriptions: four for the level, ten for the
// player and two for the every-kind sample. A class added to one of the structs has to be added
// here by hand.
AllowList AllClasses()
{
    const LevelClasses& l = Level();
    const PlayerClasses& p = Player();
    const EveryKindClasses& e = EveryKind();
    return AllowList{l.level,        l.rowList,   l.row,   l.slot,     p.player, p.itemList,
                     p.stageList,    p.scoreList, p.item,  p.stage,    p.score,  p.itemRow,
                     p.itemCategory, p.itemType,  e.point, e.everyKind};
}

// Expects a description from ListClass and no more entries than the capacity, since each entry is
// written to the array slot of the same index. "_size" comes from the entries, whereas "_version"
// is stored just as given. Two entries with capacity 4 fill slots 0 and 1, leave slots 2 and 3
// unset and store a size of 2.
ClassObjectPtr MakeList(const ClassInfoPtr& listClass, const std::vector<Value>& entries,
                        std::size_t capacity, int version)
{
    const MemberType& itemsType = listClass->members[0].type;
    // Drops the closing "[]" to get from the array's class name to its element:
    // "Talvor.Player+Item[]" has 20 characters, of which the first 18 are kept.
    const std::string element = itemsType.className.substr(0, itemsType.className.size() - 2);
    ArrayObjectPtr items = ArrayObject::Make(MemberType::Class(element, itemsType.library), capacity);
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        items->At(i) = entries[i];
    }
    return Make(listClass, {{"_items", Value(items)},
                            {"_size", Value::Int32(static_cast<int>(entries.size()))},
                            {"_version", Value::Int32(version)}});
}

ClassObjectPtr ExampleLevel()
{
    const LevelClasses& c = Level();
    // One value reused by every slot with an empty text, so that the example contains repeated
    // references to a single text. Calling Value::String("") for each slot would lose that
    // sharing.
    const Value empty = Value::String("");
    struct SlotValues
    {
        int cell;
        int durability;
        Value param;
    };
    // The two "w1" texts come from separate calls, which gives equal content without sharing. The
    // last slot of the first row holds Value() instead of the empty text, so a missing text and an
    // empty one both occur.
    const std::vector<std::vector<SlotValues>> rows = {
        {{1, 5, empty},
         {1, 3, empty},
         {0, 0, empty},
         {7, 1, Value::String("w1")},
         {0, 0, empty},
         {0, 0, empty},
         {2, 12, empty},
         {0, 0, empty},
         {0, 0, Value()}},
        {{0, 0, empty},
         {0, 0, empty},
         {8, 1, Value::String("w1")},
         {0, 0, empty},
         {0, 0, empty},
         {0, 0, empty},
         {0, 0, empty},
         {0, 0, empty},
         {0, 0, empty}},
    };
    std::vector<Value> rowValues;
    for (const auto& slots : rows)
    {
        // A row's columns are a plain array exactly as long as its slots, nine here, with none of
        // the spare capacity that the lists have.
        ArrayObjectPtr columns =
            ArrayObject::Make(MemberType::Class(c.slot->name, GAME_LIBRARY), slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i)
        {
            columns->At(i) = Make(c.slot, {{"m_cell", Value::Int32(slots[i].cell)},
                                           {"m_durability", Value::Int32(slots[i].durability)},
                                           {"m_param", slots[i].param}});
        }
        rowValues.push_back(Make(c.row, {{"m_columns", Value(columns)}}));
    }
    // Capacity 4 and version 2 are what a .NET list shows after two additions to an empty one: the
    // first addition allocates four places and each addition raises the version by one. The scroll
    // position of -2 puts a negative number into the record.
    return Make(c.level, {{"m_rows", MakeList(c.rowList, rowValues, 4, 2)},
                          {"m_additionalBalls", Value::Int32(0)},
                          {"m_scrollPos", Value::Int32(-2)},
                          {"m_phase", Value::Int32(4)},
                          {"m_score", Value::Int32(1250)},
                          {"<IsStored>k__BackingField", Value::Bool(false)}});
}

ClassObjectPtr ExamplePlayer()
{
    const PlayerClasses& c = Player();
    // Used both as the row's "m_id" and as the item's "m_refId", which makes the two members share
    // one text. The ball below builds its id text twice, so the example covers the unshared case
    // too.
    const Value bombId = Value::String("item_bomb");
    const Value bombRow = Make(c.itemRow, {{"m_category", Value::String("Action")},
                                           {"m_type", Value::String("Bomb")},
                                           {"m_icon", Value::String("icon_bomb")},
                                           {"m_nameTag", Value::String("item_bomb_name")},
                                           {"m_descTag", Value::String("item_bomb_desc")},
                                           {"m_price", Value::Int32(100)},
                                           {"<Category>k__BackingField", EnumValue(c.itemCategory, 1)},
                                           {"<Type>k__BackingField", EnumValue(c.itemType, 1)},
                                           {"m_id", bombId}});
    // "m_descTag" is left out on purpose of contrast with the bomb row, which sets every member;
    // this row therefore carries an unset text.
    const Value ballRow = Make(c.itemRow, {{"m_category", Value::String("Consume")},
                                           {"m_type", Value::String("AdditionalBall")},
                                           {"m_icon", Value::String("icon_ball")},
                                           {"m_nameTag", Value::String("item_ball_name")},
                                           {"m_price", Value::Int32(80)},
                                           {"<Category>k__BackingField", EnumValue(c.itemCategory, 2)},
                                           {"<Type>k__BackingField", EnumValue(c.itemType, 2)},
                                           {"m_id", Value::String("item_ball")}});
    const std::vector<Value> items = {
        Make(c.item,
             {{"m_refId", bombId}, {"m_count", Value::Int32(2)}, {"<Reference>k__BackingField", bombRow}}),
        Make(c.item, {{"m_refId", Value::String("item_ball")},
                      {"m_count", Value::Int32(0)},
                      {"<Reference>k__BackingField", ballRow}}),
    };
    std::vector<Value> stages;
    // The results 3, 2 and 2 add up to 7, the value given to "m_starPoints" below; keep the two in
    // step when changing a stage.
    for (const auto& [level, stars] : {std::pair{1, 3}, std::pair{2, 2}, std::pair{3, 2}})
    {
        stages.push_back(
            Make(c.stage, {{"m_level", Value::Int32(level)}, {"m_result", Value::Int32(stars)}}));
    }
    const std::vector<Value> scores = {Make(c.score, {{"m_type", Value::String("classic")},
                                                      {"m_score", Value::UInt32(1200)},
                                                      {"m_cumulativeScore", Value::UInt32(5400)},
                                                      {"m_level", Value::Int32(17)}})};
    // "m_adRewardedDay", "m_starRewardCount" and "m_isClaimedIntermediate" are not set and stay as
    // the object was made. The lists hold two, three and one entries, each with capacity 4 and a
    // version equal to its entry count.
    return Make(c.player, {{"m_checkedDays", Value::Int32(3)},
                           {"m_latestDailySpin", Value::Int32(12)},
                           {"m_latestCheckDay", Value::Int32(12)},
                           {"m_gamePoints", Value::Int32(250)},
                           {"m_starPoints", Value::Int32(7)},
                           {"m_isAssessment", Value::Bool(true)},
                           {"m_itemInventory", MakeList(c.itemList, items, 4, 2)},
                           {"m_stageRecords", MakeList(c.stageList, stages, 4, 3)},
                           {"m_scoreRecords", MakeList(c.scoreList, scores, 4, 1)}});
}

// Each list is a real object with a zero-length "_items" array, size 0 and version 0, not a null
// reference. Apart from the lists nothing is set, so the remaining members show what a freshly
// made object contains.
ClassObjectPtr NewPlayer()
{
    const PlayerClasses& c = Player();
    return Make(c.player, {{"m_itemInventory", MakeList(c.itemList, {}, 0, 0)},
                           {"m_stageRecords", MakeList(c.stageList, {}, 0, 0)},
                           {"m_scoreRecords", MakeList(c.scoreList, {}, 0, 0)}});
}

ClassObjectPtr ExampleEveryKind()
{
    const EveryKindClasses& c = EveryKind();
    ClassObjectPtr object = ClassObject::Make(c.everyKind);
    // One pattern per primitive member, in the order in which EveryKind adds them. Most sit at the
    // edge of their type: 0x80 is -128 as an SByte, 0x8000 is -32768 as an Int16 and 0xFFFF is
    // 65535 as a UInt16. 0x3FC00000 is 1.5 as a Single, and 0x989680 is 10,000,000 ticks of 100
    // nanoseconds, a TimeSpan of one second.
    const std::vector<std::uint64_t> bits = {1,
                                             0xFF,
                                             0x80,
                                             0x8000,
                                             0xFFFF,
                                             0x80000000,
                                             0xFFFFFFFF,
                                             0x8000000000000000,
                                             0xFFFFFFFFFFFFFFFF,
                                             0x3FC00000,
                                             0x400921FB54442D18,
                                             0x0000000000989680,
                                             0x48D9E5A1A3B4C5D6};
    for (std::size_t i = 0; i < bits.size(); ++i)
    {
        // The type is taken from the member itself, so the same raw bits are read as whatever kind
        // the description declares at that index.
        object->At(i) = Value::FromBits(c.everyKind->members[i].type.primitive, bits[i]);
    }
    const Value point = Make(c.point, {{"x", Value::Int32(-3)}, {"y", Value::Int32(9)}});
    // Index 1 is never written, so the array has an untouched element between a negative and a
    // larger number.
    ArrayObjectPtr numbers = ArrayObject::Make(MemberType::Primitive(PrimitiveType::Int32), 3);
    numbers->At(0) = Value::Int32(-1);
    numbers->At(2) = Value::Int32(70000);
    ArrayObjectPtr texts = ArrayObject::Make(MemberType::String(), 3);
    // The three characters take two, three and four bytes in UTF-8, nine in all, and the last lies
    // outside the 16-bit range. Index 2 repeats the value of index 0, while index 1 stays unset
    // between them.
    texts->At(0) = Value::String("ä€𝄞");
    texts->At(2) = texts->At(0);
    // Elements of different kinds in one array: a number, a text, an unset element at index 2 and
    // an object. The same point value also goes into "points" and the "point" member, so it is
    // reached from three places.
    ArrayObjectPtr objects = ArrayObject::Make(MemberType::Object(), 4);
    objects->At(0) = Value::Double(0.5);
    objects->At(1) = Value::String("loose");
    objects->At(3) = point;
    ArrayObjectPtr points = ArrayObject::Make(MemberType::Class("Sample.Point", GAME_LIBRARY), 2);
    points->At(0) = point;
    // "y" is not set, unlike in the first point.
    points->At(1) = Make(c.point, {{"x", Value::Int32(4)}});
    // A length of 300 no longer fits in one byte of a 7-bit encoded length, which ends at 127. It
    // is written as 0xAC 0x02: 44 with the continuation bit, then 2 times 128.
    object->Set("text", Value::String(std::string(300, 'x')));
    // The member is declared as a plain object, so the number's own type has to travel with the
    // value.
    object->Set("anything", Value::Int64(-5));
    object->Set("numbers", Value(numbers));
    object->Set("texts", Value(texts));
    object->Set("objects", Value(objects));
    object->Set("point", point);
    object->Set("points", Value(points));
    return object;
}

} // namespace Platform::Serial::Samples
