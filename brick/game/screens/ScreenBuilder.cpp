/*
 * Builds UI objects in code on top of the platform's Make helpers, adding the game's own colours,
 * localisation and popup backdrop. A registered template calls Root first and then its layout
 * function, which hangs panels, labels, buttons and bars under the root's transform. The methods
 * keep no state: the new object belongs to the given parent, and the returned pointer is for
 * further setup.
 */
#include "brick/game/screens/ScreenBuilder.h"

#include "brick/framework/ui/widgets/Localize.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuild.h"

namespace Talvor::Screens
{

using namespace Platform;
using namespace Platform::UI;

namespace
{
constexpr std::string_view BACKDROP = "Backdrop";
constexpr std::string_view FILL_AREA = "Fill Area";
constexpr std::string_view FILL = "Fill";
constexpr float MATCH_WIDTH_AND_HEIGHT = 0.5f;
} // namespace

SceneObject* ScreenBuilder::Root(std::string_view name, Qel::UI::UILayer::Type type)
{
    SceneObject* root = CreateUIObject(name);
    RectTransform& rect = RectOf(*root);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    root->AddComponent<CanvasGroup>();
    // The backdrop is made here, before Register runs the layout, so it is the root's first child
    // and the popup's own parts come after it.
    if (type == Qel::UI::UILayer::Type::Popup)
    {
        MakeFill(root->GetTransform(), BACKDROP)->AddComponentWith<Image>([](Image& i) { i.SetColor(DIM); });
    }
    return root;
}

SceneObject* ScreenBuilder::Canvas(std::string_view name, int sortingOrder)
{
    return MakeCanvasObject(name, REFERENCE_RESOLUTION, MATCH_WIDTH_AND_HEIGHT, sortingOrder);
}

SceneObject* ScreenBuilder::Rect(Transform& parent, std::string_view name, Vector2 position, Vector2 size,
                                 Vector2 anchor)
{
    return MakeRect(parent, name, position, size, anchor);
}

SceneObject* ScreenBuilder::Fill(Transform& parent, std::string_view name)
{
    return MakeFill(parent, name);
}

Image* ScreenBuilder::Panel(Transform& parent, std::string_view name, Vector2 position, Vector2 size,
                            Color color, Vector2 anchor)
{
    return MakePanel(parent, name, position, size, color, anchor);
}

Text* ScreenBuilder::Label(Transform& parent, std::string_view name, std::string_view text, int fontSize,
                           Vector2 position, Vector2 size, Color color)
{
    return MakeLabel(parent, name, text, fontSize, color, position, size);
}

Text* ScreenBuilder::LocalizedLabel(Transform& parent, std::string_view name, std::string_view textId,
                                    int fontSize, Vector2 position, Vector2 size, Color color)
{
    // The id is written as the label's plain text; Localize is added without an id of its own, so
    // the label's text is the only place that holds it.
    Text* label = Label(parent, name, textId, fontSize, position, size, color);
    label->GetSceneObject().AddComponent<Qel::UI::Helper::Localize>();
    return label;
}

UI::Button* ScreenBuilder::Button(Transform& parent, std::string_view name, std::string_view textId,
                                  Vector2 position, Vector2 size, Color color)
{
    // Inside this class the bare name Button means this method, so the widget type needs its UI::
    // prefix.
    UI::Button* button = MakeButton(parent, name, textId, position, size, color, INK, BODY);
    // Without a text id the label is the caller's to fill.
    if (!textId.empty())
    {
        LabelOf(*button)->GetSceneObject().AddComponent<Qel::UI::Helper::Localize>();
    }
    return button;
}

Slider* ScreenBuilder::Bar(Transform& parent, std::string_view name, Vector2 position, Vector2 size,
                           Color track, Color fill)
{
    Image* back = Panel(parent, name, position, size, track);
    SceneObject* area = Fill(back->GetTransform(), FILL_AREA);
    // The fill gets no size here, since its extent is left to the slider; the pivot at the middle
    // of the left edge makes it grow to the right.
    Image* bar = Panel(area->GetTransform(), FILL, {}, {}, fill);
    RectTransform& fillRect = RectOf(bar->GetSceneObject());
    fillRect.SetPivot({0.0f, 0.5f});
    return back->GetSceneObject().AddComponentWith<Slider>(
        [&fillRect](Slider& s)
        {
            // The bar only displays a value: the player cannot drag it, and setting the starting 0
            // raises no change event.
            s.SetFillRect(&fillRect);
            s.SetInteractable(false);
            s.SetValueWithoutNotify(0.0f);
        });
}

} // namespace Talvor::Screens
