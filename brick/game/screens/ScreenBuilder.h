#pragma once
// Builds the brick game's screens in code. Each screen is a template registered under
// "UI/" + its name, which the UI manager copies when the screen opens; a builder lays the screen
// out in a few lines on a 1080 x 1920 portrait canvas (positions from the parent's centre unless
// an anchor is given). Without pictures, panels draw as plain shapes in their colour.
//
//   ScreenBuilder::Register<UIQuit>("Quit", UILayer::Type::Popup, [](Platform::Transform& root, UIQuit& quit)
//   {
//       Platform::Transform& box = ScreenBuilder::Panel(root, "Box", {0, 0}, {860, 520},
//       ScreenBuilder::PANEL)
//                                      ->GetTransform();
//       ScreenBuilder::LocalizedLabel(box, "Caption", "noti", ScreenBuilder::HEADING, {0, 160}, {800, 100});
//       ScreenBuilder::Button(box, "Yes", "yes", {170, -150}, {300, 130}, ScreenBuilder::ACCENT)
//           ->onClick.AddPersistent(&quit, &UIQuit::OnQuit);
//   });
//
// A popup gets a dimming backdrop that catches the pointer; the layer component is on the root,
// so buttons bind to it with persistent calls that follow it into every copy.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "brick/framework/ui/UILayer.h"
#include "platform/core/Resources.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI
{
class Button;
class Image;
class Slider;
class Text;
} // namespace Platform::UI

namespace Talvor::Screens
{

class ScreenBuilder
{
public:
    static constexpr std::string_view UI_PATH = "UI/";
    static constexpr Platform::Vector2 REFERENCE_RESOLUTION{1080.0f, 1920.0f};
    static constexpr Platform::Vector2 CENTRE{0.5f, 0.5f};
    static constexpr Platform::Vector2 TOP{0.5f, 1.0f};
    static constexpr Platform::Vector2 BOTTOM{0.5f, 0.0f};

    // Text sizes in reference units.
    static constexpr int TITLE = 96;
    static constexpr int HEADING = 60;
    static constexpr int BODY = 44;
    static constexpr int SMALL = 34;

    static constexpr Platform::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Platform::Color INK{0.07f, 0.08f, 0.13f, 1.0f};
    static constexpr Platform::Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr Platform::Color DIM{0.0f, 0.0f, 0.0f, 0.6f};
    static constexpr Platform::Color PANEL{0.17f, 0.20f, 0.31f, 1.0f};
    static constexpr Platform::Color ACCENT{0.98f, 0.62f, 0.16f, 1.0f};
    static constexpr Platform::Color CALM{0.25f, 0.52f, 0.86f, 1.0f};
    static constexpr Platform::Color MUTED{0.38f, 0.40f, 0.48f, 1.0f};

    // Registers the screen's template (replacing one of the same name): a full-screen root named
    // `name` with a canvas group and a TLayer of `type`, then `layout(root, layer)`.
    template <class TLayer>
    static void Register(std::string_view name, Qel::UI::UILayer::Type type,
                         std::function<void(Platform::Transform&, TLayer&)> layout)
    {
        Platform::Resources::RegisterTemplate(std::string(UI_PATH) + std::string(name),
                                              [name = std::string(name), type, layout = std::move(layout)]
                                              {
                                                  Platform::SceneObject* root = Root(name, type);
                                                  TLayer* layer = root->AddComponentWith<TLayer>(
                                                      [type](TLayer& l) { l.m_layerType = type; });
                                                  if (layout)
                                                  {
                                                      layout(root->GetTransform(), *layer);
                                                  }
                                                  return root;
                                              });
    }

    // A root object that fills the screen, with a canvas, for a scene's own UI.
    static Platform::SceneObject* Canvas(std::string_view name, int sortingOrder);
    // A rect under `parent`, pivot and anchors at `anchor`, offset by `position`.
    static Platform::SceneObject* Rect(Platform::Transform& parent, std::string_view name,
                                       Platform::Vector2 position, Platform::Vector2 size,
                                       Platform::Vector2 anchor = CENTRE);
    // A rect that fills its parent.
    static Platform::SceneObject* Fill(Platform::Transform& parent, std::string_view name);
    static Platform::UI::Image* Panel(Platform::Transform& parent, std::string_view name,
                                      Platform::Vector2 position, Platform::Vector2 size,
                                      Platform::Color color, Platform::Vector2 anchor = CENTRE);
    // A centred, wrapping label that lets the pointer through.
    static Platform::UI::Text* Label(Platform::Transform& parent, std::string_view name,
                                     std::string_view text, int fontSize, Platform::Vector2 position,
                                     Platform::Vector2 size, Platform::Color color = WHITE);
    // The same with a text id, localised when the label starts.
    static Platform::UI::Text* LocalizedLabel(Platform::Transform& parent, std::string_view name,
                                              std::string_view textId, int fontSize,
                                              Platform::Vector2 position, Platform::Vector2 size,
                                              Platform::Color color = WHITE);
    // A coloured button whose label is the localised text id (an empty id: a label left blank).
    static Platform::UI::Button* Button(Platform::Transform& parent, std::string_view name,
                                        std::string_view textId, Platform::Vector2 position,
                                        Platform::Vector2 size, Platform::Color color);
    // A horizontal bar from 0 to 1 with its fill.
    static Platform::UI::Slider* Bar(Platform::Transform& parent, std::string_view name,
                                     Platform::Vector2 position, Platform::Vector2 size,
                                     Platform::Color track, Platform::Color fill);

private:
    static Platform::SceneObject* Root(std::string_view name, Qel::UI::UILayer::Type type);
};

} // namespace Talvor::Screens
