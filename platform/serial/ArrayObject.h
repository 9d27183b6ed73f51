#pragma once
// A single-dimensional array with a lower bound of zero. The element type decides the record:
// primitives, strings and objects have records of their own, class elements use the general one.

#include <cstddef>
#include <vector>

#include "platform/serial/MemberType.h"
#include "platform/serial/Value.h"

namespace Platform::Serial
{

class ArrayObject
{
public:
    // Primitive elements start at zero, the others at null. Array element types (arrays of
    // arrays) are not supported by the writer.
    ArrayObject(MemberType element, std::size_t length);
    static ArrayObjectPtr Make(MemberType element, std::size_t length = 0);

    const MemberType& Element() const { return m_element; }
    std::size_t Length() const { return m_items.size(); }
    const Value& At(std::size_t index) const { return m_items[index]; }
    Value& At(std::size_t index) { return m_items[index]; }
    std::vector<Value>& Items() { return m_items; }
    const std::vector<Value>& Items() const { return m_items; }

private:
    MemberType m_element;
    std::vector<Value> m_items;
};

} // namespace Platform::Serial
