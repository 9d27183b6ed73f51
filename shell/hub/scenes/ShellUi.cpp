#include "shell/hub/scenes/ShellUi.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace Platform;
using namespace Platform::UI;

namespace
{
constexpr const char* CAMERA_NAME = "Main Camera";
constexpr const char* LABEL_NAME = "Label";
constexpr float MATCH_WIDTH_AND_HEIGHT = 0.5f;
} // namespace

SceneObject* ShellUi::MakeCanvas(std::string_view name, int sortingOrder)
{
    SceneObject* object = CreateUIObject(name);
    object->AddComponentWith<CanvasScaler>(
        [](CanvasScaler& scaler)
        {
            scaler.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
            scaler.SetReferenceResolution(REFERENCE_RESOLUTION);
            scaler.SetMatchWidthOrHeight(MATCH_WIDTH_AND_HEIGHT);
        });
    object->AddComponentWith<Canvas>([sortingOrder](Canvas& canvas)
                                     { canvas.SetSortingOrder(sortingOrder); });
    return object;
}

Camera* ShellUi::MakeCamera(Color background)
{
    SceneObject* object = SceneObject::Create(CAMERA_NAME);
    object->SetTag(Camera::MAIN_CAMERA_TAG);
    return object->AddComponentWith<Camera>(
        [background](Camera& camera)
        {
            camera.SetClearFlags(CameraClearFlags::SolidColor);
            camera.SetBackgroundColor(background);
            camera.SetOrthographic(true);
        });
}

SceneObject* ShellUi::MakeRect(std::string_view name, Transform& parent, Vector2 position, Vector2 size,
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

SceneObject* ShellUi::MakeFill(std::string_view name, Transform& parent)
{
    SceneObject* object = CreateUIObject(name, &parent);
    RectTransform& rect = RectOf(*object);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

Image* ShellUi::MakePanel(std::string_view name, Transform& parent, Vector2 position, Vector2 size,
                          Color color, Vector2 anchor)
{
    SceneObject* object = MakeRect(name, parent, position, size, anchor);
    return object->AddComponentWith<Image>([color](Image& image) { image.SetColor(color); });
}

Text* ShellUi::MakeLabel(std::string_view name, Transform& parent, std::string_view text, int fontSize,
                         Color color, Vector2 position, Vector2 size, Vector2 anchor)
{
    SceneObject* object = MakeRect(name, parent, position, size, anchor);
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

Button* ShellUi::MakeButton(std::string_view name, Transform& parent, std::string_view label,
                            Vector2 position, Vector2 size, Color color, Color textColor, int fontSize,
                            Vector2 anchor)
{
    Image* image = MakePanel(name, parent, position, size, color, anchor);
    SceneObject& object = image->GetSceneObject();
    Text* text = MakeLabel(LABEL_NAME, object.GetTransform(), label, fontSize, textColor, {}, size);
    RectTransform& textRect = RectOf(text->GetSceneObject());
    textRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    textRect.SetPivot(CENTRE);
    textRect.SetSizeDelta({-24.0f, 0.0f});
    textRect.SetAnchoredPosition({0.0f, 0.0f});
    return object.AddComponent<Button>();
}

Text* ShellUi::LabelOf(Button& button)
{
    return button.GetSceneObject().GetComponentInChildren<Text>(true);
}

Color ShellUi::Darker(Color color, float factor)
{
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}
