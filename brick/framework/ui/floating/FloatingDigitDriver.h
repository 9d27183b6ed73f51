#pragma once
// The pool of floating digits the brick game shows scores, coins and ball counts with.

#include <string_view>

#include "brick/framework/ui/floating/FloatingDigit.h"
#include "brick/framework/ui/floating/FloatingDriver.h"

namespace Qel::UI
{

class FloatingDigitDriver : public FloatingDriver<FloatingDigitDriver, FloatingDigit>
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.FloatingDigitDriver";
    static constexpr std::string_view TYPE_NAME = "FloatingDigitDriver";

    using FloatingDriver::Activate;
    // A digit at the world point showing the number's plain decimal digits; none when no element
    // could be taken.
    FloatingDigit* Activate(Platform::Vector3 position, int number, Platform::Color color, float scale);
    // The same showing `text` exactly.
    FloatingDigit* Activate(Platform::Vector3 position, std::string_view text, Platform::Color color,
                            float scale);
};

} // namespace Qel::UI
