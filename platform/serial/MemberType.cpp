/*
 * Builds, compares and sizes the type descriptions used for members and array elements. The
 * factories share one helper that sets all four fields, leaving defaults in those the kind does
 * not use. Equality looks at the kind first and then only at the fields that kind uses, so
 * leftovers in the others cannot make equal types differ.
 */
#include "platform/serial/MemberType.h"

#include <utility>

namespace Platform::Serial
{

// The result doubles as a support test: a type added to the enumeration reports 0 until it has a
// case here.
std::size_t PrimitiveSize(PrimitiveType type)
{
    switch (type)
    {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
        return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
        return 8;
    default:
        return 0;
    }
}

namespace
{
MemberType Of(BinaryType kind, PrimitiveType primitive = PrimitiveType::Int32, std::string className = {},
              std::string library = {})
{
    MemberType type;
    type.kind = kind;
    type.primitive = primitive;
    type.className = std::move(className);
    type.library = std::move(library);
    return type;
}
} // namespace

MemberType MemberType::Primitive(PrimitiveType type)
{
    return Of(BinaryType::Primitive, type);
}
MemberType MemberType::String()
{
    return Of(BinaryType::String);
}
MemberType MemberType::Object()
{
    return Of(BinaryType::Object);
}
MemberType MemberType::SystemClass(std::string name)
{
    // Int32 only fills the position before the name; equality ignores it for this kind.
    return Of(BinaryType::SystemClass, PrimitiveType::Int32, std::move(name));
}
MemberType MemberType::Class(std::string name, std::string library)
{
    return Of(BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library));
}
MemberType MemberType::ObjectArray()
{
    return Of(BinaryType::ObjectArray);
}
MemberType MemberType::StringArray()
{
    return Of(BinaryType::StringArray);
}
MemberType MemberType::PrimitiveArray(PrimitiveType type)
{
    return Of(BinaryType::PrimitiveArray, type);
}

bool MemberType::operator==(const MemberType& other) const
{
    // Past this test both sides have the same kind, so Primitive Int32 never equals PrimitiveArray
    // Int32.
    if (kind != other.kind)
    {
        return false;
    }
    switch (kind)
    {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        return primitive == other.primitive;
    case BinaryType::SystemClass:
        return className == other.className;
    case BinaryType::Class:
        return className == other.className && library == other.library;
    default:
        // These kinds carry no further detail: two String types are equal even if their primitive
        // fields hold Int32 and Byte. A new kind that needs more fields must get its own case.
        return true;
    }
}

} // namespace Platform::Serial
