/*
 * Runs a game of solitaire from the deal to the result, between the model, which keeps moves and
 * time, and the table, which handles the cards. Attach routes the callbacks of both to this
 * controller; the setters write to the model when there is one. A new game resets the table first
 * and deals after a delay, with the buttons off meanwhile. A repeating tick adds the seconds until
 * ActiveUI(false) or a win cancels it. Two flags steer the flow: m_Won lets one win through per
 * deal, and m_TimerWanted remembers whether a declined auto-win offer should set the clock going
 * again.
 */
#include "solitaire/game/PlayGameController.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/AdsAll.h"
#include "shell/MyAds.h"
#include "solitaire/game/MapController.h"
#include "solitaire/game/Menus.h"
#include "solitaire/game/Panel.h"
#include "solitaire/game/Popups.h"
#include "solitaire/game/SoluteSceneManager.h"
#include "solitaire/model/Compute.h"
#include "solitaire/view/AudioController.h"
#include "solitaire/view/Table.h"

using namespace Platform;

namespace
{
constexpr const char* ADD_TIME = "AddTime";
// The time brackets for stars and score are multiples of this, in seconds.
constexpr int R = SoliteGameData::TIMERATE;

SoluteSceneManager* Manager()
{
    return SoluteSceneManager::instance();
}

void SetInteractable(const Handle<UI::Button>& button, bool on)
{
    // The handle is resolved on each call and an empty one is skipped, so the game runs on when a
    // button is not assigned.
    if (UI::Button* b = button.Get())
    {
        b->SetInteractable(on);
    }
}

void SetText(const Handle<UI::Text>& text, const std::string& value)
{
    if (UI::Text* t = text.Get())
    {
        t->SetText(value);
    }
}

void SetShown(const Handle<SceneObject>& object, bool shown)
{
    if (SceneObject* o = object.Get())
    {
        o->SetActive(shown);
    }
}
} // namespace

void PlayGameController::OnCreated() {}

Compute* PlayGameController::Model() const
{
    return Compute::GetInstance();
}

Table* PlayGameController::GetTable() const
{
    return Table::GetInstance();
}

void PlayGameController::Attach(Compute& model, Table& table)
{
    // The callbacks capture this, so the controller has to live as long as the model and the table
    // may still call them.
    model.OnStartTimeCount = [this] { StartTimeCount(); };
    model.OnShowWin = [this] { ShowWin(); };
    model.OnShowAutoWin = [this] { ShowAutoWin(); };
    model.OnMoveCount = [this](int move) { ShowMove(move); };
    model.OnTime = [this](int time) { ShowTime(time); };
    table.OnActiveUI = [this](bool on) { ActiveUI(on); };
    table.OnActiveHintButton = [this](bool on) { ActiveHintButton(on); };
    table.OnShowLose = [this] { ShowLose(); };
    table.OnNewGame = [this] { NewGame(); };
    table.OnMoveCountReset = [this] { SetMoveCount(0); };
    table.OnNewGameInteractable = [this] { SetInteractable(m_NewGame, true); };
    // A deal that has landed or a restored game can be won again.
    table.OnDealt = [this] { m_Won = false; };
}

void PlayGameController::OnFrame()
{
#ifndef NDEBUG
    // Space wins the game at once in debug builds, still subject to the m_Won guard in ShowWin.
    if (Input::GetKeyDown(KeyCode::Space))
    {
        ShowWin();
    }
#endif
}

// ---------------------------------------------------------------------------------------------
// Texts

std::string PlayGameController::MoveTextFor(int move)
{
    return Format(MOVE_PATTERN, {MOVE_WORD, move});
}

std::string PlayGameController::TimeTextFor(int time)
{
    // 125 seconds split into 2 and 5 and read "Time 02:05". Minutes do not roll over into hours:
    // 3600 seconds read "Time 60:00".
    return Format(TIME_PATTERN, {TIME_WORD, time / 60, time % 60});
}

void PlayGameController::ShowMove(int move)
{
    SetText(MoveText, MoveTextFor(move));
}

void PlayGameController::ShowTime(int time)
{
    SetText(TimeText, TimeTextFor(time));
}

int PlayGameController::MoveCount() const
{
    const Compute* model = Model();
    return model ? model->MoveCount() : 0;
}

void PlayGameController::SetMoveCount(int moveCount)
{
    // With a model, drawing the text is left to its OnMoveCount callback. Without one the number
    // is only displayed, and MoveCount() goes on returning 0.
    if (Compute* model = Model())
    {
        model->SetMoveCount(moveCount);
    }
    else
    {
        ShowMove(moveCount);
    }
}

int PlayGameController::Time() const
{
    const Compute* model = Model();
    return model ? model->Time() : 0;
}

void PlayGameController::SetTime(int time)
{
    if (Compute* model = Model())
    {
        model->SetTime(time);
    }
    else
    {
        ShowTime(time);
    }
}

void PlayGameController::LoadLevelText()
{
    const SoluteSceneManager* manager = Manager();
    const bool arcade = manager && manager->m_GameMode == SoluteSceneManager::GameMode::Arcade;
    // CurrentLevel counts from 0, so the first level reads "Level: 1". In other modes, or with no
    // manager, the caption is emptied.
    SetText(LevelText, arcade ? LEVEL_CAPTION + std::to_string(manager->CurrentLevel + 1) : std::string());
}

// ---------------------------------------------------------------------------------------------
// Panel and navigation

void PlayGameController::ShowPlayGame()
{
    Panel::Show(PlayGame.Get());
    if (Camera* camera = MainCamera.Get())
    {
        camera->GetTransform().SetPosition({0.0f, 0.0f, CAMERA_Z});
    }
    if (PopupController* popup = PopupController::instance())
    {
        popup->HidePopup();
    }
}

void PlayGameController::HidePlayGame()
{
    Panel::Hide(PlayGame.Get());
    if (Camera* camera = MainCamera.Get())
    {
        // The camera goes 10000 units along y and ShowPlayGame brings it back to 0, so the table
        // leaves the view together with the panel while no card has to be moved or switched off.
        camera->GetTransform().SetPosition({0.0f, CAMERA_AWAY, CAMERA_Z});
    }
}

bool PlayGameController::IsPlayGameShown() const
{
    return Panel::IsVisible(PlayGame.Get());
}

void PlayGameController::OnSettingClick()
{
    AudioController::Button();
    HidePlayGame();
    if (MainSettingController* settings = MainSettingController::Instance())
    {
        settings->ShowMainSetting(true);
    }
}

void PlayGameController::OnButtonBackClick()
{
    if (MyAds* ads = MyAds::GetInstance())
    {
        ads->Show(MyAds::_SHOW_MIDLE_RIGHT);
    }
    AudioController::Button();
    HidePlayGame();
    if (SoluteHomeController* home = SoluteHomeController::instance())
    {
        home->ShowHome(true);
    }
}

// ---------------------------------------------------------------------------------------------
// Game flow

void PlayGameController::StartGame()
{
    // Nothing in this class clears the flag, so InitTable is called from here once and each later
    // call goes through NewGame.
    if (isPlayGame)
    {
        NewGame();
        return;
    }
    isPlayGame = true;
    if (SoluteSceneManager* manager = Manager())
    {
        manager->isPlayGame = true;
    }
    if (Table* table = GetTable())
    {
        table->InitTable();
    }
    // The table is looked up again when the delay is over, so no table pointer is kept across the
    // 0.6 seconds.
    Invoke("CHIABAI", DEAL_DELAY,
           [this]
           {
               if (Table* table = GetTable())
               {
                   table->CHIABAI();
               }
           });
    SetTime(0);
}

void PlayGameController::NewGame()
{
    if (const SoluteSceneManager* manager = Manager())
    {
        // The draw mode is taken from the manager's setting before the table is reset and dealt.
        SoliteGameData::MODEDRAW = SoliteGameData::ModeFromSetting(manager->GetGameMode());
    }
    AudioController::Button();
    if (AdsAll* ads = AdsAll::Instance.Get())
    {
        ads->ShowInterstitial();
    }
    if (PopupController* popup = PopupController::instance())
    {
        popup->HidePopup();
    }
    // This call also switches the undo button to "Auto", enables the buttons and may restart the
    // clock. ShowAutoWinButton(false), ActiveUI(false) and m_TimerWanted = false further down take
    // that back, so they have to stay after it.
    HideAutoPopUp();
    HideLosePopUp();
    Table* table = GetTable();
    // A running animation is stopped before ResetTable works on the same table.
    if (table && table->IsShowAnimation())
    {
        table->StopAnimation();
    }
    ShowAutoWinButton(false);
    if (table)
    {
        table->ResetTable();
    }
    Invoke("CHIABAI", DEAL_DELAY,
           [this]
           {
               if (Table* dealer = GetTable())
               {
                   dealer->CHIABAI();
               }
           });
    // Keeps the player from pressing new game, hint or undo while the deal is pending; the table
    // turns them on again through its callbacks.
    ActiveUI(false);
    m_TimerWanted = false;
    SetTime(0);
    SetMoveCount(0);
    LoadLevelText();
}

void PlayGameController::Hint()
{
    AudioController::Button();
    if (Table* table = GetTable())
    {
        table->ShowHint();
    }
}

void PlayGameController::Undo()
{
    AudioController::Button();
    // After a declined auto-win offer this button reads "Auto" and finishes the game instead of
    // taking a move back.
    if (isAuto)
    {
        RunAutoWin();
    }
    else if (Table* table = GetTable())
    {
        table->HandleUndo();
    }
}

void PlayGameController::ShowAutoWin()
{
    if (AudioController* audio = AudioController::instance())
    {
        audio->PlayAutoWin(true);
    }
    SetShown(AutoWinPopUp, true);
    // Stops the clock but leaves m_TimerWanted as it is, which is how HideAutoPopUp knows that it
    // has to resume.
    ActiveUI(false);
}

void PlayGameController::RunAutoWin()
{
    AudioController::Button();
    SetShown(AutoWinPopUp, false);
    if (Table* table = GetTable())
    {
        table->RunAutoWin();
    }
    // The win is announced here without waiting for the model. Should the model report it as well,
    // before or after this call, m_Won drops the second report.
    ShowWin();
}

void PlayGameController::HideAutoPopUp()
{
    // Read before the pop-up is hidden, since afterwards the answer would be false. NewGame calls
    // this method too, often with no offer on screen, and then the clock must not start from here.
    const bool wasShown = IsAutoWinOfferShown();
    AudioController::Button();
    SetShown(AutoWinPopUp, false);
    ShowAutoWinButton(true);
    ActiveUI(true);
    // Declining the offer goes back to a game whose clock was running.
    if (wasShown && m_TimerWanted)
    {
        StartTimeCount();
    }
}

void PlayGameController::ShowAutoWinButton(bool isShow)
{
    // Flag and label change together, because Undo() branches on the flag while the player goes by
    // the label.
    isAuto = isShow;
    SetText(UndoText, isShow ? AUTO_LABEL : UNDO_LABEL);
}

bool PlayGameController::IsAutoWinOfferShown() const
{
    const SceneObject* offer = AutoWinPopUp.Get();
    // This is the object's own active flag, the one SetShown writes; an unassigned pop-up counts
    // as not shown.
    return offer && offer->IsActiveSelf();
}

bool PlayGameController::IsLosePopUpShown() const
{
    const SceneObject* lose = LosePopUp.Get();
    return lose && lose->IsActiveSelf();
}

void PlayGameController::ShowWin()
{
    if (m_Won)
    {
        return;
    }
    m_Won = true;
    StopTimeCount();
    // Without this, closing an auto-win offer after the win would start the clock again.
    m_TimerWanted = false;
    if (AudioController* audio = AudioController::instance())
    {
        audio->PlayWinGame(true);
    }
    if (PopupController* popup = PopupController::instance())
    {
        // Stopping the tick does not reset the model, so Time() is still the final time. In
        // classic mode this call also saves the result; in arcade saving waits until RunWin.
        popup->ShowPopup(Time());
    }
    ActiveUI(false);
}

int PlayGameController::StarsFor(int time)
{
    // The upper bounds are exclusive. If R were 60, 119 seconds would earn three stars, 120 two
    // and 180 one.
    return time < 2 * R ? 3 : time < 3 * R ? 2 : 1;
}

int PlayGameController::ScoreFor(int time)
{
    if (time < 2 * R)
    {
        return (3 * R - time) * 100;
    }
    if (time < 3 * R)
    {
        return (5 * R - time) * 50;
    }
    // From 3R on each second costs one point, reaching 0 at 20R. If R were 60, 200 seconds would
    // give 1200 - 200 = 1000, and 1300 seconds would give -100, which SaveGame stores as 1.
    return 20 * R - time;
}

void PlayGameController::SaveGame()
{
    SoluteSceneManager* manager = Manager();
    if (!manager)
    {
        return;
    }
    const int t = Time();
    // Arcade writes the result into the current map's entry and then saves the progress; any other
    // mode hands the bare time to the manager's best times.
    if (manager->m_GameMode == SoluteSceneManager::GameMode::Arcade)
    {
        if (manager->CurrentMapData)
        {
            // A win never reads as a level not played: its score is at least 1.
            manager->CurrentMapData->Score = std::max(1, ScoreFor(t));
            manager->CurrentMapData->Star = StarsFor(t);
        }
        manager->SavePoint();
    }
    else
    {
        manager->SaveTopScore(t);
    }
}

void PlayGameController::RunWin()
{
    // Saving comes before NextLevel, so the result goes to the map just played, whatever map
    // becomes current afterwards. The result pop-up calls RunWin in arcade only, having already
    // saved in classic.
    SaveGame();
    if (SoluteSceneManager* manager = Manager())
    {
        if (MapController* map = manager->MapController.Get())
        {
            map->NextLevel();
        }
    }
    if (PopupController* popup = PopupController::instance())
    {
        popup->HidePopup();
    }
    if (Table* table = GetTable())
    {
        table->ShowAnimationWIn();
        table->EnablekAllCard();
    }
}

void PlayGameController::ShowLose()
{
    SetShown(LosePopUp, true);
    ActiveHintButton(false);
    ActiveUI(false);
    if (AudioController* audio = AudioController::instance())
    {
        audio->PlayLoseGame(true);
    }
}

void PlayGameController::RunLose()
{
    if (AudioController* audio = AudioController::instance())
    {
        audio->PlayLoseGame(false);
    }
    AudioController::Button();
    HideLosePopUp();
    if (Table* table = GetTable())
    {
        table->EnablekAllCard();
    }
    // Starts the next game at once, so a lost one leaves no score or time behind.
    NewGame();
}

void PlayGameController::HideLosePopUp()
{
    SetShown(LosePopUp, false);
}

// ---------------------------------------------------------------------------------------------
// Buttons and timer

void PlayGameController::ActiveUI(bool isPlay)
{
    // The two directions are not symmetrical: false also stops the clock, while true only enables
    // the buttons and leaves starting the clock to StartTimeCount. The settings button is not
    // touched.
    if (!isPlay)
    {
        StopTimeCount();
    }
    SetInteractable(m_NewGame, isPlay);
    SetInteractable(m_Undo, isPlay);
    SetInteractable(m_Hint, isPlay);
}

void PlayGameController::ActiveHintButton(bool isShow)
{
    // Unlike ActiveUI, this leaves the new-game button and the clock alone.
    SetInteractable(m_Hint, isShow);
    SetInteractable(m_Undo, isShow);
}

void PlayGameController::StartTimeCount()
{
    m_TimerWanted = true;
    // Cancelling first keeps a second start from leaving two ticks running, which would count two
    // seconds for each real one.
    CancelInvoke(ADD_TIME);
    InvokeRepeating(ADD_TIME, 0.0f, 1.0f, [this] { AddTime(); });
}

void PlayGameController::StopTimeCount()
{
    // The repeating tick only: a deal scheduled by a new game stays scheduled.
    CancelInvoke(ADD_TIME);
}

bool PlayGameController::IsTimerRunning() const
{
    return IsInvoking(ADD_TIME);
}

void PlayGameController::AddTime()
{
    // Going through SetTime keeps the count in the model. With no model Time() stays 0, so each
    // tick would display 1 second again.
    SetTime(Time() + 1);
}
