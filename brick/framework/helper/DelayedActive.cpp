/*
 * Reveals a list of objects one by one using two countdowns. Activate loads both; OnFrame runs the
 * start delay down first, then the interval, showing one target each time it expires. An interval
 * countdown of 0 means stopped.
 */
#include "brick/framework/helper/DelayedActive.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace Qel::Helper
{

void DelayedActive::Activate(int limit)
{
    m_limit = limit;
    m_delayTime = m_delayAtStart;
    m_activeIndex = 0;
    m_activeTime = m_interval;
}

void DelayedActive::OnEnabled()
{
    HideAll();
    if (m_autoActivate)
    {
        Activate(ALL);
    }
}

void DelayedActive::OnDisabled()
{
    HideAll();
}

void DelayedActive::OnFrame()
{
    const float delta = Platform::Time::DeltaTime();
    if (m_delayTime > 0.0f)
    {
        // Time beyond the delay is dropped, and the interval starts counting on the next frame.
        m_delayTime = std::max(0.0f, m_delayTime - delta);
        return;
    }
    if (m_activeTime <= 0.0f)
    {
        return;
    }
    m_activeTime -= delta;
    if (m_activeTime > 0.0f)
    {
        return;
    }
    const int count = static_cast<int>(m_targetObjects.size());
    if (m_activeIndex < count)
    {
        // A destroyed target still uses up its interval.
        if (Platform::SceneObject* target = m_targetObjects[static_cast<std::size_t>(m_activeIndex)].Get())
        {
            target->SetActive(true);
        }
    }
    ++m_activeIndex;
    m_activeTime = RunIsOver() ? 0.0f : m_interval;
}

void DelayedActive::HideAll()
{
    for (const auto& handle : m_targetObjects)
    {
        if (Platform::SceneObject* target = handle.Get())
        {
            target->SetActive(false);
        }
    }
}

bool DelayedActive::RunIsOver() const
{
    const int count = static_cast<int>(m_targetObjects.size());
    if (m_limit <= 0)
    {
        return m_activeIndex >= count;
    }
    // The limit is an inclusive index: with limit 2 and five targets, 0, 1 and 2 are shown, then
    // the index reaches 3 and the run ends.
    return m_activeIndex > m_limit || m_activeIndex >= count;
}

} // namespace Qel::Helper
