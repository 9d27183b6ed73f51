/*
 * Looks up members, compares class descriptions and builds them. MakeEnum goes through MakeClass,
 * and both return a pointer to const, so objects sharing a description cannot alter it through
 * that pointer.
 */
#include "platform/serial/ClassInfo.h"

#include <utility>

namespace Platform::Serial
{

int ClassInfo::IndexOf(std::string_view member) const
{
    // The first match wins if a name occurs twice.
    for (std::size_t i = 0; i < members.size(); ++i)
    {
        if (members[i].name == member)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool ClassInfo::SameShape(const ClassInfo& other) const
{
    // isValueType is not compared, so a structure and a class can have the same shape.
    return name == other.name && library == other.library && members == other.members;
}

ClassInfoPtr MakeClass(std::string name, std::string library, std::vector<MemberInfo> members,
                       bool isValueType)
{
    // Filled while still mutable; the return converts it to the const pointer.
    auto info = std::make_shared<ClassInfo>();
    info->name = std::move(name);
    info->library = std::move(library);
    info->members = std::move(members);
    info->isValueType = isValueType;
    return info;
}

ClassInfoPtr MakeEnum(std::string name, std::string library, PrimitiveType underlying)
{
    return MakeClass(std::move(name), std::move(library),
                     {MemberInfo{std::string(ENUM_VALUE_MEMBER), MemberType::Primitive(underlying)}}, true);
}

} // namespace Platform::Serial
