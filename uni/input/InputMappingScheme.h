#pragma once
// A set of logical inputs, named after its scene object, each a mapping list looked up by the
// list's object name. Unknown names read false and 0.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "uni/input/InputButtonMappingList.h"

namespace UniButton
{

struct InputMappingSchemeValues
{
    // Designer value.
    std::vector<Platform::Handle<InputButtonMappingList>> inputButtonMappingLists;
    // Filled when created; of two lists with one name the first is kept (with a warning).
    std::map<std::string, Platform::Handle<InputButtonMappingList>, std::less<>>
        inputButtonMappingListsByName;

    friend bool operator==(const InputMappingSchemeValues&, const InputMappingSchemeValues&) = default;
};

class InputMappingScheme : public Platform::Behaviour, public InputMappingSchemeValues
{
public:
    InputMappingScheme() = default;
    InputMappingScheme(const InputMappingScheme& other)
        : Platform::Behaviour(other), InputMappingSchemeValues(other)
    {
    }

    const std::string& Name() const { return GetName(); }

    bool GetButtonDown(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    float GetAxisValue(std::string_view name) const;

    void OnCreated() override;

private:
    const InputButtonMappingList* Find(std::string_view name) const;
};

} // namespace UniButton
