#pragma once
// The type of a class member or array element as binary object records describe it: a binary
// type, plus the primitive type or the class name (and library) that the binary type needs.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Platform::Serial
{

// Codes as they stand in the records.
enum class BinaryType : std::uint8_t
{
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Codes as they stand in the records. Char, Decimal, Null and String are named for completeness;
// values of those types are not supported (see PrimitiveSize).
enum class PrimitiveType : std::uint8_t
{
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// Bytes of one value of a supported primitive type; 0 for the unsupported ones and unknown codes.
std::size_t PrimitiveSize(PrimitiveType type);

struct MemberType
{
    BinaryType kind{BinaryType::Object};
    PrimitiveType primitive{PrimitiveType::Int32}; // Primitive and PrimitiveArray only
    std::string className;                         // SystemClass and Class only
    std::string library;                           // Class only: the library's full name

    static MemberType Primitive(PrimitiveType type);
    static MemberType String();
    static MemberType Object();
    static MemberType SystemClass(std::string name);
    static MemberType Class(std::string name, std::string library);
    static MemberType ObjectArray();
    static MemberType StringArray();
    static MemberType PrimitiveArray(PrimitiveType type);

    // Compares only the fields the kind uses.
    bool operator==(const MemberType& other) const;
};

} // namespace Platform::Serial
