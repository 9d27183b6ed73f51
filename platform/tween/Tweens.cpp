/*
 * Offers the calls that create and control effect tweens. Creating calls pick an accessor, a shape
 * and a channel mask, and pass them to the target helpers, which make a record in the shared core.
 * Shape settings without a parameter there are written into the record straight after creation,
 * before the tween first moves. Controlling calls hand the core's ForEach a matcher and an action,
 * and return the number it gives back.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace Platform::Tweens
{

namespace
{
using namespace TweenDetail;
// Passed to each create and search call here, so bulk calls such as KillAll are limited to tweens
// made under this tag.
constexpr Library LIBRARY = Library::Effects;

Tween Make(Transform& target, const Accessor& accessor, Shape shape, Vector4 end, float duration,
           std::uint8_t mask = ALL_CHANNELS)
{
    return Tween(ObjectTween(LIBRARY, shape, target, accessor, end, duration, mask));
}

Tween Axis(Transform& target, const Accessor& accessor, int axis, float to, float duration)
{
    return Tween(AxisTween(LIBRARY, target, accessor, axis, to, duration));
}

// The end value is unused for this shape; the size of the swing goes into extra and is added to
// the start value.
Tween Punch(Transform& target, const Accessor& accessor, Vector3 punch, float duration, int vibrato,
            float elasticity)
{
    const Tween t = Make(target, accessor, Shape::Punch, Vector4{}, duration);
    // The tween has just been created, so its index can be used without checking the handle.
    Record& r = TweenCore::Get().At(t.Ref().index);
    r.extra = Vector4(punch);
    r.vibrato = vibrato;
    // At 0 there is no swing back past the start, at 1 it is as strong as the forward one.
    r.elasticity = Mathf::Clamp01(elasticity);
    return t;
}

Tween Shake(Transform& target, const Accessor& accessor, float duration, Vector3 strength, int vibrato,
            bool fadeOut)
{
    const Tween t = Make(target, accessor, Shape::Shake, Vector4{}, duration);
    Record& r = TweenCore::Get().At(t.Ref().index);
    // Strength is set per axis, so an axis with 0 stays still.
    r.extra = Vector4(strength);
    r.vibrato = vibrato;
    r.fadeOut = fadeOut;
    return t;
}

Tween Jumping(Transform& target, const Accessor& accessor, Vector3 to, float power, int jumps, float duration)
{
    const Tween t = Make(target, accessor, Shape::Jump, Vector4(to), duration);
    Record& r = TweenCore::Get().At(t.Ref().index);
    // Height of each jump, added to y on top of the straight path: with power 2 and one jump on
    // level ground, the middle is 2 above it.
    r.extra = Vector4(power, 0.0f, 0.0f, 0.0f);
    r.jumps = jumps;
    return t;
}

// The default way turns along the sphere between two orientations. FastBeyond360 interpolates the
// angles themselves, which keeps full turns: 720 degrees means two turns there, but as a
// quaternion it is the same as 0.
Tween Rotation(Transform& target, const Accessor& quaternion, const Accessor& euler, Vector3 to,
               float duration, RotateMode mode)
{
    if (mode == RotateMode::FastBeyond360)
    {
        return Make(target, euler, Shape::Lerp, Vector4(to), duration);
    }
    const Quaternion q = Quaternion::Euler(to);
    return Make(target, quaternion, Shape::Slerp, Vector4(q.x, q.y, q.z, q.w), duration);
}

Tween MaterialTween(const std::shared_ptr<Material>& target, const Accessor& accessor,
                    std::string_view property, Vector4 end, float duration, std::uint8_t mask)
{
    const Material* key = target.get();
    // The property name is turned into its id once, here, so frames do no lookup by name.
    return Tween(DataTween(LIBRARY, Shape::Lerp, target, key, accessor,
                           ShaderProperty::PropertyToID(property), end, duration, mask));
}

// Copies the id instead of keeping a reference, so the matcher does not depend on the object's
// lifetime.
auto ByObject(const Object& target)
{
    const ObjectId id = target.GetId();
    return [id](const Record& r) { return TweenCore::MatchesObject(r, id); };
}

auto ById(std::uint64_t key)
{
    // The hasId test keeps tweens without an id from matching a key that equals the field's unset
    // value.
    return [key](const Record& r) { return r.hasId && r.id == key; };
}

auto Any()
{
    return [](const Record&) { return true; };
}

// Goes through the core by index, so OnComplete, OnKill and the parts of sequences are handled as
// for a single kill.
auto Killer(bool complete)
{
    return [complete](std::uint32_t index, Record&) { TweenCore::Get().Kill(index, complete); };
}

auto Completer()
{
    return [](std::uint32_t index, Record&) { TweenCore::Get().Complete(index); };
}

// Counts by running an empty action on the matches. Tweens that have finished but are kept do not
// count.
template <class Match> int Count(Match match)
{
    return TweenCore::Get().ForEach(
        LIBRARY, [&match](const Record& r) { return !r.complete && match(r); },
        [](std::uint32_t, Record&) {});
}
} // namespace

Tween Move(Transform& target, Vector3 to, float duration)
{
    return Make(target, POSITION, Shape::Lerp, Vector4(to), duration);
}
// Writes just x and reads the other axes afresh each time, so it can run beside MoveY or MoveZ on
// the same target.
Tween MoveX(Transform& target, float to, float duration)
{
    return Axis(target, POSITION, 0, to, duration);
}
Tween MoveY(Transform& target, float to, float duration)
{
    return Axis(target, POSITION, 1, to, duration);
}
Tween MoveZ(Transform& target, float to, float duration)
{
    return Axis(target, POSITION, 2, to, duration);
}
Tween LocalMove(Transform& target, Vector3 to, float duration)
{
    return Make(target, LOCAL_POSITION, Shape::Lerp, Vector4(to), duration);
}
Tween LocalMoveX(Transform& target, float to, float duration)
{
    return Axis(target, LOCAL_POSITION, 0, to, duration);
}
Tween LocalMoveY(Transform& target, float to, float duration)
{
    return Axis(target, LOCAL_POSITION, 1, to, duration);
}
Tween LocalMoveZ(Transform& target, float to, float duration)
{
    return Axis(target, LOCAL_POSITION, 2, to, duration);
}
Tween Scale(Transform& target, Vector3 to, float duration)
{
    return Make(target, LOCAL_SCALE, Shape::Lerp, Vector4(to), duration);
}
// Uniform scale: 2 becomes (2, 2, 2).
Tween Scale(Transform& target, float to, float duration)
{
    return Scale(target, Vector3(to, to, to), duration);
}
Tween ScaleX(Transform& target, float to, float duration)
{
    return Axis(target, LOCAL_SCALE, 0, to, duration);
}
Tween ScaleY(Transform& target, float to, float duration)
{
    return Axis(target, LOCAL_SCALE, 1, to, duration);
}
Tween ScaleZ(Transform& target, float to, float duration)
{
    return Axis(target, LOCAL_SCALE, 2, to, duration);
}
Tween Rotate(Transform& target, Vector3 to, float duration, RotateMode mode)
{
    return Rotation(target, ROTATION, EULER_ANGLES, to, duration, mode);
}
Tween LocalRotate(Transform& target, Vector3 to, float duration, RotateMode mode)
{
    return Rotation(target, LOCAL_ROTATION, LOCAL_EULER_ANGLES, to, duration, mode);
}

// The start is captured once and written back with the offset, so another tween of the local
// position would be overwritten. Being local, the target still follows a moving parent.
Tween PunchPosition(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity)
{
    return Punch(target, LOCAL_POSITION, punch, duration, vibrato, elasticity);
}
Tween PunchScale(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity)
{
    return Punch(target, LOCAL_SCALE, punch, duration, vibrato, elasticity);
}
// Uses angles and not the quaternion, since the punch is added to the start value axis by axis.
Tween PunchRotation(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity)
{
    return Punch(target, LOCAL_EULER_ANGLES, punch, duration, vibrato, elasticity);
}
Tween ShakePosition(Transform& target, float duration, Vector3 strength, int vibrato, bool fadeOut)
{
    return Shake(target, LOCAL_POSITION, duration, strength, vibrato, fadeOut);
}
Tween ShakeScale(Transform& target, float duration, Vector3 strength, int vibrato, bool fadeOut)
{
    return Shake(target, LOCAL_SCALE, duration, strength, vibrato, fadeOut);
}
Tween ShakeRotation(Transform& target, float duration, Vector3 strength, int vibrato, bool fadeOut)
{
    return Shake(target, LOCAL_EULER_ANGLES, duration, strength, vibrato, fadeOut);
}
// World space, so the target does not drift with its parent while jumping; LocalJump does follow
// it.
Tween Jump(Transform& target, Vector3 to, float power, int jumps, float duration)
{
    return Jumping(target, POSITION, to, power, jumps, duration);
}
Tween LocalJump(Transform& target, Vector3 to, float power, int jumps, float duration)
{
    return Jumping(target, LOCAL_POSITION, to, power, jumps, duration);
}

Tween Tint(SpriteRenderer& target, Platform::Color to, float duration)
{
    return Tween(ObjectTween(LIBRARY, Shape::Lerp, target, SPRITE_COLOR, Vector4(to), duration));
}
// Alpha sits in w. The zeros are masked out, so colour changes made elsewhere during the fade are
// kept.
Tween Fade(SpriteRenderer& target, float alpha, float duration)
{
    return Tween(ObjectTween(LIBRARY, Shape::Lerp, target, SPRITE_COLOR, Vector4(0.0f, 0.0f, 0.0f, alpha),
                             duration, CHANNEL_W));
}
// Moves alpha as well, so it competes with a Fade on the same property.
Tween Tint(const std::shared_ptr<Material>& target, Platform::Color to, float duration,
           std::string_view property)
{
    return MaterialTween(target, MATERIAL_COLOR, property, Vector4(to), duration, ALL_CHANNELS);
}
Tween Fade(const std::shared_ptr<Material>& target, float alpha, float duration, std::string_view property)
{
    return MaterialTween(target, MATERIAL_COLOR, property, Vector4(0.0f, 0.0f, 0.0f, alpha), duration,
                         CHANNEL_W);
}
Tween Float(const std::shared_ptr<Material>& target, float to, std::string_view property, float duration)
{
    return MaterialTween(target, MATERIAL_FLOAT, property, Vector4(to, 0.0f, 0.0f, 0.0f), duration,
                         ALL_CHANNELS);
}

// Animates a number that belongs to no object and passes it to the callback. Going from 2 to 4, an
// eased progress of 0.5 delivers 3.
Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue)
{
    const TweenRef ref = ValueTween(
        LIBRARY, nullptr,
        [call = std::move(onValue)](const Vector4& v)
        {
            // An empty std::function would throw when called.
            if (call)
            {
                call(v.x);
            }
        },
        Vector4(to, 0.0f, 0.0f, 0.0f), duration);
    Record& r = TweenCore::Get().At(ref.index);
    r.from = Vector4(from, 0.0f, 0.0f, 0.0f);
    // Without this the start would be captured from the missing getter and replaced by zero.
    r.hasFrom = true;
    return Tween(ref);
}

// An empty tween whose duration is the waiting time and whose OnComplete is the call. Killing it
// without completing cancels the call; completing it early runs the call at once. It has no
// target, so it needs a link to end with an object.
Tween DelayedCall(float delaySeconds, std::function<void()> call, bool realTime)
{
    const TweenRef ref = TweenCore::Get().Create(LIBRARY, Shape::Empty, delaySeconds);
    Record& r = TweenCore::Get().At(ref.index);
    r.onComplete = std::move(call);
    r.realTime = realTime;
    return Tween(ref);
}

Sequence CreateSequence()
{
    // Starts with no length; each part placed in it extends the duration as needed.
    return Sequence(TweenCore::Get().Create(LIBRARY, Shape::Sequence, 0.0f));
}

int Kill(const Object& target, bool complete)
{
    return TweenCore::Get().ForEach(LIBRARY, ByObject(target), Killer(complete));
}
// Materials are matched by the address stored when the tween was made, not by an object id.
int Kill(const Material& target, bool complete)
{
    const void* key = &target;
    return TweenCore::Get().ForEach(
        LIBRARY, [key](const Record& r) { return r.key == key; }, Killer(complete));
}
// Numbers and names are both turned into keys of one shared space, so this and the overload below
// use the same matcher.
int KillById(int id, bool complete)
{
    return TweenCore::Get().ForEach(LIBRARY, ById(IdKey(id)), Killer(complete));
}
int KillById(std::string_view id, bool complete)
{
    return TweenCore::Get().ForEach(LIBRARY, ById(IdKey(id)), Killer(complete));
}
int KillAll(bool complete)
{
    return TweenCore::Get().ForEach(LIBRARY, Any(), Killer(complete));
}
// Finished tweens that were kept are left alone by the core, so their OnComplete does not run
// again.
int Complete(const Object& target)
{
    return TweenCore::Get().ForEach(LIBRARY, ByObject(target), Completer());
}
int CompleteById(int id)
{
    return TweenCore::Get().ForEach(LIBRARY, ById(IdKey(id)), Completer());
}
int CompleteById(std::string_view id)
{
    return TweenCore::Get().ForEach(LIBRARY, ById(IdKey(id)), Completer());
}
int CompleteAll()
{
    return TweenCore::Get().ForEach(LIBRARY, Any(), Completer());
}
// Sets the flag that Step checks first, so a running delay stops as well.
int Pause(const Object& target)
{
    return TweenCore::Get().ForEach(LIBRARY, ByObject(target),
                                    [](std::uint32_t, Record& r) { r.paused = true; });
}
// A finished tween stays finished, because Step also stops on the complete flag; it takes a
// restart to play it again.
int Play(const Object& target)
{
    return TweenCore::Get().ForEach(LIBRARY, ByObject(target),
                                    [](std::uint32_t, Record& r) { r.paused = false; });
}
// Sets the flag on existing records; tweens created afterwards play normally.
int PauseAll()
{
    return TweenCore::Get().ForEach(LIBRARY, Any(), [](std::uint32_t, Record& r) { r.paused = true; });
}
int PlayAll()
{
    return TweenCore::Get().ForEach(LIBRARY, Any(), [](std::uint32_t, Record& r) { r.paused = false; });
}
// Paused and delayed tweens count as tweening; finished ones that are kept do not.
bool IsTweening(const Object& target)
{
    return Count(ByObject(target)) > 0;
}
bool IsTweening(int id)
{
    return Count(ById(IdKey(id))) > 0;
}
bool IsTweening(std::string_view id)
{
    return Count(ById(IdKey(id))) > 0;
}
int ActiveCount()
{
    return Count(Any());
}

// The core looks up the default at each step for tweens without an ease of their own, so a change
// also affects those already running. Unset restores the built-in default, as the lookup has to
// end in a real curve.
void SetDefaultEase(Ease ease)
{
    TweenCore::Get().SetDefaultEase(LIBRARY, ease == Ease::Unset ? TweenCore::DEFAULT_EFFECTS_EASE : ease);
}
Ease DefaultEase()
{
    return TweenCore::Get().DefaultEase(LIBRARY);
}

} // namespace Platform::Tweens
