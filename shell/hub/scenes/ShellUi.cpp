/*
 * Forwards the shell's builder calls to the free functions in Platform::UI, moving the parent
 * ahead of the name on the way. MakeCanvas also supplies the shell's reference resolution and
 * scaling match, and MakeCamera supplies the camera name, so scenes pass neither. No state is kept
 * here.
 */
#include "shell/hub/scenes/ShellUi.h"

#include "platform/ui/UiBuild.h"

using namespace Platform;
using namespace Platform::UI;

namespace
{
constexpr const char* CAMERA_NAME = "Main Camera";
constexpr float MATCH_WIDTH_AND_HEIGHT = 0.5f;
} // namespace

SceneObject* ShellUi::MakeCanvas(std::string_view name, int sortingOrder)
{
    return MakeCanvasObject(name, REFERENCE_RESOLUTION, MATCH_WIDTH_AND_HEIGHT, sortingOrder);
}

Camera* ShellUi::MakeCamera(Color background)
{
    return MakeMainCamera(CAMERA_NAME, background);
}

SceneObject* ShellUi::MakeRect(std::string_view name, Transform& parent, Vector2 position, Vector2 size,
                               Vector2 anchor)
{
    // The UI:: qualifier is needed: inside the class, a plain MakeRect would find this member
    // first and hide the platform function of the same name.
    return UI::MakeRect(parent, name, position, size, anchor);
}

SceneObject* ShellUi::MakeFill(std::string_view name, Transform& parent)
{
    return UI::MakeFill(parent, name);
}

Image* ShellUi::MakePanel(std::string_view name, Transform& parent, Vector2 position, Vector2 size,
                          Color color, Vector2 anchor)
{
    return UI::MakePanel(parent, name, position, size, color, anchor);
}

Text* ShellUi::MakeLabel(std::string_view name, Transform& parent, std::string_view text, int fontSize,
                         Color color, Vector2 position, Vector2 size, Vector2 anchor)
{
    return UI::MakeLabel(parent, name, text, fontSize, color, position, size, anchor);
}

Button* ShellUi::MakeButton(std::string_view name, Transform& parent, std::string_view label,
                            Vector2 position, Vector2 size, Color color, Color textColor, int fontSize,
                            Vector2 anchor)
{
    return UI::MakeButton(parent, name, label, position, size, color, textColor, fontSize, anchor);
}

Text* ShellUi::LabelOf(Button& button)
{
    return UI::LabelOf(button);
}

Color ShellUi::Darker(Color color, float factor)
{
    // Darker(HOME_BLUE, 0.5f) turns {0.16, 0.45, 0.86} into {0.08, 0.225, 0.43} and keeps alpha,
    // so a see-through colour stays as see-through. Nothing is clamped: a factor above 1 brightens
    // and can push a channel past 1.
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}
