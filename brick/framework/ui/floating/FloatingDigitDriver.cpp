/*
 * Both overloads take an element from the base driver, then fill it with content, colour and
 * scale. A failed take returns before the counter moves, so m_depth rises only with digits handed
 * out. The digit accepts that depth but does not use it.
 */
#include "brick/framework/ui/floating/FloatingDigitDriver.h"

namespace Qel::UI
{

FloatingDigit* FloatingDigitDriver::Activate(Platform::Vector3 position, int number, Platform::Color color,
                                             float scale)
{
    FloatingDigit* digit = Activate();
    if (!digit)
    {
        return nullptr;
    }
    ++m_depth;
    digit->Activate(position, number, color, scale, m_depth);
    return digit;
}

FloatingDigit* FloatingDigitDriver::Activate(Platform::Vector3 position, std::string_view text,
                                             Platform::Color color, float scale)
{
    FloatingDigit* digit = Activate();
    if (!digit)
    {
        return nullptr;
    }
    ++m_depth;
    digit->Activate(position, text, color, scale, m_depth);
    return digit;
}

} // namespace Qel::UI
