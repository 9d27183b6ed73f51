/*
 * Hides the promotions at start, then adds each frame's duration to a sum that sizes the bar; at
 * the maximum, the finish step runs once and requests the main menu scene.
 */
#include "shell/hub/Looogo.h"

#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/ui/Scrollbar.h"
#include "shell/AdsAll.h"
#include "shell/InterMyAds.h"
#include "shell/MainAll.h"
#include "shell/MyAds.h"

using namespace Platform;

void Looogo::OnStarted()
{
    if (MyAds* ads = MyAds::GetInstance())
    {
        ads->HideAll();
    }
}

void Looogo::OnFrame()
{
    if (m_finished)
    {
        return;
    }
    _currentLoading += Time::DeltaTime();
    if (_scroll)
    {
        _scroll->SetSize(_currentLoading / _maxTimeLoading);
    }
    if (_currentLoading >= _maxTimeLoading)
    {
        FinishLoading();
    }
}

void Looogo::FinishLoading()
{
    // Set first, so a frame that still arrives after the load request does not finish a second
    // time.
    m_finished = true;
    // The flag is read here and cleared at the end of this method, so the order matters.
    if (!AdsAll::FirstimeToPlayGame())
    {
        if (InterMyAds* promotion = InterMyAds::GetInstance())
        {
            promotion->ShowInterstitial();
        }
    }
    SceneManager::LoadScene(MainAll::MAIN_MENU_SCENE);
    if (MyAds* ads = MyAds::GetInstance())
    {
        ads->ShowDelay(MyAds::_SHOW_MIDLE_MAIN);
    }
    AdsAll::SetFirstimeToPlayGame(false);
}
