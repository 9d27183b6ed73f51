/*
 * Compares the writer and the reader with streams laid out record by record, so that an error made
 * the same way on both sides still shows. Each golden case pairs a function that builds a sample
 * graph with one that builds its bytes, and with the capacity the buffer must end up with. The
 * four parameterised tests take the pair through writing, padding, reading and the Base64 text.
 * Two further tests read the bare fixtures and check single values and which texts are one shared
 * object, using Path and ListEntry to walk the graph.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/serial/ArrayObject.h"
#include "platform/serial/Base64.h"
#include "platform/serial/NrbfReader.h"
#include "platform/serial/NrbfWriter.h"
#include "platform/serial/StoredText.h"
#include "platform/tests/serial/NrbfFixtures.h"
#include "platform/tests/serial/SampleRecords.h"

namespace Platform::Serial
{
namespace
{
using Testing::Bytes;

// Reports the first differing offset rather than two walls of bytes.
::testing::AssertionResult SameBytes(const Bytes& actual, const Bytes& expected)
{
    // The four-iterator form stops at the end of the shorter range, so unequal lengths are fine
    // here. If 10 written bytes are a prefix of 12 expected ones, a reaches its end, e does not,
    // and the offset is 10; only the expected byte is then reported, since there is no written
    // one.
    const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    if (a == actual.end() && e == expected.end())
    {
        return ::testing::AssertionSuccess();
    }
    const auto offset = static_cast<std::size_t>(a - actual.begin());
    auto failure = ::testing::AssertionFailure();
    failure << "lengths " << actual.size() << " and " << expected.size() << ", first difference at offset "
            << offset << ":";
    if (a != actual.end())
    {
        failure << " written 0x" << std::hex << int(*a);
    }
    if (e != expected.end())
    {
        failure << " expected 0x" << std::hex << int(*e);
    }
    return failure;
}

// Follows the member names from object to object and returns the last value. The reference points
// into the graph, so the caller must keep the graph alive while using it.
const Value& Path(const ClassObjectPtr& object, std::initializer_list<const char*> members)
{
    // Static because it is returned by reference. It is the result for an empty name list and for
    // a path that meets a null object before its last name.
    static const Value NONE;
    ClassObjectPtr at = object;
    const Value* value = &NONE;
    for (const char* member : members)
    {
        if (!at)
        {
            return NONE;
        }
        value = &at->Get(member);
        at = value->AsObject();
    }
    return *value;
}

// Reads the backing array directly and ignores _size, so the index must be below the array's
// length, and neither the list nor its array may be null.
ClassObjectPtr ListEntry(const ClassObjectPtr& list, std::size_t index)
{
    return list->Get("_items").AsArray()->At(index).AsObject();
}

struct GoldenCase
{
    const char* name;
    // Functions rather than finished values: the suite is instantiated during static
    // initialisation, while these are called inside the running test.
    ClassObjectPtr (*make)();
    Bytes (*fixture)();
    std::size_t capacity;
};

class NrbfGolden : public ::testing::TestWithParam<GoldenCase>
{
};

TEST_P(NrbfGolden, WriterLaysOutTheRecordsByteForByte)
{
    const Result<NrbfBuffer> written = WriteNrbf(GetParam().make());
    ASSERT_TRUE(written.Ok()) << written.Error();
    const Bytes stream(written.Get().bytes.begin(), written.Get().bytes.begin() + written.Get().length);
    EXPECT_TRUE(SameBytes(stream, GetParam().fixture()));
}

TEST_P(NrbfGolden, BufferIsZeroPaddedToItsCapacity)
{
    const Result<NrbfBuffer> written = WriteNrbf(GetParam().make());
    ASSERT_TRUE(written.Ok()) << written.Error();
    const NrbfBuffer& buffer = written.Get();
    // The capacity matters beyond memory use: the stored text encodes the padding too, so a
    // different growth rule would change the text.
    EXPECT_EQ(buffer.bytes.size(), GetParam().capacity);
    EXPECT_TRUE(
        std::all_of(buffer.bytes.begin() + buffer.length, buffer.bytes.end(), [](auto b) { return b == 0; }));
}

TEST_P(NrbfGolden, ReaderReadsThePaddedFixtureBack)
{
    // The reader has to stop at the end record. If it read on, the first padding zero would look
    // like the type byte of another header.
    const Bytes stored = Testing::Padded(GetParam().fixture(), GetParam().capacity);
    const Result<ClassObjectPtr> read = ReadNrbf(stored, Samples::AllClasses());
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_TRUE(Equivalent(Value(read.Get()), Value(GetParam().make())));
}

TEST_P(NrbfGolden, StoredTextRoundTrips)
{
    const Result<std::string> text = EncodeStoredText(GetParam().make());
    ASSERT_TRUE(text.Ok()) << text.Error();
    EXPECT_EQ(text.Get(), Base64Encode(Testing::Padded(GetParam().fixture(), GetParam().capacity)));
    const Result<ClassObjectPtr> read = DecodeStoredText(text.Get(), Samples::AllClasses());
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_TRUE(Equivalent(Value(read.Get()), Value(GetParam().make())));
}

INSTANTIATE_TEST_SUITE_P(
    Records, NrbfGolden,
    ::testing::Values(GoldenCase{"Level", &Samples::ExampleLevel, &Testing::LevelFixture, 2048},
                      GoldenCase{"Player", &Samples::ExamplePlayer, &Testing::PlayerFixture, 4096}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NrbfGoldenRead, LevelValuesAndSharedTexts)
{
    const Result<ClassObjectPtr> read = ReadNrbf(Testing::LevelFixture(), Samples::AllClasses());
    ASSERT_TRUE(read.Ok()) << read.Error();
    const ClassObjectPtr& level = read.Get();
    EXPECT_EQ(level->ClassName(), "Mirtle.Ovindo.Tarsk.Level");
    EXPECT_EQ(level->Get("m_scrollPos").AsInt32(), -2);
    EXPECT_EQ(level->Get("m_phase").AsInt32(), 4);
    EXPECT_EQ(level->Get("m_score").AsInt32(), 1250);
    EXPECT_FALSE(level->Get("<IsStored>k__BackingField").AsBool());

    const ClassObjectPtr& rows = level->Get("m_rows").AsObject();
    EXPECT_EQ(rows->Get("_size").AsInt32(), 2);
    const ArrayObjectPtr& items = rows->Get("_items").AsArray();
    // Stops the test here on a mismatch, because the accesses to slots 2 and 3 rely on the length.
    ASSERT_EQ(items->Length(), 4u);
    EXPECT_TRUE(items->At(2).IsNull());
    EXPECT_TRUE(items->At(3).IsNull());

    const auto slot = [&](std::size_t row, std::size_t column)
    { return ListEntry(rows, row)->Get("m_columns").AsArray()->At(column).AsObject(); };
    EXPECT_EQ(slot(0, 3)->Get("m_cell").AsInt32(), 7);
    EXPECT_EQ(slot(0, 3)->Get("m_param").AsString(), "w1");
    EXPECT_EQ(slot(0, 6)->Get("m_durability").AsInt32(), 12);
    EXPECT_TRUE(slot(0, 8)->Get("m_param").IsNull());
    // Identity tells one string object from two that may hold equal text. These two slots share
    // one object across rows, while the pair below must stay apart.
    EXPECT_EQ(slot(0, 0)->Get("m_param").Identity(), slot(1, 8)->Get("m_param").Identity());
    EXPECT_NE(slot(0, 3)->Get("m_param").Identity(), slot(1, 2)->Get("m_param").Identity());
}

TEST(NrbfGoldenRead, PlayerValuesEnumerationsAndSharedId)
{
    const Result<ClassObjectPtr> read = ReadNrbf(Testing::PlayerFixture(), Samples::AllClasses());
    ASSERT_TRUE(read.Ok()) << read.Error();
    const ClassObjectPtr& player = read.Get();
    EXPECT_EQ(player->Get("m_gamePoints").AsInt32(), 250);
    EXPECT_TRUE(player->Get("m_isAssessment").AsBool());

    const ClassObjectPtr bomb = ListEntry(player->Get("m_itemInventory").AsObject(), 0);
    // An enumeration is read as an object of its own with the number in value__, hence the extra
    // step in the path.
    EXPECT_EQ(Path(bomb, {"<Reference>k__BackingField", "<Category>k__BackingField", "value__"}).AsInt32(),
              1);
    EXPECT_EQ(Path(bomb, {"<Reference>k__BackingField", "m_id"}).Identity(), bomb->Get("m_refId").Identity());
    const ClassObjectPtr ball = ListEntry(player->Get("m_itemInventory").AsObject(), 1);
    EXPECT_EQ(Path(ball, {"<Reference>k__BackingField", "<Type>k__BackingField", "value__"}).AsInt32(), 2);
    // A broken path would yield the default value here too; the check above already shows that the
    // reference of ball can be followed.
    EXPECT_TRUE(Path(ball, {"<Reference>k__BackingField", "m_descTag"}).IsNull());

    const ClassObjectPtr score = ListEntry(player->Get("m_scoreRecords").AsObject(), 0);
    EXPECT_EQ(score->Get("m_score").AsUInt32(), 1200u);
    EXPECT_EQ(score->Get("m_cumulativeScore").AsUInt32(), 5400u);
    EXPECT_EQ(ListEntry(player->Get("m_stageRecords").AsObject(), 2)->Get("m_result").AsInt32(), 2);
}

} // namespace
} // namespace Platform::Serial
