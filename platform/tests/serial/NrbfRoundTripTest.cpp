/*
 * Sends sample graphs through the writer, the reader and the writer again, expecting an equivalent
 * graph and identical bytes. Small builders add shapes whose null runs and text lengths sit on
 * either side of a change in encoding. Further tests look at the writer alone: the record it picks
 * for a run of nulls, how its buffer grows, and its refusal of values that do not match the
 * declared member types. No fixture is used, so an error that both sides share would pass the
 * round trip.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/serial/ArrayObject.h"
#include "platform/serial/NrbfReader.h"
#include "platform/serial/NrbfWriter.h"
#include "platform/tests/serial/SampleRecords.h"

namespace Platform::Serial
{
namespace
{

// A row list of the level whose array holds one row and then `nulls` empty slots.
ClassObjectPtr ListWithTrailingNulls(std::size_t nulls)
{
    const Samples::LevelClasses& c = Samples::Level();
    const ClassObjectPtr row = ClassObject::Make(c.row);
    // The column array has no elements, which leaves the list's own array as the place where a run
    // of nulls can arise.
    row->Set("m_columns", ArrayObject::Make(MemberType::Class(c.slot->name, Samples::GAME_LIBRARY), 0));
    return Samples::MakeList(c.rowList, {row}, 1 + nulls, 1);
}

ClassObjectPtr LongText(std::size_t length)
{
    const ClassObjectPtr item = ClassObject::Make(Samples::Player().item);
    // The length selects the size of the prefix, which carries seven bits per byte: 200 becomes C8
    // 01, and 70000 becomes F0 A2 04.
    item->Set("m_refId", Value::String(std::string(length, 'q')));
    return item;
}

ClassObjectPtr WithBytes(std::size_t count)
{
    const ClassObjectPtr object = Samples::ExampleEveryKind();
    // Replaces just this member, so the byte array is tested in one stream with the sample's other
    // kinds of value.
    object->Set("anything", ArrayObject::Make(MemberType::Primitive(PrimitiveType::Byte), count));
    return object;
}

struct RoundTripCase
{
    const char* name;
    ClassObjectPtr (*make)();
};

class NrbfRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
};

TEST_P(NrbfRoundTrip, ReadsBackTheSameGraphAndWritesTheSameBytes)
{
    const ClassObjectPtr original = GetParam().make();
    const Result<NrbfBuffer> first = WriteNrbf(original);
    ASSERT_TRUE(first.Ok()) << first.Error();
    const Result<ClassObjectPtr> read = ReadNrbf(first.Get().bytes, Samples::AllClasses());
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_TRUE(Equivalent(Value(read.Get()), Value(original)));
    const Result<NrbfBuffer> second = WriteNrbf(read.Get());
    ASSERT_TRUE(second.Ok()) << second.Error();
    // Comparing whole buffers also covers the capacity and the padding, which Equivalent cannot
    // see.
    EXPECT_EQ(second.Get().bytes, first.Get().bytes);
}

// 255 is the largest run whose count fits one byte, and 256 the first that needs four. The lambdas
// capture nothing, which is what lets them convert to the plain function pointer in the case.
INSTANTIATE_TEST_SUITE_P(
    Values, NrbfRoundTrip,
    ::testing::Values(RoundTripCase{"Level", &Samples::ExampleLevel},
                      RoundTripCase{"Player", &Samples::ExamplePlayer},
                      RoundTripCase{"NewPlayer", &Samples::NewPlayer},
                      RoundTripCase{"EveryKind", &Samples::ExampleEveryKind},
                      RoundTripCase{"OneNull", [] { return ListWithTrailingNulls(1); }},
                      RoundTripCase{"NullRunOf255", [] { return ListWithTrailingNulls(255); }},
                      RoundTripCase{"NullRunOf256", [] { return ListWithTrailingNulls(256); }},
                      RoundTripCase{"TextWithTwoByteLength", [] { return LongText(200); }},
                      RoundTripCase{"TextWithThreeByteLength", [] { return LongText(70000); }},
                      RoundTripCase{"EmptyText", [] { return LongText(0); }},
                      RoundTripCase{"ByteArray", [] { return WithBytes(1000); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NrbfWriter, NullRunsUseTheShortestRecord)
{
    struct Case
    {
        std::size_t nulls;
        std::vector<std::uint8_t> tail; // what follows the row in the array
    };
    // A single null takes one byte, a run up to 255 takes two, and a longer one takes five with
    // the count in little-endian order: 70000 is 0x00011170, written as 70 11 01 00.
    const Case cases[] = {
        {1, {0x0A}},
        {2, {0x0D, 0x02}},
        {255, {0x0D, 0xFF}},
        {256, {0x0E, 0x00, 0x01, 0x00, 0x00}},
        {70000, {0x0E, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases)
    {
        const Result<NrbfBuffer> written = WriteNrbf(ListWithTrailingNulls(c.nulls));
        ASSERT_TRUE(written.Ok()) << written.Error();
        const auto& bytes = written.Get().bytes;
        // The list is object 1, the library 2, the array 3: a reference to the row (object 4),
        // then the nulls.
        const std::vector<std::uint8_t> expected = [&]
        {
            // The reference in front ties the match to the row's place in the array; the null
            // bytes alone could turn up elsewhere in the stream.
            std::vector<std::uint8_t> v = {0x09, 0x04, 0x00, 0x00, 0x00};
            v.insert(v.end(), c.tail.begin(), c.tail.end());
            return v;
        }();
        EXPECT_NE(std::search(bytes.begin(), bytes.end(), expected.begin(), expected.end()), bytes.end())
            << c.nulls << " nulls";
    }
}

TEST(NrbfWriter, CapacityDoublesAndFollowsOneLargeWrite)
{
    struct Case
    {
        ClassObjectPtr root;
        std::size_t capacity;
    };
    // Measured rather than fixed, so the sample can gain members. The expected capacities below
    // allow for lengths from 513 to 2048.
    const std::size_t everyKind = WriteNrbf(Samples::ExampleEveryKind()).Get().length;
    // A byte array goes out in one write, so a large one last in the stream sets the capacity to
    // exactly the bytes written so far; the end record then doubles it.
    const ClassObjectPtr bytes = ClassObject::Make(Samples::EveryKind().everyKind);
    bytes->Set("anything", ArrayObject::Make(MemberType::Primitive(PrimitiveType::Byte), 5000));
    const Result<NrbfBuffer> large = WriteNrbf(bytes);
    ASSERT_TRUE(large.Ok());
    // Leaves out the one-byte end record. If 5300 bytes came before it, the buffer would be full
    // at 5300 and that last byte would take it to 10600.
    const std::size_t beforeEnd = large.Get().length - 1;
    EXPECT_EQ(large.Get().bytes.size(), beforeEnd * 2);
    const Case cases[] = {
        {Samples::NewPlayer(), 2048},
        {Samples::ExampleEveryKind(), everyKind <= 1024 ? 1024u : 2048u},
        {ClassObject::Make(Samples::Player().stage), 256},
    };
    for (const Case& c : cases)
    {
        const Result<NrbfBuffer> written = WriteNrbf(c.root);
        ASSERT_TRUE(written.Ok()) << written.Error();
        EXPECT_EQ(written.Get().bytes.size(), c.capacity) << c.root->ClassName();
    }
}

TEST(NrbfWriter, RefusesValuesThatDoNotFitTheirTypes)
{
    // Has to exist before the writes, because its lines are counted at the end.
    const LogCapture log;
    const Samples::PlayerClasses& c = Samples::Player();
    const ClassObjectPtr wrongPrimitive = ClassObject::Make(c.stage);
    // Set accepts a value of the wrong type, so the mismatch with the 32-bit member comes to light
    // only when the graph is written.
    wrongPrimitive->Set("m_level", Value::Int64(1));
    const ClassObjectPtr wrongClass = ClassObject::Make(c.item);
    wrongClass->Set("<Reference>k__BackingField", ClassObject::Make(c.stage));
    const ClassObjectPtr textForClass = ClassObject::Make(c.item);
    textForClass->Set("<Reference>k__BackingField", Value::String("row"));
    const ClassObjectPtr arrayOfArrays = Samples::ExampleEveryKind();
    // This member takes arrays of differing element types, so the refusal comes from the elements
    // being arrays themselves.
    arrayOfArrays->Set("anything", ArrayObject::Make(MemberType::PrimitiveArray(PrimitiveType::Int32), 1));
    for (const ClassObjectPtr& root : {wrongPrimitive, wrongClass, textForClass, arrayOfArrays})
    {
        const Result<NrbfBuffer> written = WriteNrbf(root);
        EXPECT_FALSE(written.Ok());
        EXPECT_FALSE(written.Error().empty());
    }
    // One line for each of the four refused roots: a failure must be logged once, neither silently
    // returned nor reported again on the way out.
    EXPECT_EQ(log.Lines().size(), 4u);
}

} // namespace
} // namespace Platform::Serial
