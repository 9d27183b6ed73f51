/*
 * Keeps the game paused while a stack of named requests is not empty. The static operations reach
 * the one manager through Instance(), which creates it when needed; opening or closing a request
 * edits the stack, and PauseChange() passes the result to the time scale and the listeners. The
 * per-frame update holds the scale at 0 and measures a capped real-time delta for DeltaTime().
 * Callers must expect a null instance once the application has quit.
 */
#include "uni/time/UniTime.h"

#include <algorithm>

#include "platform/core/ResetHook.h"
#include "platform/core/Time.h"
#include "uni/SingletonClaim.h"
#include "uni/editor/ComponentBuilderUtility.h"

namespace UniTime
{

namespace
{
// The function-local static registers the hook once, whichever of Instance() and OnCreated() runs
// first.
void RegisterReset()
{
    static const Platform::ResetHook s_reset{&UniTime::ResetStatics};
}
} // namespace

void UniTime::ResetStatics()
{
    ms_oInstance.Reset();
    ms_bApplicationEnd = false;
    onPause.Clear();
}

UniTime* UniTime::Instance()
{
    RegisterReset();
    if (!ms_oInstance && !ms_bApplicationEnd)
    {
        // Claimed here as well: inside a scene build the created hook runs only later.
        ms_oInstance = UniEditor::ComponentBuilderUtility::BuildComponent<UniTime>(OBJECT_NAME);
    }
    return ms_oInstance.Get();
}

float UniTime::DeltaTime()
{
    const float delta = Platform::Time::DeltaTime();
    // A running clock answers here without Instance(), so this path creates no manager and applies
    // no cap.
    if (delta != 0.0f)
    {
        return delta;
    }
    const UniTime* instance = Instance();
    return instance ? instance->deltaTime : 0.0f;
}

bool UniTime::Paused()
{
    const UniTime* instance = Instance();
    return instance ? instance->paused : false;
}

void UniTime::SetPaused(bool value)
{
    Pause(mc_oDefaultPauseName, value, false);
}

void UniTime::Pause(bool pause, bool stackUp)
{
    Pause(mc_oDefaultPauseName, pause, stackUp);
}

void UniTime::Pause(std::string_view name, bool pause, bool stackUp)
{
    UniTime* instance = Instance();
    if (instance == nullptr)
    {
        return;
    }
    if (pause)
    {
        instance->OpenRequest(name, stackUp);
    }
    else
    {
        instance->CloseRequest(name);
    }
}

bool UniTime::IsTheCurrentPauseName(std::string_view name)
{
    const UniTime* instance = Instance();
    // back() is undefined on an empty vector; testing paused first prevents that, since paused
    // holds only while the stack has an entry.
    return instance && instance->paused && instance->pauseNamesStack.back() == name;
}

bool UniTime::ContainsTheCurrentPauseName(std::span<const std::string> names)
{
    const UniTime* instance = Instance();
    return instance && instance->paused &&
           std::find(names.begin(), names.end(), instance->pauseNamesStack.back()) != names.end();
}

std::vector<std::string>::iterator UniTime::FindNewest(std::string_view name)
{
    const auto newest = std::find(pauseNamesStack.rbegin(), pauseNamesStack.rend(), name);
    // base() points one past the element a reverse iterator names, hence the step back: in {A, B,
    // A} the newest A gives base() == end(), and prev gives index 2.
    return newest == pauseNamesStack.rend() ? pauseNamesStack.end() : std::prev(newest.base());
}

void UniTime::OpenRequest(std::string_view name, bool stackUp)
{
    if (!stackUp)
    {
        if (const auto same = FindNewest(name); same != pauseNamesStack.end())
        {
            pauseNamesStack.erase(same);
        }
    }
    pauseNamesStack.emplace_back(name);
    paused = true;
    PauseChange(true);
}

void UniTime::CloseRequest(std::string_view name)
{
    const auto found = FindNewest(name);
    const bool removed = found != pauseNamesStack.end();
    if (removed)
    {
        pauseNamesStack.erase(found);
    }
    if (!pauseNamesStack.empty())
    {
        if (removed)
        {
            PauseChange(paused);
        }
        return;
    }
    // Set before PauseChange(), so a listener that calls Paused() gets the new state.
    paused = false;
    if (removed)
    {
        PauseChange(false);
    }
}

void UniTime::PauseChange(bool pausedState)
{
    Platform::Time::SetTimeScale(pausedState ? 0.0f : 1.0f);
    onPause.Invoke(pausedState);
}

void UniTime::OnCreated()
{
    RegisterReset();
    Uni::ClaimSingleton(ms_oInstance, *this);
}

void UniTime::OnFrame()
{
    const float now = Platform::Time::RealtimeSinceStartup();
    float delta = Platform::Time::DeltaTime();
    if (paused)
    {
        // Written again on each paused frame, so a scale set elsewhere lasts no longer than the
        // next update.
        Platform::Time::SetTimeScale(0.0f);
        delta = now - lastUpdateRealTime;
    }
    deltaTime = std::min(delta, maxDeltaTime);
    // Stored on running frames too, so the first paused frame measures one frame and not the whole
    // time since the last pause.
    lastUpdateRealTime = now;
}

void UniTime::OnDestroyed()
{
    // A refused duplicate must not restart time under the real manager's pause.
    if (ms_oInstance == this)
    {
        Platform::Time::SetTimeScale(1.0f);
    }
}

void UniTime::OnApplicationQuit()
{
    ms_bApplicationEnd = true;
}

} // namespace UniTime
