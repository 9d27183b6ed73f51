#pragma once
// The scene's game clock in whole milliseconds (it starts at 10 and stands still while paused),
// and a time-scale brake that slows the game and eases it back to normal speed over real time.
// The engine's time scale and physics step follow the brake; both go back to what they were when
// the clock is destroyed.

#include <cstdint>

#include "helpers/ActivityTimer.h"
#include "helpers/FrequencyTimer.h"
#include "helpers/SceneSingleton.h"

class SceneTimeManager : public SceneSingleton<SceneTimeManager>
{
public:
    static constexpr const char* TYPE_FULL_NAME = "SceneTimeManager";
    static constexpr int START_TIME_MS = 10;

    // A power that eases from a start value to an aim over a period of real seconds.
    class TimeScaleValue
    {
    public:
        // Starts at `startPower` and eases to `normalPower` over `periodSeconds`.
        void OrderTimeScale(float startPower, float normalPower, float periodSeconds);
        // Holds `power`.
        void OrderTimeScale(float power);
        float Power() const { return _curPower; }
        bool IsLerping() const { return _lerpingTimeScale; }
        // Advances by this frame's real time; false when not easing.
        bool OnUpdate();

    private:
        float _curPower{1.0f};
        float _desPower{1.0f};
        float _startPower{1.0f};
        float _period{-1.0f};
        float _curTime{0.0f};
        bool _lerpingTimeScale{false};
    };

    // Clock milliseconds.
    int CurrentTime() const { return _time; }
    // Seconds of (scaled) game time counted while not paused.
    float GameTime() const { return m_gameTime; }
    bool IsPause() const { return _pause; }
    // Pausing sets the time scale to 0; resuming applies the brake's power again.
    void SetPause(bool pause);

    // Time scale `power` at once, back to 1 linearly over `periodSeconds` of real time.
    void OrderTimeBrake(float power, float periodSeconds);
    // Time scale = the brake's power; physics step = the base step times that scale.
    void UpdateTimeScale();
    const TimeScaleValue& Brake() const { return _brakerTimeScale; }

    // Periods in seconds, truncated to whole milliseconds.
    ActivityTimer CreateActivityTimer(float seconds, bool startActive);
    FrequencyTimer CreateFrequencyTimer(float seconds);

protected:
    void OnAwake() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    int _time{START_TIME_MS};
    // The part of a millisecond not yet counted, so that frames shorter than whole milliseconds
    // do not lose time.
    double m_pendingMs{0.0};
    TimeScaleValue _brakerTimeScale;
    bool _pause{false};
    float _baseFixedDeltaTime{0.02f};
    float _baseTimeScale{1.0f};
    float m_gameTime{0.0f};
};
