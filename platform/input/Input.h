#pragma once
// What game code reads of the player's input for the current frame: touches, mouse buttons and
// position, keys, named axes and buttons, scroll. The state is built once per frame in the input
// phase from the events queued through InputFeeder; between two input phases it does not change.

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputAxis.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector3.h"

namespace Platform
{

class Input
{
public:
    static constexpr int MOUSE_BUTTON_COUNT = 3;
    // Taps this close in time and place count as one multi-tap.
    static constexpr float MULTI_TAP_SECONDS = 0.5f;
    static constexpr float MULTI_TAP_PIXELS = 50.0f;

    // Touches, in the order the fingers went down. A finger that lifted is reported once more
    // with the phase Ended (or Canceled) in the frame it lifted.
    static int TouchCount();
    // Needs 0 <= index < TouchCount() (release builds: logged, a default touch).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    // With multi-touch off only the first finger of a contact is reported; fingers that go
    // down while it is held stay unreported even after it lifts.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // The first reported finger also drives mouse button 0 and the mouse position (on by
    // default, as on phones).
    static bool SimulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    // Buttons 0 (left), 1 (right), 2 (middle); other numbers read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels from the bottom-left, z = 0.
    static Vector3 MousePosition();
    static Vector2 MouseDelta();
    static Vector2 MouseScrollDelta();
    // A real mouse has been fed (touch simulation does not count).
    static bool MousePresent();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();
    // Characters typed this frame ('\b' for a backspace, '\n' for return), UTF-8.
    static const std::string& InputString();

    // Named axes and buttons. An unknown name is logged once and reads 0 / false.
    static float GetAxis(std::string_view name);
    // -1, 0 or 1 for key axes (no easing); the same as GetAxis for the others.
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static const std::vector<InputAxis>& Axes();
    // Replaces the whole table (values eased so far are dropped).
    static void SetAxes(std::vector<InputAxis> axes);
    static void AddAxis(InputAxis axis);
    static bool HasAxis(std::string_view name);

    // Plugs the input phase into the runtime (done by every entry point; modules that must run
    // after input in the same phase call it before registering themselves).
    static void EnsureRegistered();
    static void ResetForTests();
};

} // namespace Platform
