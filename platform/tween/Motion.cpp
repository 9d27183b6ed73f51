/*
 * Builds tweens in the shared TweenCore and hands back small handles that find their record again
 * on each use. The Motion functions create a record of a given shape, and the chained setters then
 * edit it in place. Cancelling, pausing and querying walk the records of this library with a match
 * function, by object or by serial. Setters on an ended or empty handle do nothing, so chains need
 * no checks.
 */
#include "platform/tween/Motion.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/detail/TweenTargets.h"

namespace Platform
{

namespace
{
using namespace TweenDetail;
// Passed to each creation and each walk below, so bulk calls such as CancelAll stay within this
// library's tweens.
constexpr Library LIBRARY = Library::Motion;

Record* Resolve(TweenRef ref)
{
    return TweenCore::Get().Resolve(ref);
}

// The mask picks the channels of the vector that take part; by default it is all of them.
MotionTween Make(Object& target, const Accessor& accessor, Shape shape, Vector4 end, float time,
                 std::uint8_t mask = ALL_CHANNELS)
{
    return MotionTween(ObjectTween(LIBRARY, shape, target, accessor, end, time, mask));
}

// Works on the object's transform. The axis is 0 for x, 1 for y and 2 for z, and the target value
// is for that axis alone.
MotionTween Axis(SceneObject& object, const Accessor& accessor, int axis, float to, float time)
{
    return MotionTween(AxisTween(LIBRARY, object.GetTransform(), accessor, axis, to, time));
}

// A value tween has no property to read, so it is created without getter or setter and its start
// value is stored here. The setter stays empty until one of the SetOnUpdate calls fills it. A null
// object leaves the tween without a target.
MotionTween MakeValue(SceneObject* object, Vector4 from, Vector4 to, float time)
{
    const TweenRef ref = ValueTween(LIBRARY, nullptr, nullptr, to, time);
    Record& r = TweenCore::Get().At(ref.index);
    r.from = from;
    // Marks the start value as given; without the flag, the from stored above would not be known
    // to be set.
    r.hasFrom = true;
    if (object)
    {
        TweenCore::Get().SetTarget(r, *object);
    }
    return MotionTween(ref);
}

// The returned matcher captures the id by value, so it does not depend on the object reference
// staying valid.
auto ByObject(const SceneObject& object)
{
    const ObjectId id = object.GetId();
    return [id](const Record& r) { return TweenCore::MatchesObject(r, id); };
}

auto BySerial(int id)
{
    return [id](const Record& r) { return r.serial == id; };
}

// Builds the action for a walk: it kills by index and ignores the record reference it is handed.
auto Canceller(bool callOnComplete)
{
    return [callOnComplete](std::uint32_t index, Record&) { TweenCore::Get().Kill(index, callOnComplete); };
}

// Counts matches with an action that does nothing. Completed records are skipped, but paused ones
// still count as tweening.
template <class Match> bool Any(Match match)
{
    return TweenCore::Get().ForEach(
               LIBRARY, [&match](const Record& r) { return !r.complete && match(r); },
               [](std::uint32_t, Record&) {}) > 0;
}
} // namespace

// The serial is copied into the handle, so Id() still returns it after the tween has ended. A
// reference that no longer resolves leaves it 0.
MotionTween::MotionTween(TweenRef ref) : m_ref(ref)
{
    if (const Record* r = Resolve(ref))
    {
        m_id = r->serial;
    }
}

// Looks the record up afresh each time; the pointer is not meant to be kept between calls.
Record* MotionTween::Get() const
{
    return Resolve(m_ref);
}

bool MotionTween::IsActive() const
{
    return Get() != nullptr;
}

MotionTween MotionTween::SetEase(Ease ease)
{
    return Edit([ease](Record& r) { r.ease = ease; });
}

// Zero, negative and NaN delays all become 0, because the comparison fails for each.
MotionTween MotionTween::SetDelay(float seconds)
{
    return Edit([seconds](Record& r) { r.delay = seconds > 0.0f ? seconds : 0.0f; });
}

MotionTween MotionTween::SetLoops(int count, LoopType type)
{
    return Edit(
        [count, type](Record& r)
        {
            // Loops can be changed only before the start; later calls are dropped silently. A
            // count of -5 is stored as -1, 0 as 1, and 3 as 3.
            if (!r.started)
            {
                r.loops = count < 0 ? -1 : (count == 0 ? 1 : count);
                r.loopType = type;
            }
        });
}

MotionTween MotionTween::SetIgnoreTimeScale(bool ignore)
{
    return Edit([ignore](Record& r) { r.realTime = ignore; });
}

MotionTween MotionTween::SetOnStart(std::function<void()> callback)
{
    // Capturing by reference works because Edit runs the change at once or not at all. If the
    // tween is gone, the callback is simply dropped with the parameter.
    return Edit([&callback](Record& r) { r.onStart = std::move(callback); });
}

MotionTween MotionTween::SetOnComplete(std::function<void()> callback)
{
    return Edit([&callback](Record& r) { r.onComplete = std::move(callback); });
}

MotionTween MotionTween::SetOnUpdate(std::function<void(float)> callback)
{
    return Edit(
        [&callback](Record& r)
        {
            // An accessor means the tween drives a property. Its setter must be left alone, so the
            // callback goes to the progress slot instead.
            if (r.accessor)
            {
                r.onProgress = std::move(callback);
            }
            else
            {
                // The value travels in x, as the float Value functions pack it. All three
                // SetOnUpdate variants write this one slot on a value tween, so the last call
                // wins.
                r.setter = [call = std::move(callback)](const Vector4& v) { call(v.x); };
            }
        });
}

MotionTween MotionTween::SetOnUpdateVector(std::function<void(Vector3)> callback)
{
    return Edit(
        [&callback](Record& r)
        {
            // On a property tween the callback is ignored without a message, since there is no
            // vector variant of the progress slot.
            if (!r.accessor)
            {
                r.setter = [call = std::move(callback)](const Vector4& v) { call(Vector3(v)); };
            }
        });
}

MotionTween MotionTween::SetOnUpdateColor(std::function<void(Color)> callback)
{
    return Edit(
        [&callback](Record& r)
        {
            if (!r.accessor)
            {
                r.setter = [call = std::move(callback)](const Vector4& v) { call(Color(v)); };
            }
        });
}

void MotionTween::Pause()
{
    Edit([](Record& r) { r.paused = true; });
}

void MotionTween::Resume()
{
    Edit([](Record& r) { r.paused = false; });
}

void MotionTween::Cancel(bool callOnComplete)
{
    // Kill takes a bare index, so the handle has to resolve first; otherwise an outdated index
    // would be passed on.
    if (Get())
    {
        TweenCore::Get().Kill(m_ref.index, callOnComplete);
    }
}

namespace Motion
{

MotionTween Move(SceneObject& object, Vector3 to, float time)
{
    return Make(object.GetTransform(), POSITION, Shape::Lerp, Vector4(to), time);
}
MotionTween MoveX(SceneObject& object, float to, float time)
{
    return Axis(object, POSITION, 0, to, time);
}
MotionTween MoveY(SceneObject& object, float to, float time)
{
    return Axis(object, POSITION, 1, to, time);
}
MotionTween MoveZ(SceneObject& object, float to, float time)
{
    return Axis(object, POSITION, 2, to, time);
}
MotionTween MoveLocal(SceneObject& object, Vector3 to, float time)
{
    return Make(object.GetTransform(), LOCAL_POSITION, Shape::Lerp, Vector4(to), time);
}
MotionTween MoveLocalX(SceneObject& object, float to, float time)
{
    return Axis(object, LOCAL_POSITION, 0, to, time);
}
MotionTween MoveLocalY(SceneObject& object, float to, float time)
{
    return Axis(object, LOCAL_POSITION, 1, to, time);
}
MotionTween MoveLocalZ(SceneObject& object, float to, float time)
{
    return Axis(object, LOCAL_POSITION, 2, to, time);
}
MotionTween Scale(SceneObject& object, Vector3 to, float time)
{
    return Make(object.GetTransform(), LOCAL_SCALE, Shape::Lerp, Vector4(to), time);
}
MotionTween ScaleX(SceneObject& object, float to, float time)
{
    return Axis(object, LOCAL_SCALE, 0, to, time);
}
MotionTween ScaleY(SceneObject& object, float to, float time)
{
    return Axis(object, LOCAL_SCALE, 1, to, time);
}
MotionTween RotateZ(SceneObject& object, float to, float time)
{
    return Axis(object, LOCAL_EULER_ANGLES, 2, to, time);
}
// Looks for the sprite renderer once, at creation, and makes it the target rather than the
// transform. The three zeros are fillers: CHANNEL_W restricts the tween to alpha, so the colour
// stays as it is.
MotionTween Alpha(SceneObject& object, float to, float time)
{
    SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>();
    if (!sprite)
    {
        Log::Warning("Alpha tween: \"" + object.GetName() + "\" has no sprite renderer.");
        // The empty handle has Id() 0, and further chained calls on it do nothing.
        return {};
    }
    return Make(*sprite, SPRITE_COLOR, Shape::Lerp, Vector4(0.0f, 0.0f, 0.0f, to), time, CHANNEL_W);
}

MotionTween Value(SceneObject& object, float from, float to, float time)
{
    return MakeValue(&object, Vector4(from, 0.0f, 0.0f, 0.0f), Vector4(to, 0.0f, 0.0f, 0.0f), time);
}
MotionTween Value(SceneObject& object, Vector3 from, Vector3 to, float time)
{
    return MakeValue(&object, Vector4(from), Vector4(to), time);
}
MotionTween Value(SceneObject& object, Color from, Color to, float time)
{
    return MakeValue(&object, Vector4(from), Vector4(to), time);
}
MotionTween Value(float from, float to, float time)
{
    return MakeValue(nullptr, Vector4(from, 0.0f, 0.0f, 0.0f), Vector4(to, 0.0f, 0.0f, 0.0f), time);
}

// The delay is the duration of an empty tween, and the call is its completion. A later
// SetOnComplete on the handle would therefore replace the call, and SetDelay would add a wait of
// its own.
MotionTween DelayedCall(float delaySeconds, std::function<void()> call)
{
    const TweenRef ref = TweenCore::Get().Create(LIBRARY, Shape::Empty, delaySeconds);
    TweenCore::Get().At(ref.index).onComplete = std::move(call);
    return MotionTween(ref);
}

MotionTween DelayedCall(SceneObject& object, float delaySeconds, std::function<void()> call)
{
    MotionTween t = DelayedCall(delaySeconds, std::move(call));
    // The index can be used directly because the record was created one line earlier.
    TweenCore::Get().SetTarget(TweenCore::Get().At(t.Ref().index), object);
    return t;
}

int Cancel(SceneObject& object, bool callOnComplete)
{
    return TweenCore::Get().ForEach(LIBRARY, ByObject(object), Canceller(callOnComplete));
}
int Cancel(int id, bool callOnComplete)
{
    return TweenCore::Get().ForEach(LIBRARY, BySerial(id), Canceller(callOnComplete));
}
int Cancel(SceneObject& object, int id, bool callOnComplete)
{
    const auto byObject = ByObject(object);
    // Both tests must hold, so an id belonging to another object's tween stops nothing and the
    // result is 0.
    return TweenCore::Get().ForEach(
        LIBRARY, [&byObject, id](const Record& r) { return r.serial == id && byObject(r); },
        Canceller(callOnComplete));
}
int CancelAll(bool callOnComplete)
{
    return TweenCore::Get().ForEach(
        LIBRARY, [](const Record&) { return true; }, Canceller(callOnComplete));
}
void Reset()
{
    CancelAll(false);
}

bool IsTweening(SceneObject& object)
{
    return Any(ByObject(object));
}
bool IsTweening(int id)
{
    return Any(BySerial(id));
}
bool IsTweening()
{
    return Any([](const Record&) { return true; });
}

void Pause(int id)
{
    TweenCore::Get().ForEach(LIBRARY, BySerial(id), [](std::uint32_t, Record& r) { r.paused = true; });
}
void Resume(int id)
{
    TweenCore::Get().ForEach(LIBRARY, BySerial(id), [](std::uint32_t, Record& r) { r.paused = false; });
}
// Sets a flag on the tweens that exist now; it leaves no library-wide pause behind for those made
// later.
void PauseAll()
{
    TweenCore::Get().ForEach(
        LIBRARY, [](const Record&) { return true; }, [](std::uint32_t, Record& r) { r.paused = true; });
}
void ResumeAll()
{
    TweenCore::Get().ForEach(
        LIBRARY, [](const Record&) { return true; }, [](std::uint32_t, Record& r) { r.paused = false; });
}

void SetDefaultEase(Ease ease)
{
    // Unset is swapped for the built-in default, so passing it restores the original setting
    // instead of storing a default that is itself undefined.
    TweenCore::Get().SetDefaultEase(LIBRARY, ease == Ease::Unset ? TweenCore::DEFAULT_MOTION_EASE : ease);
}
Ease DefaultEase()
{
    return TweenCore::Get().DefaultEase(LIBRARY);
}

} // namespace Motion

} // namespace Platform
