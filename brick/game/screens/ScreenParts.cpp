/*
 * Composes the shared parts of the game's screens from ScreenBuilder's panels and labels, working
 * out their positions from the size the caller gives. Positions are offsets from the parent's
 * centre, so a left edge is at minus half the width. Decorative images stop being raycast targets,
 * which leaves the pointer to what lies behind them. RewardParts and Scroll do the work behind the
 * header's Reward and List templates, which add the component type chosen by the caller.
 */
#include "brick/game/screens/ScreenParts.h"

#include "brick/game/screens/RewardInfo.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Talvor::Screens
{

using SB = ScreenBuilder;

// The header only forward-declares Image, so its Reward template gets the panel's transform
// through this method.
Platform::Transform& ScreenParts::Frame(Platform::Transform& parent, std::string_view name,
                                        Platform::Vector2 position, Platform::Vector2 size,
                                        Platform::Color color)
{
    return SB::Panel(parent, name, position, size, color)->GetTransform();
}

void ScreenParts::RewardParts(RewardInfo& info, Platform::Transform& frame, Platform::Vector2 size)
{
    Platform::Vector2 iconAt;
    Platform::Vector2 nameAt;
    Platform::Vector2 countAt;
    Platform::Vector2 textSize;
    Platform::Vector2 nameSize;
    float icon = 0.0f;
    int nameFont = SB::SMALL;
    // A frame at least three quarters as high as it is wide is stacked: 200 x 200 is (200 >= 150),
    // 400 x 100 is not (100 < 300).
    if (size.y >= size.x * 0.75f)
    {
        // Tall: the icon on top, the name and the amount below it.
        icon = size.y * 0.3f;
        // The fractions keep the three rows apart. At a height of 200 the icon covers 32 to 92,
        // the name -40 to 32 and the amount -90 to -46, so changing one means checking its
        // neighbours.
        textSize = {size.x - 16.0f, size.y * 0.22f};
        nameSize = {size.x - 8.0f, size.y * 0.36f};
        iconAt = {0.0f, size.y * 0.31f};
        nameAt = {0.0f, -size.y * 0.02f};
        countAt = {0.0f, -size.y * 0.34f};
        // Integer arithmetic from left to right: 34 * 3 / 4 gives 25.
        nameFont = SB::SMALL * 3 / 4;
    }
    else
    {
        icon = size.y * 0.7f;
        // The icon stands 16 units in from the left edge. In a 400 x 100 frame it is 70 wide, so
        // its centre is at -200 + 35 + 16 = -149.
        const float left = -size.x / 2.0f + icon / 2.0f + 16.0f;
        // The 48 is three gaps of 16: before the icon, between icon and text, and after the text.
        // For 400 x 100 the text is 282 wide and centred at 43, so it runs from -98 to 184. A
        // frame no wider than its icon plus 48 leaves no room for text.
        textSize = {size.x - icon - 48.0f, size.y * 0.4f};
        nameSize = textSize;
        const float textX = left + icon / 2.0f + 16.0f + textSize.x / 2.0f;
        iconAt = {left, 0.0f};
        nameAt = {textX, size.y * 0.2f};
        countAt = {textX, -size.y * 0.2f};
    }
    info.m_iconImage = SB::Panel(frame, "Icon", iconAt, {icon, icon}, GOLD);
    info.m_iconImage->SetRaycastTarget(false);
    info.m_nameText = SB::Label(frame, "Name", "", nameFont, nameAt, nameSize);
    Platform::UI::Image* count = SB::Panel(frame, "CountGroup", countAt, textSize, SB::INK);
    count->SetRaycastTarget(false);
    info.m_countGroup = &count->GetSceneObject();
    // The amount is a child of its plate, so switching m_countGroup off hides both together.
    info.m_countText = SB::Label(count->GetTransform(), "Count", "", SB::SMALL, {}, textSize, GOLD);
}

Platform::UI::Toggle* ScreenParts::Toggle(Platform::Transform& parent, std::string_view name,
                                          std::string_view textId, Platform::Vector2 position,
                                          Platform::Vector2 size)
{
    Platform::Transform& row = SB::Rect(parent, name, position, size)->GetTransform();
    // The label takes the left 70% of the row: with a width of 600 it is 420 wide, centred at -90,
    // and runs from -300 to 120.
    SB::LocalizedLabel(row, "Label", textId, SB::BODY, {-size.x * 0.15f, 0.0f}, {size.x * 0.7f, size.y});
    const float box = size.y * 0.8f;
    // For a 600 x 100 row `box` is 80, so the switch is 128 wide around x = 220 and ends at 284,
    // 16 short of the row's edge. Its width follows the row's height, so a short, high row would
    // push it into the label.
    Platform::UI::Image* back = SB::Panel(row, "Box", {size.x / 2.0f - box, 0.0f}, {box * 1.6f, box}, TRACK);
    Platform::UI::Image* lit = SB::Panel(back->GetTransform(), "On", {}, {box * 1.4f, box * 0.8f}, GOOD);
    lit->SetRaycastTarget(false);
    // The toggle sits on the box and not on the row, so the returned component's object is the box
    // alone. It starts off without raising a change event.
    return back->GetSceneObject().AddComponentWith<Platform::UI::Toggle>(
        [lit](Platform::UI::Toggle& t)
        {
            t.SetCheckGraphic(lit);
            t.SetIsOnWithoutNotify(false);
        });
}

Platform::UI::Image* ScreenParts::Star(Platform::Transform& parent, std::string_view name,
                                       Platform::Vector2 position, float size, Platform::Color color)
{
    Platform::UI::Image* star = SB::Panel(parent, name, position, {size, size}, color);
    star->SetRaycastTarget(false);
    return star;
}

Qel::UI::Helper::ProgressivePoint* ScreenParts::Counter(Platform::Transform& parent, std::string_view name,
                                                        std::string_view captionId,
                                                        Platform::Vector2 position, Platform::Vector2 size)
{
    Platform::Transform& box = SB::Rect(parent, name, position, size)->GetTransform();
    // Caption and number each take half the height: at 120 they are 60 high, centred at 30 and
    // -30.
    SB::LocalizedLabel(box, "Caption", captionId, SB::BODY, {0.0f, size.y / 4.0f}, {size.x, size.y / 2.0f},
                       SB::MUTED);
    Platform::UI::Text* value =
        SB::Label(box, "Value", "0", SB::HEADING, {0.0f, -size.y / 4.0f}, {size.x, size.y / 2.0f}, GOLD);
    return value->GetSceneObject().AddComponentWith<Qel::UI::Helper::ProgressivePoint>(
        [value](Qel::UI::Helper::ProgressivePoint& p) { p.m_text = value; });
}

Qel::UI::Helper::ProgressiveSlider* ScreenParts::Progress(Platform::Transform& parent, std::string_view name,
                                                          Platform::Vector2 position, Platform::Vector2 size,
                                                          Platform::Color fill)
{
    Platform::UI::Slider* bar = SB::Bar(parent, name, position, size, TRACK, fill);
    return bar->GetSceneObject().AddComponentWith<Qel::UI::Helper::ProgressiveSlider>(
        [bar](Qel::UI::Helper::ProgressiveSlider& p) { p.m_slider = bar; });
}

ScreenParts::ScrollWindow ScreenParts::Scroll(Platform::SceneObject& view)
{
    ScrollWindow window;
    window.viewport = &Platform::UI::RectOf(view);
    view.AddComponent<Platform::UI::RectMask2D>();
    // The fully transparent image gives the view something for the pointer to hit, so a drag that
    // starts between rows still scrolls.
    view.AddComponentWith<Platform::UI::Image>([](Platform::UI::Image& i)
                                               { i.SetColor(ScreenBuilder::CLEAR); });
    Platform::SceneObject* content =
        ScreenBuilder::Rect(view.GetTransform(), "Content", {}, {0.0f, 0.0f}, ScreenBuilder::TOP);
    window.content = &Platform::UI::RectOf(*content);
    // Replaces the single top anchor set by Rect: the content now spans the view's width, and its
    // zero width means no difference from it. With the pivot on the top edge, added height extends
    // downwards and the first row stays in place.
    window.content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    window.content->SetPivot({0.5f, 1.0f});
    window.scroll = view.AddComponentWith<Platform::UI::ScrollRect>(
        [&](Platform::UI::ScrollRect& s)
        {
            s.SetContent(window.content);
            s.SetViewport(window.viewport);
            s.SetHorizontal(false);
            s.SetMovementType(Platform::UI::ScrollMovementType::Clamped);
        });
    return window;
}

Qel::UI::Helper::JumppingIndicator* ScreenParts::Badge(Platform::Transform& parent, std::string_view name,
                                                       Platform::Vector2 position, Platform::Color color)
{
    Platform::UI::Image* badge = SB::Panel(parent, name, position, {40.0f, 40.0f}, color);
    // A badge placed over a button must not take the button's press.
    badge->SetRaycastTarget(false);
    return badge->GetSceneObject().AddComponent<Qel::UI::Helper::JumppingIndicator>();
}

} // namespace Talvor::Screens
