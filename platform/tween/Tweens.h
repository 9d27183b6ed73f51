#pragma once
// The effects tween library: tweens of transforms, sprite renderers, materials and plain values,
// punches, shakes, jumps, delayed calls and sequences, on game time unless SetUpdate(true).
// A tween takes its start value when it starts (after its delay), so a tween placed late in a
// sequence starts from wherever the earlier parts left the value. The default ease is the
// quadratic ease-out (SetDefaultEase changes it).
//
// Transform moves and scales have one-axis forms that leave the other axes free, so separate
// tweens of x and y run together. Punches and shakes act on local values and end where they began.

#include <functional>
#include <memory>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/tween/Tween.h"
#include "platform/tween/detail/TweenTargets.h"

namespace Platform
{

class Transform;
class SpriteRenderer;
class Material;

enum class RotateMode
{
    // The shortest way to the end rotation.
    Fast,
    // Each Euler angle runs from its start to the end value as given, beyond 360 if asked.
    FastBeyond360,
};

namespace Tweens
{

Tween Move(Transform& target, Vector3 to, float duration);
Tween MoveX(Transform& target, float to, float duration);
Tween MoveY(Transform& target, float to, float duration);
Tween MoveZ(Transform& target, float to, float duration);
Tween LocalMove(Transform& target, Vector3 to, float duration);
Tween LocalMoveX(Transform& target, float to, float duration);
Tween LocalMoveY(Transform& target, float to, float duration);
Tween LocalMoveZ(Transform& target, float to, float duration);
Tween Scale(Transform& target, Vector3 to, float duration);
Tween Scale(Transform& target, float to, float duration);
Tween ScaleX(Transform& target, float to, float duration);
Tween ScaleY(Transform& target, float to, float duration);
Tween ScaleZ(Transform& target, float to, float duration);
// Euler angles in degrees.
Tween Rotate(Transform& target, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& target, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);

// Swings by `punch` and back, `vibrato` times, each swing back `elasticity` (0..1) as far.
Tween PunchPosition(Transform& target, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchScale(Transform& target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Transform& target, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
// Jitters up to `strength` on each axis through `vibrato` random points, fading out unless told not to.
Tween ShakePosition(Transform& target, float duration, Vector3 strength = Vector3::One(), int vibrato = 10,
                    bool fadeOut = true);
Tween ShakeScale(Transform& target, float duration, Vector3 strength = Vector3::One(), int vibrato = 10,
                 bool fadeOut = true);
Tween ShakeRotation(Transform& target, float duration, Vector3 strength = {0.0f, 0.0f, 90.0f},
                    int vibrato = 10, bool fadeOut = true);
// Moves to `to` while hopping `jumps` times, each arc `power` high.
Tween Jump(Transform& target, Vector3 to, float power, int jumps, float duration);
Tween LocalJump(Transform& target, Vector3 to, float power, int jumps, float duration);

// Sprite renderer colour, or its alpha only.
Tween Tint(SpriteRenderer& target, Platform::Color to, float duration);
Tween Fade(SpriteRenderer& target, float alpha, float duration);
// A material's colour or float property; the material is kept alive while the tween runs.
Tween Tint(const std::shared_ptr<Material>& target, Platform::Color to, float duration,
           std::string_view property = "_Color");
Tween Fade(const std::shared_ptr<Material>& target, float alpha, float duration,
           std::string_view property = "_Color");
Tween Float(const std::shared_ptr<Material>& target, float to, std::string_view property, float duration);

// Plain values through a getter and a setter (the setter is called every frame the tween moves).
template <class Get, class Set> Tween To(Get getter, Set setter, float to, float duration)
{
    return Tween(TweenDetail::ValueTween(
        TweenDetail::Library::Effects, [g = std::move(getter)]() { return Vector4(g(), 0.0f, 0.0f, 0.0f); },
        [s = std::move(setter)](const Vector4& v) { s(v.x); }, Vector4(to, 0.0f, 0.0f, 0.0f), duration));
}
template <class Get, class Set> Tween To(Get getter, Set setter, int to, float duration)
{
    return Tween(TweenDetail::ValueTween(
        TweenDetail::Library::Effects,
        [g = std::move(getter)]() { return Vector4(static_cast<float>(g()), 0.0f, 0.0f, 0.0f); },
        [s = std::move(setter)](const Vector4& v) { s(Mathf::RoundToInt(v.x)); },
        Vector4(static_cast<float>(to), 0.0f, 0.0f, 0.0f), duration));
}
template <class Get, class Set> Tween To(Get getter, Set setter, Vector2 to, float duration)
{
    return Tween(TweenDetail::ValueTween(
        TweenDetail::Library::Effects,
        [g = std::move(getter)]()
        {
            const Vector2 v = g();
            return Vector4(v.x, v.y, 0.0f, 0.0f);
        },
        [s = std::move(setter)](const Vector4& v) { s(Vector2(v.x, v.y)); }, Vector4(to.x, to.y, 0.0f, 0.0f),
        duration));
}
template <class Get, class Set> Tween To(Get getter, Set setter, Vector3 to, float duration)
{
    return Tween(TweenDetail::ValueTween(
        TweenDetail::Library::Effects, [g = std::move(getter)]() { return Vector4(Vector3(g())); },
        [s = std::move(setter)](const Vector4& v) { s(Vector3(v)); }, Vector4(to), duration));
}
template <class Get, class Set> Tween To(Get getter, Set setter, Platform::Color to, float duration)
{
    return Tween(TweenDetail::ValueTween(
        TweenDetail::Library::Effects, [g = std::move(getter)]() { return Vector4(Platform::Color(g())); },
        [s = std::move(setter)](const Vector4& v) { s(Platform::Color(v)); }, Vector4(to), duration));
}
// A value from `from` to `to` handed to `onValue` each frame.
Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue);

// Calls once after the delay (game time unless real time is asked for).
Tween DelayedCall(float delaySeconds, std::function<void()> call, bool realTime = false);

Sequence CreateSequence();

// Kill / complete / pause / play every tween of the library that moves the object, belongs to it
// (a component's scene object) or is linked to it. Each returns how many tweens it touched.
int Kill(const Object& target, bool complete = false);
int Kill(const Material& target, bool complete = false);
int KillById(int id, bool complete = false);
int KillById(std::string_view id, bool complete = false);
int KillAll(bool complete = false);
int Complete(const Object& target);
int CompleteById(int id);
int CompleteById(std::string_view id);
int CompleteAll();
int Pause(const Object& target);
int Play(const Object& target);
int PauseAll();
int PlayAll();
bool IsTweening(const Object& target);
bool IsTweening(int id);
bool IsTweening(std::string_view id);
// Active tweens of the library, sequences' parts not counted.
int ActiveCount();

void SetDefaultEase(Ease ease);
Ease DefaultEase();

} // namespace Tweens

} // namespace Platform
