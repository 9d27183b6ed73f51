#pragma once
// The frame. Runtime::Frame runs the phases in this order:
//  1 scene load   2 started hooks   3 physics steps (hooks, routines, world, callbacks)
//  4 input   5 frame hooks   6 routines and delayed calls   7 tweens   8 late frame hooks
//  9 drawing   10 end-of-frame routines   11 deferred destroys
// Library modules (physics, input, tweens, web, drawing) plug into their phase as systems.

#include <cstdint>
#include <functional>

namespace Platform
{

class RuntimeSystem
{
public:
    virtual ~RuntimeSystem() = default;
    virtual void OnPhysicsStep(float /*fixedDelta*/) {}
    virtual void OnSampleInput() {}
    // Before routines resume: web requests are polled here.
    virtual void OnBeforeRoutines() {}
    virtual void OnAdvanceTweens(float /*delta*/, float /*unscaledDelta*/) {}
    virtual void OnDraw() {}
    virtual void OnEndOfFrame() {}
    // Clears the module's state; systems stay registered.
    virtual void OnReset() {}
};

class Runtime
{
public:
    // One frame with the given real (unscaled) delta in seconds. Not from inside a frame (a hook, a
    // routine, a system): release builds log and skip it.
    static void Frame(float realDelta);

    // Registered for the process's life; a module registers itself on first use.
    static void AddSystem(RuntimeSystem* system);
    static void RemoveSystem(RuntimeSystem* system);

    static void SendApplicationPause(bool paused);
    static void SendApplicationQuit();
    static bool QuitRequested();
    static void RequestQuit();

    // Which phase the frame is in (0 between frames).
    static int CurrentPhase();

    // Clears every object, registry, static handle and clock. Tests only.
    static void ResetForTests();
    // Extra statics to clear in ResetForTests: declare a ResetHook (platform/core/ResetHook.h).
    static void AddResetHook(std::function<void()> hook);
};

// Steps frames with a chosen delta so every run is deterministic.
class Runner
{
public:
    static void Step(int frames = 1, float delta = 1.0f / 60.0f);
    static void RunFor(float seconds, float delta = 1.0f / 60.0f);
    // Steps until the condition holds; false when maxFrames pass first.
    static bool RunUntil(const std::function<bool()>& condition, int maxFrames = 10000,
                         float delta = 1.0f / 60.0f);
};

} // namespace Platform
