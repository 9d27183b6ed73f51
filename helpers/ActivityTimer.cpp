/*
 * Measures a life period as the distance between a start time and the scene clock's present
 * reading. Nothing counts down: starting, restarting and expiring only move the start time or the
 * period, and the queries compare them with the clock. Now() is the one place that reads the clock
 * after construction.
 */
#include "helpers/ActivityTimer.h"

#include <cstdint>

#include "helpers/SceneTimeManager.h"

ActivityTimer::ActivityTimer(const SceneTimeManager& clock, int periodMs, bool startActive)
    : _currentTick(clock.CurrentTime()), _timeOfActivity(periodMs), _timeManager(&clock)
{
    // Moving the start back one whole period makes the elapsed time equal the period, which
    // already counts as expired.
    _firstTimeCall = startActive ? _currentTick : _currentTick - periodMs;
}

int ActivityTimer::Now()
{
    // With the clock gone the last reading stands, so the timer freezes in the state it had.
    if (const SceneTimeManager* clock = _timeManager.Get())
    {
        _currentTick = clock->CurrentTime();
    }
    return _currentTick;
}

bool ActivityTimer::IsActive()
{
    const int now = Now();
    // The end is exclusive: with a period of 500 started at 1000, 1499 is active and 1500 is not.
    return _timeOfActivity < 0 || now - _firstTimeCall < _timeOfActivity;
}

float ActivityTimer::GetProgressPercent()
{
    // Inactive covers a zero period, so the division below never divides by zero.
    if (!IsActive())
    {
        return 0.0f;
    }
    // In 64 bits: the elapsed milliseconds times 100 pass 32 bits after about six hours.
    const std::int64_t elapsed = static_cast<std::int64_t>(_currentTick) - _firstTimeCall;
    // IsActive() has just refreshed _currentTick, which the elapsed time relies on. Whole-number
    // division drops the fraction: 999 of 1000 ms gives 99.
    return static_cast<float>(elapsed * 100 / _timeOfActivity);
}

int ActivityTimer::MiliSecondsOfLife()
{
    return _firstTimeCall + _timeOfActivity - Now();
}

void ActivityTimer::Restart()
{
    _firstTimeCall = Now();
}

void ActivityTimer::SetNewLifePeriod(int periodMs)
{
    _timeOfActivity = periodMs;
    _firstTimeCall = Now();
}

void ActivityTimer::Deactivate()
{
    // Shifts the start without reading the clock: period 500 started at 1000 now counts from 500,
    // so it has run out at 1000.
    _firstTimeCall -= _timeOfActivity;
}

int ActivityTimer::TickCount()
{
    return Now();
}
