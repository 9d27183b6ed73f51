/*
 * Turns queued input events into one frame's picture of touches, mouse, keys and axes. The
 * InputFeeder functions append raw events; once per input phase OnSampleInput clears the last
 * frame's edges, applies events in order, then builds touches, mouse and axes, where the mouse
 * reads the touches and the axes read the mouse. An event that would hide an edge of the current
 * frame stops the queue, and it waits there with those behind it. Everything lives in one static
 * state without locking, so feeding, sampling and reading belong on one thread.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/core/Expect.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/InputFeeder.h"
#include "platform/input/Screen.h"

namespace Platform
{

namespace
{

enum class EventKind
{
    PointerDown,
    PointerMove,
    PointerUp,
    PointerCancel,
    MouseMove,
    MouseDown,
    MouseUp,
    KeyDown,
    KeyUp,
    Scroll,
    Text,
};

struct RawEvent
{
    EventKind kind;
    int id{0};
    Vector2 value{};
    std::string text;
};

// A finger stays in the list through the frame in which it ended or was canceled, so that phase
// can be reported; the next BeginFrame erases it.
struct Finger
{
    int id{0};
    Vector2 position{};
    Vector2 start{};
    // Position when the frame began, so several moves within one frame add up to a single delta.
    Vector2 frameStart{};
    float lastMoveTime{0.0f};
    int tapCount{1};
    bool began{false};
    bool moved{false};
    bool ended{false};
    bool canceled{false};
};

// Down, held and up of one frame for a set of buttons.
template <std::size_t N> struct ButtonStates
{
    std::array<bool, N> held{};
    std::array<bool, N> down{};
    std::array<bool, N> up{};

    void NewFrame()
    {
        down.fill(false);
        up.fill(false);
    }
    // False when the change would hide this frame's edge (it must wait for the next frame).
    bool Press(std::size_t i)
    {
        // Released earlier in this frame: pressing now would leave both edges set and held true,
        // so the release would look as if it came last. The caller keeps the event and tries again
        // after NewFrame.
        if (up[i])
        {
            return false;
        }
        // A repeated press of a held button, such as keyboard auto-repeat, is accepted but makes
        // no second down edge.
        if (!held[i])
        {
            held[i] = true;
            down[i] = true;
        }
        return true;
    }
    bool Release(std::size_t i)
    {
        // Pressed in this same frame: the release waits, so that a quick press is seen as held for
        // one whole frame.
        if (down[i])
        {
            return false;
        }
        if (held[i])
        {
            held[i] = false;
            up[i] = true;
        }
        return true;
    }
};

struct InputState
{
    std::vector<RawEvent> queue;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    // Id of the finger that opened the contact, or -1 for none.
    int primaryFinger{-1};
    bool multiTouch{true};
    bool simulateMouse{true};
    bool mouseAsTouch{false};
    // State of button 0 as fed, which can be ahead of realMouse because that changes only when the
    // queue is applied.
    bool feederMouse0Held{false};

    // Far enough in the past that a first touch at time 0 is no repeat: 0 - (-1000) is well above
    // the 0.5 second limit.
    float lastTapTime{-1000.0f};
    Vector2 lastTapPosition{};
    int lastTapCount{0};

    // Holds what the mouse events alone say. The three arrays after it are rebuilt from it each
    // frame with the simulated touch mixed in, so a simulated press never sticks in the real
    // state.
    ButtonStates<Input::MOUSE_BUTTON_COUNT> realMouse;
    std::array<bool, Input::MOUSE_BUTTON_COUNT> mouseHeld{};
    std::array<bool, Input::MOUSE_BUTTON_COUNT> mouseDown{};
    std::array<bool, Input::MOUSE_BUTTON_COUNT> mouseUp{};
    Vector2 mousePosition{};
    Vector2 mouseFrameStart{};
    Vector2 mouseDelta{};
    Vector2 scroll{};
    bool mousePresent{false};

    ButtonStates<KEY_CODE_COUNT> keys;
    std::string inputString;

    std::vector<InputAxis> axes{DefaultInputAxes()};
    std::vector<float> axisValues;
    std::vector<std::string> unknownAxesLogged;

    // Also drops pending events and brings back the default axes and switches.
    void Reset() { *this = InputState{}; }
};

// Built on first use, so it is ready for callers that run during static initialization.
InputState& S()
{
    static InputState s_state;
    return s_state;
}

Finger* FindFinger(int id)
{
    for (Finger& f : S().fingers)
    {
        if (f.id == id)
        {
            return &f;
        }
    }
    return nullptr;
}

bool ValidMouseButton(int button)
{
    return button >= 0 && button < Input::MOUSE_BUTTON_COUNT;
}

std::size_t KeyIndex(KeyCode key)
{
    return static_cast<std::size_t>(key);
}

void BeginFrame()
{
    InputState& s = S();
    std::erase_if(s.fingers, [](const Finger& f) { return f.ended || f.canceled; });
    // Must follow the erase, or the lifted finger would still be found. Fingers already down are
    // not promoted; the next new one to go down becomes primary.
    if (s.primaryFinger >= 0 && !FindFinger(s.primaryFinger))
    {
        s.primaryFinger = -1;
    }
    for (Finger& f : s.fingers)
    {
        f.began = false;
        f.moved = false;
        f.frameStart = f.position;
    }
    s.realMouse.NewFrame();
    s.keys.NewFrame();
    s.mouseFrameStart = s.mousePosition;
    s.scroll = Vector2::Zero();
    s.inputString.clear();
}

bool FingerDown(int id, Vector2 position)
{
    InputState& s = S();
    const float now = Time::UnscaledTime();
    if (Finger* f = FindFinger(id))
    {
        // The lifted finger still holds this id until BeginFrame erases it, so a new press with
        // the same id waits one frame.
        if (f->ended || f->canceled)
        {
            return false;
        }
        // Already down: only the position is news.
        f->moved = f->moved || !(f->position == position);
        f->position = position;
        return true;
    }
    Finger f;
    f.id = id;
    f.position = f.start = f.frameStart = position;
    f.lastMoveTime = now;
    f.began = true;
    // Measured from the last lift to this press. After a single tap lifted at 2.0 s, a press at
    // 2.3 s and 30 pixels away gets tapCount 2; one at 2.6 s starts again at 1.
    const bool repeatTap = now - s.lastTapTime <= Input::MULTI_TAP_SECONDS &&
                           Vector2::Distance(position, s.lastTapPosition) <= Input::MULTI_TAP_PIXELS;
    f.tapCount = repeatTap ? s.lastTapCount + 1 : 1;
    s.fingers.push_back(f);
    if (s.primaryFinger < 0)
    {
        s.primaryFinger = id;
    }
    return true;
}

bool FingerUp(int id, Vector2 position, bool canceled)
{
    InputState& s = S();
    Finger* f = FindFinger(id);
    // An unknown or already lifted finger counts as handled; returning false here would hold up
    // the queue for nothing.
    if (!f || f->ended || f->canceled)
    {
        return true;
    }
    // Went down in this frame: Began has to be reported first, so the lift waits for the next
    // frame.
    if (f->began)
    {
        return false;
    }
    // A cancel keeps the last known position, since its event carries none, and does not count
    // towards a multi-tap.
    if (!canceled)
    {
        f->moved = f->moved || !(f->position == position);
        f->position = position;
        s.lastTapTime = Time::UnscaledTime();
        s.lastTapPosition = position;
        s.lastTapCount = f->tapCount;
    }
    f->ended = !canceled;
    f->canceled = canceled;
    return true;
}

// Applies one event; false when it has to wait for the next frame.
bool Apply(const RawEvent& e)
{
    InputState& s = S();
    switch (e.kind)
    {
    case EventKind::PointerDown:
        return FingerDown(e.id, e.value);
    case EventKind::PointerMove:
        if (Finger* f = FindFinger(e.id); f && !f->ended && !f->canceled)
        {
            f->moved = f->moved || !(f->position == e.value);
            f->position = e.value;
        }
        return true;
    case EventKind::PointerUp:
        return FingerUp(e.id, e.value, false);
    case EventKind::PointerCancel:
        return FingerUp(e.id, e.value, true);
    case EventKind::MouseMove:
        s.mousePosition = e.value;
        return true;
    case EventKind::MouseDown:
        // The position is set only once the press is accepted, so an event that must wait leaves
        // no trace and can be applied again in full.
        if (!s.realMouse.Press(static_cast<std::size_t>(e.id)))
        {
            return false;
        }
        s.mousePosition = e.value;
        return true;
    case EventKind::MouseUp:
        if (!s.realMouse.Release(static_cast<std::size_t>(e.id)))
        {
            return false;
        }
        s.mousePosition = e.value;
        return true;
    case EventKind::KeyDown:
        return s.keys.Press(static_cast<std::size_t>(e.id));
    case EventKind::KeyUp:
        return s.keys.Release(static_cast<std::size_t>(e.id));
    case EventKind::Scroll:
        // Added up, as several scroll events may arrive in one frame; BeginFrame sets the sum back
        // to zero.
        s.scroll += e.value;
        return true;
    case EventKind::Text:
        s.inputString += e.text;
        return true;
    }
    return true;
}

// Stops at the first refused event instead of skipping it, which keeps the order of input. With
// down, up and text queued for one key, the first frame takes only the down; up and text follow in
// the next. The flags that cause a refusal are cleared by BeginFrame, so the front event gets
// through then and the queue can't get stuck.
void ConsumeQueue()
{
    InputState& s = S();
    std::size_t consumed = 0;
    while (consumed < s.queue.size() && Apply(s.queue[consumed]))
    {
        ++consumed;
    }
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(consumed));
}

void BuildTouches()
{
    InputState& s = S();
    const float now = Time::UnscaledTime();
    s.touches.clear();
    for (Finger& f : s.fingers)
    {
        // Hidden fingers are still tracked in the finger list, only not reported. Once the primary
        // is gone they match no id and stay hidden.
        if (!s.multiTouch && f.id != s.primaryFinger)
        {
            continue;
        }
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.rawPosition = f.start;
        // A new touch reports no delta, even if it moved after its press in the same frame; such a
        // move shows in the position alone.
        t.deltaPosition = f.began ? Vector2::Zero() : f.position - f.frameStart;
        t.tapCount = f.tapCount;
        if (f.began)
        {
            t.phase = TouchPhase::Began;
        }
        else if (f.canceled)
        {
            t.phase = TouchPhase::Canceled;
        }
        else if (f.ended)
        {
            t.phase = TouchPhase::Ended;
        }
        else
        {
            t.phase = f.moved ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        // Time since the last frame in which the finger moved or went down, so it is read before
        // lastMoveTime is renewed. A finger that moved at 1.00 s and again at 1.25 s reports 0.25.
        t.deltaTime = now - f.lastMoveTime;
        if (f.moved)
        {
            f.lastMoveTime = now;
        }
        s.touches.push_back(t);
    }
}

// Needs the touches of this frame, so it runs after BuildTouches. Only button 0 is simulated, and
// a real press of it is kept through the "or".
void BuildMouse()
{
    InputState& s = S();
    s.mouseHeld = s.realMouse.held;
    s.mouseDown = s.realMouse.down;
    s.mouseUp = s.realMouse.up;
    if (s.simulateMouse && !s.touches.empty())
    {
        const Touch& t = s.touches.front();
        // In the lift frame the touch gives an up edge and no longer counts as held, just as a
        // real button does.
        const bool lifted = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        s.mouseHeld[0] = s.mouseHeld[0] || !lifted;
        s.mouseDown[0] = s.mouseDown[0] || t.phase == TouchPhase::Began;
        s.mouseUp[0] = s.mouseUp[0] || lifted;
        s.mousePosition = t.position;
    }
    // Taken after the touch may have set the position, so dragging a finger also feeds the mouse
    // axes.
    s.mouseDelta = s.mousePosition - s.mouseFrameStart;
}

// One of the frame's key tables (held, down or up), with the mouse buttons as keys.
template <class Keys, class Mouse> bool ReadKey(KeyCode key, const Keys& keys, const Mouse& mouse)
{
    switch (key)
    {
    // None marks an unbound slot of an axis, so it must read as not pressed.
    case KeyCode::None:
    case KeyCode::Count:
        return false;
    case KeyCode::Mouse0:
    case KeyCode::Mouse1:
    case KeyCode::Mouse2:
        // Maps the code to a button number, Mouse1 to 1 for example; this relies on the three
        // mouse codes being consecutive.
        return mouse[KeyIndex(key) - KeyIndex(KeyCode::Mouse0)];
    default:
        return keys[KeyIndex(key)];
    }
}

bool KeyHeld(KeyCode key)
{
    return ReadKey(key, S().keys.held, S().mouseHeld);
}
bool KeyWentDown(KeyCode key)
{
    return ReadKey(key, S().keys.down, S().mouseDown);
}
bool KeyWentUp(KeyCode key)
{
    return ReadKey(key, S().keys.up, S().mouseUp);
}

float RawKeyValue(const InputAxis& axis)
{
    const bool positive = KeyHeld(axis.positive) || KeyHeld(axis.altPositive);
    const bool negative = KeyHeld(axis.negative) || KeyHeld(axis.altNegative);
    // Opposite keys held together cancel out: 1 - 1 = 0.
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

// The value before easing. Mouse and wheel amounts are scaled by sensitivity, so a 20 pixel move
// at 0.1 gives 2; for keys, sensitivity is a speed and is applied in UpdateAxes.
float RawValue(const InputAxis& axis)
{
    const InputState& s = S();
    float value = 0.0f;
    switch (axis.source)
    {
    case InputAxisSource::Keys:
        value = RawKeyValue(axis);
        break;
    case InputAxisSource::MouseX:
        value = s.mouseDelta.x * axis.sensitivity;
        break;
    case InputAxisSource::MouseY:
        value = s.mouseDelta.y * axis.sensitivity;
        break;
    case InputAxisSource::ScrollWheel:
        value = s.scroll.y * axis.sensitivity;
        break;
    }
    return axis.invert ? -value : value;
}

void UpdateAxes()
{
    InputState& s = S();
    s.axisValues.resize(s.axes.size(), 0.0f);
    const float dt = Time::UnscaledDeltaTime();
    for (std::size_t i = 0; i < s.axes.size(); ++i)
    {
        const InputAxis& axis = s.axes[i];
        float& value = s.axisValues[i];
        // Mouse and wheel values are already amounts per frame, so they are neither eased nor
        // multiplied by the frame time.
        if (axis.source != InputAxisSource::Keys)
        {
            value = RawValue(axis);
            continue;
        }
        const float target = RawValue(axis);
        // On a change of direction, snap restarts from the middle: at -0.8 with the right key now
        // held, easing goes on from 0 instead of working back through -0.8.
        if (axis.snap && target != 0.0f && value != 0.0f && Mathf::Sign(target) != Mathf::Sign(value))
        {
            value = 0.0f;
        }
        // Sensitivity is the speed towards a held key and gravity the speed back to rest, both in
        // units per second. At sensitivity 3 and frames of 0.1 s the value goes 0, 0.3, 0.6, 0.9,
        // 1.
        value = target != 0.0f ? Mathf::MoveTowards(value, target, axis.sensitivity * dt)
                               : Mathf::MoveTowards(value, 0.0f, axis.gravity * dt);
    }
}

class InputSystem final : public RuntimeSystem
{
public:
    void OnSampleInput() override
    {
        BeginFrame();
        ConsumeQueue();
        BuildTouches();
        BuildMouse();
        UpdateAxes();
    }
    void OnReset() override
    {
        // The registration flag is not part of this state, so the system stays plugged in after a
        // reset.
        S().Reset();
        Screen::ResetForTests();
    }
};

// Finds every entry of a name; logs an unknown name once.
template <class F> bool ForAxis(std::string_view name, F&& f)
{
    InputState& s = S();
    bool found = false;
    for (std::size_t i = 0; i < s.axes.size(); ++i)
    {
        if (s.axes[i].name == name)
        {
            found = true;
            // Runs for each entry with the name, so callers combine several bindings. After a
            // reset axisValues is empty until the next UpdateAxes, hence the 0.
            f(s.axes[i], i < s.axisValues.size() ? s.axisValues[i] : 0.0f);
        }
    }
    // Getters are polled each frame, so the names already reported are remembered to keep the log
    // short.
    if (!found &&
        std::find(s.unknownAxesLogged.begin(), s.unknownAxesLogged.end(), name) == s.unknownAxesLogged.end())
    {
        s.unknownAxesLogged.emplace_back(name);
        Log::Error("Input axis \"" + std::string(name) + "\" is not set up.");
    }
    return found;
}

// The larger magnitude wins with its sign kept: 0.3 and -0.8 give -0.8. On a tie the earlier value
// stays.
float Strongest(float kept, float value)
{
    return Mathf::Abs(value) > Mathf::Abs(kept) ? value : kept;
}

void Queue(RawEvent e)
{
    // Feeding alone is thus enough to get the queue consumed, even if no getter has been called.
    Input::EnsureRegistered();
    S().queue.push_back(std::move(e));
}

} // namespace

void Input::EnsureRegistered()
{
    // Static because the runtime is given its address, which has to stay valid after this call.
    static InputSystem s_system;
    static bool s_registered = false;
    if (!s_registered)
    {
        s_registered = true;
        Runtime::AddSystem(&s_system);
    }
}

void Input::ResetForTests()
{
    S().Reset();
    Screen::ResetForTests();
}

int Input::TouchCount()
{
    EnsureRegistered();
    return static_cast<int>(S().touches.size());
}

Touch Input::GetTouch(int index)
{
    EnsureRegistered();
    const auto& touches = S().touches;
    if (!HUB_EXPECT(index >= 0 && index < static_cast<int>(touches.size()),
                    "Touch index " + std::to_string(index) + " is out of range."))
    {
        return Touch{};
    }
    return touches[static_cast<std::size_t>(index)];
}

// Refers to the live list, which the next input phase rebuilds; copy it to keep touches across
// frames.
const std::vector<Touch>& Input::Touches()
{
    EnsureRegistered();
    return S().touches;
}

bool Input::MultiTouchEnabled()
{
    return S().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled)
{
    EnsureRegistered();
    // Acts from the next BuildTouches on; the list of the current frame is left as it is.
    S().multiTouch = enabled;
}

bool Input::SimulateMouseWithTouches()
{
    return S().simulateMouse;
}
void Input::SetSimulateMouseWithTouches(bool simulate)
{
    EnsureRegistered();
    S().simulateMouse = simulate;
}

bool Input::GetMouseButton(int button)
{
    EnsureRegistered();
    // The range test comes first, so a negative number is never turned into a huge index.
    return ValidMouseButton(button) && S().mouseHeld[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonDown(int button)
{
    EnsureRegistered();
    return ValidMouseButton(button) && S().mouseDown[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonUp(int button)
{
    EnsureRegistered();
    return ValidMouseButton(button) && S().mouseUp[static_cast<std::size_t>(button)];
}

Vector3 Input::MousePosition()
{
    EnsureRegistered();
    return Vector3(S().mousePosition);
}

Vector2 Input::MouseDelta()
{
    return S().mouseDelta;
}
Vector2 Input::MouseScrollDelta()
{
    return S().scroll;
}
bool Input::MousePresent()
{
    return S().mousePresent;
}

bool Input::GetKey(KeyCode key)
{
    EnsureRegistered();
    return KeyHeld(key);
}

bool Input::GetKeyDown(KeyCode key)
{
    EnsureRegistered();
    return KeyWentDown(key);
}

bool Input::GetKeyUp(KeyCode key)
{
    EnsureRegistered();
    return KeyWentUp(key);
}

// Reads the merged mouse state, so a simulated touch counts as a key here too.
bool Input::AnyKey()
{
    EnsureRegistered();
    const InputState& s = S();
    return std::find(s.keys.held.begin(), s.keys.held.end(), true) != s.keys.held.end() ||
           std::find(s.mouseHeld.begin(), s.mouseHeld.end(), true) != s.mouseHeld.end();
}

bool Input::AnyKeyDown()
{
    EnsureRegistered();
    const InputState& s = S();
    return std::find(s.keys.down.begin(), s.keys.down.end(), true) != s.keys.down.end() ||
           std::find(s.mouseDown.begin(), s.mouseDown.end(), true) != s.mouseDown.end();
}

const std::string& Input::InputString()
{
    return S().inputString;
}

float Input::GetAxis(std::string_view name)
{
    EnsureRegistered();
    float result = 0.0f;
    ForAxis(name, [&](const InputAxis& axis, float value)
            { result = Strongest(result, Mathf::Abs(value) < axis.dead ? 0.0f : value); });
    return result;
}

float Input::GetAxisRaw(std::string_view name)
{
    EnsureRegistered();
    float result = 0.0f;
    // Ignores the eased value and works from the keys and mouse as they stand, without a dead
    // zone.
    ForAxis(name, [&](const InputAxis& axis, float) { result = Strongest(result, RawValue(axis)); });
    return result;
}

bool Input::GetButton(std::string_view name)
{
    EnsureRegistered();
    bool result = false;
    // Only the positive keys make a button; the negative ones matter to the axis value alone.
    ForAxis(name, [&](const InputAxis& axis, float)
            { result = result || KeyHeld(axis.positive) || KeyHeld(axis.altPositive); });
    return result;
}

bool Input::GetButtonDown(std::string_view name)
{
    EnsureRegistered();
    bool result = false;
    ForAxis(name, [&](const InputAxis& axis, float)
            { result = result || KeyWentDown(axis.positive) || KeyWentDown(axis.altPositive); });
    return result;
}

bool Input::GetButtonUp(std::string_view name)
{
    EnsureRegistered();
    bool result = false;
    ForAxis(name, [&](const InputAxis& axis, float)
            { result = result || KeyWentUp(axis.positive) || KeyWentUp(axis.altPositive); });
    return result;
}

const std::vector<InputAxis>& Input::Axes()
{
    return S().axes;
}

void Input::SetAxes(std::vector<InputAxis> axes)
{
    EnsureRegistered();
    S().axes = std::move(axes);
    S().axisValues.assign(S().axes.size(), 0.0f);
}

void Input::AddAxis(InputAxis axis)
{
    EnsureRegistered();
    S().axes.push_back(std::move(axis));
    // Adds a zero for the new entry and lets the others go on easing from where they are.
    S().axisValues.resize(S().axes.size(), 0.0f);
}

// Unlike the getters, asks without logging an unknown name.
bool Input::HasAxis(std::string_view name)
{
    const auto& axes = S().axes;
    return std::any_of(axes.begin(), axes.end(), [&](const InputAxis& a) { return a.name == name; });
}

// ---------------------------------------------------------------------------------------------
// Feeder

void InputFeeder::PointerDown(int fingerId, Vector2 position)
{
    Queue({EventKind::PointerDown, fingerId, position, {}});
}

void InputFeeder::PointerMove(int fingerId, Vector2 position)
{
    Queue({EventKind::PointerMove, fingerId, position, {}});
}

void InputFeeder::PointerUp(int fingerId, Vector2 position)
{
    Queue({EventKind::PointerUp, fingerId, position, {}});
}

void InputFeeder::PointerCancel(int fingerId)
{
    // The empty position is never used, as FingerUp skips it for a cancel.
    Queue({EventKind::PointerCancel, fingerId, {}, {}});
}

// Takes two frames to play out: Began in the first, Ended in the next.
void InputFeeder::Tap(int fingerId, Vector2 position)
{
    PointerDown(fingerId, position);
    PointerUp(fingerId, position);
}

void InputFeeder::MouseMove(Vector2 position)
{
    S().mousePresent = true;
    Queue({EventKind::MouseMove, 0, position, {}});
    // Moves reach the finger only during a press, so a hovering mouse makes no touch.
    if (S().mouseAsTouch && S().feederMouse0Held)
    {
        PointerMove(0, position);
    }
}

void InputFeeder::MouseButtonDown(int button, Vector2 position)
{
    // Checked before queueing because Apply uses the number as an array index without a test.
    if (!ValidMouseButton(button))
    {
        Log::Warning("Mouse button " + std::to_string(button) + " is not supported.");
        return;
    }
    S().mousePresent = true;
    Queue({EventKind::MouseDown, button, position, {}});
    // The held flag keeps a repeated down from queueing a second press of finger 0.
    if (button == 0 && S().mouseAsTouch && !S().feederMouse0Held)
    {
        PointerDown(0, position);
    }
    if (button == 0)
    {
        S().feederMouse0Held = true;
    }
}

void InputFeeder::MouseButtonUp(int button, Vector2 position)
{
    if (!ValidMouseButton(button))
    {
        Log::Warning("Mouse button " + std::to_string(button) + " is not supported.");
        return;
    }
    S().mousePresent = true;
    Queue({EventKind::MouseUp, button, position, {}});
    // Must be tested before the flag is cleared below, or the finger would not be lifted.
    if (button == 0 && S().mouseAsTouch && S().feederMouse0Held)
    {
        PointerUp(0, position);
    }
    if (button == 0)
    {
        S().feederMouse0Held = false;
    }
}

void InputFeeder::SetMouseAsTouch(bool enabled)
{
    Input::EnsureRegistered();
    S().mouseAsTouch = enabled;
}

bool InputFeeder::MouseAsTouch()
{
    return S().mouseAsTouch;
}

void InputFeeder::KeyDown(KeyCode key)
{
    // ReadKey takes the mouse codes from the mouse arrays, so those presses have to come in
    // through MouseButtonDown.
    if (key == KeyCode::None || key >= KeyCode::Mouse0)
    {
        return;
    }
    Queue({EventKind::KeyDown, static_cast<int>(key), {}, {}});
}

void InputFeeder::KeyUp(KeyCode key)
{
    if (key == KeyCode::None || key >= KeyCode::Mouse0)
    {
        return;
    }
    Queue({EventKind::KeyUp, static_cast<int>(key), {}, {}});
}

void InputFeeder::KeyPress(KeyCode key)
{
    KeyDown(key);
    KeyUp(key);
}

void InputFeeder::Scroll(Vector2 delta)
{
    Queue({EventKind::Scroll, 0, delta, {}});
}

void InputFeeder::Text(std::string_view utf8)
{
    // Copies the text, so the caller's buffer need not outlive the call.
    Queue({EventKind::Text, 0, {}, std::string(utf8)});
}

// Can be above zero after a frame when events had to wait: after a Tap and one sample, the lift is
// still pending.
int InputFeeder::PendingCount()
{
    return static_cast<int>(S().queue.size());
}

} // namespace Platform
