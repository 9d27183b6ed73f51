/*
 * Asks the derived kind once, on creation, and hands the object's name to InputManager; nothing
 * here deactivates the scheme again.
 */
#include "uni/input/InputMappingSchemeSelector_Base.h"

#include "platform/core/SceneObject.h"
#include "uni/input/InputManager.h"

namespace UniButton
{

void InputMappingSchemeSelector_Base::OnCreated()
{
    if (ShouldSelect())
    {
        InputManager::ActivateScheme(GetName(), true);
    }
}

} // namespace UniButton
