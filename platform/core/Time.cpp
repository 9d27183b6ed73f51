/*
 * Keeps the runtime's clocks in one record. BeginFrame advances the frame clocks and fills the
 * accumulator; TakePhysicsStep is then meant to be called until it returns false, each true
 * spending one fixed step. While a step is open, DeltaTime and GameTime read the fixed clock
 * instead of the frame's.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace Platform
{

namespace
{
struct Clock
{
    float delta{0.0f};
    float unscaledDelta{0.0f};
    float fixedDelta{Time::DEFAULT_FIXED_DELTA};
    float maximumDelta{Time::DEFAULT_MAXIMUM_DELTA};
    float timeScale{1.0f};
    double gameTime{0.0};
    double fixedTime{0.0};
    double unscaledTime{0.0};
    double realTime{0.0};
    double accumulator{0.0};
    std::int64_t frameCount{0};
    std::int64_t stepCount{0};
    int stepsThisFrame{0};
    bool inPhysicsStep{false};
};

Clock& C()
{
    static Clock s_clock;
    return s_clock;
}
} // namespace

float Time::DeltaTime()
{
    return C().inPhysicsStep ? C().fixedDelta : C().delta;
}
float Time::UnscaledDeltaTime()
{
    return C().unscaledDelta;
}
float Time::FixedDeltaTime()
{
    return C().fixedDelta;
}
void Time::SetFixedDeltaTime(float seconds)
{
    // The floor keeps the step above zero, so each step taken uses up some of the accumulator.
    C().fixedDelta = std::max(seconds, 0.0001f);
}
float Time::MaximumDeltaTime()
{
    return C().maximumDelta;
}
void Time::SetMaximumDeltaTime(float seconds)
{
    C().maximumDelta = std::max(seconds, 0.0001f);
}
float Time::TimeScale()
{
    return C().timeScale;
}
void Time::SetTimeScale(float scale)
{
    // At scale 0 game time stands still and no physics time builds up, while the unscaled clocks
    // run on.
    C().timeScale = std::max(scale, 0.0f);
}
float Time::GameTime()
{
    return static_cast<float>(GameTimeAsDouble());
}
double Time::GameTimeAsDouble()
{
    return C().inPhysicsStep ? C().fixedTime : C().gameTime;
}
float Time::FixedTime()
{
    return static_cast<float>(C().fixedTime);
}
float Time::UnscaledTime()
{
    return static_cast<float>(C().unscaledTime);
}
float Time::RealtimeSinceStartup()
{
    return static_cast<float>(C().realTime);
}
double Time::RealtimeSinceStartupAsDouble()
{
    return C().realTime;
}
std::int64_t Time::FrameCount()
{
    return C().frameCount;
}
std::int64_t Time::PhysicsStepCount()
{
    return C().stepCount;
}
bool Time::InPhysicsStep()
{
    return C().inPhysicsStep;
}

void Time::BeginFrame(float realDelta)
{
    Clock& c = C();
    realDelta = std::max(realDelta, 0.0f);
    ++c.frameCount;
    c.unscaledDelta = realDelta;
    // Clamped before scaling: a real delta of 0.5 with a maximum of 1/3 and a scale of 0.5 gives
    // about 0.167, while unscaled time gains the full 0.5.
    c.delta = std::min(realDelta, c.maximumDelta) * c.timeScale;
    c.gameTime += c.delta;
    c.unscaledTime += realDelta;
    c.realTime += realDelta;
    c.accumulator += c.delta;
    c.stepsThisFrame = 0;
}

// With a step of 0.02, a delta of 0.05 gives two steps and leaves 0.01 for the next frame.
bool Time::TakePhysicsStep()
{
    Clock& c = C();
    // A little slack so that a frame of exactly one step's length never falls short by rounding.
    if (c.accumulator + 1e-7 < c.fixedDelta)
    {
        c.inPhysicsStep = false;
        return false;
    }
    if (c.stepsThisFrame >= MAX_PHYSICS_STEPS_PER_FRAME)
    {
        // Drops the backlog instead of carrying it over, so fixed time falls behind game time by
        // that amount.
        c.accumulator = 0.0;
        c.inPhysicsStep = false;
        return false;
    }
    // The slack can admit a step slightly short of its length; the floor stops the accumulator
    // going negative.
    c.accumulator = std::max(0.0, c.accumulator - c.fixedDelta);
    c.fixedTime += c.fixedDelta;
    ++c.stepCount;
    ++c.stepsThisFrame;
    c.inPhysicsStep = true;
    return true;
}

void Time::EndPhysicsSteps()
{
    C().inPhysicsStep = false;
}

void Time::Reset()
{
    C() = Clock{};
}

} // namespace Platform
