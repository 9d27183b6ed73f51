/*
 * Merges the physical inputs of a list into one answer: the button queries stop at the first
 * mapping that says yes, while the axis query visits them all.
 */
#include "uni/input/InputButtonMappingList.h"

#include <algorithm>

namespace UniButton
{

bool InputButtonMappingList::GetButtonDown() const
{
    return std::any_of(inputButtonMappings.begin(), inputButtonMappings.end(),
                       [](const Platform::Handle<InputButtonMapping>& m) { return m && m->GetButtonDown(); });
}

bool InputButtonMappingList::GetButton() const
{
    return std::any_of(inputButtonMappings.begin(), inputButtonMappings.end(),
                       [](const Platform::Handle<InputButtonMapping>& m) { return m && m->GetButton(); });
}

float InputButtonMappingList::GetAxisValue() const
{
    float value = 0.0f;
    for (const Platform::Handle<InputButtonMapping>& mapping : inputButtonMappings)
    {
        if (mapping)
        {
            // The sign survives: 0.3 then -0.8 gives -0.8, and 0.5 then -0.5 stays 0.5.
            value = StrongerAxisValue(value, mapping->GetAxisValue());
        }
    }
    return value;
}

} // namespace UniButton
