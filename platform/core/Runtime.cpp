/*
 * Advances the program one frame at a time, calling scene hooks, routines, delayed calls and
 * registered systems in a fixed order so that later phases see what earlier ones changed. One
 * shared state holds the systems, the reset hooks, the quit request and the phase number, which
 * also bars a frame from starting inside another. The stepping helpers at the end call the frame
 * function repeatedly with a constant delta.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Expect.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Routine.h"
#include "platform/core/Scenes.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/detail/Invokes.h"
#include "platform/core/detail/World.h"

namespace Platform
{

namespace
{
struct RuntimeState
{
    std::vector<RuntimeSystem*> systems;
    std::vector<std::function<void()>> resetHooks;
    int phase{0};
    bool quitRequested{false};
};

// Built on first call, so a static initialiser in another source file can register a system before
// main runs.
RuntimeState& R()
{
    static RuntimeState s_state;
    return s_state;
}

// The size is read again on each turn, so a system added during a pass is still called in that
// same pass.
template <class F> void ForSystems(F&& f)
{
    // By index: a system may register another while running.
    for (std::size_t i = 0; i < R().systems.size(); ++i)
    {
        f(*R().systems[i]);
    }
}
} // namespace

void Runtime::Frame(float realDelta)
{
    RuntimeState& r = R();
    if (!HUB_EXPECT(r.phase == 0, "A frame cannot run inside another frame."))
    {
        return;
    }
    Time::BeginFrame(realDelta);

    r.phase = 1;
    SceneManager::ProcessPendingLoad();

    r.phase = 2;
    World::RunStartPhase();

    r.phase = 3;
    // Runs no, one or several times per frame. Hooks and routines go before the systems, so what
    // they change is already in place when the systems take the same step.
    while (Time::TakePhysicsStep())
    {
        World::CallHook<Detail::PHYSICS_STEP_HOOKS, &Behaviour::OnPhysicsStep>();
        RoutineScheduler::ResumePhysicsStep();
        const float step = Time::FixedDeltaTime();
        ForSystems([step](RuntimeSystem& s) { s.OnPhysicsStep(step); });
    }
    Time::EndPhysicsSteps();

    r.phase = 4;
    ForSystems([](RuntimeSystem& s) { s.OnSampleInput(); });

    r.phase = 5;
    World::CallHook<Detail::FRAME_HOOKS, &Behaviour::OnFrame>();

    r.phase = 6;
    ForSystems([](RuntimeSystem& s) { s.OnBeforeRoutines(); });
    RoutineScheduler::ResumeFrame();
    Invokes::RunDue();

    r.phase = 7;
    const float delta = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    ForSystems([delta, unscaled](RuntimeSystem& s) { s.OnAdvanceTweens(delta, unscaled); });

    r.phase = 8;
    World::CallHook<Detail::LATE_FRAME_HOOKS, &Behaviour::OnLateFrame>();

    r.phase = 9;
    ForSystems([](RuntimeSystem& s) { s.OnDraw(); });

    r.phase = 10;
    RoutineScheduler::ResumeEndOfFrame();
    ForSystems([](RuntimeSystem& s) { s.OnEndOfFrame(); });

    r.phase = 11;
    World::RunDeferredDestroys();
    World::CompactUpdatable();
    r.phase = 0;
}

void Runtime::AddSystem(RuntimeSystem* system)
{
    auto& systems = R().systems;
    // Null and repeated pointers are ignored; a second entry would make the system run twice in
    // each phase.
    if (system && std::find(systems.begin(), systems.end(), system) == systems.end())
    {
        systems.push_back(system);
    }
}

void Runtime::RemoveSystem(RuntimeSystem* system)
{
    auto& systems = R().systems;
    systems.erase(std::remove(systems.begin(), systems.end(), system), systems.end());
}

void Runtime::SendApplicationPause(bool paused)
{
    World::ForEachLive(Detail::PAUSE_HOOKS, [paused](Behaviour& b) { b.OnApplicationPause(paused); });
    if (paused)
    {
        // Saved after the hooks, so preferences they write on pausing are included; resuming saves
        // nothing.
        Prefs::Save();
    }
}

void Runtime::SendApplicationQuit()
{
    World::ForEachLive(Detail::QUIT_HOOKS, [](Behaviour& b) { b.OnApplicationQuit(); });
    Prefs::Save();
}

bool Runtime::QuitRequested()
{
    return R().quitRequested || Application::IsQuitting();
}
void Runtime::RequestQuit()
{
    R().quitRequested = true;
}
int Runtime::CurrentPhase()
{
    return R().phase;
}

void Runtime::AddResetHook(std::function<void()> hook)
{
    R().resetHooks.push_back(std::move(hook));
}

void Runtime::ResetForTests()
{
    RuntimeState& r = R();
    r.phase = 0;
    r.quitRequested = false;
    World::ResetForTests();
    RoutineScheduler::ResetForTests();
    Invokes::ResetForTests();
    ForSystems([](RuntimeSystem& s) { s.OnReset(); });
    // The hook list stays for the next reset. A hook must not add another one here, as growing the
    // vector would invalidate this loop's iterators.
    for (auto& hook : r.resetHooks)
    {
        hook();
    }
    SceneManager::ResetForTests();
    Resources::ResetForTests();
    Time::Reset();
    Prefs::ResetForTests();
    Settings::ResetForTests();
    Application::ResetForTests();
    Random::ResetForTests();
    Log::ResetForTests();
}

void Runner::Step(int frames, float delta)
{
    for (int i = 0; i < frames; ++i)
    {
        Runtime::Frame(delta);
    }
}

void Runner::RunFor(float seconds, float delta)
{
    // Adding 0.5 rounds to the nearest frame: a quotient just under 60 would be cut to 59 by the
    // cast alone, and 0.02 s at 1/60 gives 1.2 + 0.5, so 1 frame. delta must not be zero.
    const int frames = static_cast<int>(seconds / delta + 0.5f);
    Step(frames, delta);
}

bool Runner::RunUntil(const std::function<bool()>& condition, int maxFrames, float delta)
{
    for (int i = 0; i < maxFrames; ++i)
    {
        if (condition())
        {
            return true;
        }
        Runtime::Frame(delta);
    }
    // Checks once more, since the last frame may have made the condition true; with maxFrames 0
    // this is the only check.
    return condition();
}

} // namespace Platform
