#include "helpers/ActivityTimer.h"

#include "helpers/SceneTimeManager.h"

ActivityTimer::ActivityTimer(const SceneTimeManager& clock, int periodMs, bool startActive)
    : _currentTick(clock.CurrentTime()), _timeOfActivity(periodMs), _timeManager(&clock)
{
    _firstTimeCall = startActive ? _currentTick : _currentTick - periodMs;
}

int ActivityTimer::Now()
{
    if (const SceneTimeManager* clock = _timeManager.Get())
    {
        _currentTick = clock->CurrentTime();
    }
    return _currentTick;
}

bool ActivityTimer::IsActive()
{
    const int now = Now();
    return _timeOfActivity < 0 || now - _firstTimeCall < _timeOfActivity;
}

float ActivityTimer::GetProgressPercent()
{
    // Inactive covers a zero period, so the division below never divides by zero.
    if (!IsActive())
    {
        return 0.0f;
    }
    return static_cast<float>((_currentTick - _firstTimeCall) * 100 / _timeOfActivity);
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
    _firstTimeCall -= _timeOfActivity;
}

int ActivityTimer::TickCount()
{
    return Now();
}
