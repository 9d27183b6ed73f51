/*
 * Runs coroutines in segments on behalf of Behaviour owners. Start gives a routine a record and
 * runs it to its first wait; a wait stamps the record and queues an entry by its kind, and the
 * scheduler's Resume functions go through those queues and continue the routines that are due.
 * Stopping a routine leaves its queue entries behind, and they are dropped when a later pass finds
 * them outdated. The frame or physics counter must advance between a wait and the pass meant to
 * end it, except for end-of-frame waits.
 */
#include "platform/core/Routine.h"

#include <algorithm>
#include <exception>
#include <queue>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace Platform
{

namespace
{
using Detail::WaitKind;

// One slot per routine, reused after release. root is the outermost coroutine, whose frame Release
// destroys; current is the innermost one being awaited, where Resume continues. generation tells
// old handles from new ones, and waitSeq tells outdated queue entries from the live one. An
// owner's records form a doubly linked list of indices ended by -1, because indices stay valid
// when the vector grows and pointers would not.
struct Record
{
    Routine::CoHandle root;
    std::coroutine_handle<> current;
    ObjectId owner;
    std::string name;
    std::uint32_t generation{1};
    std::uint32_t waitSeq{0};
    WaitKind wait{WaitKind::None};
    std::int64_t suspendFrame{0};
    std::int64_t suspendStep{0};
    std::function<bool()> condition;
    RoutineHandle waitOn;
    bool used{false};
    bool running{false};
    bool finished{false};
    bool stopRequested{false};
    std::int32_t nextInOwner{-1};
    std::int32_t prevInOwner{-1};
};

struct Entry
{
    std::int32_t record;
    std::uint32_t seq;
};

struct TimedEntry
{
    double wake;
    std::int32_t record;
    std::uint32_t seq;
    bool operator>(const TimedEntry& other) const { return wake > other.wake; }
};

using TimedHeap = std::vector<TimedEntry>;

struct SchedulerState
{
    std::vector<Record> records;
    std::vector<std::int32_t> freeRecords;
    std::vector<Entry> nextFrame, endOfFrame, physics, conditions;
    // Spare buffer that DrainList exchanges with the list it works on, so capacity is reused
    // between passes.
    std::vector<Entry> scratch;
    TimedHeap gameHeap, realHeap;
    std::vector<TimedEntry> deferred;
    int active{0};
};

SchedulerState& S()
{
    // Never deleted, so destructors of other statics can still reach the scheduler at exit.
    static auto* s_state = new SchedulerState();
    return *s_state;
}

Behaviour* OwnerOf(const Record& r)
{
    // The cast relies on Start storing nothing but the ids of Behaviours.
    return static_cast<Behaviour*>(Detail::ResolveObject(r.owner));
}

bool EntryValid(const Entry& e, WaitKind kind)
{
    const Record& r = S().records[static_cast<std::size_t>(e.record)];
    // Conditions and waits for other routines share one list.
    const bool kindMatches = r.wait == kind || (kind == WaitKind::Condition && r.wait == WaitKind::Routine);
    // Each new wait and each release raises waitSeq: an entry queued with 7 is dead once the
    // record stands at 8, even if the slot now serves another routine.
    return r.used && r.waitSeq == e.seq && kindMatches && !r.stopRequested;
}

void PushHeap(TimedHeap& heap, TimedEntry entry)
{
    heap.push_back(entry);
    // std::greater keeps the earliest wake time at the front; the default order would put the
    // latest there.
    std::push_heap(heap.begin(), heap.end(), std::greater<>{});
}

TimedEntry PopHeap(TimedHeap& heap)
{
    std::pop_heap(heap.begin(), heap.end(), std::greater<>{});
    TimedEntry top = heap.back();
    heap.pop_back();
    return top;
}

void Unlink(std::int32_t index)
{
    SchedulerState& s = S();
    Record& r = s.records[static_cast<std::size_t>(index)];
    // Without a predecessor the record is its owner's head, so the head moves on to the next
    // record, unless the owner no longer resolves.
    if (r.prevInOwner >= 0)
    {
        s.records[static_cast<std::size_t>(r.prevInOwner)].nextInOwner = r.nextInOwner;
    }
    else if (Behaviour* owner = OwnerOf(r))
    {
        RoutineScheduler::SetOwnerHead(*owner, r.nextInOwner);
    }
    if (r.nextInOwner >= 0)
    {
        s.records[static_cast<std::size_t>(r.nextInOwner)].prevInOwner = r.prevInOwner;
    }
    r.nextInOwner = -1;
    r.prevInOwner = -1;
}

void Release(std::int32_t index)
{
    SchedulerState& s = S();
    // Unlinking needs the owner id and the links, so it comes before they are cleared.
    Unlink(index);
    Record& r = s.records[static_cast<std::size_t>(index)];
    Routine::CoHandle root = r.root;
    r.root = {};
    r.current = {};
    r.condition = nullptr;
    r.used = false;
    r.running = false;
    r.wait = WaitKind::None;
    // Handles given out for this use no longer match, even after the slot is taken again.
    ++r.generation;
    ++r.waitSeq;
    r.owner = {};
    r.name.clear();
    s.freeRecords.push_back(index);
    --s.active;
    // Destroying the frame runs the routine's local destructors; do it last, with the record free.
    if (root)
    {
        root.destroy();
    }
}

void Resume(std::int32_t index)
{
    SchedulerState& s = S();
    {
        Record& r = s.records[static_cast<std::size_t>(index)];
        if (!r.used || r.stopRequested)
        {
            return;
        }
        r.wait = WaitKind::None;
        r.condition = nullptr;
        r.running = true;
        std::coroutine_handle<> h = r.current;
        // The segment may start other routines and so reallocate the records. The reference r must
        // not be used after this call, which is why the record is fetched again by index below.
        h.resume();
    }
    Record& r = s.records[static_cast<std::size_t>(index)];
    r.running = false;
    // A stop asked for during the segment was only noted; the coroutine is suspended by now, so
    // its frame can be destroyed.
    if (r.finished || r.stopRequested)
    {
        Release(index);
    }
}

// Stamps the frame and step the wait began in, which the passes compare with the current ones. The
// caller must queue its entry after this call, with the raised waitSeq, or the entry would count
// as outdated.
void Suspend(std::int32_t index, WaitKind kind)
{
    Record& r = S().records[static_cast<std::size_t>(index)];
    r.wait = kind;
    r.suspendFrame = Time::FrameCount();
    r.suspendStep = Time::PhysicsStepCount();
    ++r.waitSeq;
}

// Resumes every entry of a list whose test passes; entries added while resuming wait for the next pass.
template <class Ready> void DrainList(std::vector<Entry>& list, WaitKind kind, Ready ready)
{
    SchedulerState& s = S();
    if (list.empty())
    {
        return;
    }
    std::vector<Entry> work;
    work.swap(s.scratch);
    work.clear();
    // The list is left empty, so waits begun during the loop collect there, together with the
    // entries put back as not ready.
    work.swap(list);
    for (const Entry& e : work)
    {
        if (!EntryValid(e, kind))
        {
            continue;
        }
        if (ready(s.records[static_cast<std::size_t>(e.record)]))
        {
            Resume(e.record);
        }
        else
        {
            list.push_back(e);
        }
    }
    work.clear();
    work.swap(s.scratch);
}

void DrainHeap(TimedHeap& heap, WaitKind kind, double now)
{
    SchedulerState& s = S();
    const std::int64_t frame = Time::FrameCount();
    s.deferred.clear();
    while (!heap.empty() && heap.front().wake <= now)
    {
        const TimedEntry e = PopHeap(heap);
        if (!EntryValid(Entry{e.record, e.seq}, kind))
        {
            continue;
        }
        // A wait of 0 seconds begun in frame 10 is already due in that frame's pass, but is held
        // here and resumes in frame 11.
        if (s.records[static_cast<std::size_t>(e.record)].suspendFrame >= frame)
        {
            // Suspended during this frame: a wait always lasts into a later frame.
            s.deferred.push_back(e);
            continue;
        }
        Resume(e.record);
    }
    // Put back after the loop, because a due entry pushed back inside it would be popped again
    // without end.
    for (const TimedEntry& e : s.deferred)
    {
        PushHeap(heap, e);
    }
    s.deferred.clear();
}
} // namespace

void RoutineScheduler::SetOwnerHead(Behaviour& owner, std::int32_t head)
{
    owner.m_routineHead = head;
}

// ---------------------------------------------------------------------------------------------
// Coroutine plumbing

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(CoHandle h) noexcept
{
    promise_type& p = h.promise();
    // A nested routine has ended: its awaiting coroutine becomes current and is returned, so it
    // continues at once within the same Resume call. If a stop was requested, control goes back to
    // Resume instead, which releases the record.
    if (p.continuation)
    {
        SchedulerState& s = S();
        if (p.record >= 0 && static_cast<std::size_t>(p.record) < s.records.size())
        {
            Record& r = s.records[static_cast<std::size_t>(p.record)];
            if (r.stopRequested)
            {
                return std::noop_coroutine();
            }
            r.current = p.continuation;
        }
        return p.continuation;
    }
    if (p.record >= 0)
    {
        // The outermost coroutine has ended. Its frame is still in use here, so the record is only
        // marked and Resume releases it.
        S().records[static_cast<std::size_t>(p.record)].finished = true;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception()
{
    try
    {
        // Rethrows the exception being handled so its type can be told apart.
        throw;
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("A routine stopped on an exception: ") + e.what());
    }
    catch (...)
    {
        Log::Error("A routine stopped on an exception.");
    }
    // Stops the whole record: a coroutine awaiting this one ends with it and does not see the
    // exception.
    if (record >= 0)
    {
        S().records[static_cast<std::size_t>(record)].stopRequested = true;
    }
}

// Runs the inner routine under the outer one's record, so its waits, and a stop, apply to the
// whole chain. Returning its handle starts it immediately, without waiting for a frame.
std::coroutine_handle<> Routine::await_suspend(CoHandle outer) noexcept
{
    promise_type& inner = m_handle.promise();
    inner.record = outer.promise().record;
    inner.continuation = outer;
    if (inner.record >= 0)
    {
        S().records[static_cast<std::size_t>(inner.record)].current = m_handle;
    }
    return m_handle;
}

namespace Detail
{
void SuspendRoutine(std::int32_t record, WaitKind kind, double amount)
{
    // A coroutine without a record is not queued, so no pass will resume it.
    if (record < 0)
    {
        return;
    }
    SchedulerState& s = S();
    Suspend(record, kind);
    const std::uint32_t seq = s.records[static_cast<std::size_t>(record)].waitSeq;
    switch (kind)
    {
    case WaitKind::NextFrame:
        s.nextFrame.push_back(Entry{record, seq});
        break;
    case WaitKind::EndOfFrame:
        s.endOfFrame.push_back(Entry{record, seq});
        break;
    case WaitKind::PhysicsStep:
        s.physics.push_back(Entry{record, seq});
        break;
    case WaitKind::GameSeconds:
        // A wait of 0.5 begun at game time 2.0 wakes at 2.5, in the first later frame whose time
        // has reached that.
        PushHeap(s.gameHeap, TimedEntry{Time::GameTimeAsDouble() + amount, record, seq});
        break;
    case WaitKind::RealSeconds:
        PushHeap(s.realHeap, TimedEntry{Time::RealtimeSinceStartupAsDouble() + amount, record, seq});
        break;
    default:
        break;
    }
}

void SuspendRoutineOnCondition(std::int32_t record, std::function<bool()> condition)
{
    if (record < 0)
    {
        return;
    }
    SchedulerState& s = S();
    Suspend(record, WaitKind::Condition);
    Record& r = s.records[static_cast<std::size_t>(record)];
    r.condition = std::move(condition);
    s.conditions.push_back(Entry{record, r.waitSeq});
}

void SuspendRoutineOnRoutine(std::int32_t record, RoutineHandle other)
{
    if (record < 0)
    {
        return;
    }
    SchedulerState& s = S();
    Suspend(record, WaitKind::Routine);
    Record& r = s.records[static_cast<std::size_t>(record)];
    r.waitOn = other;
    // Shares the list with conditions; the record's wait kind tells ResumeFrame which test to
    // apply.
    s.conditions.push_back(Entry{record, r.waitSeq});
}
} // namespace Detail

bool WaitRoutine::await_ready() const noexcept
{
    // A routine that has ended, or a handle that matches nothing, causes no suspension.
    return !RoutineScheduler::IsRunning(routine);
}

// ---------------------------------------------------------------------------------------------
// Scheduler

RoutineHandle RoutineScheduler::Start(Behaviour& owner, std::string_view name, Routine routine)
{
    Routine::CoHandle handle = routine.Release();
    if (!handle)
    {
        return {};
    }
    SchedulerState& s = S();
    std::int32_t index;
    if (!s.freeRecords.empty())
    {
        index = s.freeRecords.back();
        s.freeRecords.pop_back();
    }
    else
    {
        index = static_cast<std::int32_t>(s.records.size());
        s.records.emplace_back();
    }
    ++s.active;
    Record& r = s.records[static_cast<std::size_t>(index)];
    r.root = handle;
    r.current = handle;
    r.owner = owner.GetId();
    r.name.assign(name);
    r.used = true;
    r.running = false;
    r.finished = false;
    r.stopRequested = false;
    r.wait = WaitKind::None;
    r.prevInOwner = -1;
    r.nextInOwner = owner.m_routineHead;
    if (owner.m_routineHead >= 0)
    {
        s.records[static_cast<std::size_t>(owner.m_routineHead)].prevInOwner = index;
    }
    owner.m_routineHead = index;
    handle.promise().record = index;
    // Taken before the first segment runs: a routine that ends without waiting is released inside
    // Resume, which raises the generation, and the caller then holds a handle that reports not
    // running.
    const RoutineHandle result{index, r.generation};
    Resume(index);
    return result;
}

namespace
{
// A handle with index 3 and generation 1 stops matching once record 3 is released and moves to
// generation 2. The pointer handed out is good only until the records grow.
bool Matches(RoutineHandle h, Record*& out)
{
    SchedulerState& s = S();
    if (h.index < 0 || static_cast<std::size_t>(h.index) >= s.records.size())
    {
        return false;
    }
    Record& r = s.records[static_cast<std::size_t>(h.index)];
    if (!r.used || r.generation != h.generation)
    {
        return false;
    }
    out = &r;
    return true;
}

void StopIndex(std::int32_t index)
{
    Record& r = S().records[static_cast<std::size_t>(index)];
    if (!r.used)
    {
        return;
    }
    // Destroying a coroutine while it executes is undefined behaviour, so a routine that stops
    // itself, directly or through code it calls, is only marked.
    if (r.running)
    {
        // Still executing its current segment: it ends when that segment suspends or returns.
        r.stopRequested = true;
        return;
    }
    Release(index);
}
} // namespace

void RoutineScheduler::Stop(RoutineHandle routine)
{
    Record* r = nullptr;
    if (Matches(routine, r))
    {
        StopIndex(routine.index);
    }
}

void RoutineScheduler::Stop(Behaviour& owner, RoutineHandle routine)
{
    Record* r = nullptr;
    // A handle to another owner's routine is ignored.
    if (Matches(routine, r) && r->owner == owner.GetId())
    {
        StopIndex(routine.index);
    }
}

void RoutineScheduler::StopByName(Behaviour& owner, std::string_view name)
{
    SchedulerState& s = S();
    std::int32_t index = owner.m_routineHead;
    while (index >= 0)
    {
        // Read before stopping, since a release resets the record's links. The walk goes on after
        // a match, so all of the owner's routines with this name are stopped.
        const std::int32_t next = s.records[static_cast<std::size_t>(index)].nextInOwner;
        if (s.records[static_cast<std::size_t>(index)].name == name)
        {
            StopIndex(index);
        }
        index = next;
    }
}

void RoutineScheduler::StopAll(Behaviour& owner)
{
    SchedulerState& s = S();
    std::int32_t index = owner.m_routineHead;
    while (index >= 0)
    {
        const std::int32_t next = s.records[static_cast<std::size_t>(index)].nextInOwner;
        StopIndex(index);
        index = next;
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle routine)
{
    Record* r = nullptr;
    // A routine marked to stop counts as ended from that moment, although its record stays in use
    // until the segment returns.
    return Matches(routine, r) && !r->stopRequested && !r->finished;
}

bool RoutineScheduler::IsRunning(const Behaviour& owner, std::string_view name)
{
    SchedulerState& s = S();
    for (std::int32_t index = owner.m_routineHead; index >= 0;
         index = s.records[static_cast<std::size_t>(index)].nextInOwner)
    {
        const Record& r = s.records[static_cast<std::size_t>(index)];
        if (r.name == name && !r.stopRequested && !r.finished)
        {
            return true;
        }
    }
    return false;
}

int RoutineScheduler::ActiveCount()
{
    // Still includes routines marked to stop, because the count falls on release.
    return S().active;
}

void RoutineScheduler::ResumePhysicsStep()
{
    const std::int64_t step = Time::PhysicsStepCount();
    // A routine that waits again during this pass carries the current step, so it resumes no
    // earlier than the next one.
    DrainList(S().physics, WaitKind::PhysicsStep, [step](const Record& r) { return r.suspendStep < step; });
}

void RoutineScheduler::ResumeFrame()
{
    SchedulerState& s = S();
    const std::int64_t frame = Time::FrameCount();
    DrainList(s.nextFrame, WaitKind::NextFrame, [frame](const Record& r) { return r.suspendFrame < frame; });
    DrainHeap(s.gameHeap, WaitKind::GameSeconds, Time::GameTimeAsDouble());
    DrainHeap(s.realHeap, WaitKind::RealSeconds, Time::RealtimeSinceStartupAsDouble());
    // Comes last, so conditions see what the routines resumed above have changed, and a wait for
    // one of those that has just ended is over in this same frame.
    DrainList(s.conditions, WaitKind::Condition,
              [frame](const Record& r)
              {
                  // Tested first, so a condition is not called in the frame its wait began.
                  if (r.suspendFrame >= frame)
                  {
                      return false;
                  }
                  return r.wait == WaitKind::Routine ? !IsRunning(r.waitOn) : (r.condition && r.condition());
              });
}

void RoutineScheduler::ResumeEndOfFrame()
{
    // Has no frame test: a wait begun earlier in the frame ends in this frame, while one begun
    // during the pass is left for the next.
    DrainList(S().endOfFrame, WaitKind::EndOfFrame, [](const Record&) { return true; });
}

void RoutineScheduler::ResetForTests()
{
    SchedulerState& s = S();
    // Goes by index and reads the size at each step, because destroying a frame runs local
    // destructors that may change the records. The records themselves stay, with raised
    // generations, so handles from before the reset do not match later routines.
    for (std::size_t i = 0; i < s.records.size(); ++i)
    {
        if (s.records[i].used)
        {
            s.records[i].running = false;
            Release(static_cast<std::int32_t>(i));
        }
    }
    s.nextFrame.clear();
    s.endOfFrame.clear();
    s.physics.clear();
    s.conditions.clear();
    s.gameHeap.clear();
    s.realHeap.clear();
    s.active = 0;
}

} // namespace Platform
