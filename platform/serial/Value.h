#pragma once
// One value of the object model: null, a primitive, a string, a class object or an array.
// Strings, objects and arrays have identity: copies of a Value share the one thing they hold,
// and the writer writes a shared thing once and refers to it afterwards.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "platform/serial/MemberType.h"

namespace Platform::Serial
{

class ClassObject;
class ArrayObject;
using ClassObjectPtr = std::shared_ptr<ClassObject>;
using ArrayObjectPtr = std::shared_ptr<ArrayObject>;

class Value
{
public:
    enum class Kind : std::uint8_t
    {
        Null,
        Primitive,
        String,
        Object,
        Array,
    };

    Value() = default;
    // An empty pointer gives a null value.
    Value(ClassObjectPtr object);
    Value(ArrayObjectPtr array);

    static Value Bool(bool value);
    static Value Byte(std::uint8_t value);
    static Value SByte(std::int8_t value);
    static Value Int16(std::int16_t value);
    static Value UInt16(std::uint16_t value);
    static Value Int32(std::int32_t value);
    static Value UInt32(std::uint32_t value);
    static Value Int64(std::int64_t value);
    static Value UInt64(std::uint64_t value);
    static Value Single(float value);
    static Value Double(double value);
    static Value TimeSpan(std::int64_t ticks);
    static Value DateTime(std::uint64_t raw); // ticks and kind, as the records store them
    // Raw little-endian bits of a supported primitive type, zero-extended to 64 bits.
    static Value FromBits(PrimitiveType type, std::uint64_t bits);
    static Value Zero(PrimitiveType type);
    // A new string object; copy the Value to share it.
    static Value String(std::string text);

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsPrimitive() const { return m_primitive != PrimitiveType::Null; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsObject() const { return GetKind() == Kind::Object; }
    bool IsArray() const { return GetKind() == Kind::Array; }

    // PrimitiveType::Null unless the value is a primitive.
    PrimitiveType GetPrimitiveType() const { return m_primitive; }
    std::uint64_t Bits() const { return m_bits; }

    // Each gives 0 (false) unless the value is a primitive of exactly that type.
    bool AsBool() const;
    std::uint8_t AsByte() const;
    std::int8_t AsSByte() const;
    std::int16_t AsInt16() const;
    std::uint16_t AsUInt16() const;
    std::int32_t AsInt32() const;
    std::uint32_t AsUInt32() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;
    float AsSingle() const;
    double AsDouble() const;

    // The empty string, or an empty pointer, when the value is of another kind.
    const std::string& AsString() const;
    const ClassObjectPtr& AsObject() const;
    const ArrayObjectPtr& AsArray() const;

    // What tells strings, objects and arrays apart; null for null and primitives.
    const void* Identity() const;

private:
    PrimitiveType m_primitive{PrimitiveType::Null};
    std::uint64_t m_bits{0};
    std::variant<std::monostate, std::shared_ptr<const std::string>, ClassObjectPtr, ArrayObjectPtr> m_ref;
};

// Whether a member or element of the type may hold the value: primitives of exactly the type;
// null for every non-primitive type; objects of the named class; arrays of the matching element
// type ("X[]" for elements of class X); anything for Object.
bool Fits(const MemberType& type, const Value& value);

// Deep comparison of two value graphs: same kinds, primitive bits, texts, class shapes, member
// values and array elements. Identity is not compared.
bool Equivalent(const Value& a, const Value& b);

} // namespace Platform::Serial
