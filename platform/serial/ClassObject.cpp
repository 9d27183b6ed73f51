/*
 * Stores an object's values in a vector parallel to its class's members, so the index IndexOf
 * finds for a name also addresses the value. The constructor sets up that pairing, and Get and Set
 * rely on it.
 */
#include "platform/serial/ClassObject.h"

#include <utility>

namespace Platform::Serial
{

namespace
{
// Outlives the calls to Get, which returns a reference to it for an unknown member.
const Value NULL_VALUE;
}

ClassObject::ClassObject(ClassInfoPtr info) : m_class(std::move(info))
{
    // The class is dereferenced at once, so info must not be null.
    m_values.reserve(m_class->members.size());
    for (const MemberInfo& member : m_class->members)
    {
        m_values.push_back(member.type.kind == BinaryType::Primitive ? Value::Zero(member.type.primitive)
                                                                     : Value());
    }
}

ClassObjectPtr ClassObject::Make(ClassInfoPtr info)
{
    return std::make_shared<ClassObject>(std::move(info));
}

const Value& ClassObject::Get(std::string_view member) const
{
    const int index = m_class->IndexOf(member);
    return index < 0 ? NULL_VALUE : m_values[static_cast<std::size_t>(index)];
}

bool ClassObject::Set(std::string_view member, Value value)
{
    const int index = m_class->IndexOf(member);
    if (index < 0)
    {
        return false;
    }
    m_values[static_cast<std::size_t>(index)] = std::move(value);
    return true;
}

} // namespace Platform::Serial
