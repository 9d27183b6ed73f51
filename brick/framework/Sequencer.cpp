#include "brick/framework/Sequencer.h"

#include <utility>

#include "platform/core/Object.h"

namespace Qel::Sys
{

void Sequencer::Initialize(std::function<void()> endCallback)
{
    m_endCallback = std::move(endCallback);
}

void Sequencer::AddProcessor(Processor processor)
{
    m_processorList.push_back(std::move(processor));
}

void Sequencer::Run()
{
    if (m_isRunning)
    {
        return;
    }
    m_isRunning = true;
    m_curProcessor = NO_STEP;
    if (StartRoutine(RunRoutine()).IsNull())
    {
        // Not started (inactive object): stay idle so a later run can start.
        m_isRunning = false;
    }
}

void Sequencer::OnEndProcess()
{
    m_curProcessor = NO_STEP;
}

Sequencer::NextTriggerCallback Sequencer::MakeTrigger(std::uint64_t step)
{
    // Bound to its own step: a late or repeated call cannot end the wait of a later step.
    return [self = Platform::Handle<Sequencer>(this), step]
    {
        if (self && self->m_curProcessor == step)
        {
            self->m_curProcessor = NO_STEP;
        }
    };
}

Platform::Routine Sequencer::RunRoutine()
{
    while (!m_processorList.empty())
    {
        Processor step = std::move(m_processorList.front());
        m_processorList.pop_front();
        const std::uint64_t serial = ++m_lastStep;
        m_curProcessor = serial;
        if (step(*this, MakeTrigger(serial)))
        {
            m_curProcessor = NO_STEP;
        }
        while (m_curProcessor != NO_STEP)
        {
            co_await Platform::EndOfFrame{};
        }
    }
    m_isRunning = false;
    co_await Platform::EndOfFrame{};
    // A copy: the callback may replace itself through Initialize.
    if (std::function<void()> end = m_endCallback)
    {
        end();
    }
}

} // namespace Qel::Sys
