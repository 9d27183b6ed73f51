#pragma once
// An object of a class: the shared class description and one value per member, in member order.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serial/ClassInfo.h"
#include "platform/serial/Value.h"

namespace Platform::Serial
{

class ClassObject
{
public:
    // Primitive members start at zero, the others at null.
    explicit ClassObject(ClassInfoPtr info);
    static ClassObjectPtr Make(ClassInfoPtr info);

    const ClassInfo& Class() const { return *m_class; }
    const ClassInfoPtr& ClassPtr() const { return m_class; }
    const std::string& ClassName() const { return m_class->name; }

    std::size_t MemberCount() const { return m_values.size(); }
    const Value& At(std::size_t index) const { return m_values[index]; }
    Value& At(std::size_t index) { return m_values[index]; }

    // A null value when the class has no such member.
    const Value& Get(std::string_view member) const;
    // False when the class has no such member.
    bool Set(std::string_view member, Value value);

private:
    ClassInfoPtr m_class;
    std::vector<Value> m_values;
};

} // namespace Platform::Serial
