#pragma once
// Where raw input enters: the desktop front end and tests queue events here and the runtime
// samples them in the next input phase, in order. An edge that would be lost (a finger going down
// and up, or a key pressed and released, before one frame) is split over two frames: the rest of
// the queue waits for the next input phase.

#include <string_view>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace Platform
{

class InputFeeder
{
public:
    // Fingers, positions in pixels from the bottom-left.
    static void PointerDown(int fingerId, Vector2 position);
    static void PointerMove(int fingerId, Vector2 position);
    static void PointerUp(int fingerId, Vector2 position);
    // The system took the touch away (no click should come of it).
    static void PointerCancel(int fingerId);
    // Down now, up in the following input phase.
    static void Tap(int fingerId, Vector2 position);

    // Mouse buttons 0..2.
    static void MouseMove(Vector2 position);
    static void MouseButtonDown(int button, Vector2 position);
    static void MouseButtonUp(int button, Vector2 position);
    // Makes mouse button 0 act as finger 0 as well (the front end turns it on).
    static void SetMouseAsTouch(bool enabled);
    static bool MouseAsTouch();

    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Down now, up in the following input phase.
    static void KeyPress(KeyCode key);
    static void Scroll(Vector2 delta);
    // Typed text, UTF-8 ('\b' deletes, '\n' submits).
    static void Text(std::string_view utf8);

    static int PendingCount();
};

} // namespace Platform
