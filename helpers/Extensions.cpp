/*
 * Holds the toolbox code that needs no template. Invoke and Tween wrap the caller's function in a
 * coroutine and hand it to the component, which carries it on over later frames; the other helpers
 * finish their work before they return. Nothing is remembered between calls. Some functions here
 * serve the header's templates: ToEnum compares names through EqualsIgnoreCase, and
 * AddContentElement places its copy through PlaceContentElement.
 */
#include "helpers/Extensions.h"

#include <array>
#include <cctype>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

using Platform::Behaviour;
using Platform::RoutineHandle;

namespace Helpers::Detail
{

void ReportEmptyCollection()
{
    Platform::Log::Error("A random element was asked of an empty collection.");
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    // Equal lengths let one index serve both texts in the loop.
    if (a.size() != b.size())
    {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        // The casts are needed because tolower is undefined for negative char values other than
        // EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
        {
            return false;
        }
    }
    return true;
}

} // namespace Helpers::Detail

namespace
{
constexpr std::string_view RED = "red";
constexpr int ROMAN_MAX = 3999;
constexpr std::string_view ROMAN_OUT_OF_RANGE = "0";

struct RomanDigit
{
    int value;
    std::string_view text;
};
// Must stay in descending order with the subtractive pairs in their places, because ToRoman takes
// the largest value that fits. Without the 900 entry, 900 would come out as DCCCC.
constexpr std::array<RomanDigit, 13> ROMAN_DIGITS{{
    {1000, "M"},
    {900, "CM"},
    {500, "D"},
    {400, "CD"},
    {100, "C"},
    {90, "XC"},
    {50, "L"},
    {40, "XL"},
    {10, "X"},
    {9, "IX"},
    {5, "V"},
    {4, "IV"},
    {1, "I"},
}};

// Internal linkage: a coroutine template with external linkage trips the sanitizer build.
Platform::Routine InvokeAfter(Extensions::WaitInstruction wait, Extensions::Action action)
{
    using namespace Platform;
    // One branch runs, the one for the wait that the variant holds. A kind of wait added to
    // WaitInstruction needs its own branch here, or the action would run without waiting. The
    // pointers stay valid across the wait because the parameter lives in the coroutine's frame.
    if (auto* frame = std::get_if<NextFrame>(&wait))
    {
        co_await *frame;
    }
    else if (auto* end = std::get_if<EndOfFrame>(&wait))
    {
        co_await *end;
    }
    else if (auto* step = std::get_if<NextPhysicsStep>(&wait))
    {
        co_await *step;
    }
    else if (auto* seconds = std::get_if<WaitSeconds>(&wait))
    {
        co_await *seconds;
    }
    else if (auto* realSeconds = std::get_if<WaitRealSeconds>(&wait))
    {
        co_await *realSeconds;
    }
    else if (auto* until = std::get_if<WaitUntil>(&wait))
    {
        co_await *until;
    }
    else if (auto* whileTrue = std::get_if<WaitWhile>(&wait))
    {
        co_await *whileTrue;
    }
    else if (auto* routine = std::get_if<WaitRoutine>(&wait))
    {
        co_await *routine;
    }
    action();
}

// The parameters are taken by value because the coroutine outlives the call that made it;
// references to the caller's variables could dangle after the first wait.
template <class Value, class Interpolate>
Platform::Routine TweenRoutine(float seconds, Value end, std::function<void(Value)> action,
                               float delaySeconds, Interpolate interpolate)
{
    if (delaySeconds > 0.0f)
    {
        co_await Platform::WaitSeconds{delaySeconds};
    }
    // A zero length skips straight to the end value, so the share never divides by zero.
    float elapsed = 0.0f;
    // With 0.5 seconds and frames of 0.2 the action sees the shares 0, 0.4 and 0.8; at 0.6 elapsed
    // the loop ends and the end value follows.
    while (elapsed < seconds)
    {
        action(interpolate(Platform::Mathf::Clamp01(elapsed / seconds)));
        co_await Platform::NextFrame{};
        elapsed += Platform::Time::DeltaTime();
    }
    // Passed as given, not interpolated, so the last value is exact whatever the frame times were.
    action(end);
}
} // namespace

RoutineHandle Extensions::Invoke(Behaviour& component, float delaySeconds, Action action)
{
    return Invoke(component, Platform::WaitSeconds{delaySeconds}, std::move(action));
}

RoutineHandle Extensions::Invoke(Behaviour& component, WaitInstruction wait, Action action)
{
    return component.StartRoutine(InvokeAfter(std::move(wait), std::move(action)));
}

RoutineHandle Extensions::Tween(Behaviour& component, float seconds, float start, float end,
                                std::function<void(float)> action, float delaySeconds)
{
    // start and end are captured by value, since the routine still uses them after this method has
    // returned.
    return component.StartRoutine(TweenRoutine<float>(seconds, end, std::move(action), delaySeconds,
                                                      [start, end](float t)
                                                      { return Platform::Mathf::Lerp(start, end, t); }));
}

RoutineHandle Extensions::Tween(Behaviour& component, float seconds, int start, int end,
                                std::function<void(int)> action, float delaySeconds)
{
    return component.StartRoutine(
        TweenRoutine<int>(seconds, end, std::move(action), delaySeconds,
                          [start, end](float t) {
                              // From 0 to 3, a share of 0.9 gives 2.7 and so 2; a rising tween
                              // reaches its end value with the closing call.
                              return static_cast<int>(Platform::Mathf::Lerp(static_cast<float>(start),
                                                                            static_cast<float>(end), t));
                          }));
}

void Extensions::EnableAudio(Platform::AudioMixer& mixer, std::string_view parameterName, bool on)
{
    mixer.SetFloat(parameterName, on ? 0.0f : Platform::AudioMixer::SILENCE_DB);
}

void Extensions::SetAndFitTexture(Platform::UI::RawImage* image, std::shared_ptr<Platform::Texture2D> texture,
                                  bool keepHeight)
{
    if (!image)
    {
        return;
    }
    image->SetTexture(texture);
    // The texture is already set by now, so a null one still replaces the old picture. The size
    // checks keep zero out of both divisions by the aspect and its height.
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0)
    {
        return;
    }
    // A 200 x 100 texture has aspect 2: a kept height of 50 gives width 100, a kept width of 50
    // gives height 25.
    const float aspect = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    Platform::UI::RectTransform& rect = Platform::UI::RectOf(image->GetSceneObject());
    const Platform::Rect current = rect.GetRect();
    if (keepHeight)
    {
        rect.SetSizeWithCurrentAnchors(Platform::UI::RectAxis::Horizontal, current.height * aspect);
    }
    else
    {
        rect.SetSizeWithCurrentAnchors(Platform::UI::RectAxis::Vertical, current.width / aspect);
    }
}

Platform::Vector2 Extensions::ToWorldPoint(Platform::Vector2 screenPoint)
{
    return ToVector2(ToWorldPoint(Platform::Vector3(screenPoint)));
}

Platform::Vector3 Extensions::ToWorldPoint(Platform::Vector3 screenPoint)
{
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!camera)
    {
        Platform::Log::Error("There is no main camera to turn a screen point into the world.");
        // The z passed in comes back unchanged here, whereas a converted point has z = 0.
        return screenPoint;
    }
    Platform::Vector3 world = camera->ScreenToWorldPoint(screenPoint);
    world.z = 0.0f;
    return world;
}

std::string Extensions::SetColor(std::string_view text, std::string_view colour)
{
    // The parts are joined as they are: the colour is not checked, and tags already in the text
    // remain and nest inside.
    std::string out = "<color=";
    out += colour;
    out += '>';
    out += text;
    out += "</color>";
    return out;
}

std::string Extensions::ColorRed(std::string_view text)
{
    return SetColor(text, RED);
}

std::string Extensions::ToRoman(int number)
{
    // Zero passes this test, but no digit fits it, so the loop adds nothing and the text stays
    // empty.
    if (number < 0 || number > ROMAN_MAX)
    {
        return std::string(ROMAN_OUT_OF_RANGE);
    }
    std::string out;
    for (const RomanDigit& digit : ROMAN_DIGITS)
    {
        // Repeats a digit while it fits: 3 gives III. 1994 takes M, CM, XC and IV, leaving 994,
        // 94, 4 and 0.
        while (number >= digit.value)
        {
            out += digit.text;
            number -= digit.value;
        }
    }
    return out;
}

Extensions::Clock::duration Extensions::GetTimeToNow(Clock::time_point time)
{
    // Positive for a time still to come; GetTimeFromNow has the opposite sign and is positive for
    // a time gone by.
    return time - Clock::now();
}

Extensions::Clock::duration Extensions::GetTimeFromNow(Clock::time_point time)
{
    return Clock::now() - time;
}

std::int64_t Extensions::GetUnixMillisecond(Clock::time_point /*time*/)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

int Extensions::ToSecondsFrom_HourMinutesSeconds(Platform::Vector3 v)
{
    // (1, 30, 15.9) gives 3600 + 1800 + 15 = 5415.
    return static_cast<int>(v.x) * 3600 + static_cast<int>(v.y) * 60 + static_cast<int>(v.z);
}

void Extensions::DestroyChildren(Platform::SceneObject& object)
{
    Platform::Transform& transform = object.GetTransform();
    // Backwards, because each child goes at once and those after it would move down an index;
    // counting up would skip every second child.
    for (int i = transform.ChildCount() - 1; i >= 0; --i)
    {
        Platform::Object::DestroyImmediate(&transform.GetChild(i)->GetSceneObject());
    }
}

void Extensions::SetParentAndResetPosition(Platform::SceneObject& object, Platform::Transform* parent)
{
    Platform::Transform& transform = object.GetTransform();
    // The parent comes first because the local scale and position set next are relative to it. The
    // rotation is left alone.
    transform.SetParent(parent);
    transform.SetLocalScale(Platform::Vector3::One());
    transform.SetLocalPosition(Platform::Vector3::Zero());
}

void Extensions::SetParentAndResetPosition(Platform::SceneObject& object, Platform::SceneObject& parent)
{
    SetParentAndResetPosition(object, &parent.GetTransform());
}

void Extensions::PlaceContentElement(Platform::SceneObject& copy, Platform::Transform& parent)
{
    SetParentAndResetPosition(copy, &parent);
    // Clears the rotation, which SetParentAndResetPosition does not touch.
    copy.GetTransform().SetLocalRotation(Platform::Quaternion::Identity());
}

std::vector<Platform::Vector2> Extensions::ToVector2Array(std::span<const Platform::Vector3> points)
{
    std::vector<Platform::Vector2> out;
    out.reserve(points.size());
    for (const Platform::Vector3& p : points)
    {
        // Drops z, so points that differ in depth alone become equal; the order and the count stay
        // the same.
        out.push_back(ToVector2(p));
    }
    return out;
}

std::vector<Platform::Vector3> Extensions::ToVector3Array(std::span<const Platform::Vector2> points)
{
    std::vector<Platform::Vector3> out;
    out.reserve(points.size());
    for (const Platform::Vector2& p : points)
    {
        // Every point gets z = 0, so a depth dropped by ToVector2Array does not come back.
        out.push_back(ToVector3(p));
    }
    return out;
}
