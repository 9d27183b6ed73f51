/*
 * Runs callbacks after a delay in game time, once or repeatedly, for an owner known by its id. The
 * records sit in one process-wide list. Cancelling just flags a record; Compact erases flagged
 * ones when no RunDue pass is under way, because RunDue walks the list by index.
 */
#include "platform/core/detail/Invokes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Time.h"

namespace Platform
{

namespace
{
struct InvokeRecord
{
    ObjectId owner;
    std::string name;
    double due{0.0};
    float repeat{-1.0f};
    std::int64_t createdFrame{0};
    std::shared_ptr<const std::function<void()>> call;
    bool cancelled{false};
};

struct InvokeState
{
    std::vector<InvokeRecord> records;
    // Depth of RunDue passes in progress; above zero, records must not be erased.
    int running{0};
};

InvokeState& S()
{
    static InvokeState s_state;
    return s_state;
}

void Compact()
{
    InvokeState& s = S();
    if (s.running == 0)
    {
        std::erase_if(s.records, [](const InvokeRecord& r) { return r.cancelled; });
    }
}
} // namespace

void Invokes::Add(ObjectId owner, std::string_view name, float delay, float repeat,
                  std::function<void()> call)
{
    // A negative delay counts as zero.
    S().records.push_back(InvokeRecord{
        owner, std::string(name), Time::GameTimeAsDouble() + std::max(0.0f, delay), repeat,
        Time::FrameCount(), std::make_shared<const std::function<void()>>(std::move(call)), false});
}

void Invokes::Cancel(ObjectId owner, std::string_view name)
{
    for (InvokeRecord& r : S().records)
    {
        if (r.owner == owner && r.name == name)
        {
            r.cancelled = true;
        }
    }
    Compact();
}

void Invokes::CancelAll(ObjectId owner)
{
    for (InvokeRecord& r : S().records)
    {
        if (r.owner == owner)
        {
            r.cancelled = true;
        }
    }
    Compact();
}

bool Invokes::IsPending(ObjectId owner, std::string_view name)
{
    for (const InvokeRecord& r : S().records)
    {
        if (!r.cancelled && r.owner == owner && r.name == name)
        {
            return true;
        }
    }
    return false;
}

bool Invokes::IsPendingAny(ObjectId owner)
{
    for (const InvokeRecord& r : S().records)
    {
        if (!r.cancelled && r.owner == owner)
        {
            return true;
        }
    }
    return false;
}

void Invokes::RunDue()
{
    InvokeState& s = S();
    const double now = Time::GameTimeAsDouble();
    const std::int64_t frame = Time::FrameCount();
    ++s.running;
    // Records added by the calls below lie past this count and wait for a later pass.
    const std::size_t count = s.records.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        // A record made in this frame waits for a later one, even with zero delay.
        if (s.records[i].cancelled || s.records[i].due > now || s.records[i].createdFrame >= frame)
        {
            continue;
        }
        if (!Detail::ResolveObject(s.records[i].owner))
        {
            s.records[i].cancelled = true;
            continue;
        }
        if (s.records[i].repeat > 0.0f)
        {
            // Steps from the old due time, not from now, so late frames cause no drift. With due
            // 1.0, repeat 0.5 and now 2.2, it runs once and is due at 1.5, so the next pass runs
            // it again.
            s.records[i].due += s.records[i].repeat;
        }
        else
        {
            s.records[i].cancelled = true;
        }
        // The call may add records (moving the vector) or cancel this one.
        std::shared_ptr<const std::function<void()>> call = s.records[i].call;
        (*call)();
    }
    --s.running;
    Compact();
}

void Invokes::ResetForTests()
{
    S().records.clear();
    S().running = 0;
}

} // namespace Platform
