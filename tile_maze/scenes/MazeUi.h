#pragma once
// Small builders for the game's interface on a 1080 x 1920 portrait reference: canvases, rects by
// anchor box, coloured panels, labels and buttons. Panels without pictures draw as shapes in their
// colour.

#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace Platform
{
class SceneObject;
class Transform;
namespace UI
{
class Button;
class Image;
class Text;
} // namespace UI
} // namespace Platform

namespace MazeUi
{
constexpr Platform::Vector2 REFERENCE{1080.0f, 1920.0f};
constexpr Platform::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Platform::Color INK{0.10f, 0.11f, 0.16f, 1.0f};
constexpr Platform::Color SHADE{0.0f, 0.0f, 0.0f, 0.55f};

// A root overlay canvas drawn above those with a lower order.
Platform::SceneObject* Canvas(std::string_view name, int order);
// A rect of `size` around `centre`, both in reference units from the anchor point (0..1 of the
// parent; the default is the parent's centre).
Platform::SceneObject* Rect(std::string_view name, Platform::Transform& parent, Platform::Vector2 centre,
                            Platform::Vector2 size, Platform::Vector2 anchor = {0.5f, 0.5f});
// A rect filling its parent.
Platform::SceneObject* Fill(std::string_view name, Platform::Transform& parent);
Platform::UI::Image* Panel(Platform::SceneObject& object, Platform::Color colour);
Platform::UI::Text* Label(std::string_view name, Platform::Transform& parent, std::string_view text, int size,
                          Platform::Color colour, Platform::Vector2 centre, Platform::Vector2 box,
                          Platform::Vector2 anchor = {0.5f, 0.5f});
// A panel with a centred label that catches clicks.
Platform::UI::Button* Button(std::string_view name, Platform::Transform& parent, std::string_view text,
                             Platform::Vector2 centre, Platform::Vector2 size, Platform::Color colour,
                             Platform::Vector2 anchor = {0.5f, 0.5f});
} // namespace MazeUi
