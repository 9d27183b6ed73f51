#pragma once
// Record codes and fixed numbers of binary object streams, shared by the writer and the reader.

#include <cstdint>

namespace Platform::Serial
{

enum class RecordType : std::uint8_t
{
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

inline constexpr std::int32_t NRBF_MAJOR_VERSION = 1;
inline constexpr std::int32_t NRBF_MINOR_VERSION = 0;
inline constexpr std::int32_t NRBF_NO_HEADERS = -1;
// Single-dimensional, zero lower bound: the only array shape the codec writes and reads.
inline constexpr std::uint8_t NRBF_ARRAY_SINGLE = 0;

} // namespace Platform::Serial
