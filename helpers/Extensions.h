#pragma once
// The library's static toolbox: delayed actions and value tweens run as routines on a component
// (game time; they end with the component's object), random picks, rich-text colour tags, Roman
// numerals, time and vector conversions, and scene-object helpers.

#include <chrono>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform
{
class AudioMixer;
class Camera;
class Texture2D;
namespace UI
{
class RawImage;
}
} // namespace Platform

namespace Helpers::Detail
{
void ReportEmptyCollection();
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
} // namespace Helpers::Detail

class Extensions
{
public:
    using Action = std::function<void()>;
    using Clock = std::chrono::system_clock;

    // Runs `action` after `delaySeconds` of game time (0: in the next frame, never at once).
    // Nothing runs when the component's object is deactivated or destroyed first.
    static Platform::RoutineHandle Invoke(Platform::Behaviour& component, float delaySeconds, Action action);
    // The same after one of the runtime's waits instead of a delay.
    using WaitInstruction = std::variant<Platform::NextFrame, Platform::EndOfFrame, Platform::NextPhysicsStep,
                                         Platform::WaitSeconds, Platform::WaitRealSeconds,
                                         Platform::WaitUntil, Platform::WaitWhile, Platform::WaitRoutine>;
    static Platform::RoutineHandle Invoke(Platform::Behaviour& component, WaitInstruction wait,
                                          Action action);

    // After `delaySeconds` (when positive), calls `action` each frame with the value from `start`
    // to `end` at the elapsed share of `seconds` (game time), then once with `end` and ends.
    static Platform::RoutineHandle Tween(Platform::Behaviour& component, float seconds, float start,
                                         float end, std::function<void(float)> action,
                                         float delaySeconds = 0.0f);
    // Integer values, truncated towards zero.
    static Platform::RoutineHandle Tween(Platform::Behaviour& component, float seconds, int start, int end,
                                         std::function<void(int)> action, float delaySeconds = 0.0f);

    // An element at a random position (the global generator); for maps the pair at that position
    // of their order. An empty collection logs an error and gives a default value.
    template <std::ranges::forward_range R>
    static std::ranges::range_value_t<R> GetRandomElement(const R& items)
    {
        return ElementAt(items, [](int count) { return Platform::Random::Range(0, count); });
    }
    // The same with the caller's generator (Next(a, b) in [a, b)).
    template <std::ranges::forward_range R, class Generator>
    static std::ranges::range_value_t<R> GetRandomElement(const R& items, Generator& generator)
    {
        return ElementAt(items, [&generator](int count) { return generator.Next(0, count); });
    }

    // A fair coin on the caller's generator.
    template <class Generator> static bool NextBool(Generator& generator)
    {
        return generator.Next(100) >= 50;
    }

    // Sattolo's shuffle: the result is one cycle, no element keeps its place.
    template <class T> static void Shuffle(std::vector<T>& list)
    {
        for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i)
        {
            Swap(list, i, Platform::Random::Range(0, i));
        }
    }
    template <class T> static void Swap(std::vector<T>& list, int i, int j)
    {
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }

    // The enumerator whose name (names[value]) matches `text` ignoring case.
    template <class T>
    requires std::is_enum_v<T>
    static std::optional<T> ToEnum(std::string_view text, std::span<const std::string_view> names)
    {
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            if (Helpers::Detail::EqualsIgnoreCase(text, names[i]))
            {
                return static_cast<T>(i);
            }
        }
        return std::nullopt;
    }

    // Adds the action only when there is one.
    template <class... Args>
    static void AddListenerSafe(Platform::Event<Args...>& event,
                                std::type_identity_t<typename Platform::Event<Args...>::Callback> action)
    {
        if (action)
        {
            event.Add(std::move(action));
        }
    }

    // The mixer's exposed parameter to 0 dB (on) or -80 dB (off).
    static void EnableAudio(Platform::AudioMixer& mixer, std::string_view parameterName, bool on);

    // Shows the texture and gives the image the texture's aspect ratio, keeping its height (or its
    // width). Nothing without an image; without a texture (or an empty one) only the texture is set.
    static void SetAndFitTexture(Platform::UI::RawImage* image, std::shared_ptr<Platform::Texture2D> texture,
                                 bool keepHeight);

    // A screen point to the world through the main camera: a 2D point at depth 0, given back as x, y;
    // a 3D point given back with z = 0. The point itself (logged) without a main camera.
    static Platform::Vector2 ToWorldPoint(Platform::Vector2 screenPoint);
    static Platform::Vector3 ToWorldPoint(Platform::Vector3 screenPoint);

    // Rich-text colour tags.
    static std::string SetColor(std::string_view text, std::string_view colour);
    static std::string ColorRed(std::string_view text);

    // "0" outside 0..3999, empty for 0.
    static std::string ToRoman(int number);

    static Clock::duration GetTimeToNow(Clock::time_point time);
    static Clock::duration GetTimeFromNow(Clock::time_point time);
    // Milliseconds since 1970-01-01 00:00 UTC, now; the argument is not read.
    static std::int64_t GetUnixMillisecond(Clock::time_point time);
    // x hours, y minutes and z seconds, each truncated, in seconds.
    static int ToSecondsFrom_HourMinutesSeconds(Platform::Vector3 hoursMinutesSeconds);

    // Destroys every child at once, last child first.
    static void DestroyChildren(Platform::SceneObject& object);
    // Re-parents, then local scale one and local position zero.
    static void SetParentAndResetPosition(Platform::SceneObject& object, Platform::Transform* parent);
    static void SetParentAndResetPosition(Platform::SceneObject& object, Platform::SceneObject& parent);
    // A copy of `original` under `parent` with local scale one, position zero and no rotation, and
    // its component T (nullptr when the copy has none).
    template <class T>
    static T* AddContentElement(Platform::Transform& parent, const Platform::SceneObject& original)
    {
        Platform::SceneObject* copy = Platform::SceneObject::Instantiate(original);
        PlaceContentElement(*copy, parent);
        return copy->GetComponent<T>();
    }

    static Platform::Vector2 ToVector2(Platform::Vector3 v) { return {v.x, v.y}; }
    static Platform::Vector3 ToVector3(Platform::Vector2 v) { return {v.x, v.y, 0.0f}; }
    static std::vector<Platform::Vector2> ToVector2Array(std::span<const Platform::Vector3> points);
    static std::vector<Platform::Vector3> ToVector3Array(std::span<const Platform::Vector2> points);

private:
    template <class R, class Draw> static std::ranges::range_value_t<R> ElementAt(const R& items, Draw draw)
    {
        const auto count = static_cast<int>(std::ranges::distance(items));
        if (count <= 0)
        {
            Helpers::Detail::ReportEmptyCollection();
            return std::ranges::range_value_t<R>{};
        }
        return *std::ranges::next(std::ranges::begin(items), draw(count));
    }

    static void PlaceContentElement(Platform::SceneObject& copy, Platform::Transform& parent);
};
