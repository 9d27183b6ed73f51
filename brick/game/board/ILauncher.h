#pragma once
// What the board asks of its launcher: the launcher's states around a turn, its balls, and the
// two callbacks the board subscribes to. The ball launcher implements it; board tests use a
// scripted one.

#include <functional>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Talvor
{

class BrickPlayBoard;

class ILauncher
{
public:
    virtual ~ILauncher() = default;

    virtual Platform::Component& LauncherComponent() = 0;

    // Keeps the board and takes its ball layer as the parent of new balls.
    virtual void Initialize(BrickPlayBoard& board) = 0;
    // The launcher's states the board moves it to.
    virtual void EnterPrepare() = 0;
    virtual void EnterStandby() = 0;
    virtual void EnterWait() = 0;
    // Forgets the current state without its leave callback.
    virtual void ClearState() = 0;
    // Back to its idle form: time scale 1, balls parked.
    virtual void Clear() = 0;
    // Recalls the volley: at once (no report), or flying back and reporting recovery when all are in.
    virtual void Recovery(bool immediately) = 0;
    // Balls gained from a destroyed cell, joining from the next turn.
    virtual void AddBall(int count, Platform::Vector3 position) = 0;
    // Balls for this turn only.
    virtual void AddTemporaryBall(float growthRate, bool isSilent) = 0;
    // The balls gained last turn join the volley.
    virtual void ApplyAdditionalBall() = 0;
    // Back to where the turn's aim began.
    virtual void RestorePosition() = 0;
    virtual Platform::Vector3 GetBallSpawnPosition() const = 0;

    // Called when a volley is completely back, and when speed-up is switched on.
    virtual void AddRecoveryCompletedListener(std::function<void()> listener) = 0;
    virtual void AddActivateSpeedUpListener(std::function<void()> listener) = 0;
};

} // namespace Talvor
