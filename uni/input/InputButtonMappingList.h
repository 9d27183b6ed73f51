#pragma once
// The physical inputs of one logical input, named after its scene object: held or down when any
// of them is, and the strongest of their axis values.

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "uni/input/InputButtonMapping.h"

namespace UniButton
{

// The value of larger magnitude; `kept` wins a tie, so the first value met stays.
inline float StrongerAxisValue(float kept, float value)
{
    return std::fabs(value) > std::fabs(kept) ? value : kept;
}

struct InputButtonMappingListValues
{
    // Designer value. Missing entries are skipped.
    std::vector<Platform::Handle<InputButtonMapping>> inputButtonMappings;

    friend bool operator==(const InputButtonMappingListValues&,
                           const InputButtonMappingListValues&) = default;
};

class InputButtonMappingList : public Platform::Behaviour, public InputButtonMappingListValues
{
public:
    InputButtonMappingList() = default;
    InputButtonMappingList(const InputButtonMappingList& other)
        : Platform::Behaviour(other), InputButtonMappingListValues(other)
    {
    }

    const std::string& Name() const { return GetName(); }

    bool GetButtonDown() const;
    bool GetButton() const;
    // 0 for an empty list.
    float GetAxisValue() const;
};

} // namespace UniButton
