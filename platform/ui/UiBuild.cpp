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
constexpr float LABEL_MARGIN = 24.0f;
} // namespace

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
    SceneObject* object = CreateUIObject(name, &parent);
    RectTransform& rect = RectOf(*object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

SceneObject* MakeFill(Transform& parent, std::string_view name)
{
    SceneObject* object = CreateUIObject(name, &parent);
    RectTransform& rect = RectOf(*object);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

Image* MakePanel(Transform& parent, std::string_view name, Vector2 position, Vector2 size, Color color,
                 Vector2 anchor)
{
    SceneObject* object = MakeRect(parent, name, position, size, anchor);
    return object->AddComponentWith<Image>([color](Image& image) { image.SetColor(color); });
}

Text* MakeLabel(Transform& parent, std::string_view name, std::string_view text, int fontSize, Color color,
                Vector2 position, Vector2 size, Vector2 anchor)
{
    SceneObject* object = MakeRect(parent, name, position, size, anchor);
    return object->AddComponentWith<Text>(
        [&](Text& label)
        {
            label.SetText(text);
            label.SetFontSize(fontSize);
            label.SetColor(color);
            label.SetAlignment(TextAnchor::MiddleCenter);
            label.SetRaycastTarget(false);
        });
}

Button* MakeButton(Transform& parent, std::string_view name, std::string_view label, Vector2 position,
                   Vector2 size, Color color, Color textColor, int fontSize, Vector2 anchor)
{
    Image* image = MakePanel(parent, name, position, size, color, anchor);
    SceneObject& object = image->GetSceneObject();
    Text* text = MakeLabel(object.GetTransform(), LABEL_NAME, label, fontSize, textColor, {}, size);
    RectTransform& textRect = RectOf(text->GetSceneObject());
    textRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    textRect.SetPivot(ANCHOR_CENTRE);
    textRect.SetSizeDelta({-LABEL_MARGIN, 0.0f});
    textRect.SetAnchoredPosition({0.0f, 0.0f});
    return object.AddComponent<Button>();
}

Text* LabelOf(Button& button)
{
    return button.GetSceneObject().GetComponentInChildren<Text>(true);
}

} // namespace Platform::UI
