/*
 * Runs the timed screen between a game and the main menu. OnFrame advances a timer that fills the
 * slider and then offers to continue; Close loads the menu once the time is up and asks MyAds for
 * its delayed display there.
 */
#include "shell/LoadingBackMM.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/MainAll.h"
#include "shell/MyAds.h"

using namespace Platform;

void LoadingBackMM::OnStarted()
{
    _currentTime = 0.0f;
    _isOK = false;
    if (_loading)
    {
        _loading->SetText(LOADING_TEXT);
    }
}

void LoadingBackMM::OnFrame()
{
    // Counting goes on past the limit because the test below needs a time strictly greater than
    // it. At half the limit the slider gets 0.5.
    if (_currentTime < _MAXTIME_LOADING + COUNT_PAST_END_SECONDS)
    {
        // Real time: a game left while paused must not freeze the way back.
        _currentTime += Time::UnscaledDeltaTime();
        if (_slide)
        {
            _slide->SetValue(_currentTime / _MAXTIME_LOADING);
        }
    }
    // _isOK makes this switch to the continue text happen once.
    if (!_isOK && _currentTime > _MAXTIME_LOADING)
    {
        if (_loading)
        {
            _loading->SetText(CONTINUE_TEXT);
        }
        _isOK = true;
        if (_slide)
        {
            _slide->GetSceneObject().SetActive(false);
        }
    }
}

void LoadingBackMM::Close()
{
    // Early taps are ignored by looking at the timer itself, not at _isOK.
    if (_currentTime < _MAXTIME_LOADING)
    {
        return;
    }
    SceneManager::LoadScene(MainAll::MAIN_MENU_SCENE);
    if (MyAds* ads = MyAds::GetInstance())
    {
        ads->ShowDelay(MyAds::_SHOW_MIDLE_MAIN);
    }
}

void LoadingBackMM::Rate()
{
    Analytics::LogEvent(MainAll::RATING_EVENT, MainAll::RATING_PARAMETER, RATING_FROM_RETURN);
    MainAll::OpenStorePage();
}
