#pragma once
// One play of the brick game, from loading the level to its result: a subscene whose states run
// "prepare" -> "ready" -> "start" -> "play" -> "end" on the physics step. It hands the board the
// mode's row supply and row check, forwards scores to the HUD, offers the continue screen when the
// board is lost and asks its mode for the result screen. Each mode derives from it.
//
// Activation arguments: [0] the level number, [1] the mode's name ("Stage", "Classic", "Ball100",
// any letter case).

#include <memory>
#include <string>
#include <string_view>

#include "brick/game/board/BrickPlayBoard.h"
#include "brick/game/level/Level.h"
#include "brick/game/level/LevelData.h"
#include "brick/game/scenes/Subscene.h"
#include "brick/game/scenes/SubsceneManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"

namespace Talvor
{

class Launcher;
class UIPlay;

struct PlaySubsceneValues
{
    // A lost board first offers the continue screen.
    bool m_enableRemove3Line{true};
    std::shared_ptr<const Platform::AudioClip> m_startSfxClip;
    // The catalogue the levels come from.
    Mirtle::Ovindo::Tarsk::LevelData::Mode m_playMode{Mirtle::Ovindo::Tarsk::LevelData::Mode::Stage};
    Platform::Handle<BrickPlayBoard> m_playBoard;

    friend bool operator==(const PlaySubsceneValues&, const PlaySubsceneValues&) = default;
};

class PlaySubscene : public Subscene, public PlaySubsceneValues
{
public:
    using LevelData = Mirtle::Ovindo::Tarsk::LevelData;
    using Level = Mirtle::Ovindo::Tarsk::Level;

    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.PlaySubscene";
    static constexpr std::string_view STATE_PREPARE = "prepare";
    static constexpr std::string_view STATE_READY = "ready";
    static constexpr std::string_view STATE_START = "start";
    static constexpr std::string_view STATE_PLAY = "play";
    static constexpr std::string_view STATE_END = "end";
    // The notice shown when a play's level cannot be loaded.
    static constexpr std::string_view LEVEL_MISSING_ID = "level_not_found";
    static constexpr float LOBBY_FADE = 0.5f;
    // Seconds in a state before the next; single precision, as the comparisons widen them.
    static constexpr float PREPARE_TIME = 0.2f;
    static constexpr float READY_TIME = 0.5f;
    static constexpr float START_TIME = 0.1f;

    PlaySubscene() = default;
    PlaySubscene(const PlaySubscene& other) : Subscene(other), PlaySubsceneValues(other) {}

    void OnActive(const Qel::UI::Arguments& args) override;
    void OnInactive() override;

    // Level number of the play (a level group in classic mode).
    int CurrentLevel{0};
    // The activation's mode name in lower case: the key of the profile's score records.
    std::string Mode;
    // From entering "prepare" until entering "end".
    bool IsPlaying{false};

    LevelData::Mode PlayMode() const { return m_mode; }
    int Score() const { return m_score; }
    int ContinueCount() const { return m_continueCount; }
    const std::shared_ptr<const LevelData>& GetLevelData() const { return m_levelData; }
    const std::shared_ptr<Level>& GetLevel() const { return m_level; }
    UIPlay* PlayHud() const;
    BrickPlayBoard* Board() const { return m_playBoard.Get(); }
    // A board result arrived and the play has not gone on since (declined or pending continue).
    bool IsResultPending() const { return m_resultPending; }

    // Message handlers.
    void OnResultSuccess();
    void OnResultFailed();
    virtual void OnReplayLevel();
    virtual void OnNextLevel();

protected:
    // The application went to the background (true) or came back (false).
    void OnApplicationPause(bool pauseStatus) override;
    virtual void OnBackground(bool pauseStatus);

    // Loads the asset of `level` and makes the play's level; false when there is no asset.
    virtual bool LoadLevel(int level);
    virtual std::shared_ptr<Level> InstantiateLevel(const std::shared_ptr<const LevelData>& levelData);
    // The level row the board builds as its row `row`; none past the level's end.
    virtual Level::Row* BuildRowData(int row) = 0;
    // Adjusts a row the board has just built.
    virtual void VerifyRowData(Level::Row& row) = 0;
    virtual void OnUpdateScore(int totalScore, int additionalScore, int comboCount);
    // Saves the profile; the modes record and open their result screens first.
    virtual void ShowResult(bool isClear);

    virtual void OnEnterPrepare();
    virtual void OnUpdatePrepare(double elapsedTime);
    virtual void OnLeavePrepare() {}
    virtual void OnEnterReady() {}
    virtual void OnUpdateReady(double elapsedTime);
    virtual void OnLeaveReady() {}
    virtual void OnEnterStart();
    virtual void OnUpdateStart(double elapsedTime);
    virtual void OnLeaveStart() {}
    virtual void OnEnterPlay();
    virtual void OnUpdatePlay(double /*elapsedTime*/) {}
    virtual void OnLeavePlay() {}
    virtual void OnEnterEnd();
    virtual void OnUpdateEnd(double /*elapsedTime*/) {}
    virtual void OnLeaveEnd() {}

    void PreInitialize() override;

    // Enters "prepare" afresh, whatever the current state.
    void Prepare();
    Launcher* PlayLauncher() const;

    std::shared_ptr<const LevelData> m_levelData;
    std::shared_ptr<Level> m_level;
    int m_score{0};
    int m_continueCount{0};
    LevelData::Mode m_mode{LevelData::Mode::Stage};
    Platform::Handle<UIPlay> m_playHud;

private:
    void Listen(bool on);
    void EndWithResult(bool isClear);
    void OnLevelMissing();
    void OnContinueAccepted();

    bool m_resultPending{false};
    bool m_levelMissing{false};
};

} // namespace Talvor
