/*
 * Starting a load and being destroyed both set the flags and raise the generation first, then hand
 * the unit to the simulator, which thus sees the new state.
 */
#include "platform/services/AdUnit.h"

#include "platform/services/AdSimulator.h"

namespace Platform
{

void AdUnit::BeginLoad(const AdRequest& request)
{
    if (m_destroyed)
    {
        return;
    }
    m_request = request;
    m_loaded = false;
    m_loading = true;
    ++m_generation;
    AdSimulator::StartLoad(*this);
}

void AdUnit::MarkDestroyed()
{
    if (m_destroyed)
    {
        return;
    }
    m_destroyed = true;
    m_loaded = false;
    m_loading = false;
    ++m_generation;
    AdSimulator::Withdraw(*this);
}

} // namespace Platform
