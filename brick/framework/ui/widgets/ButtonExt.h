#pragma once
// Sets a button's interactable flag together with the dimming of its active icons and labels;
// the screens use it instead of the plain flag.

#include <string_view>

#include "platform/ui/Button.h"

namespace Qel::UI::Helper
{

class ButtonExt
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.Helper.ButtonExt";
    static constexpr std::string_view TYPE_NAME = "ButtonExt";

    static void SetInteractable(Platform::UI::Button& button, bool interactable);
};

} // namespace Qel::UI::Helper
