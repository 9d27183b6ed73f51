#pragma once
// The runtime's clocks. Frame delta is scaled and clamped; inside a physics step the delta reads
// as the fixed step. All values are set by the frame, never by the wall clock directly.

#include <cstdint>

namespace Platform
{

class Time
{
public:
    // Scaled delta of this frame (the fixed step while a physics step runs).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);

    // Game time (scaled) since start-up, at the start of this frame; inside a physics step, the
    // time of that step.
    static float GameTime();
    static double GameTimeAsDouble();
    static float FixedTime();
    static float UnscaledTime();
    static float RealtimeSinceStartup();
    static double RealtimeSinceStartupAsDouble();
    static std::int64_t FrameCount();
    static std::int64_t PhysicsStepCount();
    static bool InPhysicsStep();

    static constexpr float DEFAULT_FIXED_DELTA = 0.02f;
    static constexpr float DEFAULT_MAXIMUM_DELTA = 1.0f / 3.0f;
    // Guards against a spiral of physics steps after a long stall.
    static constexpr int MAX_PHYSICS_STEPS_PER_FRAME = 64;

private:
    friend class Runtime;
    static void BeginFrame(float realDelta);
    static bool TakePhysicsStep();
    static void EndPhysicsSteps();
    static void Reset();
};

} // namespace Platform
