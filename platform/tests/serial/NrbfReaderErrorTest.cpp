/*
 * Feeds the reader streams that are wrong in one chosen place and checks that it fails with a
 * message naming the cause. Small builders produce the header, library, class and array records,
 * and Join strings them together; their defaults fit each other, so a case overrides just the part
 * it wants to spoil. The table of bad streams drives one parameterised test. The tests after it
 * show that the unspoiled stream is readable, cut the fixtures at each length, and try the nesting
 * and value limits, the allow list and bad stored text.
 */
#include <gtest/gtest.h>

#include "platform/serial/NrbfReader.h"
#include "platform/serial/StoredText.h"
#include "platform/tests/serial/NrbfFixtures.h"
#include "platform/tests/serial/NrbfTestBytes.h"
#include "platform/tests/serial/SampleRecords.h"

namespace Platform::Serial
{
namespace
{
using namespace Testing;

// These names must stay above BAD_STREAMS, which uses them while namespace-scope objects are being
// initialised in order of definition.
const std::string STAGE = "Talvor.Player+Stage";
const std::string ITEM = "Talvor.Player+Item";

// The root id defaults to 1, the id that StageRecord uses by default and ListWithArray gives its
// list. The minor version is fixed at 0, so a major version of 2 is reported as 2.0.
Bytes Header(std::int32_t root = 1, std::int32_t major = 1)
{
    return Join({{0x00}, I32(root), I32(-1), I32(major), I32(0)});
}
// Id 2 is what the class and array builders refer to, so the default cannot change here alone.
Bytes Library(std::int32_t id = 2, const std::string& name = Samples::GAME_LIBRARY)
{
    return Join({{0x0C}, I32(id), S(name)});
}

// A stage record with the given description parts; by default exactly the allowed one.
Bytes StageRecord(std::int32_t id = 1, const std::string& name = STAGE, Bytes types = {0x00, 0x00},
                  Bytes infos = {0x08, 0x08}, std::int32_t library = 2, const char* second = "m_result")
{
    // The types hold one byte per member, and infos adds a byte only for a primitive: two numbers
    // need 0x08 twice, while a number and a text need it once. The values written stay 1 and 3 as
    // 32-bit numbers whatever the types claim, so cases that alter the description expect an error
    // about the description itself.
    return Join({{0x05},
                 I32(id),
                 S(name),
                 I32(2),
                 S("m_level"),
                 S(second),
                 types,
                 infos,
                 I32(library),
                 I32(1),
                 I32(3)});
}

// An item record whose id text member is the given item bytes; its row member is null.
Bytes ItemRecord(std::int32_t id, Bytes refId)
{
    // The types are text, primitive and class. The 0x08 belongs to the count, and the class name
    // with the first library id describes the third member; the second library id is that of the
    // item class itself. The values follow: the given id bytes, a count of 1 and a null.
    return Join({{0x05},
                 I32(id),
                 S(ITEM),
                 I32(3),
                 S("m_refId"),
                 S("m_count"),
                 S("<Reference>k__BackingField"),
                 {0x01, 0x00, 0x04},
                 {0x08},
                 S("Talvor.Data.Item"),
                 I32(2),
                 I32(2),
                 refId,
                 I32(1),
                 {0x0A}});
}

// The row list of the level holding the given array record (object 3).
Bytes ListWithArray(Bytes array)
{
    // The name comes from the sample class so that it matches the allow list exactly. The list
    // refers to object 3 before that object appears, so the given array must carry id 3. Record
    // type 0x04 has no library id of its own, unlike 0x05. The end record is already included, and
    // callers must not add another. The size stays 0 for any array, which the reader accepts.
    const std::string list = Samples::Level().rowList->name;
    return Join({Header(),
                 Library(),
                 Join({{0x04},
                       I32(1),
                       S(list),
                       I32(3),
                       S("_items"),
                       S("_size"),
                       S("_version"),
                       {0x04, 0x00, 0x00},
                       S("Mirtle.Ovindo.Tarsk.Level+Row[]"),
                       I32(2),
                       {0x08, 0x08},
                       {0x09},
                       I32(3),
                       I32(0),
                       I32(0)}),
                 array,
                 {0x0B}});
}

// The length is written as given and is not derived from the items, which lets a case make the two
// disagree. A length of 0x7FFFFFFF with one five-byte null run is consistent in itself, so the
// stream's size cannot bound it and the limit on values has to.
Bytes RowArray(std::int32_t length, Bytes items)
{
    return Join({{0x07},
                 I32(3),
                 {0x00},
                 I32(1),
                 I32(length),
                 {0x04},
                 S("Mirtle.Ovindo.Tarsk.Level+Row"),
                 I32(2),
                 items});
}

struct BadStream
{
    const char* name;
    Bytes bytes;
    const char* error; // a part of the expected message
};

class NrbfReaderRejects : public ::testing::TestWithParam<BadStream>
{
};

TEST_P(NrbfReaderRejects, WithAClearError)
{
    const Result<ClassObjectPtr> read = ReadNrbf(GetParam().bytes, Samples::AllClasses());
    ASSERT_FALSE(read.Ok());
    // Matching part of the message shows which check refused the stream without fixing the whole
    // wording.
    EXPECT_NE(read.Error().find(GetParam().error), std::string::npos) << read.Error();
}

// Where a length is spoiled, the bytes are chosen to reach one particular check. String lengths
// hold seven bits per byte, lowest first: F0 FF FF FF 07 gives 0x7FFFFFF0, or 2147483632, a legal
// length that the single byte left cannot satisfy. With 0F as the fifth byte the value no longer
// fits a positive 32-bit number, so the length itself is bad. The ids matter too: a wrong-class
// reference names object 4, which is then supplied, so the type check is reached instead of the
// missing-object check.
const BadStream BAD_STREAMS[] = {
    // The well-formed stage stream these are variations of is tested last.
    {"Empty", {}, "truncated"},
    {"NoHeader", Join({Library(), StageRecord(), {0x0B}}), "does not start with a header"},
    {"OtherVersion", Join({Header(1, 2), Library(), StageRecord(), {0x0B}}),
     "unsupported stream version 2.0"},
    {"NoEndRecord", Join({Header(), Library(), StageRecord()}), "truncated"},
    {"UnknownRecordType", Join({Header(), Library(), StageRecord(), {0x30}}), "unexpected record type 48"},
    {"MethodCallRecord", Join({Header(), Library(), {0x15}, I32(0)}), "unexpected record type 21"},
    {"UntypedClassRecord", Join({Header(), Library(), {0x03}, I32(1), S(STAGE)}), "without member types"},
    {"ReferenceAtTopLevel", Join({Header(), {0x09}, I32(1), {0x0B}}), "unexpected record type 9"},
    {"ClassNotAllowed", Join({Header(), Library(), StageRecord(1, "Talvor.Player+Cheat"), {0x0B}}),
     "class \"Talvor.Player+Cheat\" of library"},
    {"LibraryNotAllowed", Join({Header(), Library(2, "Other, Version=1.0.0.0"), StageRecord(), {0x0B}}),
     "is not allowed"},
    {"MemberOfWrongType",
     Join({Header(), Library(), StageRecord(1, STAGE, {0x00, 0x00}, {0x08, 0x09}), {0x0B}}),
     "does not have the expected members"},
    {"MemberOfWrongKind", Join({Header(), Library(), StageRecord(1, STAGE, {0x00, 0x01}, {0x08}), {0x0B}}),
     "does not have the expected members"},
    {"MemberOfOtherName",
     Join({Header(), Library(), StageRecord(1, STAGE, {0x00, 0x00}, {0x08, 0x08}, 2, "m_stars"), {0x0B}}),
     "does not have the expected members"},
    {"UnsupportedPrimitive",
     Join({Header(), Library(), StageRecord(1, STAGE, {0x00, 0x00}, {0x08, 0x05}), {0x0B}}),
     "unsupported primitive type 5"},
    {"UnknownBinaryType", Join({Header(), Library(), StageRecord(1, STAGE, {0x00, 0x09}, {0x08}), {0x0B}}),
     "unknown binary type 9"},
    {"UnknownLibrary",
     Join({Header(), Library(), StageRecord(1, STAGE, {0x00, 0x00}, {0x08, 0x08}, 7), {0x0B}}),
     "unknown library id 7"},
    {"DuplicateLibrary", Join({Header(), Library(), Library(), StageRecord(), {0x0B}}),
     "duplicate library id 2"},
    {"OversizedMemberCount", Join({Header(), Library(), {0x05}, I32(1), S(STAGE), I32(0x7FFFFFFF), {0x00}}),
     "member count 2147483647 exceeds the stream"},
    {"NegativeMemberCount", Join({Header(), Library(), {0x05}, I32(1), S(STAGE), I32(-1)}),
     "negative member count"},
    {"OversizedStringLength", Join({Header(), {0x0C}, I32(2), {0xF0, 0xFF, 0xFF, 0xFF, 0x07}, {0x41}}),
     "truncated stream: 2147483632 bytes needed"},
    {"OverlongStringLength", Join({Header(), {0x0C}, I32(2), {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}),
     "bad string length"},
    {"DuplicateObjectId", Join({Header(), Library(), StageRecord(1), {0x06}, I32(1), S("x"), {0x0B}}),
     "duplicate object id 1"},
    {"MissingRoot", Join({Header(5), Library(), StageRecord(1), {0x0B}}), "reference to missing object 5"},
    {"RootIsAString", Join({Header(), {0x06}, I32(1), S("text"), {0x0B}}),
     "root record is not a class object"},
    {"UnknownMetadata", Join({Header(), Library(), {0x01}, I32(1), I32(77), {0x0B}}),
     "unknown class metadata 77"},
    {"ReferenceToMissingObject", Join({Header(), Library(), ItemRecord(1, Join({{0x09}, I32(99)})), {0x0B}}),
     "reference to missing object 99"},
    {"ReferenceToObjectOfWrongClass",
     Join({Header(), Library(), ItemRecord(1, Join({{0x09}, I32(4)})), StageRecord(4), {0x0B}}),
     "member \"m_refId\" of class \"Talvor.Player+Item\" (object 1) holds a value of another type"},
    {"BoxedPrimitiveForText",
     Join({Header(), Library(), ItemRecord(1, Join({{0x08, 0x08}, I32(5)})), {0x0B}}),
     "holds a value of another type"},
    {"ReferenceToItself", Join({Header(), Library(), ItemRecord(1, Join({{0x09}, I32(1)})), {0x0B}}),
     "cyclic reference to object 1"},
    {"NullRunAsMember", Join({Header(), Library(), ItemRecord(1, {0x0D, 0x02}), {0x0B}}),
     "a run of nulls outside"},
    {"OversizedPrimitiveArray", ListWithArray(Join({{0x0F}, I32(3), I32(0x7FFFFFFF), {0x08}})),
     "array of 2147483647 elements exceeds the stream"},
    {"NegativeArrayLength", ListWithArray(RowArray(-4, {})), "negative array length -4"},
    {"NullRunOverrunsArray", ListWithArray(RowArray(2, {0x0D, 0x05})),
     "a run of 5 nulls does not fit the array"},
    {"EmptyNullRun", ListWithArray(RowArray(2, {0x0D, 0x00})), "a run of 0 nulls"},
    {"HugeArrayOfNulls", ListWithArray(RowArray(0x7FFFFFFF, Join({{0x0E}, I32(0x7FFFFFFF)}))),
     "more than 1048576 values"},
    {"JaggedArray", ListWithArray(Join({{0x07}, I32(3), {0x01}, I32(1), I32(0), {0x07, 0x08}})),
     "unsupported array shape 1 of rank 1"},
    {"TwoDimensionalArray",
     ListWithArray(Join({{0x07}, I32(3), {0x02}, I32(2), I32(1), I32(1), {0x00, 0x08}})),
     "unsupported array shape 2 of rank 2"},
    {"ArrayOfArrays", ListWithArray(Join({{0x07}, I32(3), {0x00}, I32(1), I32(0), {0x07, 0x08}})),
     "arrays of arrays are not supported"},
    {"ArrayOfClassNotAllowed",
     ListWithArray(Join({{0x07}, I32(3), {0x00}, I32(1), I32(0), {0x04}, S("Talvor.Cheat"), I32(2)})),
     "array of class \"Talvor.Cheat\" is not allowed"},
    {"ArrayOfOtherElementClass",
     ListWithArray(Join({{0x07}, I32(3), {0x00}, I32(1), I32(0), {0x04}, S(STAGE), I32(2)})),
     "member \"_items\" of class"},
    {"ArrayElementOfWrongClass", ListWithArray(Join({RowArray(1, Join({{0x09}, I32(4)})), StageRecord(4)})),
     "an element of array 3 does not fit"},
};

// ValuesIn reads the table during static initialisation, so this has to come after the table's
// definition.
INSTANTIATE_TEST_SUITE_P(Streams, NrbfReaderRejects, ::testing::ValuesIn(BAD_STREAMS),
                         [](const auto& info) { return std::string(info.param.name); });

// Without this, a fault in the builders could make the bad streams fail for a reason other than
// the intended one.
TEST(NrbfReader, TheStreamTheBadOnesVaryIsGood)
{
    const Result<ClassObjectPtr> read =
        ReadNrbf(Join({Header(), Library(), StageRecord(), {0x0B}}), Samples::AllClasses());
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Get()->Get("m_result").AsInt32(), 3);
    // The run of 2 nulls fills the array of 2 exactly, the good counterpart of the runs of 5 and 0
    // in the table.
    EXPECT_TRUE(ReadNrbf(ListWithArray(RowArray(2, {0x0D, 0x02})), Samples::AllClasses()).Ok());
}

// Works on the bare fixtures, whose last byte is the end record, so each proper prefix lacks it.
// With padded fixtures, cuts inside the padding would still read well and fail the test. Length 0
// covers the empty stream, and the full length is left out.
TEST(NrbfReader, EveryTruncationOfTheFixturesIsAnError)
{
    for (const Bytes& fixture : {LevelFixture(), PlayerFixture()})
    {
        for (std::size_t length = 0; length < fixture.size(); ++length)
        {
            const Bytes cut(fixture.begin(), fixture.begin() + static_cast<std::ptrdiff_t>(length));
            ASSERT_FALSE(ReadNrbf(cut, Samples::AllClasses()).Ok()) << "cut at " << length;
        }
    }
}

TEST(NrbfReader, LimitsBoundNestingAndValues)
{
    const AllowList all = Samples::AllClasses();
    // Player, list, array, item, item row, enumeration: five references below the root.
    EXPECT_TRUE(ReadNrbf(PlayerFixture(), all, ReadLimits{5, 1000}).Ok());
    // The first limit is the depth and the second the number of values. Depth 5 is still accepted,
    // so the limit is inclusive; at 4 the enumeration lies one reference too deep.
    const Result<ClassObjectPtr> deep = ReadNrbf(PlayerFixture(), all, ReadLimits{4, 1000});
    ASSERT_FALSE(deep.Ok());
    EXPECT_NE(deep.Error().find("nested too deeply"), std::string::npos) << deep.Error();
    // The depth of 64 is ample for the level, which leaves the limit of 50 values as the one that
    // trips.
    const Result<ClassObjectPtr> many = ReadNrbf(LevelFixture(), all, ReadLimits{64, 50});
    ASSERT_FALSE(many.Ok());
    EXPECT_NE(many.Error().find("more than 50 values"), std::string::npos) << many.Error();
}

TEST(NrbfReader, OnlyTheClassesAskedForAreBuilt)
{
    const Samples::LevelClasses& level = Samples::Level();
    const AllowList levelOnly{level.level, level.rowList, level.row, level.slot};
    EXPECT_TRUE(ReadNrbf(LevelFixture(), levelOnly).Ok());
    const Result<ClassObjectPtr> player = ReadNrbf(PlayerFixture(), levelOnly);
    ASSERT_FALSE(player.Ok());
    // The closing quote is part of the search, so a message naming a nested class such as
    // Talvor.Player+Item would not satisfy it.
    EXPECT_NE(player.Error().find("\"Talvor.Player\""), std::string::npos) << player.Error();
}

TEST(StoredText, RejectsEmptyAndBadText)
{
    const AllowList all = Samples::AllClasses();
    EXPECT_EQ(DecodeStoredText("", all).Error(), "the stored text is empty");
    // The text has eight characters, a valid Base64 length, so the star is what makes it bad.
    EXPECT_NE(DecodeStoredText("AAEA*AAA", all).Error().find("Base64"), std::string::npos);
    // Valid Base64 of bytes that are not a stream.
    EXPECT_NE(DecodeStoredText("AAAA", all).Error().find("truncated"), std::string::npos);
}

} // namespace
} // namespace Platform::Serial
