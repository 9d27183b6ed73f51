#pragma once
// Accessors of the values the tween libraries move, and the builders both libraries share.

#include <functional>
#include <memory>

#include "platform/tween/detail/TweenCore.h"

namespace Platform::TweenDetail
{

// Channel bits of a Vector4 value (x, y, z, and w: alpha for colours).
inline constexpr std::uint8_t CHANNEL_X = 1;
inline constexpr std::uint8_t CHANNEL_Y = 2;
inline constexpr std::uint8_t CHANNEL_Z = 4;
inline constexpr std::uint8_t CHANNEL_W = 8;

// Transforms (world and local position, local scale, rotations as quaternions or Euler degrees).
extern const Accessor POSITION;
extern const Accessor LOCAL_POSITION;
extern const Accessor LOCAL_SCALE;
extern const Accessor ROTATION;
extern const Accessor LOCAL_ROTATION;
extern const Accessor EULER_ANGLES;
extern const Accessor LOCAL_EULER_ANGLES;
// Sprite renderer colour.
extern const Accessor SPRITE_COLOR;
// Material colour and float by property id (Material is the data of the record).
extern const Accessor MATERIAL_COLOR;
extern const Accessor MATERIAL_FLOAT;

// A tween of a value of a scene object or component; it dies with that object.
TweenRef ObjectTween(Library library, Shape shape, Object& target, const Accessor& accessor, Vector4 end,
                     float duration, std::uint8_t mask = ALL_CHANNELS);
// One channel (0 x .. 3 w) of a value; the other channels stay free for other tweens.
TweenRef AxisTween(Library library, Object& target, const Accessor& accessor, int axis, float to,
                   float duration);
// A tween of plain shared data (kept alive while the tween runs), killed by its key.
TweenRef DataTween(Library library, Shape shape, std::shared_ptr<void> data, const void* key,
                   const Accessor& accessor, int param, Vector4 end, float duration,
                   std::uint8_t mask = ALL_CHANNELS);
// A tween of whatever the getter reads and the setter writes.
TweenRef ValueTween(Library library, std::function<Vector4()> getter,
                    std::function<void(const Vector4&)> setter, Vector4 end, float duration);

} // namespace Platform::TweenDetail
