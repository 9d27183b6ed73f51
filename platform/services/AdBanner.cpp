/*
 * Creates banners and passes their loads to the shared ad unit code, telling the simulator which
 * banner is current.
 */
#include "platform/services/AdBanner.h"

#include "platform/services/AdSimulator.h"

namespace Platform
{

std::shared_ptr<AdBanner> AdBanner::Create(std::string unitId, AdSize size, AdPosition position)
{
    std::shared_ptr<AdBanner> banner(new AdBanner(std::move(unitId), size, position));
    AdSimulator::NoteBanner(banner);
    return banner;
}

void AdBanner::Load(const AdRequest& request)
{
    BeginLoad(request);
}

void AdBanner::Show()
{
    if (IsDestroyed())
    {
        return;
    }
    m_visible = true;
    // The simulator remembers one banner, so showing an older banner again puts it in place of a
    // newer one.
    AdSimulator::NoteBanner(std::static_pointer_cast<AdBanner>(shared_from_this()));
}

void AdBanner::Hide()
{
    m_visible = false;
}

void AdBanner::Destroy()
{
    m_visible = false;
    MarkDestroyed();
}

} // namespace Platform
