/*
 * Builds UI objects from code in layers. The rect makers create a placed child, the Add functions
 * put components on an object that exists, and MakePanel, MakeLabel and MakeButton join the two
 * steps. Position and size pass through PlacedRect, except for rects that stretch with their
 * parent, which come from MakeFill.
 */
#include "platform/ui/UiBuild.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform::UI
{

namespace
{
constexpr std::string_view LABEL_NAME = "Label";

// Both anchors share one point, so the rect does not stretch with its parent and size is its full
// size. position is the offset from that point to the pivot.
SceneObject* PlacedRect(Transform& parent, std::string_view name, Vector2 position, Vector2 size,
                        Vector2 anchor, Vector2 pivot)
{
    SceneObject* object = CreateUIObject(name, &parent);
    RectTransform& rect = RectOf(*object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}
} // namespace

// The tag, not the name, marks the main camera. Nothing here looks for an earlier one, so a second
// call makes a second tagged camera.
Camera* MakeMainCamera(std::string_view name, Color background)
{
    SceneObject* object = SceneObject::Create(name);
    object->SetTag(Camera::MAIN_CAMERA_TAG);
    return object->AddComponentWith<Camera>(
        [background](Camera& camera)
        {
            camera.SetClearFlags(CameraClearFlags::SolidColor);
            camera.SetBackgroundColor(background);
            camera.SetOrthographic(true);
        });
}

SceneObject* MakeCanvasObject(std::string_view name, Vector2 referenceResolution, float match,
                              int sortingOrder)
{
    SceneObject* object = CreateUIObject(name);
    object->AddComponentWith<CanvasScaler>(
        [&](CanvasScaler& scaler)
        {
            // Children are laid out in reference units. With a reference width of 1080 and match
            // 0, a screen 540 pixels wide draws them at half size.
            scaler.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
            scaler.SetReferenceResolution(referenceResolution);
            scaler.SetMatchWidthOrHeight(match);
        });
    object->AddComponentWith<Canvas>([sortingOrder](Canvas& canvas)
                                     { canvas.SetSortingOrder(sortingOrder); });
    return object;
}

SceneObject* MakeRect(Transform& parent, std::string_view name, Vector2 position, Vector2 size,
                      Vector2 anchor)
{
    // The anchor doubles as the pivot: with x at 1 and a position of -10, the rect's right edge
    // stands 10 units inside the parent's right edge.
    return PlacedRect(parent, name, position, size, anchor, anchor);
}

SceneObject* MakeCentredRect(Transform& parent, std::string_view name, Vector2 centre, Vector2 size,
                             Vector2 anchor)
{
    // With anchor x 0, centre x 50 and width 100, the left edge falls at 50 - 50 = 0. MakeRect
    // would put it at 50.
    return PlacedRect(parent, name, centre, size, anchor, ANCHOR_CENTRE);
}

SceneObject* MakeFill(Transform& parent, std::string_view name)
{
    SceneObject* object = CreateUIObject(name, &parent);
    RectTransform& rect = RectOf(*object);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // Between spread anchors the size delta is added to the parent's size, so zero matches it and
    // a negative value leaves a margin.
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

Image* AddPanel(SceneObject& object, Color color)
{
    return object.AddComponentWith<Image>([color](Image& image) { image.SetColor(color); });
}

Image* MakePanel(Transform& parent, std::string_view name, Vector2 position, Vector2 size, Color color,
                 Vector2 anchor)
{
    return AddPanel(*MakeRect(parent, name, position, size, anchor), color);
}

Text* AddLabel(SceneObject& object, std::string_view text, int fontSize, Color color)
{
    return object.AddComponentWith<Text>(
        [&](Text& label)
        {
            label.SetText(text);
            label.SetFontSize(fontSize);
            label.SetColor(color);
            label.SetAlignment(TextAnchor::MiddleCenter);
            // A press on a button's text then lands on the panel behind it.
            label.SetRaycastTarget(false);
        });
}

Text* MakeLabel(Transform& parent, std::string_view name, std::string_view text, int fontSize, Color color,
                Vector2 position, Vector2 size, Vector2 anchor)
{
    return AddLabel(*MakeRect(parent, name, position, size, anchor), text, fontSize, color);
}

Button* AddButton(SceneObject& object, std::string_view label, Color color, Color textColor, int fontSize,
                  float labelMargin)
{
    AddPanel(object, color);
    SceneObject* text = MakeFill(object.GetTransform(), LABEL_NAME);
    // A button 200 wide with the default margin of 24 gets a label 176 wide.
    RectOf(*text).SetSizeDelta({-labelMargin, 0.0f});
    AddLabel(*text, label, fontSize, textColor);
    return object.AddComponent<Button>();
}

Button* MakeButton(Transform& parent, std::string_view name, std::string_view label, Vector2 position,
                   Vector2 size, Color color, Color textColor, int fontSize, Vector2 anchor)
{
    return AddButton(*MakeRect(parent, name, position, size, anchor), label, color, textColor, fontSize);
}

Text* LabelOf(Button& button)
{
    // The search goes by component type, not by the child's name, so another Text under the button
    // could be returned instead.
    return button.GetSceneObject().GetComponentInChildren<Text>(true);
}

} // namespace Platform::UI
