#pragma once
// Small builders for the shell's screens: overlay canvases laid out on a 1080 x 1920 portrait
// reference, coloured panels, labels and buttons. A panel without a picture is drawn as a plain
// shape in its colour, so every screen reads by colour and text alone.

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
} // namespace Platform::UI

class ShellUi
{
public:
    static constexpr Platform::Vector2 REFERENCE_RESOLUTION{1080.0f, 1920.0f};
    static constexpr Platform::Vector2 CENTRE{0.5f, 0.5f};
    static constexpr Platform::Vector2 TOP_RIGHT{1.0f, 1.0f};
    static constexpr Platform::Vector2 MIDDLE_RIGHT{1.0f, 0.5f};

    // Text sizes in reference units (a 540 x 960 window shows them at half size).
    static constexpr int TITLE_SIZE = 88;
    static constexpr int HEADING_SIZE = 60;
    static constexpr int BODY_SIZE = 44;
    static constexpr int BUTTON_SIZE = 42;
    static constexpr int SMALL_SIZE = 34;

    static constexpr Platform::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Platform::Color INK{0.08f, 0.09f, 0.14f, 1.0f};
    static constexpr Platform::Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr Platform::Color DIM{0.0f, 0.0f, 0.0f, 0.6f};
    static constexpr Platform::Color HOME_BLUE{0.16f, 0.45f, 0.86f, 1.0f};
    static constexpr Platform::Color RATE_GOLD{0.96f, 0.72f, 0.15f, 1.0f};
    static constexpr Platform::Color SOCIAL_PINK{0.86f, 0.27f, 0.55f, 1.0f};
    static constexpr Platform::Color PANEL_SLATE{0.20f, 0.23f, 0.33f, 1.0f};
    static constexpr Platform::Color BAR_TRACK{0.12f, 0.14f, 0.22f, 1.0f};
    static constexpr Platform::Color BAR_FILL{0.27f, 0.80f, 0.45f, 1.0f};

    // A root object with an overlay canvas scaled from the reference resolution.
    static Platform::SceneObject* MakeCanvas(std::string_view name, int sortingOrder);
    // A camera that clears the screen to `background` (tagged as the main camera).
    static Platform::Camera* MakeCamera(Platform::Color background);

    // A rect under `parent`, its pivot and anchors at `anchor`, offset by `position`.
    static Platform::SceneObject* MakeRect(std::string_view name, Platform::Transform& parent,
                                           Platform::Vector2 position, Platform::Vector2 size,
                                           Platform::Vector2 anchor = CENTRE);
    // A rect that fills its parent.
    static Platform::SceneObject* MakeFill(std::string_view name, Platform::Transform& parent);
    static Platform::UI::Image* MakePanel(std::string_view name, Platform::Transform& parent,
                                          Platform::Vector2 position, Platform::Vector2 size,
                                          Platform::Color color, Platform::Vector2 anchor = CENTRE);
    // A centred, wrapping label that does not catch the pointer.
    static Platform::UI::Text* MakeLabel(std::string_view name, Platform::Transform& parent,
                                         std::string_view text, int fontSize, Platform::Color color,
                                         Platform::Vector2 position, Platform::Vector2 size,
                                         Platform::Vector2 anchor = CENTRE);
    // A coloured button with a label that fills it.
    static Platform::UI::Button* MakeButton(std::string_view name, Platform::Transform& parent,
                                            std::string_view label, Platform::Vector2 position,
                                            Platform::Vector2 size, Platform::Color color,
                                            Platform::Color textColor = WHITE, int fontSize = BUTTON_SIZE,
                                            Platform::Vector2 anchor = CENTRE);
    // The button's label.
    static Platform::UI::Text* LabelOf(Platform::UI::Button& button);

    // A colour of the same hue, darker by `factor` (0 black, 1 unchanged).
    static Platform::Color Darker(Platform::Color color, float factor);
};
