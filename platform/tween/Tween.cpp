/*
 * Implements the handles for single tweens and the building of sequences on top of the shared
 * TweenCore. A Tween holds a reference, not the record, so each call resolves it first and falls
 * back to false, 0 or no action when the tween is gone. A Sequence is a record with a list of
 * timed items, and it must be put together before it starts. Durations and start times are in
 * seconds from the sequence's beginning.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace Platform
{

namespace TweenDetail
{
namespace
{
// The top bit tells number ids from text ids, so the two kinds can share one key field without
// meeting.
constexpr std::uint64_t INT_ID_TAG = 1ull << 63;
}

std::uint64_t IdKey(int id)
{
    // The cast to 32 bits keeps a negative id from filling the upper half: -1 becomes
    // 0x80000000FFFFFFFF.
    return INT_ID_TAG | static_cast<std::uint32_t>(id);
}

// An FNV-1a hash of the bytes with the top bit cleared. The unsigned cast makes characters above
// 127 hash alike whether char is signed or not.
std::uint64_t IdKey(std::string_view id)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : id)
    {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash & ~INT_ID_TAG;
}
} // namespace TweenDetail

using TweenDetail::Record;
using TweenDetail::TweenCore;

Record* Tween::Get() const
{
    return TweenCore::Get().Resolve(m_ref);
}

bool Tween::IsActive() const
{
    return Get() != nullptr;
}

bool Tween::IsPlaying() const
{
    const Record* r = Get();
    return r && !r->paused && !r->complete;
}

// True only while a completed record still exists; once it has been removed, the answer is false
// again.
bool Tween::IsComplete() const
{
    const Record* r = Get();
    return r && r->complete;
}

float Tween::Elapsed() const
{
    const Record* r = Get();
    return r ? static_cast<float>(r->position) : 0.0f;
}

float Tween::Duration() const
{
    const Record* r = Get();
    return r ? r->duration : 0.0f;
}

Tween Tween::SetEase(Ease ease)
{
    return Edit([ease](Record& r) { r.ease = ease; });
}

Tween Tween::SetEase(int number)
{
    return SetEase(EaseFromNumber(number));
}

Tween Tween::SetDelay(float seconds)
{
    return Edit([seconds](Record& r) { r.delay = seconds > 0.0f ? seconds : 0.0f; });
}

Tween Tween::SetLoops(int loops, LoopType type)
{
    return Edit(
        [loops, type](Record& r)
        {
            // A nested tween is refused as well as a running one, and unlike in the Motion library
            // the refusal is logged. Otherwise -5 becomes -1 and 0 becomes 1.
            if (r.parent >= 0 || r.started)
            {
                Log::Warning("Loops of a tween that runs or is nested stay as they are.");
                return;
            }
            r.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            r.loopType = type;
        });
}

Tween Tween::SetUpdate(bool realTime)
{
    return Edit([realTime](Record& r) { r.realTime = realTime; });
}

Tween Tween::SetId(int id)
{
    return Edit(
        [id](Record& r)
        {
            r.hasId = true;
            r.id = TweenDetail::IdKey(id);
        });
}

Tween Tween::SetId(std::string_view id)
{
    return Edit(
        [key = TweenDetail::IdKey(id)](Record& r)
        {
            r.hasId = true;
            r.id = key;
        });
}

Tween Tween::SetLink(const Object& owner)
{
    // Stores the owner's id, not a pointer, so the record holds no reference to the object.
    return Edit([id = owner.GetId()](Record& r) { r.link = id; });
}

Tween Tween::SetAutoKill(bool autoKill)
{
    return Edit([autoKill](Record& r) { r.autoKill = autoKill; });
}

Tween Tween::SetRelative(bool relative)
{
    return Edit([relative](Record& r) { r.relative = relative; });
}

Tween Tween::OnStart(std::function<void()> callback)
{
    return Edit([&callback](Record& r) { r.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback)
{
    return Edit([&callback](Record& r) { r.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback)
{
    return Edit([&callback](Record& r) { r.onComplete = std::move(callback); });
}

Tween Tween::OnKill(std::function<void()> callback)
{
    return Edit([&callback](Record& r) { r.onKill = std::move(callback); });
}

void Tween::Complete()
{
    if (Get())
    {
        TweenCore::Get().Complete(m_ref.index);
    }
}

void Tween::Restart()
{
    if (Get())
    {
        // Restart and Rewind share one core call; the flag is the only difference between them.
        TweenCore::Get().Restart(m_ref.index, false);
    }
}

void Tween::Rewind()
{
    if (Get())
    {
        TweenCore::Get().Restart(m_ref.index, true);
    }
}

void Tween::Kill(bool complete)
{
    if (Get())
    {
        TweenCore::Get().Kill(m_ref.index, complete);
    }
}

void Tween::Pause()
{
    Edit([](Record& r) { r.paused = true; });
}

void Tween::Play()
{
    Edit([](Record& r) { r.paused = false; });
}

// The guard for all building calls. A missing record fails silently and a started one is logged;
// after true, the callers may use Get() without a null check.
bool Sequence::Building(const char* operation) const
{
    const Record* r = Get();
    if (!r)
    {
        return false;
    }
    if (r->started)
    {
        Log::Warning(std::string("Sequence: ") + operation + " after the sequence started is ignored.");
        return false;
    }
    return true;
}

Sequence& Sequence::Append(const Tween& tween)
{
    if (Building("Append"))
    {
        // The current duration is the end of what has been added so far, so on a 2 second sequence
        // the tween starts at 2.
        TweenCore::Get().Nest(m_ref.index, tween.Ref(), Get()->duration);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    if (Building("Join"))
    {
        // Starts together with the most recent lastStart instead of at the end, so it runs beside
        // the tween placed there.
        TweenCore::Get().Nest(m_ref.index, tween.Ref(), Get()->lastStart);
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween)
{
    if (Building("Insert"))
    {
        TweenCore::Get().Nest(m_ref.index, tween.Ref(), atSeconds > 0.0f ? atSeconds : 0.0f);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (Building("AppendInterval") && seconds > 0.0f)
    {
        // A gap is just extra length with no item; the next Append lands after it.
        Get()->duration += seconds;
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (Building("PrependInterval") && seconds > 0.0f)
    {
        Record* r = Get();
        // Every item moves by the same amount. With 0.5, items at 0 and 1.5 go to 0.5 and 2, and a
        // duration of 2 becomes 2.5. lastStart has to move too, or a later Join would begin too
        // early.
        for (TweenDetail::SequenceItem& item : r->items)
        {
            item.start += seconds;
        }
        r->duration += seconds;
        r->lastStart += seconds;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    // The check on Get() only avoids a null read; InsertCallback then refuses a missing sequence
    // itself. Its name is also the one logged when the sequence has started.
    return InsertCallback(Get() ? Get()->duration : 0.0f, std::move(callback));
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback)
{
    if (Building("InsertCallback"))
    {
        Record* r = Get();
        TweenDetail::SequenceItem& item = r->items.emplace_back();
        item.start = atSeconds > 0.0f ? atSeconds : 0.0f;
        item.callback = std::move(callback);
        // A callback takes no time but can lengthen the sequence: at 3 in a 2 second sequence the
        // duration becomes 3, at 1 it stays 2. lastStart is left alone, so a Join after it still
        // lines up with the earlier tween.
        r->duration = std::max(r->duration, item.start);
    }
    return *this;
}

} // namespace Platform
