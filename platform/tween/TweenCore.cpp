/*
 * Keeps tweens as pooled records and moves them once per frame from OnAdvanceTweens. A top-level
 * record passes from Step, which uses up its delay, to Begin, which captures its start and end
 * values, and on to Goto, which has Apply write the value and then runs the callbacks. Sequences
 * take the same path, but ApplySequence drives their parts on the sequence's own clock. A callback
 * may kill the tween that called it, so the record is checked again after calling out. Killed
 * records are queued and become reusable when the outermost Busy scope ends.
 */
#include "platform/tween/detail/TweenCore.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Platform::TweenDetail
{

namespace
{
// Frame deltas summed in float land a hair short of round durations.
constexpr double END_EPSILON = 1e-6;

// Scrambles the bits so that neighbouring inputs give unrelated outputs. The multiplications rely
// on unsigned wrap-around, and each step is reversible, so two different inputs never give the
// same result.
std::uint32_t Mix(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

// In [-1, 1].
float Unit(std::uint32_t h)
{
    // Maps 0 to -1 and UINT32_MAX to 1.
    return static_cast<float>(Mix(h)) / static_cast<float>(UINT32_MAX) * 2.0f - 1.0f;
}

// Swings towards the punch first, dies out by the end; elasticity scales the swings back.
float PunchCurve(float t, int vibrato, float elasticity)
{
    // With vibrato 4 and t 0.125 the sine is at its top, so the result is 1 * 0.875. At t 0.375 it
    // is at its bottom, -0.625, which an elasticity of 0.5 halves to -0.3125.
    const float swing = std::sin(Mathf::PI * static_cast<float>(std::max(1, vibrato)) * t) * (1.0f - t);
    return swing < 0.0f ? swing * elasticity : swing;
}

// Straight runs between random points (`vibrato` of them), starting and ending at rest.
Vector4 ShakeOffset(const Record& r, float t)
{
    // At least two runs are needed: with one, both ends would be rest points and nothing would
    // move.
    const int points = std::max(2, r.vibrato);
    auto point = [&r, points](int k)
    {
        // The first and last points are at rest, so the shake leaves from and returns to the
        // captured start value without a jump.
        if (k <= 0 || k >= points)
        {
            return Vector4{};
        }
        // Points are computed from the seed and not stored, so a tween shakes the same way in each
        // of its loops and after a restart.
        const std::uint32_t base = r.seed * 0x9E3779B9u + static_cast<std::uint32_t>(k) * 3u;
        return Vector4(Unit(base) * r.extra.x, Unit(base + 1) * r.extra.y, Unit(base + 2) * r.extra.z,
                       Unit(base + 3) * r.extra.w);
    };
    // With 10 points and t 0.25, u is 2.5: halfway between points 2 and 3.
    const float u = t * static_cast<float>(points);
    // At t = 1 the clamp keeps k on the last run, with a fraction of 1, which lands on the final
    // rest point.
    const int k = std::min(static_cast<int>(u), points - 1);
    const Vector4 offset = Vector4::LerpUnclamped(point(k), point(k + 1), u - static_cast<float>(k));
    return r.fadeOut ? offset * (1.0f - t) : offset;
}

// Height of the arc within the current jump, 0 at each landing, 1 at each top.
float JumpArc(float t, int jumps)
{
    const int n = std::max(1, jumps);
    const float u = t * static_cast<float>(n);
    // With 2 jumps and t 0.25, u and f are 0.5 and the arc is at its top, 1. At t = 1 the clamp
    // makes f 1 instead of starting a further jump, so the arc ends at 0.
    const float f = u - static_cast<float>(std::min(static_cast<int>(u), n - 1));
    return 4.0f * f * (1.0f - f);
}

Quaternion AsQuaternion(const Vector4& v)
{
    return {v.x, v.y, v.z, v.w};
}
} // namespace

// Length of all loops without the delay: 0.5 s with 3 loops gives 1.5. Zero loops count as one.
// Endless tweens are infinitely long, unless forceFinite asks for a usable number, which is then
// one loop.
double TotalDuration(const Record& r, bool forceFinite)
{
    if (r.loops < 0)
    {
        return forceFinite ? r.duration : std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(r.duration) * std::max(1, r.loops);
}

// The core is created on first use and registers itself with the runtime exactly once. The second
// static comes after the first, so the core is fully built before its address is handed over.
TweenCore& TweenCore::Get()
{
    static TweenCore s_core;
    static const bool s_registered = []
    {
        Runtime::AddSystem(&s_core);
        return true;
    }();
    (void)s_registered;
    return s_core;
}

// Scopes nest when a callback calls back into the core. Just the outermost one releases records,
// so code further up the stack can go on using the indices and references it holds.
TweenCore::Busy::~Busy()
{
    TweenCore& core = Get();
    if (--core.m_busy == 0)
    {
        core.ReleasePending();
    }
}

// Takes a free record if there is one, or else grows the pool. The caller fills in target,
// accessor and end value afterwards; nothing is read from the target until the tween begins.
TweenRef TweenCore::Create(Library library, Shape shape, float duration)
{
    std::uint32_t index;
    if (!m_free.empty())
    {
        index = m_free.back();
        m_free.pop_back();
    }
    else
    {
        index = Count();
        m_records.emplace_back();
    }
    Record& r = m_records[index];
    // A fresh record that keeps its generation and the capacity of its item list.
    const std::uint32_t generation = r.generation;
    // Moved out before the reset and put back after it, so a reused record needs no new allocation
    // for its parts.
    std::vector<SequenceItem> items = std::move(r.items);
    items.clear();
    r = Record{};
    // Resetting this to its default could make handles to an earlier tween in this record valid
    // again.
    r.generation = generation;
    r.items = std::move(items);
    r.inUse = true;
    r.liveSlot = static_cast<std::uint32_t>(m_live.size());
    m_live.push_back(index);
    r.library = library;
    r.shape = shape;
    // Negative, infinite and NaN durations become 0, which finishes at the first step after the
    // delay.
    r.duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    // Stamps the record with the current pass, so a tween created by a callback is not stepped in
    // the same frame.
    r.createdPass = m_pass;
    r.serial = NextSerial();
    r.seed = static_cast<std::uint32_t>(r.serial);
    return TweenRef{index, generation};
}

// Turns a handle into its record, or null if the index is out of range, the tween was killed, or
// the record now serves another tween.
Record* TweenCore::Resolve(TweenRef ref)
{
    if (ref.index >= Count())
    {
        return nullptr;
    }
    Record& r = m_records[ref.index];
    return (r.inUse && !r.killed && r.generation == ref.generation) ? &r : nullptr;
}

// Expects an index that is in range; unlike Resolve it does not check. Comparing generations tells
// the same tween from a later one that reuses the record.
bool TweenCore::Alive(std::uint32_t index, std::uint32_t generation) const
{
    const Record& r = m_records[index];
    return r.inUse && !r.killed && r.generation == generation;
}

// Null for callback entries and for parts that were killed on their own, so loops over a sequence
// can skip both with one test.
Record* TweenCore::Part(const SequenceItem& item)
{
    if (item.child == SequenceItem::CALLBACK || !Alive(item.child, item.generation))
    {
        return nullptr;
    }
    return &m_records[item.child];
}

// For a component, the object it sits on is recorded as owner as well, so the tween stops when
// either one is destroyed.
void TweenCore::SetTarget(Record& r, Object& target)
{
    r.target = target.GetId();
    if (const auto* component = dynamic_cast<const Component*>(&target))
    {
        r.owner = component->Owner() ? component->Owner()->GetId() : ObjectId{};
    }
    else
    {
        r.owner = target.GetId();
    }
}

// Null ids are ignored, so a tween on shared data or plain functions does not count as gone unless
// it has a link that is.
bool TweenCore::TargetGone(const Record& r) const
{
    auto gone = [](ObjectId id) { return !id.IsNull() && Detail::ResolveObject(id) == nullptr; };
    return gone(r.target) || gone(r.owner) || gone(r.link);
}

// Object targets are looked up by id each time, so a destroyed one gives null and not a dangling
// pointer. Without an id the target is the shared data the record holds.
void* TweenCore::ResolveTarget(const Record& r) const
{
    if (!r.target.IsNull())
    {
        return Detail::ResolveObject(r.target);
    }
    return r.data.get();
}

Vector4 TweenCore::Read(const Record& r) const
{
    if (r.accessor)
    {
        void* target = ResolveTarget(r);
        return target ? r.accessor->get(target, r.param) : Vector4{};
    }
    return r.getter ? r.getter() : Vector4{};
}

// Accessor tweens honour the channel mask; setter tweens are handed all four channels.
void TweenCore::Write(Record& r, const Vector4& value)
{
    if (!r.accessor)
    {
        if (r.setter)
        {
            r.setter(value);
        }
        return;
    }
    void* target = ResolveTarget(r);
    if (!target)
    {
        return;
    }
    if (r.mask == ALL_CHANNELS)
    {
        r.accessor->set(target, r.param, value);
        return;
    }
    // Only the chosen channels move, so tweens of different axes can run side by side.
    Vector4 merged = r.accessor->get(target, r.param);
    for (int i = 0; i < 4; ++i)
    {
        if (r.mask & (1u << i))
        {
            merged[i] = value[i];
        }
    }
    r.accessor->set(target, r.param, merged);
}

// Fixes the start and end values. Begin calls it after the delay, so the start is the value at
// that moment and not at creation. A start that was set beforehand is kept.
void TweenCore::Capture(Record& r)
{
    if (r.shape == Shape::Empty || r.shape == Shape::Sequence)
    {
        return;
    }
    const Vector4 current = Read(r);
    if (!r.hasFrom)
    {
        r.from = current;
    }
    switch (r.shape)
    {
    case Shape::Lerp:
    {
        // With a start of 2 and an end of 3, a relative tween goes to 5 and an absolute one to 3.
        const Vector4 goal = r.relative ? r.from + r.end : r.end;
        // Channels outside the mask end where they start, so they show no change.
        r.to = r.from;
        for (int i = 0; i < 4; ++i)
        {
            if (r.mask & (1u << i))
            {
                r.to[i] = goal[i];
            }
        }
        break;
    }
    case Shape::Jump:
        r.to = r.relative ? r.from + r.end : r.end;
        break;
    case Shape::Slerp:
        r.to = r.end;
        break;
    default:
        r.to = r.from;
        break;
    }
}

// Runs a callback, if there is one, and reports whether the tween survived it. On false the caller
// must stop working on the record.
bool TweenCore::Call(std::uint32_t index, const std::function<void()>& call)
{
    const std::uint32_t generation = m_records[index].generation;
    if (call)
    {
        call();
    }
    return Alive(index, generation);
}

bool TweenCore::Begin(std::uint32_t index)
{
    Record& r = m_records[index];
    // Set before the callback, so that an OnStart which completes or restarts this tween does not
    // begin it a second time.
    r.started = true;
    Capture(r);
    return Call(index, r.onStart);
}

void TweenCore::Step(std::uint32_t index, float delta)
{
    Record& r = m_records[index];
    if (r.paused || r.complete)
    {
        return;
    }
    double dt = delta;
    if (r.delayElapsed < r.delay)
    {
        r.delayElapsed += delta;
        if (r.delayElapsed < r.delay)
        {
            return;
        }
        // The part of the frame beyond the delay goes to the tween: delay 0.1, elapsed 0.08 and
        // delta 0.05 leave 0.03 to play, so chained timings do not drift by a frame.
        dt = r.delayElapsed - r.delay;
        r.delayElapsed = r.delay;
    }
    if (!r.started && !Begin(index))
    {
        return;
    }
    Goto(index, r.position + dt, false);
}

// Moves to a position, then runs onProgress, OnUpdate and, at the end, OnComplete, in that order
// and after the value is written. Each callback may kill the tween, which ends the method there.
void TweenCore::Goto(std::uint32_t index, double position, bool forceEnd)
{
    Record& r = m_records[index];
    const std::uint32_t generation = r.generation;
    const double total = TotalDuration(r, forceEnd);
    // An endless tween has an infinite total here unless the end is forced, so it never counts as
    // done by itself.
    const bool done = forceEnd || position >= total - END_EPSILON;
    r.position = done ? total : position;
    Apply(index, r.position);
    if (!Alive(index, generation))
    {
        return;
    }
    if (r.onProgress)
    {
        r.onProgress(r.eased);
        if (!Alive(index, generation))
        {
            return;
        }
    }
    // OnUpdate may itself have completed the tween; testing complete again keeps OnComplete from
    // running twice.
    if (!Call(index, r.onUpdate) || !done || r.complete)
    {
        return;
    }
    r.complete = true;
    if (!Call(index, r.onComplete))
    {
        return;
    }
    // Parts of a sequence stay after finishing, because a looping or restarted sequence plays them
    // again.
    if (r.parent < 0 && r.autoKill)
    {
        Kill(index, false);
    }
}

// Turns a position into loop number and progress, then computes and writes the value. It runs none
// of the tween's own callbacks, which lets rewinding use it.
void TweenCore::Apply(std::uint32_t index, double position)
{
    Record& r = m_records[index];
    if (r.shape == Shape::Empty)
    {
        return;
    }
    const int loops = r.loops < 0 ? INT_MAX : std::max(1, r.loops);
    int loop = 0;
    float t = 1.0f;
    if (r.duration > 0.0f && position < TotalDuration(r, false))
    {
        // With a duration of 0.5, position 1.25 is loop 2 at t 0.5. The limit keeps the cast to
        // int in range for very long endless runs.
        loop =
            static_cast<int>(std::min(std::floor(position / r.duration), static_cast<double>(INT_MAX - 1)));
        t = static_cast<float>((position - static_cast<double>(loop) * r.duration) / r.duration);
    }
    else if (r.loops >= 0)
    {
        // At the exact end, t stays 1 in the last loop; dividing would give t 0 of a loop that
        // does not exist.
        loop = loops - 1;
    }
    // Odd loops run backwards, so a yoyo tween with 2 loops finishes on its start value.
    if (r.loopType == LoopType::Yoyo && loop % 2 == 1)
    {
        t = 1.0f - t;
    }
    if (r.shape == Shape::Sequence)
    {
        ApplySequence(index, static_cast<double>(t) * r.duration, loop);
        return;
    }
    const Ease ease = r.ease == Ease::Unset ? DefaultEase(r.library) : r.ease;
    const float e = EaseValue(ease, t);
    r.eased = e;
    Vector4 value;
    switch (r.shape)
    {
    case Shape::Lerp:
    {
        const Vector4 change = r.to - r.from;
        // Each loop starts where the last one ended: from 0 to 2, loop 2 starts at 4 and is at 5
        // halfway.
        const Vector4 base =
            r.loopType == LoopType::Incremental ? r.from + change * static_cast<float>(loop) : r.from;
        value = base + change * e;
        break;
    }
    case Shape::Slerp:
    {
        const Quaternion q = Quaternion::SlerpUnclamped(AsQuaternion(r.from), AsQuaternion(r.to), e);
        value = Vector4(q.x, q.y, q.z, q.w);
        break;
    }
    case Shape::Punch:
        value = r.from + r.extra * PunchCurve(t, r.vibrato, r.elasticity);
        break;
    case Shape::Shake:
        value = r.from + ShakeOffset(r, t);
        break;
    case Shape::Jump:
        value = Vector4::LerpUnclamped(r.from, r.to, e);
        // The arc uses plain t while the path uses the eased value, so jumps take equal time
        // whatever the ease.
        value.y += r.extra.x * JumpArc(t, r.jumps);
        break;
    default:
        return;
    }
    Write(r, value);
}

// Plays the parts at a local time within one loop. Parts and callbacks run in the order they were
// added, not by start time.
void TweenCore::ApplySequence(std::uint32_t index, double local, int loop)
{
    Record& s = m_records[index];
    const std::uint32_t generation = s.generation;
    if (loop != s.sequenceLoop)
    {
        // Other loop types put the parts back before playing again; a yoyo sequence carries on
        // from where they stand.
        if (s.sequenceLoop >= 0 && s.loopType != LoopType::Yoyo)
        {
            RewindChildren(index);
        }
        for (SequenceItem& item : s.items)
        {
            item.fired = false;
            if (Record* part = Part(item))
            {
                part->complete = false;
            }
        }
        // Below zero, so that a callback placed at time 0 still passes the start > previous test.
        s.sequencePrevious = -1.0;
        s.sequenceLoop = loop;
    }
    const double previous = s.sequencePrevious;
    s.sequencePrevious = local;
    for (std::size_t i = 0; i < s.items.size(); ++i)
    {
        SequenceItem& item = s.items[i];
        if (item.child == SequenceItem::CALLBACK)
        {
            // Fires when the clock passes the start: with previous 0.2 and local 0.3, a callback
            // at 0.25 runs.
            if (!item.fired && item.start <= local && item.start > previous)
            {
                item.fired = true;
                if (item.callback)
                {
                    item.callback();
                }
            }
        }
        else if (Part(item))
        {
            AdvanceChild(item.child, local - item.start);
        }
        if (!Alive(index, generation))
        {
            return;
        }
    }
}

// Time counts from the part's place in the sequence, and its own delay comes off that. Parts do
// not pass through Step, so a part's own paused flag has no effect here.
void TweenCore::AdvanceChild(std::uint32_t index, double time)
{
    Record& c = m_records[index];
    if (time < 0.0 || TargetGone(c))
    {
        return;
    }
    const double position = time - c.delay;
    if (position < 0.0 || (!c.started && !Begin(index)))
    {
        return;
    }
    const double total = TotalDuration(c, true);
    if (c.complete)
    {
        // A finished part no longer writes, which leaves the property free for a later part that
        // moves it too.
        if (position >= total)
        {
            return;
        }
        c.complete = false; // a yoyo sequence runs back over it
    }
    Goto(index, std::min(position, total), false);
}

// Puts parts back to their start values without running their callbacks. It goes from last to
// first, so if two parts move the same property, the start value of the earlier one is written
// last and stays.
void TweenCore::RewindChildren(std::uint32_t index)
{
    Record& s = m_records[index];
    for (auto it = s.items.rbegin(); it != s.items.rend(); ++it)
    {
        it->fired = false;
        Record* part = Part(*it);
        if (!part)
        {
            continue;
        }
        Record& c = *part;
        c.complete = false;
        c.position = 0.0;
        // A part that never began has captured no start value and changed nothing, so there is
        // nothing to restore.
        if (!c.started || TargetGone(c))
        {
            continue;
        }
        if (c.shape == Shape::Sequence)
        {
            RewindChildren(it->child);
            c.sequenceLoop = -1;
            c.sequencePrevious = -1.0;
        }
        else
        {
            Apply(it->child, 0.0);
        }
    }
}

// Works on paused and delayed tweens too. One that has not begun goes through Begin first, because
// Goto needs the captured values and OnStart should come before OnComplete.
void TweenCore::Complete(std::uint32_t index)
{
    Busy busy;
    if (!Live(index) || m_records[index].complete)
    {
        return;
    }
    Record& r = m_records[index];
    if (!r.started && !Begin(index))
    {
        return;
    }
    r.delayElapsed = r.delay;
    Goto(index, TotalDuration(r, true), true);
}

// Goes back to the position before the delay, either playing or paused. The started flag stays
// set, so the values captured the first time are used again and OnStart does not run again.
void TweenCore::Restart(std::uint32_t index, bool paused)
{
    Busy busy;
    if (!Live(index))
    {
        return;
    }
    Record& r = m_records[index];
    r.complete = false;
    r.paused = paused;
    r.delayElapsed = 0.0f;
    r.position = 0.0;
    if (!r.started)
    {
        return;
    }
    if (r.shape == Shape::Sequence)
    {
        RewindChildren(index);
        r.sequenceLoop = -1;
        r.sequencePrevious = -1.0;
    }
    else
    {
        Apply(index, 0.0);
    }
}

// Marks the tween dead, kills its parts, and then calls OnKill, so the parts' OnKill callbacks run
// before the sequence's own.
void TweenCore::Kill(std::uint32_t index, bool complete)
{
    Busy busy;
    if (!Live(index))
    {
        return;
    }
    if (complete)
    {
        Complete(index);
        // Completing already kills a tween with auto-kill set; going on would call OnKill twice.
        // Kept tweens and parts of sequences are killed below.
        if (!Live(index))
        {
            return;
        }
    }
    Record& r = m_records[index];
    // Set before anything else is called, so a callback that kills this tween again finds it gone.
    r.killed = true;
    m_pending.push_back(index);
    for (const SequenceItem& item : r.items)
    {
        if (Part(item))
        {
            Kill(item.child, false);
        }
    }
    if (r.onKill)
    {
        r.onKill();
    }
}

// Makes a tween part of a sequence. All checks come before the first change, so a refused tween
// keeps playing on its own as it was.
bool TweenCore::Nest(std::uint32_t sequence, TweenRef child, float start)
{
    Record& s = m_records[sequence];
    Record* c = Resolve(child);
    if (!c || child.index == sequence)
    {
        Log::Warning("A tween that is gone cannot join a sequence.");
        return false;
    }
    if (s.started || c->parent >= 0 || c->started)
    {
        Log::Warning(
            "A tween that is nested or running, or a sequence that runs, cannot take part in nesting.");
        return false;
    }
    if (c->loops < 0)
    {
        Log::Warning("A tween with endless loops plays once inside a sequence.");
        c->loops = 1;
    }
    // From here on OnAdvanceTweens skips the child, and just the sequence moves it.
    c->parent = sequence;
    SequenceItem& item = s.items.emplace_back();
    item.child = child.index;
    item.generation = child.generation;
    item.start = start;
    s.lastStart = start;
    // Reaches to the end of the latest part: start 0.5, delay 0.1 and two loops of 0.3 give 1.2.
    s.duration = std::max(s.duration, start + c->delay + static_cast<float>(TotalDuration(*c, true)));
    if (s.owner.IsNull())
    {
        // The sequence dies with the object its first part moves.
        s.owner = c->owner.IsNull() ? c->target : c->owner;
    }
    return true;
}

void TweenCore::OnAdvanceTweens(float delta, float unscaledDelta)
{
    {
        Busy busy;
        ++m_pass;
        // Records made meanwhile are appended and first move in the next frame.
        const std::size_t count = m_live.size();
        // Goes by slot number and not by iterator, because a callback that creates a tween appends
        // to the list and may reallocate it.
        for (std::size_t slot = 0; slot < count; ++slot)
        {
            const std::uint32_t i = m_live[slot];
            if (i == FREE_SLOT)
            {
                continue;
            }
            Record& r = m_records[i];
            if (!r.inUse || r.killed || r.parent >= 0 || r.createdPass == m_pass)
            {
                continue;
            }
            if (TargetGone(r))
            {
                Drop(i);
                continue;
            }
            Step(i, r.realTime ? unscaledDelta : delta);
        }
    }
    // Compacting shifts slots, so it must wait if an outer scope is still at work.
    if (m_busy == 0)
    {
        CompactLive();
    }
}

// Closes the holes in place and keeps the order, telling each record its new slot: 4, hole, 7
// becomes 4, 7, and record 7 moves to slot 1.
void TweenCore::CompactLive()
{
    if (m_liveHoles == 0)
    {
        return;
    }
    std::size_t out = 0;
    for (const std::uint32_t index : m_live)
    {
        if (index != FREE_SLOT)
        {
            m_records[index].liveSlot = static_cast<std::uint32_t>(out);
            m_live[out++] = index;
        }
    }
    m_live.resize(out);
    m_liveHoles = 0;
}

// Opens no Busy scope of its own, so the caller must hold one for the queued record to be
// released.
void TweenCore::Drop(std::uint32_t index)
{
    // Nothing more is touched or called: the tween and its parts just stop.
    Record& r = m_records[index];
    r.killed = true;
    m_pending.push_back(index);
    for (const SequenceItem& item : r.items)
    {
        if (Part(item))
        {
            Drop(item.child);
        }
    }
}

// Returns a record to the pool. The early exit keeps a record from entering the free list twice.
void TweenCore::Release(std::uint32_t index)
{
    Record& r = m_records[index];
    if (!r.inUse)
    {
        return;
    }
    r.inUse = false;
    r.killed = false;
    // Makes all handles to the old tween read as gone.
    ++r.generation;
    // Leaves a hole instead of erasing, so the slots of other records stay valid.
    m_live[r.liveSlot] = FREE_SLOT;
    r.liveSlot = FREE_SLOT;
    ++m_liveHoles;
    // Clearing the functions and data now frees what they hold, instead of keeping it until the
    // record is used again.
    r.getter = nullptr;
    r.setter = nullptr;
    r.onStart = nullptr;
    r.onUpdate = nullptr;
    r.onProgress = nullptr;
    r.onComplete = nullptr;
    r.onKill = nullptr;
    r.data.reset();
    r.items.clear();
    m_free.push_back(index);
}

void TweenCore::ReleasePending()
{
    while (!m_pending.empty())
    {
        const std::uint32_t index = m_pending.back();
        m_pending.pop_back();
        Release(index);
    }
    // Kills between frames leave holes; once they outnumber the live records they go.
    if (m_liveHoles > m_live.size() / 2)
    {
        CompactLive();
    }
}

void TweenCore::OnReset()
{
    // Records stay allocated; every one is released so old handles read as gone.
    m_pending.clear();
    m_busy = 0;
    for (std::uint32_t i = 0; i < Count(); ++i)
    {
        Release(i);
    }
    m_live.clear();
    m_liveHoles = 0;
    m_defaultEase[0] = DEFAULT_EFFECTS_EASE;
    m_defaultEase[1] = DEFAULT_MOTION_EASE;
}

} // namespace Platform::TweenDetail
