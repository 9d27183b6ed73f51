#include "shell/InterMyAds.h"

#include "shell/MyAds.h"
#include "shell/ServiceInstance.h"

using namespace Platform;

InterMyAds* InterMyAds::GetInstance()
{
    return ServiceInstance::Seek(_current);
}

void InterMyAds::OnCreated()
{
    ServiceInstance::Claim(_current, *this, TYPE_NAME);
}

bool InterMyAds::CheckInsterstitialAvailable() const
{
    const MyAds* ads = MyAds::instance.Get();
    return ads && ads->_numberAds > 0;
}

void InterMyAds::ShowInterstitial()
{
    if (!CheckInsterstitialAvailable())
    {
        return;
    }
}
