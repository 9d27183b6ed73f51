#pragma once
// The quit question, opened by the UI manager when the back key finds nothing else to do. Its
// confirm leaves the brick game for the hub through the shell's return path; closing it returns
// to the game.

#include <string_view>

#include "brick/framework/ui/UILayer.h"

namespace Talvor
{

class UIQuit : public Qel::UI::UILayer
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.UIQuit";
    static constexpr std::string_view TYPE_NAME = "UIQuit";

    UIQuit() { m_closeByBackkey = true; }
    UIQuit(const UIQuit& other) = default;

    // Bound to the confirm button.
    void OnQuit();
    // Bound to the cancel button.
    void OnCancel() { Close(); }
};

} // namespace Talvor
