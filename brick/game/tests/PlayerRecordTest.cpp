// The stored profile: what a round trip keeps, the record layout other readers rely on (checked
// against class and member names written out here, not the game's own tables), the buffer's
// zero tail and the encodings of a list's unused slots.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "brick/game/profile/PlayerManager.h"
#include "brick/game/tests/ProfileTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/serial/ArrayObject.h"
#include "platform/serial/Base64.h"
#include "platform/serial/NrbfReader.h"
#include "platform/serial/StoredText.h"

namespace
{
using namespace BrickTests;
using namespace Platform::Serial;
using Talvor::Player;
using Talvor::PlayerManager;
using Bytes = std::vector<std::uint8_t>;

// Drives the player profile through Prefs and examines the stored text at three depths: as a
// decoded Player, as records read with a separately written class list, and as raw bytes. The
// fixture fills and saves one profile and keeps its text, which its tests then decode or compare.
// The other tests encode a Player of their own, or put a text under the profile's key and call
// Load. Prefs and PlayerManager are shared state, so the standard tables and the configuration are
// made before a Load. Expected bytes are built from literals, so a layout change made equally to
// writer and reader still shows.
const std::string LIBRARY = "BrickGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The element's library is part of the generic name, inside the double brackets, so the name
// changes whenever LIBRARY does.
std::string ListName(const std::string& element)
{
    return "System.Collections.Generic.List`1[[" + element + ", " + LIBRARY + "]]";
}

MemberInfo I32(const char* name)
{
    return {name, MemberType::Primitive(PrimitiveType::Int32)};
}
MemberInfo U32(const char* name)
{
    return {name, MemberType::Primitive(PrimitiveType::UInt32)};
}
MemberInfo Flag(const char* name)
{
    return {name, MemberType::Primitive(PrimitiveType::Boolean)};
}
MemberInfo Str(const char* name)
{
    return {name, MemberType::String()};
}
// Fits only classes of the game's own library; the lists in the profile are declared with
// SystemClass instead.
MemberInfo Cls(const char* name, const std::string& type)
{
    return {name, MemberType::Class(type, LIBRARY)};
}

// Mirrors the .NET list's private fields: the backing array, the number of slots in use and the
// change counter. The array is as long as the capacity, so its length may exceed _size.
ClassInfoPtr List(const std::string& element)
{
    return MakeClass(ListName(element), "", {Cls("_items", element + "[]"), I32("_size"), I32("_version")});
}

// The profile's classes as the stored format names them.
AllowList ProfileFormat()
{
    // The root's twelve members are listed in stored order, and the header check further down
    // repeats that twelve as a literal. Adding a member means changing both places.
    return AllowList{
        MakeClass("Talvor.Player", LIBRARY,
                  {I32("m_checkedDays"),
                   I32("m_adRewardedDay"),
                   I32("m_latestDailySpin"),
                   I32("m_latestCheckDay"),
                   I32("m_gamePoints"),
                   I32("m_starPoints"),
                   Flag("m_isAssessment"),
                   {"m_itemInventory", MemberType::SystemClass(ListName("Talvor.Player+Item"))},
                   {"m_stageRecords", MemberType::SystemClass(ListName("Talvor.Player+Stage"))},
                   {"m_scoreRecords", MemberType::SystemClass(ListName("Talvor.Player+Score"))},
                   I32("m_starRewardCount"),
                   Flag("m_isClaimedIntermediate")}),
        List("Talvor.Player+Item"),
        List("Talvor.Player+Stage"),
        List("Talvor.Player+Score"),
        MakeClass("Talvor.Player+Item", LIBRARY,
                  {Str("m_refId"), I32("m_count"), Cls("<Reference>k__BackingField", "Talvor.Data.Item")}),
        MakeClass("Talvor.Player+Stage", LIBRARY, {I32("m_level"), I32("m_result")}),
        MakeClass("Talvor.Player+Score", LIBRARY,
                  {Str("m_type"), U32("m_score"), U32("m_cumulativeScore"), I32("m_level")}),
        MakeClass("Talvor.Data.Item", LIBRARY,
                  {Str("m_category"), Str("m_type"), Str("m_icon"), Str("m_nameTag"), Str("m_descTag"),
                   I32("m_price"), Cls("<Category>k__BackingField", "Talvor.Data.ItemCategory"),
                   Cls("<Type>k__BackingField", "Talvor.Data.ItemType"), Str("m_id")}),
        MakeEnum("Talvor.Data.ItemCategory", LIBRARY),
        MakeEnum("Talvor.Data.ItemType", LIBRARY),
    };
}

// Undoes only the Base64 layer, so the bytes still include the zero tail after the stream.
Bytes Decoded(const std::string& text)
{
    const auto bytes = Base64Decode(text);
    EXPECT_TRUE(bytes.Ok()) << bytes.Error();
    return bytes.Get();
}

// The format stores a string's length in groups of 7 bits. A single byte is enough below 128,
// which holds for the names used here: LIBRARY has 64 characters and gives 0x40, then its letters.
// A longer text would need a second length byte.
Bytes LengthPrefixed(const std::string& text)
{
    Bytes out;
    out.reserve(text.size() + 1);
    out.push_back(static_cast<std::uint8_t>(text.size()));
    for (char c : text)
    {
        out.push_back(static_cast<std::uint8_t>(c));
    }
    return out;
}

// Low byte first, whatever the host's own byte order. 513 gives 01 02 00 00, and -1 gives FF FF FF
// FF.
Bytes Int32Bytes(std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
            static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
}

// Appends the parts in the order given, so an expected record can be written field by field as it
// lies in the stream.
Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
    {
        for (std::uint8_t b : part)
        {
            out.push_back(b);
        }
    }
    return out;
}

// A profile with a bit of everything, saved through the manager.
class StoredProfile : public ::testing::Test
{
protected:
    // The calls are chosen so that later checks meet unusual states: an item used up, levels
    // cleared out of order and a score above the signed range. Save comes last, as the text is
    // taken from Prefs and not from the live profile.
    void SetUp() override
    {
        MakeStandardTables();
        MakeConfigure();
        // Must come before the additions: it supplies the 500 points and the one item_bomb that
        // the tests expect in the first inventory slot.
        PlayerManager::Load();
        PlayerManager::AddItem("item_addball", 2);
        PlayerManager::AddItem("item_reset", 1);
        // Uses up the only item_reset. The entry stays in the inventory with count 0, so three
        // items are expected afterwards, not two.
        ASSERT_TRUE(PlayerManager::ConsumeItem("item_reset", 1));
        // Clearing level 3 first makes the list reach three records, with level 2 left at result
        // 0. Clearing level 1 next fills an existing record, so the list's version stays 3.
        PlayerManager::ClearLevel(3, 2);
        PlayerManager::ClearLevel(1, 3);
        // Above 2147483647, so it survives only if the score is stored and read as unsigned.
        PlayerManager::UpdateBestScore("Classic", 3000000000u);
        PlayerManager::AddCumulativeScore("Classic", 12345);
        PlayerManager::UpdateBestLevel("Classic", 17);
        PlayerManager::UpdateBestScore("Ball100", 90);
        PlayerManager::Profile().m_latestCheckDay = 12;
        PlayerManager::Profile().m_checkedDays = 4;
        PlayerManager::Profile().m_latestDailySpin = 30;
        PlayerManager::SetIsAssessmentComplete(true);
        PlayerManager::Save();
        m_text = Platform::Prefs::GetString(PlayerManager::FILE_NAME);
    }

    // The saved text exactly as Prefs returned it, the reference for the byte-for-byte
    // comparisons.
    std::string m_text;
};

TEST_F(StoredProfile, ReadsBackWhole)
{
    const auto back = Player::Decode(m_text);
    ASSERT_TRUE(back);
    const Player& p = *back;
    EXPECT_EQ(p.m_gamePoints, 500);
    // The sum of the two clear results, 2 for level 3 and 3 for level 1.
    EXPECT_EQ(p.m_starPoints, 5);
    EXPECT_EQ(p.m_checkedDays, 4);
    EXPECT_EQ(p.m_latestCheckDay, 12);
    EXPECT_EQ(p.m_latestDailySpin, 30);
    EXPECT_TRUE(p.m_isAssessment);
    ASSERT_EQ(p.m_itemInventory.Count(), 3);
    const char* ids[] = {"item_bomb", "item_addball", "item_reset"};
    const int counts[] = {1, 2, 0};
    for (int i = 0; i < 3; ++i)
    {
        const Player::Item& item = p.m_itemInventory[i];
        EXPECT_EQ(item.m_refId, ids[i]);
        EXPECT_EQ(item.m_count, counts[i]);
        // The reference is asserted before its members are read, since an item could come back
        // with its id but no table row.
        ASSERT_TRUE(item.Reference);
        EXPECT_EQ(item.Reference->m_id, ids[i]);
        EXPECT_EQ(item.Reference->m_nameTag, std::string(ids[i]) + "_name");
    }
    EXPECT_EQ(p.m_itemInventory[2].Reference->Type, Talvor::Data::ItemType::Reset);
    EXPECT_EQ(p.m_itemInventory[2].Reference->Category, Talvor::Data::ItemCategory::Action);
    EXPECT_EQ(p.m_itemInventory[2].Reference->m_price, 200);
    ASSERT_EQ(p.m_stageRecords.Count(), 3);
    EXPECT_EQ(p.m_stageRecords[0].m_result, 3);
    EXPECT_EQ(p.m_stageRecords[1].m_result, 0);
    EXPECT_EQ(p.m_stageRecords[2].m_level, 3);
    EXPECT_EQ(p.m_stageRecords[2].m_result, 2);
    ASSERT_EQ(p.m_scoreRecords.Count(), 2);
    // Saved under "Classic" but stored in lower case, so the comparison uses the stored form.
    EXPECT_EQ(p.m_scoreRecords[0].m_type, "classic");
    EXPECT_EQ(p.m_scoreRecords[0].m_score, 3000000000u);
    EXPECT_EQ(p.m_scoreRecords[0].m_cumulativeScore, 12345u);
    EXPECT_EQ(p.m_scoreRecords[0].m_level, 17);
    EXPECT_EQ(p.m_scoreRecords[1].m_type, "ball100");

    // Written again, byte for byte the same; and the same through a load and a save.
    EXPECT_EQ(Player::Encode(p), m_text);
    PlayerManager::Load();
    PlayerManager::Save();
    EXPECT_EQ(Platform::Prefs::GetString(PlayerManager::FILE_NAME), m_text);
}

// Reads the stream with the class list above, then compares its first bytes with a hand-built
// header. The first part shows that names and member types agree, the second that ids and record
// order do.
TEST_F(StoredProfile, RecordsCarryTheFormatsClassesAndMembers)
{
    const Bytes bytes = Decoded(m_text);
    const auto read = ReadNrbf(bytes, ProfileFormat());
    ASSERT_TRUE(read.Ok()) << read.Error();
    const ClassObjectPtr& root = read.Get();
    EXPECT_EQ(root->ClassName(), "Talvor.Player");
    const ClassObjectPtr& items = root->Get("m_itemInventory").AsObject();
    ASSERT_TRUE(items);
    EXPECT_EQ(items->Get("_size").AsInt32(), 3);
    // Three appends: capacity 4 and version 3.
    EXPECT_EQ(items->Get("_version").AsInt32(), 3);
    EXPECT_EQ(items->Get("_items").AsArray()->Length(), 4u);
    const ClassObjectPtr& row =
        items->Get("_items").AsArray()->At(0).AsObject()->Get("<Reference>k__BackingField").AsObject();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Get("m_id").AsString(), "item_bomb");
    // An enum is stored as an object of its own with the number in value__, not as a plain integer
    // member.
    EXPECT_EQ(row->Get("<Type>k__BackingField").AsObject()->Get("value__").AsInt32(), 1);
    EXPECT_EQ(row->Get("<Category>k__BackingField").AsObject()->Get("value__").AsInt32(), 1);
    const ClassObjectPtr& stages = root->Get("m_stageRecords").AsObject();
    EXPECT_EQ(stages->Get("_size").AsInt32(), 3);
    EXPECT_EQ(stages->Get("_version").AsInt32(), 3);

    // The header (root 1, header -1, version 1.0), then the game's library as id 2.
    const Bytes head = Join({{0x00},
                             Int32Bytes(1),
                             Int32Bytes(-1),
                             Int32Bytes(1),
                             Int32Bytes(0),
                             {0x0C},
                             Int32Bytes(2),
                             LengthPrefixed(LIBRARY),
                             {0x05},
                             Int32Bytes(1),
                             LengthPrefixed("Talvor.Player"),
                             Int32Bytes(12)});
    // The comparison below reads head.size() bytes from the stream, 110 here, so a shorter stream
    // has to stop the test first.
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
}

TEST_F(StoredProfile, TheBufferIsZeroPaddedToItsCapacity)
{
    const Bytes bytes = Decoded(m_text);
    ASSERT_GE(bytes.size(), 256u);
    // A power of two shares no bit with the number below it: 256 & 255 is 0, while 300 & 299 is
    // 296.
    EXPECT_EQ(bytes.size() & (bytes.size() - 1), 0u) << bytes.size();
    // Searches from the back, so the first non-zero byte found is the last one of the stream
    // itself.
    const auto last = std::find_if(bytes.rbegin(), bytes.rend(), [](std::uint8_t b) { return b != 0; });
    ASSERT_NE(last, bytes.rend());
    EXPECT_EQ(*last, 0x0B); // the end record, then only zeros
    // At least one zero must follow the end record. A profile whose stream exactly filled the
    // buffer would fail here, so the fixture's content matters.
    EXPECT_GT(last - bytes.rbegin(), 0);
}

// An untouched list has a backing array of length 0 and version 0. That differs from a list that
// has grown, whose first append already gives four slots.
TEST(PlayerRecord, ANewProfileHasListsThatNeverHeldAnEntry)
{
    const Player fresh;
    const Bytes bytes = Decoded(Player::Encode(fresh));
    const auto read = ReadNrbf(bytes, ProfileFormat());
    ASSERT_TRUE(read.Ok()) << read.Error();
    for (const char* list : {"m_itemInventory", "m_stageRecords", "m_scoreRecords"})
    {
        const ClassObjectPtr& object = read.Get()->Get(list).AsObject();
        EXPECT_EQ(object->Get("_items").AsArray()->Length(), 0u) << list;
        EXPECT_EQ(object->Get("_size").AsInt32(), 0) << list;
        EXPECT_EQ(object->Get("_version").AsInt32(), 0) << list;
    }
}

// A single null is one byte, 0x0A. Runs of 2 to 255 use 0x0D with a one-byte count, and longer
// runs use 0x0E with a four-byte count. Each case fills a list to a given size and finds its array
// in the raw bytes to see which form follows the last entry.
TEST(PlayerRecord, UnusedSlotsAreWrittenAsNullRunsBySize)
{
    struct Case
    {
        int size;
        int capacity;
        Bytes tail; // what follows the last filled slot
    };
    // The tail covers capacity minus size. Size 5 leaves 8 - 5 = 3 nulls, and size 513 is the
    // first to need 1024 slots, leaving 511, or 0x1FF, written as FF 01 00 00.
    const Case cases[] = {
        {1, 4, {0x0D, 0x03}},
        {3, 4, {0x0A}},
        {4, 4, {}},
        {5, 8, {0x0D, 0x03}},
        {513, 1024, {0x0E, 0xFF, 0x01, 0x00, 0x00}},
    };
    // The array's element type: class tag, name and library id 2. The list's _items member names
    // the type with "[]" and so has another length byte, which keeps the search from stopping
    // there.
    const Bytes element = Join({{0x04}, LengthPrefixed("Talvor.Player+Stage"), Int32Bytes(2)});
    for (const Case& c : cases)
    {
        Player player;
        for (int level = 1; level <= c.size; ++level)
        {
            player.m_stageRecords.Append({level, 1});
        }
        // The expected tail depends on the growth steps, so a different capacity ends the test
        // before any bytes are compared.
        ASSERT_EQ(player.m_stageRecords.Capacity(), c.capacity);
        const Bytes bytes = Decoded(Player::Encode(player));
        const auto at = std::search(bytes.begin(), bytes.end(), element.begin(), element.end());
        ASSERT_NE(at, bytes.end()) << c.size;
        // Single-dimensional, rank 1, as long as the capacity.
        const Bytes shape = Join({{0x00}, Int32Bytes(1), Int32Bytes(c.capacity)});
        // The shape's nine bytes end right where the element type begins, so they are compared by
        // stepping back from the match.
        EXPECT_TRUE(std::equal(shape.begin(), shape.end(), at - static_cast<std::ptrdiff_t>(shape.size())))
            << c.size;
        auto slot = at + static_cast<std::ptrdiff_t>(element.size());
        // A filled slot is a reference record of five bytes, 0x09 and a four-byte object id. After
        // the loop, slot stands on the first byte behind the last entry, where the null run starts
        // if there is one.
        for (int i = 0; i < c.size; ++i, slot += 5)
        {
            ASSERT_EQ(*slot, 0x09) << c.size << " slot " << i;
        }
        if (c.tail.empty())
        {
            // A full list has no unused slots, so the next record may be anything except one of
            // the three null forms.
            EXPECT_TRUE(*slot != 0x0A && *slot != 0x0D && *slot != 0x0E) << c.size;
        }
        else
        {
            EXPECT_TRUE(std::equal(c.tail.begin(), c.tail.end(), slot)) << c.size;
        }
        const auto back = Player::Decode(Player::Encode(player));
        ASSERT_TRUE(back) << c.size;
        EXPECT_EQ(back->m_stageRecords.Count(), c.size);
        // The capacity has to survive too, since it sets the array length and the null run when
        // the profile is written again.
        EXPECT_EQ(back->m_stageRecords.Capacity(), c.capacity);
    }
}

// Both cases end alike: Load succeeds, the start supplies are granted and the new profile is
// already saved when Load returns. Nothing is set aside, as there was no text to keep.
TEST(PlayerLoad, AnAbsentOrEmptyEntryGivesANewProfileWithTheStartSupplies)
{
    MakeStandardTables();
    MakeConfigure();
    for (bool empty : {false, true})
    {
        if (empty)
        {
            Platform::Prefs::SetString(PlayerManager::FILE_NAME, "");
        }
        else
        {
            Platform::Prefs::DeleteKey(PlayerManager::FILE_NAME);
        }
        // Made anew for each case and before Load, so the lines found belong to this load alone.
        Platform::LogCapture log;
        EXPECT_TRUE(PlayerManager::Load());
        EXPECT_TRUE(PlayerManager::IsValid());
        EXPECT_EQ(PlayerManager::GamePoints(), 500) << empty;
        EXPECT_EQ(PlayerManager::GetItemCount("item_bomb"), 1) << empty;
        const auto stored = Player::Decode(Platform::Prefs::GetString(PlayerManager::FILE_NAME));
        ASSERT_TRUE(stored) << empty;
        EXPECT_EQ(stored->m_gamePoints, 500);
        EXPECT_TRUE(log.Contains("LOAD PLAYER"));
        EXPECT_TRUE(log.Contains("SAVE PLAYER"));
        EXPECT_FALSE(Platform::Prefs::HasKey(PlayerManager::BAD_FILE_NAME));
    }
}

// Each text fails at a later stage than the one before or for another reason, yet the outcome must
// be the same: Load still returns true, the old text is kept unchanged under the second key and a
// fresh profile replaces it.
TEST(PlayerLoad, AnUnreadableTextIsKeptAsideAndANewProfileSaved)
{
    MakeStandardTables();
    MakeConfigure();
    // Needed only as the source of the cut text. Its first 40 characters are still whole Base64
    // and decode to 30 bytes, which end inside the library name, so the failure comes from the
    // stream.
    const std::string valid = Player::Encode(Player());
    // A stream the reader accepts whose root is a stage record, not a profile.
    ClassObjectPtr stage =
        ClassObject::Make(MakeClass("Talvor.Player+Stage", LIBRARY, {I32("m_level"), I32("m_result")}));
    // Encoded in the same way as a real profile, so that only the class of the root object is
    // wrong.
    const std::string stageRoot = EncodeStoredText(stage).Get();
    // A stream of a class the profile does not know.
    ClassObjectPtr other = ClassObject::Make(MakeClass("Talvor.Options", LIBRARY, {I32("m_sound")}));
    const std::string otherRoot = EncodeStoredText(other).Get();
    struct Case
    {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"not Base64", "talvor!!"},
        {"Base64 of no stream", Base64Encode(Bytes{0x01, 0x02, 0x03, 0x04, 0x05, 0x06})},
        {"a stream cut short", valid.substr(0, 40)},
        {"a root that is not a profile", stageRoot},
        {"an unknown class", otherRoot},
    };
    for (const Case& c : cases)
    {
        Platform::Prefs::SetString(PlayerManager::FILE_NAME, c.text);
        // Cleared for each case, so a text found there afterwards was put there by this load and
        // not by the previous one.
        Platform::Prefs::DeleteKey(PlayerManager::BAD_FILE_NAME);
        Platform::LogCapture log;
        EXPECT_TRUE(PlayerManager::Load()) << c.what;
        EXPECT_EQ(PlayerManager::GamePoints(), 500) << c.what;
        EXPECT_EQ(Platform::Prefs::GetString(PlayerManager::BAD_FILE_NAME), c.text) << c.what;
        const auto stored = Player::Decode(Platform::Prefs::GetString(PlayerManager::FILE_NAME));
        ASSERT_TRUE(stored) << c.what;
        EXPECT_EQ(stored->m_gamePoints, 500) << c.what;
        // The single entry is the item_bomb from the start supplies, which shows that nothing of
        // the unreadable text was carried over.
        EXPECT_EQ(stored->m_itemInventory.Count(), 1) << c.what;
        // Only the level is checked, not the wording, as the cases fail for different reasons.
        bool errorLine = false;
        for (const Platform::LogLine& line : log.Lines())
        {
            errorLine = errorLine || line.level == Platform::LogLevel::Error;
        }
        EXPECT_TRUE(errorLine) << c.what;
    }
}

} // namespace
