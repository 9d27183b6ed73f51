#pragma once
// A class as the records describe it: its full name, its library and its members in stream
// order. Shared by every object of the class; an AllowList holds the ones a reader may build.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serial/MemberType.h"

namespace Platform::Serial
{

struct MemberInfo
{
    std::string name;
    MemberType type;

    bool operator==(const MemberInfo& other) const = default;
};

struct ClassInfo
{
    std::string name;    // full name as written, nested classes with "+": "Ns.Outer+Inner"
    std::string library; // the library's full name; empty for a class of the system library
    std::vector<MemberInfo> members;
    // Value types (structures, enumerations) are written in place, with negative object ids,
    // where a member or element of their own type holds them.
    bool isValueType{false};

    // Index of the member, or -1.
    int IndexOf(std::string_view member) const;
    // Same name, library and members (names and types, in order).
    bool SameShape(const ClassInfo& other) const;
};

using ClassInfoPtr = std::shared_ptr<const ClassInfo>;

// The one member of an enumeration's record.
inline constexpr std::string_view ENUM_VALUE_MEMBER = "value__";

ClassInfoPtr MakeClass(std::string name, std::string library, std::vector<MemberInfo> members,
                       bool isValueType = false);
// An enumeration: a value type whose only member "value__" holds the number.
ClassInfoPtr MakeEnum(std::string name, std::string library, PrimitiveType underlying = PrimitiveType::Int32);

} // namespace Platform::Serial
