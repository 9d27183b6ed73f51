#pragma once
// Small builders for screens made in code: the main camera, a canvas scaled from a reference resolution,
// rects placed from an anchor, coloured panels, labels and buttons with a label that fills them. A panel
// without a picture is drawn as a plain shape in its colour.

#include <string_view>

#include "platform/math/Math.h"

namespace Platform
{
class Camera;
class SceneObject;
class Transform;
} // namespace Platform

namespace Platform::UI
{

class Button;
class Image;
class Text;

inline constexpr Vector2 ANCHOR_CENTRE{0.5f, 0.5f};

// A camera that clears the screen to `background`, tagged as the main camera.
Camera* MakeMainCamera(std::string_view name, Color background);
// A root object with a canvas whose scaler follows width and height by `match` (0 width, 1 height).
SceneObject* MakeCanvasObject(std::string_view name, Vector2 referenceResolution, float match,
                              int sortingOrder);
// The side margin a button's label leaves inside the button, in all.
inline constexpr float BUTTON_LABEL_MARGIN = 24.0f;

// A rect under `parent`, its pivot and anchors at `anchor`, offset by `position`.
SceneObject* MakeRect(Transform& parent, std::string_view name, Vector2 position, Vector2 size,
                      Vector2 anchor = ANCHOR_CENTRE);
// A rect under `parent` whose middle stands `centre` away from `anchor` (its pivot is its middle
// whatever the anchor).
SceneObject* MakeCentredRect(Transform& parent, std::string_view name, Vector2 centre, Vector2 size,
                             Vector2 anchor = ANCHOR_CENTRE);
// A rect that fills its parent.
SceneObject* MakeFill(Transform& parent, std::string_view name);
// `object` drawn as a plain panel in `color`.
Image* AddPanel(SceneObject& object, Color color);
Image* MakePanel(Transform& parent, std::string_view name, Vector2 position, Vector2 size, Color color,
                 Vector2 anchor = ANCHOR_CENTRE);
// `object` given centred, wrapping text that does not catch the pointer.
Text* AddLabel(SceneObject& object, std::string_view text, int fontSize, Color color);
// A centred, wrapping label that does not catch the pointer.
Text* MakeLabel(Transform& parent, std::string_view name, std::string_view text, int fontSize, Color color,
                Vector2 position, Vector2 size, Vector2 anchor = ANCHOR_CENTRE);
// `object` made a coloured button with a label child named "Label" that fills it, less `labelMargin`
// at the sides.
Button* AddButton(SceneObject& object, std::string_view label, Color color, Color textColor, int fontSize,
                  float labelMargin = BUTTON_LABEL_MARGIN);
// A coloured button with a label child named "Label" that fills it, less a side margin.
Button* MakeButton(Transform& parent, std::string_view name, std::string_view label, Vector2 position,
                   Vector2 size, Color color, Color textColor, int fontSize, Vector2 anchor = ANCHOR_CENTRE);
// The label a MakeButton button carries.
Text* LabelOf(Button& button);

} // namespace Platform::UI
