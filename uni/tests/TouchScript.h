#pragma once
// A table of input frames played through the runtime: each frame lists what fingers and mouse
// buttons do (with phases and screen positions in pixels), is fed through InputFeeder and stepped
// with Runner. A finger or button listed as Stationary is fed nothing: it stays where it is.
//
//   UniTesting::TouchScript script;
//   script.afterFrame = [&](int frame) { ... };
//   script.Run({{Down(0, {10, 10})}, {Move(0, {20, 10})}, Idle(3), {Up(0, {20, 10})}});
//
// Frames count from 0 in script order; a frame with `repeat` n lasts n frames and feeds its
// touches in the first. Two edges of one finger in one frame would spill over into the next
// frame, which the runner reports as a failure of the script.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/input/InputFeeder.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

namespace UniTesting
{

enum class TouchSource
{
    Finger,
    Mouse,
};

struct ScriptedTouch
{
    TouchSource source{TouchSource::Finger};
    // Finger id, or mouse button.
    int id{0};
    Platform::TouchPhase phase{Platform::TouchPhase::Began};
    Platform::Vector2 position{};
};

struct TouchFrame
{
    std::vector<ScriptedTouch> touches;
    int repeat{1};

    TouchFrame() = default;
    TouchFrame(std::initializer_list<ScriptedTouch> list, int frames = 1) : touches(list), repeat(frames) {}
};

inline ScriptedTouch Down(int finger, Platform::Vector2 position)
{
    return {TouchSource::Finger, finger, Platform::TouchPhase::Began, position};
}
inline ScriptedTouch Move(int finger, Platform::Vector2 position)
{
    return {TouchSource::Finger, finger, Platform::TouchPhase::Moved, position};
}
inline ScriptedTouch Up(int finger, Platform::Vector2 position)
{
    return {TouchSource::Finger, finger, Platform::TouchPhase::Ended, position};
}
// The system takes the finger away.
inline ScriptedTouch Lost(int finger)
{
    return {TouchSource::Finger, finger, Platform::TouchPhase::Canceled, {}};
}
inline ScriptedTouch MouseDown(int button, Platform::Vector2 position)
{
    return {TouchSource::Mouse, button, Platform::TouchPhase::Began, position};
}
inline ScriptedTouch MouseMove(Platform::Vector2 position)
{
    return {TouchSource::Mouse, 0, Platform::TouchPhase::Moved, position};
}
inline ScriptedTouch MouseUp(int button, Platform::Vector2 position)
{
    return {TouchSource::Mouse, button, Platform::TouchPhase::Ended, position};
}
// Frames where nothing new happens (held fingers stay held).
inline TouchFrame Idle(int frames = 1)
{
    return TouchFrame({}, frames);
}

inline void Feed(const ScriptedTouch& touch)
{
    using Platform::InputFeeder;
    using Platform::TouchPhase;
    if (touch.source == TouchSource::Mouse)
    {
        switch (touch.phase)
        {
        case TouchPhase::Began:
            InputFeeder::MouseButtonDown(touch.id, touch.position);
            break;
        case TouchPhase::Moved:
            InputFeeder::MouseMove(touch.position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            InputFeeder::MouseButtonUp(touch.id, touch.position);
            break;
        case TouchPhase::Stationary:
            break;
        }
        return;
    }
    switch (touch.phase)
    {
    case TouchPhase::Began:
        InputFeeder::PointerDown(touch.id, touch.position);
        break;
    case TouchPhase::Moved:
        InputFeeder::PointerMove(touch.id, touch.position);
        break;
    case TouchPhase::Ended:
        InputFeeder::PointerUp(touch.id, touch.position);
        break;
    case TouchPhase::Canceled:
        InputFeeder::PointerCancel(touch.id);
        break;
    case TouchPhase::Stationary:
        break;
    }
}

class TouchScript
{
public:
    explicit TouchScript(float frameSeconds = 1.0f / 60.0f) : m_frameSeconds(frameSeconds) {}

    // Runs before each frame is stepped, and after it, with the frame's number.
    std::function<void(int)> beforeFrame;
    std::function<void(int)> afterFrame;

    // The frame being played (or the last one played).
    int Frame() const { return m_frame; }

    void Run(const std::vector<TouchFrame>& frames)
    {
        for (const TouchFrame& step : frames)
        {
            for (int i = 0; i < step.repeat; ++i)
            {
                if (beforeFrame)
                {
                    beforeFrame(m_frame);
                }
                if (i == 0)
                {
                    for (const ScriptedTouch& touch : step.touches)
                    {
                        Feed(touch);
                    }
                }
                Platform::Runner::Step(1, m_frameSeconds);
                if (Platform::InputFeeder::PendingCount() != 0)
                {
                    ADD_FAILURE() << "script frame " << m_frame << " holds two edges of one finger or button";
                }
                if (afterFrame)
                {
                    afterFrame(m_frame);
                }
                ++m_frame;
            }
        }
    }

private:
    float m_frameSeconds;
    int m_frame{0};
};

} // namespace UniTesting
