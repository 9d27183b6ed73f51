#pragma once
// One finger on the screen as game code reads it for the current frame.

#include "platform/math/Vector2.h"

namespace Platform
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

struct Touch
{
    int fingerId{0};
    // Pixels from the bottom-left corner of the screen.
    Vector2 position{};
    // Where the finger went down.
    Vector2 rawPosition{};
    // Movement since the previous frame, in pixels.
    Vector2 deltaPosition{};
    // Seconds (real time) since the position last changed.
    float deltaTime{0.0f};
    // 1 for a single tap, 2 for a double tap and so on.
    int tapCount{1};
    TouchPhase phase{TouchPhase::Began};
};

} // namespace Platform
