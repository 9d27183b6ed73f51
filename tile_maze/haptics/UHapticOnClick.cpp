/*
 * On creation, hooks the click event of its object's button to the light pulse; without a button
 * it logs an error and hooks nothing.
 */
#include "tile_maze/haptics/UHapticOnClick.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "tile_maze/haptics/HapticFeedbackHelper.h"

void UHapticOnClick::OnCreated()
{
    Platform::UI::Button* button = GetComponent<Platform::UI::Button>();
    _button = button;
    if (!button)
    {
        Platform::Log::Error(MISSING_BUTTON_ERROR + GetSceneObject().GetName());
        return;
    }
    button->onClick.Add(this, [] { HapticFeedbackHelper::DoLight(); });
}
