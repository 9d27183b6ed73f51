#pragma once
// Whether enough time has passed since the last accepted tick, read on a scene clock
// (milliseconds). The first tick is measured from clock time 0. A timer whose clock is gone keeps
// the last time it read.

#include "platform/core/Object.h"

class SceneTimeManager;

class FrequencyTimer
{
public:
    FrequencyTimer(const SceneTimeManager& clock, int frequencyMs);

    // More than the frequency has passed since the last accepted tick (nothing is accepted).
    bool CheckEnoughTimeLeft();
    // The same test; a pass is accepted as the new last tick.
    bool EnoughTimeLeft();
    // Percent of the frequency passed since the last accepted tick; 100 for a frequency of 0.
    float GetFrequencyProgress();
    // From the last read, without reading the clock.
    int GetFrequencyOffset() const { return currentTick - prevTickCount; }
    void Restart();
    // The next test passes one period sooner.
    void ForceTime() { prevTickCount -= _frequency; }
    int TickCount();
    int Frequency() const { return _frequency; }

private:
    int Now();

    int firstTimeCall{0};
    int prevTickCount{0};
    int currentTick{0};
    int _frequency{0};
    Platform::Handle<const SceneTimeManager> _timeManager;
};
