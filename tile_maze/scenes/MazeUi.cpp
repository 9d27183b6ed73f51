/*
 * Wraps the platform's UI builders with the game's fixed choices: canvases get the portrait
 * reference size and an even match of width and height, and buttons get one text size. Label and
 * Button first place their box through Rect, then add the text or button to that same object.
 * Nothing is kept between calls, so a parent has to exist before its children are built.
 */
#include "tile_maze/scenes/MazeUi.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiBuild.h"

using namespace Platform;
using namespace Platform::UI;

namespace
{
constexpr int BUTTON_TEXT_SIZE = 44;
constexpr float MATCH_WIDTH_AND_HEIGHT = 0.5f;
// Button labels take the button's whole width.
constexpr float LABEL_MARGIN = 0.0f;
} // namespace

namespace MazeUi
{
SceneObject* Canvas(std::string_view name, int order)
{
    return MakeCanvasObject(name, REFERENCE, MATCH_WIDTH_AND_HEIGHT, order);
}

SceneObject* Rect(std::string_view name, Transform& parent, Vector2 centre, Vector2 size, Vector2 anchor)
{
    return MakeCentredRect(parent, name, centre, size, anchor);
}

SceneObject* Fill(std::string_view name, Transform& parent)
{
    return MakeFill(parent, name);
}

Image* Panel(SceneObject& object, Color colour)
{
    return AddPanel(object, colour);
}

UI::Text* Label(std::string_view name, Transform& parent, std::string_view text, int size, Color colour,
                Vector2 centre, Vector2 box, Vector2 anchor)
{
    return AddLabel(*Rect(name, parent, centre, box, anchor), text, size, colour);
}

// The label is white whatever `colour` is, so the panel's colour has to contrast with it.
UI::Button* Button(std::string_view name, Transform& parent, std::string_view text, Vector2 centre,
                   Vector2 size, Color colour, Vector2 anchor)
{
    return AddButton(*Rect(name, parent, centre, size, anchor), text, colour, WHITE, BUTTON_TEXT_SIZE,
                     LABEL_MARGIN);
}
} // namespace MazeUi
