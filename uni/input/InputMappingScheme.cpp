/*
 * Resolves a logical input name to its mapping list and passes the query on. Lookups use the map
 * that OnCreated builds, so a list added to the vector later is not found until the map is
 * rebuilt.
 */
#include "uni/input/InputMappingScheme.h"

#include "platform/core/Log.h"

namespace UniButton
{

namespace
{
constexpr std::string_view DUPLICATE_LIST = "Input mapping list name used twice in scheme ";
} // namespace

void InputMappingScheme::OnCreated()
{
    // emplace does not overwrite, so entries brought along by a copy would block this scheme's own
    // lists of the same name.
    inputButtonMappingListsByName.clear();
    for (const Platform::Handle<InputButtonMappingList>& list : inputButtonMappingLists)
    {
        // A false second means the name was already taken; missing lists are skipped without a
        // warning.
        if (list && !inputButtonMappingListsByName.emplace(list->Name(), list).second)
        {
            Platform::Log::Warning(std::string(DUPLICATE_LIST) + Name() + ": " + list->Name());
        }
    }
}

const InputButtonMappingList* InputMappingScheme::Find(std::string_view name) const
{
    const auto found = inputButtonMappingListsByName.find(name);
    return found == inputButtonMappingListsByName.end() ? nullptr : found->second.Get();
}

bool InputMappingScheme::GetButtonDown(std::string_view name) const
{
    const InputButtonMappingList* list = Find(name);
    return list && list->GetButtonDown();
}

bool InputMappingScheme::GetButton(std::string_view name) const
{
    const InputButtonMappingList* list = Find(name);
    return list && list->GetButton();
}

float InputMappingScheme::GetAxisValue(std::string_view name) const
{
    const InputButtonMappingList* list = Find(name);
    return list ? list->GetAxisValue() : 0.0f;
}

} // namespace UniButton
