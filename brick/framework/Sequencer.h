#pragma once
// Runs a queue of start-up steps one after another, then an end callback. A step either finishes
// at once or is waited for until it calls the trigger it was handed.

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>

#include "platform/core/Component.h"

namespace Qel::Sys
{

class Sequencer : public Platform::Behaviour
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Sys.Sequencer";
    static constexpr std::string_view TYPE_NAME = "Sequencer";
    // Name of the child object its owners put a sequencer on.
    static constexpr std::string_view OBJECT_NAME = "[Sequence processor]";

    // Handed to each step; calling it marks that step as finished. A call after the step has
    // finished, or after the sequencer is gone, does nothing.
    using NextTriggerCallback = std::function<void()>;
    // True when the step has finished; false when it will call the trigger once it has.
    using Processor = std::function<bool(Sequencer&, NextTriggerCallback)>;
    using EndCallback = std::function<void()>;

    Sequencer() = default;
    // A copy takes no queue, callback or run state.
    Sequencer(const Sequencer& other) : Behaviour(other) {}

    // Replaces any earlier end callback.
    void Initialize(std::function<void()> endCallback);
    // Allowed during a run; a step added then runs in that run, after those already queued.
    void AddProcessor(Processor processor);
    // Nothing while a run is in progress. Every step up to the first one waited for runs inside
    // this call; the end callback follows at the end of the frame the queue ran empty in.
    void Run();
    // Ends the wait of whatever step is pending.
    void OnEndProcess();

    bool IsRunning() const { return m_isRunning; }

private:
    Platform::Routine RunRoutine();
    NextTriggerCallback MakeTrigger(std::uint64_t step);

    std::deque<Processor> m_processorList;
    std::function<void()> m_endCallback;
    bool m_isRunning{false};
    // Serial of the step being waited for; NO_STEP when none is pending.
    std::uint64_t m_curProcessor{NO_STEP};
    std::uint64_t m_lastStep{NO_STEP};

    static constexpr std::uint64_t NO_STEP = 0;
};

} // namespace Qel::Sys
