#pragma once
// Small builders for the snake scene's interface: an overlay canvas on a 1080 x 1920 portrait
// reference, panels, labels and buttons, all plain shapes in colour with readable text.

#include <string_view>

#include "platform/math/Math.h"

namespace Platform
{
class SceneObject;
class Transform;
} // namespace Platform

namespace Platform::UI
{
class Button;
class Image;
class Text;
} // namespace Platform::UI

namespace Quillet::SnakeUi
{

inline constexpr Platform::Vector2 CENTRE{0.5f, 0.5f};

Platform::SceneObject* Canvas(std::string_view name, int sortingOrder);
// A rect under `parent` anchored (and pivoted) at `anchor`, offset by `position`.
Platform::SceneObject* Rect(std::string_view name, Platform::Transform& parent, Platform::Vector2 position,
                            Platform::Vector2 size, Platform::Vector2 anchor = CENTRE);
// A rect filling its parent.
Platform::SceneObject* Fill(std::string_view name, Platform::Transform& parent);
Platform::UI::Image* Panel(std::string_view name, Platform::Transform& parent, Platform::Vector2 position,
                           Platform::Vector2 size, Platform::Color color, Platform::Vector2 anchor = CENTRE);
// Centred text that lets the pointer through.
Platform::UI::Text* Label(std::string_view name, Platform::Transform& parent, std::string_view text,
                          int fontSize, Platform::Color color, Platform::Vector2 position,
                          Platform::Vector2 size, Platform::Vector2 anchor = CENTRE);
Platform::UI::Button* Button(std::string_view name, Platform::Transform& parent, std::string_view label,
                             Platform::Vector2 position, Platform::Vector2 size, Platform::Color color,
                             int fontSize, Platform::Vector2 anchor = CENTRE);

} // namespace Quillet::SnakeUi
