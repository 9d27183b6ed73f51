#pragma once
// Whether something is still within its life period, read on a scene clock (milliseconds). A
// negative period is always active. Every query reads the clock anew; a timer whose clock is gone
// keeps the last time it read.

#include "platform/core/Object.h"

class SceneTimeManager;

class ActivityTimer
{
public:
    // Born expired when not `startActive`.
    ActivityTimer(const SceneTimeManager& clock, int periodMs, bool startActive);

    bool IsActive();
    // 0 when inactive; else the whole percent of the period passed.
    float GetProgressPercent();
    // Milliseconds left (negative once expired).
    int MiliSecondsOfLife();
    void Restart();
    void SetNewLifePeriod(int periodMs);
    void Deactivate();
    int TimeOfActivity() const { return _timeOfActivity; }
    int TickCount();

private:
    int Now();

    int _firstTimeCall{0};
    int _currentTick{0};
    int _timeOfActivity{0};
    Platform::Handle<const SceneTimeManager> _timeManager;
};
