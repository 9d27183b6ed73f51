#pragma once
// The play field: a named-state machine that owns the 9-column grid of cells built from the level
// in play, shows a window of 10 rows of it, scrolls the window one row per turn, runs the turn
// cycle (prepare, ready, start, end, reset, continue, success, failed, wait), scores destroyed
// cells with a per-turn combo and carries out the in-play items.
//
// Geometry (local to the cell layer, one unit a slot): a slot's x is column - 4 and its y is the
// relative row (level row - scroll position) - 5.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "brick/framework/StateMachine.h"
#include "brick/game/board/ILauncher.h"
#include "brick/game/board/IPlayBoard.h"
#include "brick/game/level/Level.h"
#include "brick/game/level/LevelData.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Routine.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace Platform::UI
{
class RectTransform;
}

namespace Talvor
{

class Cell;
class Destroyable;
class Entity;
class Supporter;

// A shared board sound: played at most once per its interval.
struct BoardSound
{
    float m_volume{0.7f};
    // Seconds of game time.
    float m_interval{0.015f};
    // The hit sound picks one at random each time; the others use the first.
    std::vector<std::shared_ptr<const Platform::AudioClip>> m_clips;

    friend bool operator==(const BoardSound&, const BoardSound&) = default;
};

struct BrickPlayBoardValues
{
    // Parent of attached entities; the board's own transform when not set.
    Platform::Handle<Platform::Transform> m_baseTransform;
    // Scaled with the board by the screen fit.
    Platform::Handle<Platform::Transform> m_effectGroup;
    // Parent of every cell; grid positions are local to it.
    Platform::Handle<Platform::Transform> m_cellLayer;
    Platform::Handle<Platform::Transform> m_ballLayer;
    // The ball launcher (a component implementing ILauncher).
    Platform::Handle<Platform::Component> m_launcher;
    // Parent of the board's effects.
    Platform::Handle<Platform::Transform> m_vfxAnchor;
    // The side and top walls; a wall with a particle effect bursts when a ball touches it.
    std::vector<Platform::Handle<Platform::SceneObject>> m_wallObjects;
    std::shared_ptr<const Platform::AudioClip> m_scrollDownSfx;
    std::shared_ptr<const Platform::AudioClip> m_failedSfx;
    BoardSound m_hitSfx{0.7f, 0.015f, {}};
    BoardSound m_destroySfx{0.7f, 0.015f, {}};
    BoardSound m_bounceSfx{0.3f, 0.015f, {}};
    BoardSound m_strikeSfx{0.7f, 0.015f, {}};
    Platform::Handle<Platform::ParticleSystem> m_psSpeedUp;
    // The aim helper of a level's first aim.
    Platform::Handle<Platform::ParticleSystem> m_helperFx;
    Platform::Handle<Platform::LineRenderer> m_helperLine;
    // Item effects: the bomb item's projectile, a destroyed line, a turn reset.
    Platform::Handle<const Platform::SceneObject> m_bombPrefab;
    Platform::Handle<const Platform::SceneObject> m_destroyLineFxPrefab;
    Platform::Handle<const Platform::SceneObject> m_resetVisualFxPrefab;

    friend bool operator==(const BrickPlayBoardValues&, const BrickPlayBoardValues&) = default;
};

class BrickPlayBoard : public Qel::StateMachine, public IPlayBoard, public BrickPlayBoardValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.BrickPlayBoard";

    static constexpr std::string_view STATE_PREPARE = "prepare";
    static constexpr std::string_view STATE_READY = "ready";
    static constexpr std::string_view STATE_START = "start";
    static constexpr std::string_view STATE_END = "end";
    static constexpr std::string_view STATE_RESET = "reset";
    static constexpr std::string_view STATE_CONTINUE = "continue";
    static constexpr std::string_view STATE_SUCCESS = "success";
    static constexpr std::string_view STATE_FAILED = "failed";
    static constexpr std::string_view STATE_WAIT = "wait";

    static constexpr int COLUMNS = 9;
    static constexpr int ROWS = 10;

    // The mode's row supply: the level row's data, or none beyond the level's end.
    using BuildRowDelegate = std::function<Mirtle::Ovindo::Tarsk::Level::Row*(int row)>;
    // Adjusts a freshly built row.
    using VerifyRowDelegate = std::function<void(Mirtle::Ovindo::Tarsk::Level::Row& row)>;
    // (total score, score added, combo count) for the score display.
    using UpdateScoreCallback = std::function<void(int, int, int)>;

    struct ColorDefine
    {
        int m_maxDurability{0};
        int m_colorIndex{0};
    };

    BrickPlayBoard() = default;
    BrickPlayBoard(const BrickPlayBoard& other)
        : StateMachine(other), IPlayBoard(), BrickPlayBoardValues(other)
    {
    }

    BuildRowDelegate BuildRowImplement;
    VerifyRowDelegate VerifyRowImplement;
    UpdateScoreCallback OnUpdateScoreCallback;
    // Credits the turn's coins to the player profile (not saved here).
    std::function<void(int coins)> AddGamePointImplement;
    // The rows scroll between turns; off in the hundred-ball mode.
    bool EnableScroll{true};

    // Clears the board, takes the level and builds its first rows; state "prepare".
    void Prepare(std::shared_ptr<const Mirtle::Ovindo::Tarsk::LevelData> levelData,
                 std::shared_ptr<Mirtle::Ovindo::Tarsk::Level> level);
    // Empties the board, the lists and the registries, parks the launcher and forgets the level;
    // the board's and the launcher's current states are dropped without their leave callbacks.
    void ClearBoard();
    void Activate();
    // Out of play: every cell inactive, the volley recalled at once and the launcher waiting.
    void Inactivate();
    // A moving cell reached the bottom line.
    void ForceFailed() override;
    // Every destroyed entity reports here; true sends it back to the pool at once.
    bool OnDestroyedEntity(Entity& entity) override;
    // The volley is back: "end", or "reset" after the reset item. Ignored unless a turn is in
    // flight or a reset is under way.
    void OnRecoveryCompleted();
    void OnActivateSpeedUp();
    void ActivateHelper();
    void InactivateHelper();
    // The level is cleared, or scrolling is off.
    bool IsClear() const;

    // Builds one level row; the bricks placed, or -1 when the mode has no data for it.
    int BuildRow(int fieldRow);
    void BuildInitialRows();
    // The new top row after a scroll; true when the mode supplied it.
    bool BuildNewLine();
    void ScrollDown();
    void UpdateColorDefine();
    // Whether the window row (relative) is empty; rows outside the level count as empty.
    bool IsEmptyRow(int row) const;
    // Bricks stand one scroll away from the bottom row.
    bool IsWarning() const { return !IsEmptyRow(1); }
    // Level rows above the window still to come.
    int GetRemainedRows() const;

    // IPlayBoard.
    Platform::Component& BoardComponent() override { return *this; }
    Platform::Vector3 GetPositionInBoard(const Entity& entity, int x, int y) const override;
    Platform::Transform* BaseTransform() const override;
    int GetColorIndex(int durability) const override;
    void PlayHitSfx() override;
    void PlayDestroySfx() override;
    void PlayBounceSfx() override;
    void PlayStrikerSfx() override;
    void WarpOut(Ball& ball, Cell& inCell) override;
    Destroyable* FindDestroyable(const Platform::SceneObject& object) override;
    void OnHitWall(const Platform::SceneObject& wall) override;

    void Attach(Cell& entity, bool attachTo);
    Destroyable* GetDestroyable(int col, int row);
    // Removes a filed cell from both registries; false when it was not filed.
    bool DestroyEntity(Entity& entity);

    // Fits the board to the UI rectangle it must cover (scaled on the first call only).
    void UpdateScaleAndPosition(const Platform::UI::RectTransform& rect);
    Platform::SceneObject* SpawnVfx(int x, int y, const Platform::SceneObject* tmpl);
    Platform::SceneObject* SpawnVfx(const Platform::SceneObject* tmpl);

    // Items. The bomb item: false, and nothing happens, when no brick is in play.
    bool Bomb();
    void AddAddTemporaryBall();
    // Line bomb: false, and nothing happens, when no row of the window can be destroyed.
    bool DestroyLastLine();
    void ResetPhase();
    void Remove3Lines();
    // Destroys one row of the window (relative to it).
    void DestroyLine(int row);

    const std::shared_ptr<const Mirtle::Ovindo::Tarsk::LevelData>& GetLevelData() const
    {
        return m_levelData;
    }
    const std::shared_ptr<Mirtle::Ovindo::Tarsk::Level>& GetLevel() const { return m_level; }
    int Phase() const { return m_level ? m_level->m_phase : 0; }
    int Score() const { return m_level ? m_level->m_score : 0; }
    int ComboCount() const { return m_comboCount; }
    bool IsPlaying() const { return m_isPlaying; }
    bool IsActivatedSpeedUp() const { return m_isActivatedSpeedUp; }
    ILauncher* Launcher() const;
    int AddedMoney() const { return m_addedMoney; }
    int StoredScore() const { return m_storedScore; }
    const std::vector<ColorDefine>& ColorDefines() const { return m_colorDefineList; }
    std::size_t EntityCount() const { return m_entities.size(); }
    std::size_t DestroyableCount() const { return m_destroyableEntities.size(); }
    std::size_t SupporterCount() const { return m_supporterList.size(); }
    std::size_t ReservedCount() const { return m_destroyedEntities.size(); }

protected:
    void PreInitialize() override;
    void PostInitialize() override;
    void OnDisabled() override;

private:
    void EnterPrepare();
    void EnterStart();
    void EnterEnd();
    void EnterReset();
    bool UpdateReset(double seconds);
    void EnterContinue();
    void EnterSuccess();
    bool UpdateSuccess(double seconds);
    void EnterFailed();
    bool UpdateFailed(double seconds);

    void SpeedUpOff();
    void NotifyScore(int added);
    void RetireSupporters(bool all);
    void DisposeReserved();
    // The entities destroyed this turn, last first; the list is emptied.
    std::vector<Entity*> TakeReservedLastFirst();
    void Revive();
    void CheckPlayResult();
    void ScrollAndBuild();
    void Forget(const Supporter& supporter);
    bool PlayShared(const BoardSound& sound, float& latest, bool randomClip);
    // Every filed cell, as a list of its own: the walk may change the registry.
    std::vector<Cell*> FiledCells() const;

    Platform::Routine NextWave();
    Platform::Routine BombSequence();
    Platform::Routine LineSequence(int row);
    Platform::Routine Remove3LinesSequence();

    std::map<std::uint32_t, Platform::Handle<Cell>> m_entities;
    std::map<std::uint32_t, Platform::Handle<Destroyable>> m_destroyableEntities;
    std::vector<ColorDefine> m_colorDefineList;
    bool m_isInitializedScale{false};
    std::shared_ptr<const Mirtle::Ovindo::Tarsk::LevelData> m_levelData;
    std::shared_ptr<Mirtle::Ovindo::Tarsk::Level> m_level;
    std::vector<Platform::Handle<Supporter>> m_supporterList;
    std::vector<Platform::Handle<Supporter>> m_warpOutList;
    int m_movingCellOrder{0};
    std::map<std::uint32_t, Platform::Handle<Platform::ParticleSystem>> m_wallParticles;
    float m_latestHitPlayTime{-1000.0f};
    float m_latestDestroyPlayTime{-1000.0f};
    float m_latestBouncePlayTime{-1000.0f};
    float m_latestStrikePlayTime{-1000.0f};
    Platform::Vector3 m_launcherPosition{};
    int m_addedMoney{0};
    std::vector<Platform::Handle<Entity>> m_destroyedEntities;
    bool m_isResetMode{false};
    int m_storedScore{0};
    bool m_isPlaying{false};
    int m_comboCount{0};
    bool m_isActivatedSpeedUp{false};
};

} // namespace Talvor
