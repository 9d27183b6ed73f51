/*
 * Ties the pop-up to the first entry of the promotion list held by the MyAds instance. Creation
 * registers the pop-up, and start hides it; a frame timer renews the icon at intervals, so one
 * that arrives late is still picked up. The install button opens the entry's link, and the check
 * button asks the phone about the entry's package. A passed check sets a flag on the AdsAll
 * instance and closes the pop-up.
 */
#include "shell/RemoveAdsByInstallGame.h"

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "platform/services/PhoneBridge.h"
#include "platform/ui/Image.h"
#include "shell/AdsAll.h"
#include "shell/MyAds.h"
#include "shell/MyTipView.h"
#include "shell/PromotionList.h"
#include "shell/ServiceInstance.h"

using namespace Platform;

namespace
{
const ClassMyAds* FirstApp()
{
    // A missing MyAds instance and a list not yet loaded both give nullptr, so callers need a
    // single test. The pointer leads into the list itself, so it is fetched anew for each use and
    // not stored.
    const MyAds* ads = MyAds::instance.Get();
    return ads && ads->IsListLoaded() ? &ads->MyAdsClass.front() : nullptr;
}

void Report(const std::string& state)
{
    Analytics::LogEvent(RemoveAdsByInstallGame::REMOVE_ADS_EVENT, RemoveAdsByInstallGame::STATE_PARAMETER,
                        state);
}
} // namespace

void RemoveAdsByInstallGame::OnCreated()
{
    ServiceInstance::Claim(_current, *this, TYPE_NAME);
}

void RemoveAdsByInstallGame::OnStarted()
{
    _timeCurent = 0.0f;
    Refresh();
    GetSceneObject().SetActive(false);
}

void RemoveAdsByInstallGame::OnFrame()
{
    _timeCurent += Time::DeltaTime();
    if (_timeCurent >= _MAX_TIME)
    {
        _timeCurent = 0.0f;
        Refresh();
    }
}

void RemoveAdsByInstallGame::Show()
{
    GetSceneObject().SetActive(true);
    Refresh();
}

void RemoveAdsByInstallGame::Close()
{
    GetSceneObject().SetActive(false);
}

void RemoveAdsByInstallGame::Refresh()
{
    if (FirstApp() && _IconGame)
    {
        _IconGame->SetSprite(MyAds::instance->_SpriteAdsGame.front());
    }
}

void RemoveAdsByInstallGame::EnterLink()
{
    const ClassMyAds* app = FirstApp();
    if (app && Application::InternetReachability() != NetworkReachability::NotReachable)
    {
        Report(ENTER_PREFIX + app->_PackName);
        // The link is checked again right before it is opened; the report above is sent whatever
        // the result.
        if (PromotionList::IsOpenableLink(app->_link))
        {
            Application::OpenURL(app->_link);
        }
        return;
    }
    // Reached without a list entry as well as without a network, so both cases give the same
    // report and toast.
    Report(NO_WIFI_VALUE);
    MyTipView::ShowTips(MyAds::NO_NETWORK_TOAST, MyAds::TOAST_SECONDS);
}

void RemoveAdsByInstallGame::CheckAppInstall()
{
    const ClassMyAds* app = FirstApp();
    if (!app)
    {
        MyTipView::ShowTips(MyAds::NO_NETWORK_TOAST, MyAds::TOAST_SECONDS);
        return;
    }
    if (PhoneBridge::HasLaunchIntent(app->_PackName))
    {
        Report(REMOVED_VALUE);
        MyTipView::ShowTips(REMOVED_TOAST, MyAds::TOAST_SECONDS);
        if (AdsAll* ads = AdsAll::Instance.Get())
        {
            ads->_removeFullScreenIn1Section = true;
        }
        Close();
        return;
    }
    MyTipView::ShowTips(NOT_INSTALLED_TOAST, MyAds::TOAST_SECONDS);
    Report(NOT_INSTALLED_VALUE);
}
