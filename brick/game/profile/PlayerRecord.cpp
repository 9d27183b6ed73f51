// The stored form of the profile: one stream of binary object records. Classes and members, in
// stream order, are those of the game's own types; the three lists are the system library's
// generic list with their element class named in full.

#include <optional>
#include <string>
#include <vector>

#include "brick/framework/Log.h"
#include "brick/game/data/GameLibrary.h"
#include "brick/game/profile/Player.h"
#include "platform/serial/ArrayObject.h"
#include "platform/serial/StoredText.h"

namespace Talvor
{

namespace
{
using namespace Platform::Serial;

// These class names go into the stored stream as plain text and come back as the key for matching
// records, so a changed letter here stops existing profiles from being read.
constexpr std::string_view ITEM_ROW_CLASS = "Talvor.Data.Item";
constexpr std::string_view CATEGORY_CLASS = "Talvor.Data.ItemCategory";
constexpr std::string_view TYPE_CLASS = "Talvor.Data.ItemType";
// For an element class E in library L, the two affixes build the list name
// System.Collections.Generic.List`1[[E, L]].
constexpr std::string_view LIST_PREFIX = "System.Collections.Generic.List`1[[";
constexpr std::string_view LIST_SUFFIX = "]]";
constexpr std::string_view ARRAY_SUFFIX = "[]";

// Each member name is used three times: to declare the member in PlayerClasses, to set it when
// writing and to get it when reading. Sharing one constant keeps the three in step.
constexpr std::string_view CHECKED_DAYS = "m_checkedDays";
constexpr std::string_view AD_REWARDED_DAY = "m_adRewardedDay";
constexpr std::string_view LATEST_DAILY_SPIN = "m_latestDailySpin";
constexpr std::string_view LATEST_CHECK_DAY = "m_latestCheckDay";
constexpr std::string_view GAME_POINTS = "m_gamePoints";
constexpr std::string_view STAR_POINTS = "m_starPoints";
constexpr std::string_view IS_ASSESSMENT = "m_isAssessment";
constexpr std::string_view ITEM_INVENTORY = "m_itemInventory";
constexpr std::string_view STAGE_RECORDS = "m_stageRecords";
constexpr std::string_view SCORE_RECORDS = "m_scoreRecords";
constexpr std::string_view STAR_REWARD_COUNT = "m_starRewardCount";
constexpr std::string_view IS_CLAIMED_INTERMEDIATE = "m_isClaimedIntermediate";
constexpr std::string_view ITEMS = "_items";
constexpr std::string_view SIZE = "_size";
constexpr std::string_view VERSION = "_version";
constexpr std::string_view REF_ID = "m_refId";
constexpr std::string_view COUNT = "m_count";
// The angle-bracket form is how .NET names the hidden field behind an automatic property, here one
// called Reference. It has to be spelled exactly like this to match.
constexpr std::string_view REFERENCE = "<Reference>k__BackingField";
constexpr std::string_view LEVEL = "m_level";
constexpr std::string_view RESULT = "m_result";
// Shared by two classes: the item row and the score entry each have a text member of this name.
// The row's enum of the same meaning is stored separately under TYPE_FIELD.
constexpr std::string_view TYPE = "m_type";
constexpr std::string_view SCORE = "m_score";
constexpr std::string_view CUMULATIVE_SCORE = "m_cumulativeScore";
constexpr std::string_view CATEGORY = "m_category";
constexpr std::string_view ICON = "m_icon";
constexpr std::string_view NAME_TAG = "m_nameTag";
constexpr std::string_view DESC_TAG = "m_descTag";
constexpr std::string_view PRICE = "m_price";
constexpr std::string_view CATEGORY_FIELD = "<Category>k__BackingField";
constexpr std::string_view TYPE_FIELD = "<Type>k__BackingField";
constexpr std::string_view ID = "m_id";

constexpr std::string_view SAVE_FAILED = "Could not write the player profile: ";

// One description of each record class, used by the writing half to create records and, through
// the allow list, by the reading half to decode them.
struct Classes
{
    ClassInfoPtr player;
    ClassInfoPtr itemList;
    ClassInfoPtr stageList;
    ClassInfoPtr scoreList;
    ClassInfoPtr item;
    ClassInfoPtr stage;
    ClassInfoPtr score;
    ClassInfoPtr itemRow;
    ClassInfoPtr category;
    ClassInfoPtr type;
    // Holds the same ten descriptions as the fields above. A class added to the format needs an
    // entry here as well as its own field, because Decode hands this list to the decoder.
    AllowList allowed;
};

std::string Library()
{
    return std::string(GAME_LIBRARY);
}

MemberInfo Member(std::string_view name, MemberType type)
{
    return {std::string(name), std::move(type)};
}

MemberInfo Int32(std::string_view name)
{
    return Member(name, MemberType::Primitive(PrimitiveType::Int32));
}

MemberInfo UInt32(std::string_view name)
{
    return Member(name, MemberType::Primitive(PrimitiveType::UInt32));
}

MemberInfo Bool(std::string_view name)
{
    return Member(name, MemberType::Primitive(PrimitiveType::Boolean));
}

MemberInfo Text(std::string_view name)
{
    return Member(name, MemberType::String());
}

// Also serves for enum members and for arrays: an array is named as its element class followed by
// "[]".
MemberInfo OfClass(std::string_view name, std::string_view className)
{
    return Member(name, MemberType::Class(std::string(className), Library()));
}

// Describes the list class for one element type. The list's own library is left empty because it
// is a system class; the game's library appears only inside the name, next to the element.
ClassInfoPtr ListOf(std::string_view element)
{
    const std::string name =
        std::string(LIST_PREFIX) + std::string(element) + ", " + Library() + std::string(LIST_SUFFIX);
    // The items array has to stay the first member, since ListRecord takes the element type from
    // members[0].
    return MakeClass(
        name, "",
        {OfClass(ITEMS, std::string(element) + std::string(ARRAY_SUFFIX)), Int32(SIZE), Int32(VERSION)});
}

// Built on the first call and shared afterwards. A local static is initialised once even when
// threads race for it, and the returned reference stays valid until the program ends.
const Classes& PlayerClasses()
{
    static const Classes classes = []
    {
        Classes c;
        c.category = MakeEnum(std::string(CATEGORY_CLASS), Library());
        c.type = MakeEnum(std::string(TYPE_CLASS), Library());
        // The order of the members is the order in the stream. The row carries its category and
        // type twice, once as text and once as an enum object.
        c.itemRow =
            MakeClass(std::string(ITEM_ROW_CLASS), Library(),
                      {Text(CATEGORY), Text(TYPE), Text(ICON), Text(NAME_TAG), Text(DESC_TAG), Int32(PRICE),
                       OfClass(CATEGORY_FIELD, CATEGORY_CLASS), OfClass(TYPE_FIELD, TYPE_CLASS), Text(ID)});
        c.item = MakeClass(std::string(Player::Item::TYPE_FULL_NAME), Library(),
                           {Text(REF_ID), Int32(COUNT), OfClass(REFERENCE, ITEM_ROW_CLASS)});
        c.stage =
            MakeClass(std::string(Player::Stage::TYPE_FULL_NAME), Library(), {Int32(LEVEL), Int32(RESULT)});
        c.score = MakeClass(std::string(Player::Score::TYPE_FULL_NAME), Library(),
                            {Text(TYPE), UInt32(SCORE), UInt32(CUMULATIVE_SCORE), Int32(LEVEL)});
        // The lists come before the player, whose description reads their names through these
        // pointers; they would still be null if the order were reversed.
        c.itemList = ListOf(Player::Item::TYPE_FULL_NAME);
        c.stageList = ListOf(Player::Stage::TYPE_FULL_NAME);
        c.scoreList = ListOf(Player::Score::TYPE_FULL_NAME);
        // The three lists are declared as system classes by name alone, matching the empty library
        // in ListOf, while the other members are plain numbers and flags.
        c.player =
            MakeClass(std::string(Player::TYPE_FULL_NAME), Library(),
                      {Int32(CHECKED_DAYS), Int32(AD_REWARDED_DAY), Int32(LATEST_DAILY_SPIN),
                       Int32(LATEST_CHECK_DAY), Int32(GAME_POINTS), Int32(STAR_POINTS), Bool(IS_ASSESSMENT),
                       Member(ITEM_INVENTORY, MemberType::SystemClass(c.itemList->name)),
                       Member(STAGE_RECORDS, MemberType::SystemClass(c.stageList->name)),
                       Member(SCORE_RECORDS, MemberType::SystemClass(c.scoreList->name)),
                       Int32(STAR_REWARD_COUNT), Bool(IS_CLAIMED_INTERMEDIATE)});
        // Filled last, because it copies the pointers as they stand at this moment.
        c.allowed = AllowList{c.player, c.itemList, c.stageList, c.scoreList, c.item,
                              c.stage,  c.score,    c.itemRow,   c.category,  c.type};
        return c;
    }();
    return classes;
}

// Writing ------------------------------------------------------------------------------------

Value EnumValue(const ClassInfoPtr& info, std::int32_t value)
{
    // An enum is stored as an object of its own with a single member that holds the number.
    // EnumNumber is the reverse.
    ClassObjectPtr object = ClassObject::Make(info);
    object->Set(ENUM_VALUE_MEMBER, Value::Int32(value));
    return Value(object);
}

// Writes the whole item row into the profile rather than just its id, so reading it back does not
// need a lookup in the item table.
Value RowRecord(const Data::Item& row)
{
    const Classes& c = PlayerClasses();
    ClassObjectPtr record = ClassObject::Make(c.itemRow);
    record->Set(CATEGORY, Value::String(row.m_category));
    record->Set(TYPE, Value::String(row.m_type));
    record->Set(ICON, Value::String(row.m_icon));
    record->Set(NAME_TAG, Value::String(row.m_nameTag));
    record->Set(DESC_TAG, Value::String(row.m_descTag));
    record->Set(PRICE, Value::Int32(row.m_price));
    record->Set(CATEGORY_FIELD, EnumValue(c.category, static_cast<std::int32_t>(row.Category)));
    record->Set(TYPE_FIELD, EnumValue(c.type, static_cast<std::int32_t>(row.Type)));
    record->Set(ID, Value::String(row.m_id));
    return Value(record);
}

// The EntryRecord overloads give ListRecord one call for any element type; the compiler picks by
// the entry's class. A new list needs an overload here and a matching FromRecord.
Value EntryRecord(const Player::Item& item)
{
    ClassObjectPtr record = ClassObject::Make(PlayerClasses().item);
    record->Set(REF_ID, Value::String(item.m_refId));
    record->Set(COUNT, Value::Int32(item.m_count));
    // An entry without a row stores an empty value, which RowFromRecord turns back into a null
    // pointer.
    record->Set(REFERENCE, item.Reference ? RowRecord(*item.Reference) : Value());
    return Value(record);
}

Value EntryRecord(const Player::Stage& stage)
{
    ClassObjectPtr record = ClassObject::Make(PlayerClasses().stage);
    record->Set(LEVEL, Value::Int32(stage.m_level));
    record->Set(RESULT, Value::Int32(stage.m_result));
    return Value(record);
}

Value EntryRecord(const Player::Score& score)
{
    ClassObjectPtr record = ClassObject::Make(PlayerClasses().score);
    record->Set(TYPE, Value::String(score.m_type));
    // Both scores stay unsigned here, in the class description and in FromRecord. Reading or
    // writing one of them as Int32 would break that agreement.
    record->Set(SCORE, Value::UInt32(score.m_score));
    record->Set(CUMULATIVE_SCORE, Value::UInt32(score.m_cumulativeScore));
    record->Set(LEVEL, Value::Int32(score.m_level));
    return Value(record);
}

// Stores a list as its array, its count and its version. The array is as long as the capacity, not
// the count: after five appends to a new list the capacity has gone 0, 4, 8, so eight slots are
// written with the first five filled, _size is 5 and _version is 5.
template <class T> Value ListRecord(const ClassInfoPtr& listClass, const RecordList<T>& list)
{
    const MemberType& itemsType = listClass->members[0].type;
    // Cuts the "[]" off the array's class name to get the element's: "A.B[]" loses two characters
    // and becomes "A.B".
    const std::string element =
        itemsType.className.substr(0, itemsType.className.size() - ARRAY_SUFFIX.size());
    ArrayObjectPtr items = ArrayObject::Make(MemberType::Class(element, itemsType.library),
                                             static_cast<std::size_t>(list.Capacity()));
    // The index stays inside the array because RecordList never lets its capacity fall below its
    // count. Slots past the count are left as Make created them.
    for (int i = 0; i < list.Count(); ++i)
    {
        items->At(static_cast<std::size_t>(i)) = EntryRecord(list[i]);
    }
    ClassObjectPtr record = ClassObject::Make(listClass);
    record->Set(ITEMS, Value(items));
    record->Set(SIZE, Value::Int32(list.Count()));
    record->Set(VERSION, Value::Int32(list.Version()));
    return Value(record);
}

// Builds the object tree for a whole player. It reports no failure itself; Encode learns of one
// from EncodeStoredText, which turns the tree into text.
ClassObjectPtr ToRecords(const Player& player)
{
    const Classes& c = PlayerClasses();
    ClassObjectPtr root = ClassObject::Make(c.player);
    root->Set(CHECKED_DAYS, Value::Int32(player.m_checkedDays));
    root->Set(AD_REWARDED_DAY, Value::Int32(player.m_adRewardedDay));
    root->Set(LATEST_DAILY_SPIN, Value::Int32(player.m_latestDailySpin));
    root->Set(LATEST_CHECK_DAY, Value::Int32(player.m_latestCheckDay));
    root->Set(GAME_POINTS, Value::Int32(player.m_gamePoints));
    root->Set(STAR_POINTS, Value::Int32(player.m_starPoints));
    root->Set(IS_ASSESSMENT, Value::Bool(player.m_isAssessment));
    root->Set(ITEM_INVENTORY, ListRecord(c.itemList, player.m_itemInventory));
    root->Set(STAGE_RECORDS, ListRecord(c.stageList, player.m_stageRecords));
    root->Set(SCORE_RECORDS, ListRecord(c.scoreList, player.m_scoreRecords));
    root->Set(STAR_REWARD_COUNT, Value::Int32(player.m_starRewardCount));
    root->Set(IS_CLAIMED_INTERMEDIATE, Value::Bool(player.m_isClaimedIntermediate));
    return root;
}

// Reading ------------------------------------------------------------------------------------

Failure Damaged(std::string_view what)
{
    // The shared prefix marks an error as coming from the content of the records, as opposed to
    // one passed on from the text decoder.
    return Failure{"damaged player profile: " + std::string(what)};
}

// Reads the number out of an enum object. A member without an object gives 0, so the caller gets
// the enumerator with value 0 instead of an error.
std::int32_t EnumNumber(const Value& value)
{
    const ClassObjectPtr& object = value.AsObject();
    return object ? object->Get(ENUM_VALUE_MEMBER).AsInt32() : 0;
}

// Makes a new row for each call, so two entries that shared one row when written hold separate but
// equal rows after reading.
std::shared_ptr<const Data::Item> RowFromRecord(const ClassObjectPtr& record)
{
    if (!record)
    {
        return nullptr;
    }
    auto row = std::make_shared<Data::Item>();
    row->m_category = record->Get(CATEGORY).AsString();
    row->m_type = record->Get(TYPE).AsString();
    row->m_icon = record->Get(ICON).AsString();
    row->m_nameTag = record->Get(NAME_TAG).AsString();
    row->m_descTag = record->Get(DESC_TAG).AsString();
    row->m_price = record->Get(PRICE).AsInt32();
    row->Category = static_cast<Data::ItemCategory>(EnumNumber(record->Get(CATEGORY_FIELD)));
    row->Type = static_cast<Data::ItemType>(EnumNumber(record->Get(TYPE_FIELD)));
    row->m_id = record->Get(ID).AsString();
    return row;
}

// The FromRecord overloads return false for a null record or one of another class and leave the
// output untouched in that case. ListFromRecord turns the false into a failure that names the
// entry.
bool FromRecord(const ClassObjectPtr& record, Player::Item& out)
{
    if (!record || record->ClassName() != Player::Item::TYPE_FULL_NAME)
    {
        return false;
    }
    out.m_refId = record->Get(REF_ID).AsString();
    out.m_count = record->Get(COUNT).AsInt32();
    out.Reference = RowFromRecord(record->Get(REFERENCE).AsObject());
    return true;
}

bool FromRecord(const ClassObjectPtr& record, Player::Stage& out)
{
    // The class name decides, not the members: stage and score records both have m_level, so one
    // could pass for the other by that member.
    if (!record || record->ClassName() != Player::Stage::TYPE_FULL_NAME)
    {
        return false;
    }
    out.m_level = record->Get(LEVEL).AsInt32();
    out.m_result = record->Get(RESULT).AsInt32();
    return true;
}

bool FromRecord(const ClassObjectPtr& record, Player::Score& out)
{
    if (!record || record->ClassName() != Player::Score::TYPE_FULL_NAME)
    {
        return false;
    }
    out.m_type = record->Get(TYPE).AsString();
    out.m_score = record->Get(SCORE).AsUInt32();
    out.m_cumulativeScore = record->Get(CUMULATIVE_SCORE).AsUInt32();
    out.m_level = record->Get(LEVEL).AsInt32();
    return true;
}

// Reads one list of the player. No value means success; otherwise the failure says which member
// was wrong. The output list changes only in the final Restore, so a failed read leaves it as it
// was.
template <class T>
std::optional<Failure> ListFromRecord(const ClassObjectPtr& root, std::string_view member, RecordList<T>& out)
{
    const ClassObjectPtr& list = root->Get(member).AsObject();
    // A missing list and a list without an array end in the same failure below.
    const ArrayObjectPtr items = list ? list->Get(ITEMS).AsArray() : ArrayObjectPtr{};
    if (!items)
    {
        return Damaged(std::string(member) + " is missing");
    }
    const std::int32_t size = list->Get(SIZE).AsInt32();
    // Checked before the vector is sized and the array indexed. With an array of eight slots, a
    // size of 0 to 8 passes, while 9 or -1 is refused.
    if (size < 0 || static_cast<std::size_t>(size) > items->Length())
    {
        return Damaged(std::string(member) + " counts more entries than it holds");
    }
    std::vector<T> entries(static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        // Only the slots below the size must hold an entry. Those after it are spare capacity and
        // are not looked at.
        if (!FromRecord(items->At(i).AsObject(), entries[i]))
        {
            return Damaged(std::string(member) + " entry " + std::to_string(i) + " is missing");
        }
    }
    // The array's length becomes the capacity and the version is carried over, so writing the list
    // again without appending gives the same array length and version.
    out.Restore(std::move(entries), static_cast<int>(items->Length()), list->Get(VERSION).AsInt32());
    return std::nullopt;
}

// Rebuilds a player from the root record. Any failure drops the half-filled player, so a caller
// gets either a complete one or an error.
Result<std::unique_ptr<Player>> FromRecords(const ClassObjectPtr& root)
{
    if (!root || root->ClassName() != Player::TYPE_FULL_NAME)
    {
        return Damaged("the root object is not a player profile");
    }
    auto player = std::make_unique<Player>();
    player->m_checkedDays = root->Get(CHECKED_DAYS).AsInt32();
    player->m_adRewardedDay = root->Get(AD_REWARDED_DAY).AsInt32();
    player->m_latestDailySpin = root->Get(LATEST_DAILY_SPIN).AsInt32();
    player->m_latestCheckDay = root->Get(LATEST_CHECK_DAY).AsInt32();
    player->m_gamePoints = root->Get(GAME_POINTS).AsInt32();
    player->m_starPoints = root->Get(STAR_POINTS).AsInt32();
    player->m_isAssessment = root->Get(IS_ASSESSMENT).AsBool();
    // The braces read all three lists, in this order, before the loop looks at a result. If
    // several are damaged, the first in stream order is the one reported.
    for (std::optional<Failure> failure : {ListFromRecord(root, ITEM_INVENTORY, player->m_itemInventory),
                                           ListFromRecord(root, STAGE_RECORDS, player->m_stageRecords),
                                           ListFromRecord(root, SCORE_RECORDS, player->m_scoreRecords)})
    {
        if (failure)
        {
            return *failure;
        }
    }
    player->m_starRewardCount = root->Get(STAR_REWARD_COUNT).AsInt32();
    player->m_isClaimedIntermediate = root->Get(IS_CLAIMED_INTERMEDIATE).AsBool();
    return player;
}
} // namespace

// Turns a player into stored text. Failure returns an empty string and writes a log entry; callers
// that must tell failure apart pass ok.
std::string Player::Encode(const Player& player, bool* ok)
{
    const Result<std::string> text = EncodeStoredText(ToRecords(player));
    // Set ahead of the failure exit, so it is filled in on both paths; null means the caller does
    // not want it.
    if (ok)
    {
        *ok = text.Ok();
    }
    if (!text)
    {
        Qel::Log::Error(std::string(SAVE_FAILED) + text.Error());
        return {};
    }
    return text.Get();
}

// The reverse of Encode, in two stages: text to records, then records to a player. On failure it
// returns null and explains why in error if one was given; on success error is not written.
std::unique_ptr<Player> Player::Decode(std::string_view text, std::string* error)
{
    const Result<ClassObjectPtr> root = DecodeStoredText(text, PlayerClasses().allowed);
    // A decoding failure is repacked as a player result so that both stages share the one error
    // exit below. The type is spelled out because both branches must agree.
    Result<std::unique_ptr<Player>> player =
        root ? FromRecords(root.Get()) : Result<std::unique_ptr<Player>>(Failure{root.Error()});
    if (!player)
    {
        if (error)
        {
            *error = player.Error();
        }
        return nullptr;
    }
    // The result has to be an rvalue here, since a unique_ptr can be moved out but not copied.
    return std::move(player).Get();
}

} // namespace Talvor
