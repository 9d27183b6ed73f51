/*
 * Holds one value of the object model, either primitive bits with their type or a pointer to a
 * string, object or array, and checks and compares such values. The factories for primitives meet
 * in FromBits, which cuts the bits to the type's width, and the typed getters read them back
 * through BitsAs. A getter asked for another type gives a zero, empty or null result instead of
 * failing, so a caller that must tell the difference checks the kind first. Fits tests a value
 * against a declared type, and Equivalent walks two graphs side by side.
 */
#include "platform/serial/Value.h"

#include <bit>
#include <set>
#include <string_view>
#include <utility>

#include "platform/serial/ArrayObject.h"
#include "platform/serial/ClassObject.h"

namespace Platform::Serial
{

namespace
{
// Returned by reference when a value holds another kind, so they must outlive the call.
const std::string EMPTY_STRING;
const ClassObjectPtr NO_OBJECT;
const ArrayObjectPtr NO_ARRAY;

template <class T> T BitsAs(const Value& value, PrimitiveType type)
{
    // There is no conversion between types: an Int32 holding 5 gives 0 through AsInt64, and so
    // does a TimeSpan.
    if (value.GetPrimitiveType() != type)
    {
        return T{};
    }
    if constexpr (sizeof(T) == 4 && std::is_floating_point_v<T>)
    {
        return std::bit_cast<T>(static_cast<std::uint32_t>(value.Bits()));
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        return std::bit_cast<T>(value.Bits());
    }
    else
    {
        return static_cast<T>(value.Bits());
    }
}

// Keeps only the type's own bytes, so equal values have equal bits: for two bytes the mask is (1
// << 16) - 1 = 0xFFFF. Eight bytes are passed through, as a shift by 64 is undefined.
std::uint64_t Mask(PrimitiveType type, std::uint64_t bits)
{
    const std::size_t size = PrimitiveSize(type);
    return size >= 8 ? bits : bits & ((std::uint64_t{1} << (size * 8)) - 1);
}

// "X[]" names an array whose elements are of class X.
bool IsArrayOf(std::string_view arrayName, std::string_view elementName)
{
    // The length test makes name and brackets cover the whole text: "Foo[]" has 3 + 2 characters,
    // while "Foo[][]" is no array of "Foo".
    return arrayName.size() == elementName.size() + 2 && arrayName.starts_with(elementName) &&
           arrayName.ends_with("[]");
}

// Apart from Object, the class name and library must match exactly; base classes are not
// considered.
bool ObjectFits(const MemberType& type, const ClassInfo& info)
{
    switch (type.kind)
    {
    case BinaryType::Object:
        return true;
    case BinaryType::Class:
        return info.name == type.className && info.library == type.library;
    case BinaryType::SystemClass:
        return info.name == type.className && info.library.empty();
    default:
        return false;
    }
}

// Compares element types, not the elements. For the class kinds the declared name carries the
// brackets, so a member of type "X[]" takes an array whose element class is X.
bool ArrayFits(const MemberType& type, const MemberType& element)
{
    switch (type.kind)
    {
    case BinaryType::Object:
        return true;
    case BinaryType::ObjectArray:
        return element.kind == BinaryType::Object;
    case BinaryType::StringArray:
        return element.kind == BinaryType::String;
    case BinaryType::PrimitiveArray:
        return element.kind == BinaryType::Primitive && element.primitive == type.primitive;
    case BinaryType::Class:
        return element.kind == BinaryType::Class && element.library == type.library &&
               IsArrayOf(type.className, element.className);
    case BinaryType::SystemClass:
        return element.kind == BinaryType::SystemClass && IsArrayOf(type.className, element.className);
    default:
        return false;
    }
}

class Comparer
{
public:
    bool Same(const Value& a, const Value& b)
    {
        if (a.GetKind() != b.GetKind())
        {
            return false;
        }
        switch (a.GetKind())
        {
        case Value::Kind::Null:
            return true;
        case Value::Kind::Primitive:
            // Compared by bits, not as numbers: 0.0 and -0.0 differ, and two NaNs with the same
            // bits are equal.
            return a.GetPrimitiveType() == b.GetPrimitiveType() && a.Bits() == b.Bits();
        case Value::Kind::String:
            return a.AsString() == b.AsString();
        case Value::Kind::Object:
            return FirstVisit(a, b) ? SameObject(*a.AsObject(), *b.AsObject()) : true;
        case Value::Kind::Array:
            return FirstVisit(a, b) ? SameArray(*a.AsArray(), *b.AsArray()) : true;
        }
        return false;
    }

private:
    // A pair already under comparison counts as equal, which keeps shared and cyclic graphs linear.
    bool FirstVisit(const Value& a, const Value& b)
    {
        // A difference is not lost by this: the visit that entered the pair still compares it and
        // returns false, which ends the whole walk.
        return m_seen.emplace(a.Identity(), b.Identity()).second;
    }

    bool SameObject(const ClassObject& a, const ClassObject& b)
    {
        if (!a.Class().SameShape(b.Class()) || a.MemberCount() != b.MemberCount())
        {
            return false;
        }
        for (std::size_t i = 0; i < a.MemberCount(); ++i)
        {
            if (!Same(a.At(i), b.At(i)))
            {
                return false;
            }
        }
        return true;
    }

    bool SameArray(const ArrayObject& a, const ArrayObject& b)
    {
        if (!(a.Element() == b.Element()) || a.Length() != b.Length())
        {
            return false;
        }
        for (std::size_t i = 0; i < a.Length(); ++i)
        {
            if (!Same(a.At(i), b.At(i)))
            {
                return false;
            }
        }
        return true;
    }

    std::set<std::pair<const void*, const void*>> m_seen;
};
} // namespace

// A null pointer leaves the value null, so a value of kind Object holds a real object and Fits can
// follow the pointer without a test. The array constructor keeps the same rule.
Value::Value(ClassObjectPtr object)
{
    if (object)
    {
        m_ref = std::move(object);
    }
}

Value::Value(ArrayObjectPtr array)
{
    if (array)
    {
        m_ref = std::move(array);
    }
}

Value Value::FromBits(PrimitiveType type, std::uint64_t bits)
{
    Value value;
    // A type without a size gives a null value rather than a primitive.
    if (PrimitiveSize(type) > 0)
    {
        value.m_primitive = type;
        value.m_bits = Mask(type, bits);
    }
    return value;
}

Value Value::Zero(PrimitiveType type)
{
    return FromBits(type, 0);
}
Value Value::Bool(bool value)
{
    return FromBits(PrimitiveType::Boolean, value ? 1 : 0);
}
Value Value::Byte(std::uint8_t value)
{
    return FromBits(PrimitiveType::Byte, value);
}
Value Value::SByte(std::int8_t value)
{
    // The cast to the unsigned type of the same width stops sign extension: -1 becomes 0xFF, not
    // eight bytes of 0xFF.
    return FromBits(PrimitiveType::SByte, static_cast<std::uint8_t>(value));
}
Value Value::Int16(std::int16_t value)
{
    return FromBits(PrimitiveType::Int16, static_cast<std::uint16_t>(value));
}
Value Value::UInt16(std::uint16_t value)
{
    return FromBits(PrimitiveType::UInt16, value);
}
Value Value::Int32(std::int32_t value)
{
    return FromBits(PrimitiveType::Int32, static_cast<std::uint32_t>(value));
}
Value Value::UInt32(std::uint32_t value)
{
    return FromBits(PrimitiveType::UInt32, value);
}
Value Value::Int64(std::int64_t value)
{
    return FromBits(PrimitiveType::Int64, static_cast<std::uint64_t>(value));
}
Value Value::UInt64(std::uint64_t value)
{
    return FromBits(PrimitiveType::UInt64, value);
}
Value Value::Single(float value)
{
    return FromBits(PrimitiveType::Single, std::bit_cast<std::uint32_t>(value));
}
Value Value::Double(double value)
{
    return FromBits(PrimitiveType::Double, std::bit_cast<std::uint64_t>(value));
}
Value Value::TimeSpan(std::int64_t ticks)
{
    return FromBits(PrimitiveType::TimeSpan, static_cast<std::uint64_t>(ticks));
}
Value Value::DateTime(std::uint64_t raw)
{
    return FromBits(PrimitiveType::DateTime, raw);
}

Value Value::String(std::string text)
{
    Value value;
    // Each call makes a new string with its own address, so the writer gives equal texts from two
    // calls separate ids.
    value.m_ref = std::make_shared<const std::string>(std::move(text));
    return value;
}

Value::Kind Value::GetKind() const
{
    // The numbers are positions in the variant, so they depend on the order of its alternatives.
    // Primitives leave the variant at its first, empty one.
    switch (m_ref.index())
    {
    case 1:
        return Kind::String;
    case 2:
        return Kind::Object;
    case 3:
        return Kind::Array;
    default:
        return IsPrimitive() ? Kind::Primitive : Kind::Null;
    }
}

bool Value::AsBool() const
{
    return BitsAs<std::uint8_t>(*this, PrimitiveType::Boolean) != 0;
}
std::uint8_t Value::AsByte() const
{
    return BitsAs<std::uint8_t>(*this, PrimitiveType::Byte);
}
std::int8_t Value::AsSByte() const
{
    return BitsAs<std::int8_t>(*this, PrimitiveType::SByte);
}
std::int16_t Value::AsInt16() const
{
    return BitsAs<std::int16_t>(*this, PrimitiveType::Int16);
}
std::uint16_t Value::AsUInt16() const
{
    return BitsAs<std::uint16_t>(*this, PrimitiveType::UInt16);
}
std::int32_t Value::AsInt32() const
{
    return BitsAs<std::int32_t>(*this, PrimitiveType::Int32);
}
std::uint32_t Value::AsUInt32() const
{
    return BitsAs<std::uint32_t>(*this, PrimitiveType::UInt32);
}
std::int64_t Value::AsInt64() const
{
    return BitsAs<std::int64_t>(*this, PrimitiveType::Int64);
}
std::uint64_t Value::AsUInt64() const
{
    return BitsAs<std::uint64_t>(*this, PrimitiveType::UInt64);
}
float Value::AsSingle() const
{
    return BitsAs<float>(*this, PrimitiveType::Single);
}
double Value::AsDouble() const
{
    return BitsAs<double>(*this, PrimitiveType::Double);
}

// A value of another kind gives the same result as an empty string; only the kind tells them
// apart.
const std::string& Value::AsString() const
{
    const auto* text = std::get_if<std::shared_ptr<const std::string>>(&m_ref);
    return text ? **text : EMPTY_STRING;
}

const ClassObjectPtr& Value::AsObject() const
{
    const auto* object = std::get_if<ClassObjectPtr>(&m_ref);
    return object ? *object : NO_OBJECT;
}

const ArrayObjectPtr& Value::AsArray() const
{
    const auto* array = std::get_if<ArrayObjectPtr>(&m_ref);
    return array ? *array : NO_ARRAY;
}

// The address of the held string, object or array, and null for nulls and primitives. The writer's
// ids and the visited pairs of a comparison are keyed by it.
const void* Value::Identity() const
{
    return std::visit(
        [](const auto& held) -> const void*
        {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>)
            {
                return nullptr;
            }
            else
            {
                return held.get();
            }
        },
        m_ref);
}

bool Fits(const MemberType& type, const Value& value)
{
    if (type.kind == BinaryType::Primitive)
    {
        // A primitive slot takes its exact type, with no widening.
        return value.GetPrimitiveType() == type.primitive;
    }
    switch (value.GetKind())
    {
    case Value::Kind::Null:
        return true;
    case Value::Kind::Primitive:
        // Only an Object slot can take a boxed primitive.
        return type.kind == BinaryType::Object;
    case Value::Kind::String:
        return type.kind == BinaryType::String || type.kind == BinaryType::Object;
    case Value::Kind::Object:
        return ObjectFits(type, value.AsObject()->Class());
    case Value::Kind::Array:
        return ArrayFits(type, value.AsArray()->Element());
    }
    return false;
}

bool Equivalent(const Value& a, const Value& b)
{
    return Comparer().Same(a, b);
}

} // namespace Platform::Serial
