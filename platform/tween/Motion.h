#pragma once
// The lightweight tween library: moves, scales, sprite alpha, value tweens that hand their value
// to an update callback, and delayed calls, all on one object each and cancelled by object or by
// id. Game time unless SetIgnoreTimeScale(true). The default ease is linear (SetDefaultEase
// changes it). Cancelling never calls the completion unless asked to; a tween dies with its
// object without calling anything.
//
//   Motion::Move(card, slot, 0.15f).SetEase(Ease::InCubic).SetOnComplete([] { ... });
//   const int id = Motion::Value(worm, 100.0f, 75.0f, 0.1f).SetOnUpdate(setWeight).Id();

#include <functional>

#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/detail/TweenCore.h"

namespace Platform
{

class SceneObject;

class MotionTween
{
public:
    MotionTween() = default;
    explicit MotionTween(TweenDetail::TweenRef ref);

    // Unique for the run; 0 for an empty handle.
    int Id() const { return m_id; }
    bool IsActive() const;

    MotionTween SetEase(Ease ease);
    MotionTween SetDelay(float seconds);
    // Count -1 repeats for ever.
    MotionTween SetLoops(int count, LoopType type = LoopType::Restart);
    MotionTween SetIgnoreTimeScale(bool ignore);
    MotionTween SetOnStart(std::function<void()> callback);
    MotionTween SetOnComplete(std::function<void()> callback);
    // Value tweens hand over their value; other tweens the eased progress 0..1.
    MotionTween SetOnUpdate(std::function<void(float)> callback);
    // Vector and colour value tweens.
    MotionTween SetOnUpdateVector(std::function<void(Vector3)> callback);
    MotionTween SetOnUpdateColor(std::function<void(Color)> callback);

    void Pause();
    void Resume();
    void Cancel(bool callOnComplete = false);

    TweenDetail::TweenRef Ref() const { return m_ref; }

private:
    TweenDetail::Record* Get() const;
    template <class F> MotionTween Edit(F&& change)
    {
        if (TweenDetail::Record* r = Get())
        {
            change(*r);
        }
        return *this;
    }

    TweenDetail::TweenRef m_ref;
    int m_id{0};
};

namespace Motion
{

MotionTween Move(SceneObject& object, Vector3 to, float time);
MotionTween MoveX(SceneObject& object, float to, float time);
MotionTween MoveY(SceneObject& object, float to, float time);
MotionTween MoveZ(SceneObject& object, float to, float time);
MotionTween MoveLocal(SceneObject& object, Vector3 to, float time);
MotionTween MoveLocalX(SceneObject& object, float to, float time);
MotionTween MoveLocalY(SceneObject& object, float to, float time);
MotionTween MoveLocalZ(SceneObject& object, float to, float time);
MotionTween Scale(SceneObject& object, Vector3 to, float time);
MotionTween ScaleX(SceneObject& object, float to, float time);
MotionTween ScaleY(SceneObject& object, float to, float time);
// Local z rotation in degrees, turning from the current angle to `to` (past 360 when asked).
MotionTween RotateZ(SceneObject& object, float to, float time);
// The alpha of the object's sprite renderer; an empty handle (logged) when it has none.
MotionTween Alpha(SceneObject& object, float to, float time);

// A value from `from` to `to`; SetOnUpdate receives it every frame.
MotionTween Value(SceneObject& object, float from, float to, float time);
MotionTween Value(SceneObject& object, Vector3 from, Vector3 to, float time);
MotionTween Value(SceneObject& object, Color from, Color to, float time);
// Without an object: lives until it ends or is cancelled by id.
MotionTween Value(float from, float to, float time);

MotionTween DelayedCall(float delaySeconds, std::function<void()> call);
MotionTween DelayedCall(SceneObject& object, float delaySeconds, std::function<void()> call);

// Return how many tweens they stopped.
int Cancel(SceneObject& object, bool callOnComplete = false);
int Cancel(int id, bool callOnComplete = false);
int Cancel(SceneObject& object, int id, bool callOnComplete = false);
int CancelAll(bool callOnComplete = false);
// Stops everything at once, calling nothing.
void Reset();

bool IsTweening(SceneObject& object);
bool IsTweening(int id);
// Any tween of the library at all.
bool IsTweening();

void Pause(int id);
void Resume(int id);
void PauseAll();
void ResumeAll();

void SetDefaultEase(Ease ease);
Ease DefaultEase();

} // namespace Motion

} // namespace Platform
