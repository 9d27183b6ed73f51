/*
 * Runs the promotion pop-up as a small state machine on its own scene object. ShowInterstitial
 * picks a record from MyAds, starts the countdown and activates the object; OnFrame counts down
 * and then unlocks closing; CloseAds or ClickAds deactivates it again. The last index tried is
 * kept between showings, so successive calls move through the list.
 */
#include "shell/InterMyAds.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/MyAds.h"
#include "shell/PromotionList.h"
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

void InterMyAds::OnStarted()
{
    _indexAds = -1;
    _timeClose = -1.0f;
    // The object starts active so that its start step can run, then hides itself until a promotion
    // is shown.
    GetSceneObject().SetActive(false);
    _isOkToClose = false;
}

bool InterMyAds::IsShown() const
{
    return GetSceneObject().IsActiveSelf();
}

bool InterMyAds::CheckInsterstitialAvailable() const
{
    const MyAds* ads = MyAds::instance.Get();
    return ads && ads->IsListLoaded();
}

void InterMyAds::ShowInterstitial()
{
    MyAds* ads = MyAds::instance.Get();
    if (!ads || !ads->IsListLoaded())
    {
        return;
    }
    // The search begins one past the last index tried, so the first call starts at 0. The result
    // is stored before the icon test; that is how a record without an icon is passed over next
    // time.
    _indexAds = ads->IndexShowAdsAfterCheckInstall(_indexAds + 1);
    if (!ads->HasIcon(_indexAds))
    {
        return;
    }
    _isOkToClose = false;
    _timeClose = CLOSE_COUNTDOWN_SECONDS;
    _currentAdsShow = _indexAds;
    GetSceneObject().SetActive(true);
    const ClassMyAds& record = ads->MyAdsClass[static_cast<std::size_t>(_indexAds)];
    if (_iConGame)
    {
        _iConGame->SetSprite(ads->_SpriteAdsGame[static_cast<std::size_t>(_indexAds)]);
    }
    if (_des)
    {
        _des->SetText("");
    }
    if (_BtClose)
    {
        _BtClose->SetText(std::to_string(static_cast<int>(_timeClose)));
    }
    if (_name)
    {
        _name->SetText(record._Name);
    }
}

void InterMyAds::OnFrame()
{
    // The frame that takes the timer to zero or below still writes "0". The following frame writes
    // the close label and sets _isOkToClose, so this branch runs once per showing.
    if (_timeClose > 0.0f)
    {
        // Real time: the promotion may come up over a paused game.
        _timeClose -= Time::UnscaledDeltaTime();
        if (_BtClose)
        {
            // Whole seconds left, truncated: 2, then 1, then 0.
            _BtClose->SetText(std::to_string(static_cast<int>(_timeClose)));
        }
    }
    else if (!_isOkToClose)
    {
        if (_BtClose)
        {
            _BtClose->SetText(CLOSE_LABEL);
        }
        _isOkToClose = true;
    }
}

void InterMyAds::CloseAds()
{
    if (_isOkToClose)
    {
        GetSceneObject().SetActive(false);
    }
}

void InterMyAds::ClickAds()
{
    const MyAds* ads = MyAds::instance.Get();
    // The index is checked against the list as it is now, before the record is read. A record
    // whose link cannot be opened still logs the tap, and the pop-up hides in every case.
    if (ads && _currentAdsShow >= 0 && _currentAdsShow < ads->_numberAds)
    {
        const ClassMyAds& record = ads->MyAdsClass[static_cast<std::size_t>(_currentAdsShow)];
        if (PromotionList::IsOpenableLink(record._link))
        {
            Application::OpenURL(record._link);
        }
        Analytics::LogEvent(MyAds::MYADS_EVENT, MyAds::MYADS_PARAMETER, PANEL_TAP_PREFIX + record._dbName);
    }
    GetSceneObject().SetActive(false);
}
