#pragma once
// Handles of the effects tween library. A Tween is a small value naming one running tween; it
// reads as inactive once the tween is killed, finished (unless kept with SetAutoKill(false)) or
// gone with its target. Setters return the handle so calls chain:
//
//   Tweens::Move(transform, target, 0.3f).SetEase(Ease::InQuad).SetDelay(0.1f).OnComplete(done);
//
// Settings apply before the tween starts (SetDelay, SetLoops, SetRelative) or at any time (ease,
// callbacks, pause). A killed tween never calls OnComplete; OnKill runs when it is killed, also
// after completing. A tween whose target is destroyed stops silently: nothing is written and no
// callback runs.

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/detail/TweenCore.h"

namespace Platform
{

class Object;

class Tween
{
public:
    Tween() = default;
    explicit Tween(TweenDetail::TweenRef ref) : m_ref(ref) {}

    bool IsActive() const;
    // Active, not paused and not finished (a delay counts as playing).
    bool IsPlaying() const;
    // Finished and kept.
    bool IsComplete() const;
    // Seconds played past the delay, all loops together.
    float Elapsed() const;
    // One loop, in seconds.
    float Duration() const;

    Tween SetEase(Ease ease);
    // A stored ease number (see Ease.h).
    Tween SetEase(int number);
    Tween SetDelay(float seconds);
    // -1 loops for ever.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real time instead of game time: runs on while the time scale is 0.
    Tween SetUpdate(bool realTime);
    Tween SetId(int id);
    Tween SetId(std::string_view id);
    // Also dies with this object.
    Tween SetLink(const Object& owner);
    // Kept after finishing (false) for Restart, until killed or its target goes.
    Tween SetAutoKill(bool autoKill);
    // The end value is an offset from the value at the start.
    Tween SetRelative(bool relative = true);

    Tween OnStart(std::function<void()> callback);
    Tween OnUpdate(std::function<void()> callback);
    Tween OnComplete(std::function<void()> callback);
    Tween OnKill(std::function<void()> callback);

    // To the end at once, calling OnComplete.
    void Complete();
    // From the start again (delay included), playing.
    void Restart();
    // Back to the start, paused.
    void Rewind();
    // With complete, jumps to the end first (OnComplete runs); otherwise OnComplete never runs.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    TweenDetail::TweenRef Ref() const { return m_ref; }

protected:
    TweenDetail::Record* Get() const;
    // Applies a change to the live record; nothing on a handle that is gone.
    template <class F> Tween Edit(F&& change)
    {
        if (TweenDetail::Record* r = Get())
        {
            change(*r);
        }
        return *this;
    }

    TweenDetail::TweenRef m_ref;
};

// A timeline of tweens and callbacks. Parts are placed at the end (Append), with the last placed
// part (Join) or at a time (Insert); a sequence is built before it starts and then plays as one
// tween (its own delay, loops, ease-free timing, callbacks). It dies with the object its first
// part moves, or its link.
class Sequence : public Tween
{
public:
    Sequence() = default;
    explicit Sequence(TweenDetail::TweenRef ref) : Tween(ref) {}

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Shifts everything placed so far later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    bool Building(const char* operation) const;
};

namespace TweenDetail
{
// Ids of both kinds share one key space: ints and hashed strings never collide.
std::uint64_t IdKey(int id);
std::uint64_t IdKey(std::string_view id);
} // namespace TweenDetail

} // namespace Platform
