#include "helpers/FrequencyTimer.h"

#include "helpers/SceneTimeManager.h"

FrequencyTimer::FrequencyTimer(const SceneTimeManager& clock, int frequencyMs)
    : firstTimeCall(clock.CurrentTime()), currentTick(firstTimeCall), _frequency(frequencyMs),
      _timeManager(&clock)
{
}

int FrequencyTimer::Now()
{
    if (const SceneTimeManager* clock = _timeManager.Get())
    {
        currentTick = clock->CurrentTime();
    }
    return currentTick;
}

bool FrequencyTimer::CheckEnoughTimeLeft()
{
    return Now() - prevTickCount > _frequency;
}

bool FrequencyTimer::EnoughTimeLeft()
{
    if (!CheckEnoughTimeLeft())
    {
        return false;
    }
    prevTickCount = currentTick;
    return true;
}

float FrequencyTimer::GetFrequencyProgress()
{
    return static_cast<float>(Now() - prevTickCount) * 100.0f / static_cast<float>(_frequency);
}

void FrequencyTimer::Restart()
{
    firstTimeCall = prevTickCount = Now();
}

int FrequencyTimer::TickCount()
{
    return Now();
}
