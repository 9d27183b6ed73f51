/*
 * Each unpaused frame adds the scaled delta to the game clock, then lets the brake ease by
 * unscaled time and hands its power to the engine. A pause makes OnFrame return early, so clock
 * and brake freeze together, and the engine's scale stays at 0 until SetPause(false) applies the
 * brake again. OnAwake records the engine's step and scale before anything here changes them: the
 * step is the base of later steps, and OnDestroyed restores both.
 */
#include "helpers/SceneTimeManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

using Platform::Time;

namespace
{
constexpr float NORMAL_POWER = 1.0f;
constexpr double MS_PER_SECOND = 1000.0;

// This frame's real seconds, clamped like the frame delta. Read directly rather than as the
// scaled delta over the time scale, which is 0 / 0 while the scale is 0.
float RealFrameSeconds()
{
    return std::min(Time::UnscaledDeltaTime(), Time::MaximumDeltaTime());
}
} // namespace

void SceneTimeManager::TimeScaleValue::OrderTimeScale(float startPower, float normalPower,
                                                      float periodSeconds)
{
    // The power jumps to the start value now, not on the next update, so OrderTimeBrake can apply
    // it straight after this call.
    _startPower = _curPower = startPower;
    _desPower = normalPower;
    _period = periodSeconds;
    _curTime = 0.0f;
    _lerpingTimeScale = true;
}

void SceneTimeManager::TimeScaleValue::OrderTimeScale(float power)
{
    _startPower = _curPower = _desPower = power;
    _period = -1.0f;
    _curTime = 0.0f;
    _lerpingTimeScale = false;
}

bool SceneTimeManager::TimeScaleValue::OnUpdate()
{
    if (!_lerpingTimeScale)
    {
        return false;
    }
    _curTime += RealFrameSeconds();
    // A period of zero or less ends the easing at once.
    const float share = _period > 0.0f ? _curTime / _period : 1.0f;
    if (share < 1.0f)
    {
        // Easing from 0.2 to 1 over 2 s, after 0.5 s: share is 0.25 and the power 0.2 + 0.8 * 0.25
        // = 0.4.
        _curPower = Platform::Mathf::LerpUnclamped(_startPower, _desPower, share);
    }
    else
    {
        // A long frame can carry share past 1 and the lerp does not clamp, so the end takes the
        // aim itself.
        _curPower = _startPower = _desPower;
        _lerpingTimeScale = false;
        _period = -1.0f;
        _curTime = 0.0f;
    }
    return true;
}

void SceneTimeManager::OnAwake()
{
    SceneSingleton::OnAwake();
    _baseFixedDeltaTime = Time::FixedDeltaTime();
    _baseTimeScale = Time::TimeScale();
}

void SceneTimeManager::OnFrame()
{
    if (_pause)
    {
        return;
    }
    const float delta = Time::DeltaTime();
    m_gameTime += delta;
    m_pendingMs += static_cast<double>(delta) * MS_PER_SECOND;
    // Two frames of 16.6 ms: the first counts 16 and keeps 0.6, the second has 17.2, counts 17 and
    // keeps 0.2.
    const double wholeMs = std::floor(m_pendingMs);
    _time += static_cast<int>(wholeMs);
    m_pendingMs -= wholeMs;
    if (_brakerTimeScale.IsLerping())
    {
        _brakerTimeScale.OnUpdate();
        // IsLerping was read before the update, so the last step, which ends the easing, still
        // reaches the engine.
        UpdateTimeScale();
    }
}

void SceneTimeManager::OnDestroyed()
{
    Time::SetFixedDeltaTime(_baseFixedDeltaTime);
    Time::SetTimeScale(_baseTimeScale);
}

void SceneTimeManager::SetPause(bool pause)
{
    _pause = pause;
    if (pause)
    {
        Time::SetTimeScale(0.0f);
    }
    else
    {
        UpdateTimeScale();
    }
}

void SceneTimeManager::OrderTimeBrake(float power, float periodSeconds)
{
    _brakerTimeScale.OrderTimeScale(power, NORMAL_POWER, periodSeconds);
    // While paused the game stays still; the brake takes hold when the pause ends.
    if (!_pause)
    {
        UpdateTimeScale();
    }
}

void SceneTimeManager::UpdateTimeScale()
{
    const float scale = _brakerTimeScale.Power();
    Time::SetTimeScale(scale);
    // Worked out from the base step, so repeated calls do not compound: a base of 0.02 at scale
    // 0.5 gives 0.01 each time.
    Time::SetFixedDeltaTime(_baseFixedDeltaTime * scale);
}

ActivityTimer SceneTimeManager::CreateActivityTimer(float seconds, bool startActive)
{
    return ActivityTimer(*this, static_cast<int>(seconds * 1000.0f), startActive);
}

FrequencyTimer SceneTimeManager::CreateFrequencyTimer(float seconds)
{
    return FrequencyTimer(*this, static_cast<int>(seconds * 1000.0f));
}
