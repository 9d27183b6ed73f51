#pragma once
// Parts the brick game's own screens share, built on ScreenBuilder: a reward widget, an on-off
// toggle row, a star mark, a counting label, a progress bar, an attention marker and a scrolled
// list. Each returns the component the screen keeps.

#include <string_view>

#include "brick/framework/ui/widgets/JumppingIndicator.h"
#include "brick/framework/ui/widgets/ProgressivePoint.h"
#include "brick/framework/ui/widgets/ProgressiveSlider.h"
#include "brick/game/screens/ListView.h"
#include "brick/game/screens/ScreenBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace Platform::UI
{
class Image;
class RectTransform;
class ScrollRect;
class Toggle;
} // namespace Platform::UI

namespace Talvor
{
class RewardInfo;
}

namespace Talvor::Screens
{

class ScreenParts
{
public:
    static constexpr Platform::Color GOLD{1.0f, 0.80f, 0.20f, 1.0f};
    static constexpr Platform::Color STAR_OFF{0.30f, 0.32f, 0.40f, 1.0f};
    static constexpr Platform::Color GOOD{0.27f, 0.80f, 0.45f, 1.0f};
    static constexpr Platform::Color ALERT{0.92f, 0.28f, 0.30f, 1.0f};
    static constexpr Platform::Color TRACK{0.12f, 0.14f, 0.22f, 1.0f};

    // A framed widget of `size`: the icon on the left, the name above the amount on the right, the
    // amount in a frame. A widget of type T (a RewardInfo or one derived from it).
    template <class T = RewardInfo>
    static T* Reward(Platform::Transform& parent, std::string_view name, Platform::Vector2 position,
                     Platform::Vector2 size, Platform::Color color = ScreenBuilder::MUTED);

    // A labelled switch: the label on the left, the box on the right lit while on.
    static Platform::UI::Toggle* Toggle(Platform::Transform& parent, std::string_view name,
                                        std::string_view textId, Platform::Vector2 position,
                                        Platform::Vector2 size);
    // A square star mark, lit in gold.
    static Platform::UI::Image* Star(Platform::Transform& parent, std::string_view name,
                                     Platform::Vector2 position, float size, Platform::Color color = GOLD);
    // A caption above a counting number.
    static Qel::UI::Helper::ProgressivePoint* Counter(Platform::Transform& parent, std::string_view name,
                                                      std::string_view captionId, Platform::Vector2 position,
                                                      Platform::Vector2 size);
    static Qel::UI::Helper::ProgressiveSlider* Progress(Platform::Transform& parent, std::string_view name,
                                                        Platform::Vector2 position, Platform::Vector2 size,
                                                        Platform::Color fill);
    // A small hopping badge, switched off.
    static Qel::UI::Helper::JumppingIndicator* Badge(Platform::Transform& parent, std::string_view name,
                                                     Platform::Vector2 position,
                                                     Platform::Color color = ALERT);

    // A vertically scrolled list over `view`: the view clips its rows and catches drags between
    // them, its content is anchored to its top, and `Adapter` (a ListView) copies the row template
    // that `makeRow` builds under the view.
    template <class Adapter, class MakeRow>
    static Adapter* List(Platform::SceneObject& view, float rowHeight, MakeRow makeRow);

private:
    struct ScrollWindow
    {
        Platform::UI::RectTransform* viewport{nullptr};
        Platform::UI::RectTransform* content{nullptr};
        Platform::UI::ScrollRect* scroll{nullptr};
    };
    static ScrollWindow Scroll(Platform::SceneObject& view);
    static Platform::Transform& Frame(Platform::Transform& parent, std::string_view name,
                                      Platform::Vector2 position, Platform::Vector2 size,
                                      Platform::Color color);
    static void RewardParts(RewardInfo& info, Platform::Transform& frame, Platform::Vector2 size);
};

template <class T>
T* ScreenParts::Reward(Platform::Transform& parent, std::string_view name, Platform::Vector2 position,
                       Platform::Vector2 size, Platform::Color color)
{
    Platform::Transform& frame = Frame(parent, name, position, size, color);
    T* info = frame.GetSceneObject().template AddComponent<T>();
    RewardParts(*info, frame, size);
    return info;
}

template <class Adapter, class MakeRow>
Adapter* ScreenParts::List(Platform::SceneObject& view, float rowHeight, MakeRow makeRow)
{
    const ScrollWindow window = Scroll(view);
    Platform::SceneObject* rowTemplate = makeRow(view.GetTransform());
    return view.AddComponentWith<Adapter>(
        [&](Adapter& a)
        {
            a.m_scrollRect = window.scroll;
            a.m_content = window.content;
            a.m_viewport = window.viewport;
            a.m_itemTemplate = rowTemplate;
            a.m_itemHeight = rowHeight;
        });
}

} // namespace Talvor::Screens
