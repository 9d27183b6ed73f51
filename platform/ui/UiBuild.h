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
// A rect under `parent`, its pivot and anchors at `anchor`, offset by `position`.
SceneObject* MakeRect(Transform& parent, std::string_view name, Vector2 position, Vector2 size,
                      Vector2 anchor = ANCHOR_CENTRE);
// A rect that fills its parent.
SceneObject* MakeFill(Transform& parent, std::string_view name);
Image* MakePanel(Transform& parent, std::string_view name, Vector2 position, Vector2 size, Color color,
                 Vector2 anchor = ANCHOR_CENTRE);
// A centred, wrapping label that does not catch the pointer.
Text* MakeLabel(Transform& parent, std::string_view name, std::string_view text, int fontSize, Color color,
                Vector2 position, Vector2 size, Vector2 anchor = ANCHOR_CENTRE);
// A coloured button with a label child named "Label" that fills it, less a side margin.
Button* MakeButton(Transform& parent, std::string_view name, std::string_view label, Vector2 position,
                   Vector2 size, Color color, Color textColor, int fontSize, Vector2 anchor = ANCHOR_CENTRE);
// The label a MakeButton button carries.
Text* LabelOf(Button& button);

} // namespace Platform::UI
