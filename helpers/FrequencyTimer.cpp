/*
 * Compares a clock reading with the last accepted tick. The queries here read through Now, which
 * keeps the reading in currentTick for reuse.
 */
#include "helpers/FrequencyTimer.h"

#include "helpers/SceneTimeManager.h"

namespace
{
constexpr float FULL_PERCENT = 100.0f;
}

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
    // Strictly more: with a frequency of 500 and a last tick of 1000, 1500 fails and 1501 passes.
    return Now() - prevTickCount > _frequency;
}

bool FrequencyTimer::EnoughTimeLeft()
{
    if (!CheckEnoughTimeLeft())
    {
        return false;
    }
    // Takes the reading just tested, so the lateness of a tick is not carried over.
    prevTickCount = currentTick;
    return true;
}

float FrequencyTimer::GetFrequencyProgress()
{
    const int elapsed = Now() - prevTickCount;
    // A period of zero (or less) is always complete.
    if (_frequency <= 0)
    {
        return FULL_PERCENT;
    }
    // Not capped: 750 ms of a 500 ms period gives 150.
    return static_cast<float>(elapsed) * FULL_PERCENT / static_cast<float>(_frequency);
}

void FrequencyTimer::Restart()
{
    firstTimeCall = prevTickCount = Now();
}

int FrequencyTimer::TickCount()
{
    return Now();
}
