#include "tile_maze/scenes/MazeUi.h"

#include "platform/core/SceneObject.h"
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
constexpr int BUTTON_TEXT_SIZE = 44;
constexpr float HALF = 0.5f;
} // namespace

namespace MazeUi
{
SceneObject* Canvas(std::string_view name, int order)
{
    SceneObject* object = CreateUIObject(name);
    object->AddComponentWith<CanvasScaler>(
        [](CanvasScaler& scaler)
        {
            scaler.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
            scaler.SetReferenceResolution(REFERENCE);
            scaler.SetMatchWidthOrHeight(HALF);
        });
    object->AddComponentWith<UI::Canvas>([order](UI::Canvas& canvas) { canvas.SetSortingOrder(order); });
    return object;
}

SceneObject* Rect(std::string_view name, Transform& parent, Vector2 centre, Vector2 size, Vector2 anchor)
{
    SceneObject* object = CreateUIObject(name, &parent);
    RectTransform& rect = RectOf(*object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({HALF, HALF});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    return object;
}

SceneObject* Fill(std::string_view name, Transform& parent)
{
    SceneObject* object = CreateUIObject(name, &parent);
    RectTransform& rect = RectOf(*object);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({});
    rect.SetAnchoredPosition({});
    return object;
}

Image* Panel(SceneObject& object, Color colour)
{
    return object.AddComponentWith<Image>([colour](Image& image) { image.SetColor(colour); });
}

UI::Text* Label(std::string_view name, Transform& parent, std::string_view text, int size, Color colour,
                Vector2 centre, Vector2 box, Vector2 anchor)
{
    return Rect(name, parent, centre, box, anchor)
        ->AddComponentWith<UI::Text>(
            [&](UI::Text& label)
            {
                label.SetText(text);
                label.SetFontSize(size);
                label.SetColor(colour);
                label.SetAlignment(TextAnchor::MiddleCenter);
                label.SetRaycastTarget(false);
            });
}

UI::Button* Button(std::string_view name, Transform& parent, std::string_view text, Vector2 centre,
                   Vector2 size, Color colour, Vector2 anchor)
{
    SceneObject* object = Rect(name, parent, centre, size, anchor);
    Panel(*object, colour);
    Label("Label", object->GetTransform(), text, BUTTON_TEXT_SIZE, WHITE, {}, size);
    return object->AddComponent<UI::Button>();
}
} // namespace MazeUi
