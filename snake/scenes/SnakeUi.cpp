/*
 * Builds scene objects with their UI components already set and returns the object or component
 * the caller goes on to use. Rect places a piece of fixed size; Panel and Label call it and add an
 * image or a text. Button lays a Label over a Panel and then adds the clickable component. Fill
 * makes a piece that stretches with its parent instead.
 */
#include "snake/scenes/SnakeUi.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace Platform;
using namespace Platform::UI;

namespace Quillet::SnakeUi
{
namespace
{
constexpr Vector2 REFERENCE{1080.0f, 1920.0f};
constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
} // namespace

SceneObject* Canvas(std::string_view name, int sortingOrder)
{
    SceneObject* object = CreateUIObject(name);
    object->AddComponentWith<CanvasScaler>(
        [](CanvasScaler& scaler)
        {
            scaler.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
            scaler.SetReferenceResolution(REFERENCE);
            // Halfway between matching width and matching height, so a screen that is not 9:16
            // shares the difference between both axes.
            scaler.SetMatchWidthOrHeight(0.5f);
        });
    // UI::Canvas must stay qualified, since plain Canvas names this function here.
    object->AddComponentWith<UI::Canvas>([sortingOrder](UI::Canvas& c) { c.SetSortingOrder(sortingOrder); });
    return object;
}

SceneObject* Rect(std::string_view name, Transform& parent, Vector2 position, Vector2 size, Vector2 anchor)
{
    SceneObject* object = CreateUIObject(name, &parent);
    RectTransform& rect = RectOf(*object);
    rect.SetAnchors(anchor, anchor);
    // The pivot equals the anchor, so with anchor {1, 1} and position {0, 0} the rect's own {1, 1}
    // corner sits on the parent's.
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

SceneObject* Fill(std::string_view name, Transform& parent)
{
    SceneObject* object = CreateUIObject(name, &parent);
    RectTransform& rect = RectOf(*object);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

Image* Panel(std::string_view name, Transform& parent, Vector2 position, Vector2 size, Color color,
             Vector2 anchor)
{
    return Rect(name, parent, position, size, anchor)
        ->AddComponentWith<Image>([color](Image& i) { i.SetColor(color); });
}

Text* Label(std::string_view name, Transform& parent, std::string_view text, int fontSize, Color color,
            Vector2 position, Vector2 size, Vector2 anchor)
{
    return Rect(name, parent, position, size, anchor)
        ->AddComponentWith<Text>(
            [&](Text& t)
            {
                t.SetText(text);
                t.SetFontSize(fontSize);
                t.SetColor(color);
                t.SetAlignment(TextAnchor::MiddleCenter);
                t.SetRaycastTarget(false);
            });
}

UI::Button* Button(std::string_view name, Transform& parent, std::string_view label, Vector2 position,
                   Vector2 size, Color color, int fontSize, Vector2 anchor)
{
    Image* image = Panel(name, parent, position, size, color, anchor);
    SceneObject& object = image->GetSceneObject();
    Text* text = Label("Label", object.GetTransform(), label, fontSize, WHITE, {}, size);
    RectTransform& textRect = RectOf(text->GetSceneObject());
    // Label made a fixed rect. Once the anchors span the button, the size delta adds to the
    // button's size: a leftover 300 on a 300 wide button would give a 600 wide text, hence the
    // zero.
    textRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    textRect.SetSizeDelta({0.0f, 0.0f});
    textRect.SetAnchoredPosition({0.0f, 0.0f});
    return object.AddComponent<UI::Button>();
}

} // namespace Quillet::SnakeUi
