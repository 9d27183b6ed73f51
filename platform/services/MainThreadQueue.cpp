/*
 * Keeps posted calls with their frame number and due time until the runtime's pass before routines
 * finds them ready, and puts the others back for a later pass.
 */
#include "platform/services/MainThreadQueue.h"

#include <cstdint>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace Platform
{

namespace
{
struct Pending
{
    std::int64_t postedFrame;
    // Real time in seconds, on the same clock that OnBeforeRoutines reads.
    double due;
    std::function<void()> call;
};

class QueueSystem final : public RuntimeSystem
{
public:
    std::vector<Pending> pending;
    std::vector<Pending> running;

    void OnBeforeRoutines() override
    {
        if (pending.empty())
        {
            return;
        }
        const std::int64_t frame = Time::FrameCount();
        const double now = Time::RealtimeSinceStartupAsDouble();
        // Calls queued while these run wait for a later frame.
        running.clear();
        // The swap leaves pending free to grow: a Post from inside a call could otherwise
        // reallocate the vector being walked.
        running.swap(pending);
        for (Pending& p : running)
        {
            // A call posted in frame 10 at 3.0 s with a 0.5 s delay needs frame 11 or later and a
            // clock of at least 3.5 s.
            if (p.postedFrame < frame && p.due <= now)
            {
                p.call();
            }
            else
            {
                // Goes behind anything that calls run earlier in this pass have posted.
                pending.push_back(std::move(p));
            }
        }
        running.clear();
    }

    void OnReset() override
    {
        pending.clear();
        running.clear();
    }
};

QueueSystem& Q()
{
    // Created and registered once, on first use.
    static auto* s_system = []
    {
        auto* system = new QueueSystem();
        Runtime::AddSystem(system);
        return system;
    }();
    return *s_system;
}
} // namespace

void MainThreadQueue::Post(std::function<void()> call, float realSeconds)
{
    if (call)
    {
        Q().pending.push_back(
            Pending{Time::FrameCount(), Time::RealtimeSinceStartupAsDouble() + realSeconds, std::move(call)});
    }
}

int MainThreadQueue::PendingCount()
{
    return static_cast<int>(Q().pending.size());
}

} // namespace Platform
