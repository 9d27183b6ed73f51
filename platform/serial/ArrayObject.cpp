/*
 * Builds an array whose slots all start with one default, chosen by element type.
 */
#include "platform/serial/ArrayObject.h"

#include <utility>

namespace Platform::Serial
{

// The items read m_element, not the moved-from parameter, so m_element must stay declared before
// m_items.
ArrayObject::ArrayObject(MemberType element, std::size_t length)
    : m_element(std::move(element)),
      m_items(length, m_element.kind == BinaryType::Primitive ? Value::Zero(m_element.primitive) : Value())
{
}

ArrayObjectPtr ArrayObject::Make(MemberType element, std::size_t length)
{
    return std::make_shared<ArrayObject>(std::move(element), length);
}

} // namespace Platform::Serial
