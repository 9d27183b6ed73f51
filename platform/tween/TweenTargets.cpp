/*
 * Connects the tween core to the things it can animate. Each accessor pairs a read and a write
 * function that pass one property as a Vector4, whatever its real type. The functions below create
 * a record and attach either an object with an accessor, shared data with an accessor, or a pair
 * of free functions. They just fill in the record; the start value is read later, when the core
 * begins the tween.
 */
#include "platform/tween/detail/TweenTargets.h"

#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace Platform::TweenDetail
{

namespace
{
// The pointer was an Object pointer before it became void, so it must go back through Object
// first; casting straight to Transform could give a wrong address. The cast is unchecked, so these
// accessors need a target that really is a Transform.
Transform& T(void* target)
{
    return *static_cast<Transform*>(static_cast<Object*>(target));
}
Vector4 FromQuaternion(Quaternion q)
{
    return {q.x, q.y, q.z, q.w};
}
Quaternion ToQuaternion(const Vector4& v)
{
    return {v.x, v.y, v.z, v.w};
}
} // namespace

const Accessor POSITION{[](void* t, int) { return Vector4(T(t).Position()); },
                        [](void* t, int, const Vector4& v) { T(t).SetPosition(Vector3(v)); }};
const Accessor LOCAL_POSITION{[](void* t, int) { return Vector4(T(t).LocalPosition()); },
                              [](void* t, int, const Vector4& v) { T(t).SetLocalPosition(Vector3(v)); }};
const Accessor LOCAL_SCALE{[](void* t, int) { return Vector4(T(t).LocalScale()); },
                           [](void* t, int, const Vector4& v) { T(t).SetLocalScale(Vector3(v)); }};
// The four channels hold a quaternion, so this accessor suits the Slerp shape; mixing the channels
// one by one would not follow a proper rotation.
const Accessor ROTATION{[](void* t, int) { return FromQuaternion(T(t).Rotation()); },
                        [](void* t, int, const Vector4& v) { T(t).SetRotation(ToQuaternion(v)); }};
const Accessor LOCAL_ROTATION{[](void* t, int) { return FromQuaternion(T(t).LocalRotation()); },
                              [](void* t, int, const Vector4& v) { T(t).SetLocalRotation(ToQuaternion(v)); }};
// Works on angles as plain numbers, so they can be interpolated or offset axis by axis.
const Accessor EULER_ANGLES{[](void* t, int) { return Vector4(T(t).EulerAngles()); },
                            [](void* t, int, const Vector4& v) { T(t).SetEulerAngles(Vector3(v)); }};
const Accessor LOCAL_EULER_ANGLES{[](void* t, int) { return Vector4(T(t).LocalEulerAngles()); },
                                  [](void* t, int, const Vector4& v)
                                  { T(t).SetLocalEulerAngles(Vector3(v)); }};

const Accessor SPRITE_COLOR{
    [](void* t, int) { return Vector4(static_cast<SpriteRenderer*>(static_cast<Object*>(t))->GetColor()); },
    [](void* t, int, const Vector4& v)
    { static_cast<SpriteRenderer*>(static_cast<Object*>(t))->SetColor(Color(v)); }};

// The pointer comes from a shared Material and not by way of Object, so it is cast directly. The
// int is the shader property id kept in the record.
const Accessor MATERIAL_COLOR{
    [](void* m, int id) { return Vector4(static_cast<Material*>(m)->GetColor(id)); },
    [](void* m, int id, const Vector4& v) { static_cast<Material*>(m)->SetColor(id, Color(v)); }};
// The number travels in x; the other channels are filled with 0 and ignored when writing.
const Accessor MATERIAL_FLOAT{
    [](void* m, int id) { return Vector4(static_cast<Material*>(m)->GetFloat(id), 0.0f, 0.0f, 0.0f); },
    [](void* m, int id, const Vector4& v) { static_cast<Material*>(m)->SetFloat(id, v.x); }};

// For targets the engine owns: the record keeps ids, not a pointer, and stops when the object
// goes. The accessor is kept by address, so it must outlive the tween, as the constants above do.
TweenRef ObjectTween(Library library, Shape shape, Object& target, const Accessor& accessor, Vector4 end,
                     float duration, std::uint8_t mask)
{
    TweenCore& core = TweenCore::Get();
    const TweenRef ref = core.Create(library, shape, duration);
    Record& r = core.At(ref.index);
    core.SetTarget(r, target);
    r.accessor = &accessor;
    r.end = end;
    r.mask = mask;
    return ref;
}

TweenRef AxisTween(Library library, Object& target, const Accessor& accessor, int axis, float to,
                   float duration)
{
    Vector4 end;
    // Only this channel of the end value counts, as the mask leaves out the others: axis 1 gives
    // mask 2, which is y alone.
    end[axis] = to;
    return ObjectTween(library, Shape::Lerp, target, accessor, end, duration,
                       static_cast<std::uint8_t>(1u << axis));
}

// For targets held by shared pointer. The record shares ownership, so the target lives at least
// until the tween is released. No target id is set, which is what makes the core use the data; the
// key is there to find the tween by address.
TweenRef DataTween(Library library, Shape shape, std::shared_ptr<void> data, const void* key,
                   const Accessor& accessor, int param, Vector4 end, float duration, std::uint8_t mask)
{
    TweenCore& core = TweenCore::Get();
    const TweenRef ref = core.Create(library, shape, duration);
    Record& r = core.At(ref.index);
    r.data = std::move(data);
    r.key = key;
    r.accessor = &accessor;
    r.param = param;
    r.end = end;
    r.mask = mask;
    return ref;
}

// For values without an object behind them. An empty getter is allowed: the start then reads as
// zero, unless the caller sets one on the record.
TweenRef ValueTween(Library library, std::function<Vector4()> getter,
                    std::function<void(const Vector4&)> setter, Vector4 end, float duration)
{
    TweenCore& core = TweenCore::Get();
    const TweenRef ref = core.Create(library, Shape::Lerp, duration);
    Record& r = core.At(ref.index);
    r.getter = std::move(getter);
    r.setter = std::move(setter);
    r.end = end;
    return ref;
}

} // namespace Platform::TweenDetail
