/*
 * Presents the result of a won game and drives the smaller rate, loading and start screens.
 * ShowPopup picks the layout by game mode: arcade shows stars and level and saves when Next leads
 * to RunWin, classic shows the best times and saves at once. Each layout only switches its own
 * group of objects on, so it relies on HidePopup having put the other mode's group away before.
 */
#include "solitaire/game/Popups.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Motion.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "solitaire/game/Menus.h"
#include "solitaire/game/Panel.h"
#include "solitaire/game/PlayGameController.h"
#include "solitaire/game/SoluteSceneManager.h"
#include "solitaire/view/AudioController.h"
#include "solitaire/view/SolitaireInstance.h"
#include "solitaire/view/Table.h"

using namespace Platform;

namespace
{
void SetShown(const Handle<SceneObject>& object, bool shown)
{
    if (SceneObject* o = object.Get())
    {
        o->SetActive(shown);
    }
}

void StopWinSound()
{
    if (AudioController* audio = AudioController::instance())
    {
        audio->PlayWinGame(false);
    }
}
} // namespace

Handle<PopupController> PopupController::s_instance;

PopupController* PopupController::instance()
{
    return s_instance.Get();
}

void PopupController::OnCreated()
{
    // instance() can be null until this has run, which is why PlayGameController tests it before
    // use.
    Platform::ClaimInstance(s_instance, *this, SOLITAIRE_INSTANCE);
}

std::string PopupController::TopLine(int rank, int time)
{
    // The seconds are padded on their own because the mark is then joined on and the argument
    // becomes text. Rank 1 with 125 seconds gives "TOP 1   2:05s".
    return Format(TOP_PATTERN, {std::string(TOP_WORD) + std::to_string(rank), time / 60,
                                Format("{0:00}", {time % 60}) + SECONDS_MARK});
}

std::string PopupController::YourTimeLine(int time)
{
    // 65 seconds give "Your Time : 1:05s"; the colon after the words belongs to YOUR_WORD.
    return Format(YOUR_PATTERN, {YOUR_WORD, time / 60, Format("{0:00}", {time % 60}) + SECONDS_MARK});
}

void PopupController::ShowPopup(int time)
{
    // Before :: the compiler looks for types and namespaces only, so this finds the struct Panel.
    // The plain Panel on the next line is the data member of the same name.
    Panel::Show(Alpha.Get(), Panel::POPUP_SHOWN);
    SetShown(Panel, true);
    const SoluteSceneManager* manager = SoluteSceneManager::instance();
    if (manager && manager->m_GameMode == SoluteSceneManager::GameMode::Arcade)
    {
        ShowPopUpModeArcade(time);
    }
    else
    {
        // The list is a temporary copy taken before this win is saved, so the save further on
        // cannot alter it. With no manager it is empty and only the player's own time is written.
        ShowPopUpModeClassis(time, manager ? manager->GetTopScore() : std::vector<int>{});
    }
}

void PopupController::ShowPopUpModeArcade(int time)
{
    SetShown(Stars, true);
    if (UI::Button* retry = Retry.Get())
    {
        retry->GetSceneObject().SetActive(true);
    }
    const int stars = PlayGameController::StarsFor(time);
    for (int i = 0; i < 3; ++i)
    {
        // Each star is set on or off explicitly: two stars switch on indexes 0 and 1 and switch
        // off 2.
        SetShown(Star[static_cast<std::size_t>(i)], i < stars);
    }
    const SoluteSceneManager* manager = SoluteSceneManager::instance();
    if (!manager)
    {
        return;
    }
    // CurrentLevel counts from 0 and the result is capped at the total number of levels. With 3
    // maps of 20, CurrentLevel 4 gives 5, while 60 gives 60 rather than 61.
    const int n = std::min(manager->CurrentLevel + 1, manager->MapNumber * manager->LevelPerMap);
    if (UI::Text* level = Level.Get())
    {
        level->SetText(Format(LEVEL_PATTERN, {n}));
    }
    // With a setting of 5 the rate pop-up comes at levels 5, 10, 15 and so on. The > 0 test has to
    // precede the remainder: a setting of 0 then turns the pop-up off instead of dividing by zero.
    if (n >= 1 && manager->NumberLevelShowPopUp > 0 && n % manager->NumberLevelShowPopUp == 0)
    {
        if (PopUpRateController* rate = manager->PopUpRateController.Get())
        {
            rate->ShowPopUpRate();
        }
    }
}

void PopupController::ShowPopUpModeClassis(int time, const std::vector<int>& topscore)
{
    if (UI::Button* retry = Retry.Get())
    {
        retry->GetSceneObject().SetActive(false);
    }
    SetShown(TopScore, true);
    for (std::size_t i = 0; i < topscore.size() && i < Top.size(); ++i)
    {
        // A slot without a time is skipped, so its line keeps the text it already has.
        if (UI::Text* line = Top[i].Get(); line && topscore[i] != SoluteSceneManager::NO_TIME)
        {
            line->SetText(TopLine(static_cast<int>(i) + 1, topscore[i]));
        }
    }
    if (UI::Text* yours = YourScore.Get())
    {
        yours->SetText(YourTimeLine(time));
    }
    if (SoluteSceneManager* manager = SoluteSceneManager::instance())
    {
        if (PlayGameController* play = manager->PlayGameController.Get())
        {
            // Classic mode saves here because OnButtonNextClick has no saving step for it.
            play->SaveGame();
        }
    }
}

void PopupController::HidePopup()
{
    Panel::Hide(Alpha.Get());
    SetShown(Panel, true);
    SetShown(Stars, false);
    SetShown(TopScore, false);
    for (const auto& star : Star)
    {
        SetShown(star, false);
    }
}

bool PopupController::IsShown() const
{
    return Panel::IsVisible(Alpha.Get());
}

void PopupController::OnButtonRetryClick()
{
    // The button is on in arcade only. This path neither saves the result nor moves on to the next
    // level.
    StopWinSound();
    AudioController::Button();
    HidePopup();
    if (Table* table = Table::GetInstance())
    {
        table->ShowAnimationWIn();
    }
}

void PopupController::OnButtonNextClick()
{
    StopWinSound();
    AudioController::Button();
    SoluteSceneManager* manager = SoluteSceneManager::instance();
    if (manager && manager->m_GameMode == SoluteSceneManager::GameMode::Arcade)
    {
        if (PlayGameController* play = manager->PlayGameController.Get())
        {
            play->RunWin();
        }
        // RunWin closes the pop-up and starts the animation itself, so the steps below must not
        // run a second time.
        return;
    }
    HidePopup();
    if (Table* table = Table::GetInstance())
    {
        table->ShowAnimationWIn();
        table->EnablekAllCard();
    }
}

void PopUpRateController::ShowPopUpRate()
{
    Panel::Show(Alpha.Get(), Panel::POPUP_SHOWN);
}

void PopUpRateController::HidePopUpRate()
{
    Panel::Hide(Alpha.Get());
}

bool PopUpRateController::IsShown() const
{
    return Panel::IsVisible(Alpha.Get());
}

void PopUpRateController::OnButtonRateClick()
{
    AudioController::Button();
    // The constant ends in "id=", and the application's own identifier completes it.
    Application::OpenURL(std::string(STORE_URL) + Application::Identifier());
}

void PopUpRateController::OnButtonNotNowClick()
{
    AudioController::Button();
    HidePopUpRate();
}

void LoadingController::ShowLoading()
{
    Panel::Show(Loading.Get());
    // The tween serves as a plain timer: its values are ignored, and its end after one second
    // closes the screen and moves on to the home controller.
    Motion::Value(GetSceneObject(), 0.0f, 1.0f, LOADING_SECONDS)
        .SetOnUpdate([](float) {})
        .SetOnComplete([this] { HideLoading(); });
}

void LoadingController::HideLoading()
{
    Panel::Hide(Loading.Get());
    if (SoluteHomeController* home = SoluteHomeController::instance())
    {
        home->ShowHome(false);
    }
}

bool LoadingController::IsShown() const
{
    return Panel::IsVisible(Loading.Get());
}

void MainMenuController::ShowHome()
{
    Panel::Show(HomeMenu.Get());
}

void MainMenuController::HideHome()
{
    Panel::Hide(HomeMenu.Get());
}

void MainMenuController::OnStartGameClick()
{
    HideHome();
    if (SoluteHomeController* home = SoluteHomeController::instance())
    {
        home->ShowHome(false);
    }
}

void MainMenuController::OnSettingClick()
{
    HideHome();
}
