/*
 * Drives a play through its timed states and links the board, the HUD and the result screens.
 * OnActive reads the arguments and calls Prepare; entering that state loads the level through the
 * virtual LoadLevel, installs the board's callbacks and hands the level over. Timers then lead to
 * the play state, which lasts until a board result arrives as a message. A lost board goes through
 * OnResultFailed to a continue offer or to EndWithResult. m_resultPending and IsPlaying tell the
 * modes whether a play can still go on; replay and next level start again at Prepare.
 */
#include "brick/game/play/PlaySubscene.h"

#include <any>

#include "brick/framework/EventMessenger.h"
#include "brick/framework/LetterCase.h"
#include "brick/framework/Log.h"
#include "brick/framework/sound/SoundManager.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/game/ball/Launcher.h"
#include "brick/game/board/BrickPlayBoard.h"
#include "brick/game/level/LevelManager.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/scenes/SubsceneManager.h"
#include "brick/game/screens/LobbySubscene.h"
#include "brick/game/screens/ScreenArgs.h"
#include "brick/game/screens/UIContinue.h"
#include "brick/game/screens/UINoti.h"
#include "brick/game/screens/UIPlay.h"
#include "brick/game/screens/UIStartPlay.h"
#include "platform/core/SceneObject.h"

namespace Talvor
{

namespace
{
constexpr std::string_view ACTIVATE_TRACE = "Activate level - ";
constexpr std::string_view MISSING_ERROR = "No level to play - mode: ";
constexpr std::string_view MISSING_LEVEL = ", level: ";
constexpr float START_SFX_VOLUME = 1.0f;
} // namespace

void PlaySubscene::PreInitialize()
{
    Subscene::PreInitialize();
    // The lambdas go through virtual methods, so a mode can replace a step without registering the
    // states again. State changes are made with SetState inside the handlers.
    AddState(
        STATE_PREPARE,
        [this](double t)
        {
            OnUpdatePrepare(t);
            return false;
        },
        [this] { OnEnterPrepare(); }, [this] { OnLeavePrepare(); });
    AddState(
        STATE_READY,
        [this](double t)
        {
            OnUpdateReady(t);
            return false;
        },
        [this] { OnEnterReady(); }, [this] { OnLeaveReady(); });
    AddState(
        STATE_START,
        [this](double t)
        {
            OnUpdateStart(t);
            return false;
        },
        [this] { OnEnterStart(); }, [this] { OnLeaveStart(); });
    AddState(
        STATE_PLAY,
        [this](double t)
        {
            OnUpdatePlay(t);
            return false;
        },
        [this] { OnEnterPlay(); }, [this] { OnLeavePlay(); });
    AddState(
        STATE_END,
        [this](double t)
        {
            OnUpdateEnd(t);
            return false;
        },
        [this] { OnEnterEnd(); }, [this] { OnLeaveEnd(); });
}

void PlaySubscene::OnActive(const Qel::UI::Arguments& args)
{
    Subscene::OnActive(args);
    const Screens::ScreenArgs read(args);
    CurrentLevel = read.Int(0);
    Mode = Qel::Detail::ToLower(read.Text(1));
    Qel::Log::Trace(std::string(ACTIVATE_TRACE) + std::to_string(CurrentLevel));
    m_playHud = dynamic_cast<UIPlay*>(Hud());
    if (UIPlay* hud = m_playHud.Get())
    {
        hud->m_playBoard = m_playBoard;
    }
    Listen(true);
    Prepare();
    // Assigned after Prepare, so code that runs while preparing must not rely on m_mode; LoadLevel
    // goes by m_playMode instead.
    m_mode = read.Enum(1, LevelData::Mode::Stage);
    if (BrickPlayBoard* board = Board())
    {
        board->EnableScroll = m_mode != LevelData::Mode::Ball100;
    }
    // The preparation reported the level's score: a resumed classic play keeps its own.
    m_score = m_level ? m_level->m_score : 0;
}

void PlaySubscene::OnInactive()
{
    m_levelData.reset();
    if (m_level)
    {
        // Resetting the pointer would only give up this share of the level, so Destroy is called
        // explicitly first.
        m_level->Destroy();
        m_level.reset();
    }
    if (BrickPlayBoard* board = Board())
    {
        board->GetSceneObject().SetActive(false);
    }
    Listen(false);
    IsPlaying = false;
    m_resultPending = false;
    Subscene::OnInactive();
}

// Each listener added is removed with the same arguments, so a new message needs a line in both
// halves. OnReplayLevel and OnNextLevel are virtual, so a mode's override runs even though the
// base method is registered.
void PlaySubscene::Listen(bool on)
{
    if (on)
    {
        EventMessenger::AddListener(Message::ResultSuccess, *this, &PlaySubscene::OnResultSuccess);
        EventMessenger::AddListener(Message::ResultFailed, *this, &PlaySubscene::OnResultFailed);
        EventMessenger::AddListener(Message::ReplayLevel, *this, &PlaySubscene::OnReplayLevel);
        EventMessenger::AddListener(Message::NextLevel, *this, &PlaySubscene::OnNextLevel);
        return;
    }
    EventMessenger::RemoveListener(Message::NextLevel, *this, &PlaySubscene::OnNextLevel);
    EventMessenger::RemoveListener(Message::ReplayLevel, *this, &PlaySubscene::OnReplayLevel);
    EventMessenger::RemoveListener(Message::ResultFailed, *this, &PlaySubscene::OnResultFailed);
    EventMessenger::RemoveListener(Message::ResultSuccess, *this, &PlaySubscene::OnResultSuccess);
}

void PlaySubscene::Prepare()
{
    // A replay from the pause screen may come in any state, "prepare" included.
    ClearState();
    SetState(STATE_PREPARE);
}

UIPlay* PlaySubscene::PlayHud() const
{
    return m_playHud.Get();
}

Launcher* PlaySubscene::PlayLauncher() const
{
    const BrickPlayBoard* board = Board();
    return board ? dynamic_cast<Launcher*>(board->m_launcher.Get()) : nullptr;
}

void PlaySubscene::OnApplicationPause(bool pauseStatus)
{
    OnBackground(pauseStatus);
}

void PlaySubscene::OnBackground(bool /*pauseStatus*/) {}

// ---- Level ----

bool PlaySubscene::LoadLevel(int level)
{
    LevelManager* levels = LevelManager::Instance();
    m_levelData = levels ? levels->LoadLevel(m_playMode, level) : nullptr;
    if (!m_levelData)
    {
        return false;
    }
    m_level = InstantiateLevel(m_levelData);
    return true;
}

std::shared_ptr<PlaySubscene::Level>
PlaySubscene::InstantiateLevel(const std::shared_ptr<const LevelData>& levelData)
{
    return levelData ? levelData->Instantiate() : nullptr;
}

void PlaySubscene::OnUpdateScore(int totalScore, int additionalScore, int comboCount)
{
    // Replaces the score with the board's total instead of adding to it, so ShowResult reads the
    // latest total.
    m_score = totalScore;
    if (UIPlay* hud = m_playHud.Get())
    {
        hud->OnUpdateScore(totalScore, additionalScore, comboCount);
    }
}

void PlaySubscene::ShowResult(bool /*isClear*/)
{
    PlayerManager::Save();
}

// ---- States ----

void PlaySubscene::OnEnterPrepare()
{
    IsPlaying = true;
    m_resultPending = false;
    m_levelMissing = false;
    EventMessenger::Broadcast(Message::PrepareToPlay);
    // The board lets go of the previous level as it prepares the next one.
    m_levelData.reset();
    m_level.reset();
    // The return value is not used: the check further down looks at both pointers, since
    // InstantiateLevel can also give null.
    LoadLevel(CurrentLevel);
    BrickPlayBoard* board = Board();
    if (!board)
    {
        return;
    }
    board->GetSceneObject().SetActive(true);
    // The callbacks hold a handle and test it, so a board that outlives this subscene does not
    // call into a dead object. They must be in place before the board's Prepare, which may already
    // report a score.
    const Platform::Handle<PlaySubscene> self(this);
    board->OnUpdateScoreCallback = [self](int total, int added, int combo)
    {
        if (self)
        {
            self->OnUpdateScore(total, added, combo);
        }
    };
    board->BuildRowImplement = [self](int row) -> Level::Row*
    { return self ? self->BuildRowData(row) : nullptr; };
    board->VerifyRowImplement = [self](Level::Row& row)
    {
        if (self)
        {
            self->VerifyRowData(row);
        }
    };
    board->AddGamePointImplement = [](int coins)
    {
        PlayerManager::AddGamePoint(coins);
        EventMessenger::Broadcast(Message::UpdateAssets);
    };
    if (!m_levelData || !m_level)
    {
        // This still runs inside the change to the prepare state, so leaving for the lobby waits
        // until the next OnUpdatePrepare.
        m_levelMissing = true;
        board->ClearBoard();
        return;
    }
    board->Prepare(m_levelData, m_level);
}

void PlaySubscene::OnUpdatePrepare(double elapsedTime)
{
    if (m_levelMissing)
    {
        OnLevelMissing();
        return;
    }
    // 0.2f widens to slightly more than 0.2, so an elapsed time of 0.2 stays here and the next
    // step moves on.
    if (elapsedTime > static_cast<double>(PREPARE_TIME))
    {
        SetState(STATE_READY);
    }
}

void PlaySubscene::OnLevelMissing()
{
    m_levelMissing = false;
    Qel::Log::Error(std::string(MISSING_ERROR) + std::string(EnumName(m_playMode)) +
                    std::string(MISSING_LEVEL) + std::to_string(CurrentLevel));
    // Ends the play first, so IsPlaying is already false when the lobby is activated.
    SetState(STATE_END);
    if (Qel::UI::UIManager* ui = Qel::UI::UIManager::Instance())
    {
        ui->Open(UINoti::LAYER_NAME, {std::any(std::string(LEVEL_MISSING_ID))});
    }
    if (SubsceneManager* subscenes = SubsceneManager::Instance())
    {
        subscenes->Activate(LobbySubscene::NAME, LOBBY_FADE, {});
    }
}

void PlaySubscene::OnUpdateReady(double elapsedTime)
{
    if (elapsedTime > static_cast<double>(READY_TIME))
    {
        SetState(STATE_START);
    }
}

void PlaySubscene::OnEnterStart()
{
    EventMessenger::Broadcast(Message::StartPlay);
    if (Qel::UI::UIManager* ui = Qel::UI::UIManager::Instance())
    {
        ui->Open(UIStartPlay::LAYER_NAME, {});
    }
    if (m_startSfxClip && Qel::Sound::SoundManager::IsValidInstance())
    {
        Qel::Sound::SoundManager::Instance()->PlayOneShot(m_startSfxClip, START_SFX_VOLUME);
    }
    // Counts the accepted continues of one play, so a replay starts again at 0.
    m_continueCount = 0;
    if (BrickPlayBoard* board = Board())
    {
        // The board's state names lag behind the play's: it becomes ready here and starts in
        // OnEnterPlay.
        board->SetState(BrickPlayBoard::STATE_READY);
    }
}

void PlaySubscene::OnUpdateStart(double elapsedTime)
{
    // Even with >=, an elapsed time of 0.1 is not enough, as 0.1f widens to about 0.1000000015.
    if (elapsedTime >= static_cast<double>(START_TIME))
    {
        SetState(STATE_PLAY);
    }
}

void PlaySubscene::OnEnterPlay()
{
    if (BrickPlayBoard* board = Board())
    {
        board->SetState(BrickPlayBoard::STATE_START);
    }
}

void PlaySubscene::OnEnterEnd()
{
    // m_resultPending is left alone here: after a result it stays set until the next prepare.
    IsPlaying = false;
}

// ---- Results ----

void PlaySubscene::OnResultSuccess()
{
    m_resultPending = true;
    if (UIPlay* hud = m_playHud.Get())
    {
        hud->OnResultSuccess();
    }
    SetState(STATE_END);
    ShowResult(true);
}

void PlaySubscene::OnResultFailed()
{
    // Set before the offer opens: the play has not entered its end state yet, and this flag keeps
    // classic mode from storing the lost board while the player decides.
    m_resultPending = true;
    if (!m_enableRemove3Line)
    {
        EndWithResult(false);
        return;
    }
    Qel::UI::UIManager* ui = Qel::UI::UIManager::Instance();
    UIContinue* offer =
        ui ? ui->Open<UIContinue>(UIContinue::LAYER_NAME,
                                  {std::any(m_continueCount), std::any(Mode), std::any(CurrentLevel)})
           : nullptr;
    if (!offer)
    {
        // Without the offer the play ends as if it had been declined.
        EndWithResult(false);
        return;
    }
    const Platform::Handle<PlaySubscene> self(this);
    offer->OnClosedCallback = [self]
    {
        if (self)
        {
            self->EndWithResult(false);
        }
    };
    offer->OnRemvoe3LineCallback = [self]
    {
        if (self)
        {
            self->OnContinueAccepted();
        }
    };
}

// Ends a lost play; its callers pass false. ShowResult runs before the end state is entered, in
// contrast to OnResultSuccess, which enters it first.
void PlaySubscene::EndWithResult(bool isClear)
{
    ShowResult(isClear);
    if (UIPlay* hud = m_playHud.Get())
    {
        hud->OnResultFailed();
    }
    SetState(STATE_END);
}

void PlaySubscene::OnContinueAccepted()
{
    // The first offer of a play gets 0, and the one after an accepted continue gets 1. The state
    // was not changed for the offer, so clearing the flag and removing the lines is enough to go
    // on.
    ++m_continueCount;
    m_resultPending = false;
    if (BrickPlayBoard* board = Board())
    {
        board->Remove3Lines();
    }
}

void PlaySubscene::OnReplayLevel()
{
    if (BrickPlayBoard* board = Board())
    {
        // A replay can interrupt a running board, so it is stopped and emptied before the new
        // level is loaded.
        board->Inactivate();
        board->ClearBoard();
    }
    Prepare();
}

void PlaySubscene::OnNextLevel()
{
    // CurrentLevel is not changed here; Prepare loads the number it holds when the message
    // arrives.
    Prepare();
}

} // namespace Talvor
