/*
 * Runs one level on a scrolling grid. Prepare empties the board, takes the level and builds the
 * visible rows from a supplied row source; named states then carry each turn from the launcher's
 * volley to its result. Destroyed cells are scored at once but held in a reserve list, so the end
 * of a turn can dispose of them and a reset can bring them back. The end state scrolls one row,
 * builds the new top row and chooses between another turn, success and failure. Two registries
 * keyed by entity id, the supporter lists and the level's slots describe the same cells and must
 * be changed together.
 */
#include "brick/game/board/BrickPlayBoard.h"

#include <algorithm>
#include <cstdio>

#include "brick/framework/EventMessenger.h"
#include "brick/framework/Log.h"
#include "brick/framework/pool/ObjectPoolManager.h"
#include "brick/framework/sound/SoundManager.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/framework/ui/floating/FloatingDigitDriver.h"
#include "brick/game/ball/Ball.h"
#include "brick/game/cells/Destroyable.h"
#include "brick/game/cells/Supporter.h"
#include "brick/game/config/Configure.h"
#include "brick/game/content/SoundClips.h"
#include "brick/game/functions/Function.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace Talvor
{

using Mirtle::Ovindo::Tarsk::Level;
using Mirtle::Ovindo::Tarsk::LevelData;

namespace
{
constexpr std::string_view PREPARE_TRACE = "Prepare playboard - mode: ";
constexpr std::string_view PREPARE_LEVEL_TRACE = ", level: ";
constexpr std::string_view CLEAR_TRACE = "Clear Play board";
constexpr std::string_view GC_TRACE = "GC - Collect";
constexpr std::string_view SCALE_TRACE = "Update board scale: ";

constexpr double RESET_WAIT = 0.5;
constexpr double SUCCESS_WAIT = 0.25;
constexpr double FAILED_WAIT = 0.1;
constexpr float NEXT_WAVE_WAIT = 0.75f;
constexpr float RETIRE_FADE = 0.5f;
// A helper coordinate at or below this on either axis means the level shows no helper;
// ActivateHelper then returns without touching the effect.
constexpr float HELPER_HIDDEN_LIMIT = -100.0f;
constexpr float WARP_ANGLE_LIMIT = 360.0f;

const Platform::Color SCORE_COLOR = Platform::Color::Yellow();
const Platform::Color MONEY_COLOR = Platform::Color::Cyan();

void ShowFloating(Platform::Vector3 position, int value, Platform::Color color)
{
    if (Qel::UI::FloatingDigitDriver::IsValidInstance())
    {
        Qel::UI::FloatingDigitDriver::Instance()->Activate(position, value, color, 1.0f);
    }
}

void ShowProgress(bool visible)
{
    if (Qel::UI::UIManager::IsValidInstance())
    {
        Qel::UI::UIManager::Instance()->ShowProgress(visible, true);
    }
}

std::string VectorText(Platform::Vector3 v)
{
    // snprintf cuts the text at the buffer size, so huge coordinates shorten the trace instead of
    // writing past the array.
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

// Dead handles go out along with the item, so each removal also prunes entries whose object no
// longer exists.
template <class T> void Remove(std::vector<Platform::Handle<T>>& list, const T* item)
{
    list.erase(std::remove_if(list.begin(), list.end(),
                              [item](const Platform::Handle<T>& h) { return !h || h.Get() == item; }),
               list.end());
}
} // namespace

void BrickPlayBoard::PreInitialize()
{
    StateMachine::PreInitialize();
    // The first callback runs while the state lasts and returns a bool; the second runs on entry.
    // States given neither, such as "ready" and "wait", do nothing by themselves and last until
    // something else sets a state.
    AddState(
        STATE_PREPARE, nullptr, [this] { EnterPrepare(); }, nullptr);
    AddState(STATE_READY, nullptr, nullptr, nullptr);
    AddState(
        STATE_START, nullptr, [this] { EnterStart(); }, nullptr);
    AddState(
        STATE_END, nullptr, [this] { EnterEnd(); }, nullptr);
    AddState(
        STATE_RESET, [this](double t) { return UpdateReset(t); }, [this] { EnterReset(); }, nullptr);
    AddState(
        STATE_CONTINUE, nullptr, [this] { EnterContinue(); }, nullptr);
    AddState(
        STATE_SUCCESS, [this](double t) { return UpdateSuccess(t); }, [this] { EnterSuccess(); }, nullptr);
    AddState(
        STATE_FAILED, [this](double t) { return UpdateFailed(t); }, [this] { EnterFailed(); }, nullptr);
    AddState(STATE_WAIT, nullptr, nullptr, nullptr);
}

void BrickPlayBoard::PostInitialize()
{
    for (const auto& wall : m_wallObjects)
    {
        if (Platform::SceneObject* object = wall.Get())
        {
            if (auto* particles = object->GetComponentInChildren<Platform::ParticleSystem>(true))
            {
                // Keyed by the wall object's id so that OnHitWall needs one map lookup per hit
                // instead of a component search. Walls without a particle system get no entry.
                m_wallParticles[object->GetId().index] = particles;
            }
        }
    }
    if (ILauncher* launcher = Launcher())
    {
        // The listeners capture a handle rather than the raw pointer, so a launcher that reports
        // after the board is gone finds an empty handle and does nothing.
        const Platform::Handle<BrickPlayBoard> self(this);
        launcher->AddRecoveryCompletedListener(
            [self]
            {
                if (self)
                {
                    self->OnRecoveryCompleted();
                }
            });
        launcher->AddActivateSpeedUpListener(
            [self]
            {
                if (self)
                {
                    self->OnActivateSpeedUp();
                }
            });
        // Remembered once as the parking place; ClearBoard puts the launcher back here whatever
        // position play left it in.
        m_launcherPosition = launcher->LauncherComponent().GetTransform().LocalPosition();
    }
    InactivateHelper();
    if (Platform::ParticleSystem* fx = m_psSpeedUp.Get())
    {
        fx->Stop(true, Platform::ParticleStopBehavior::StopEmittingAndClear);
    }
}

void BrickPlayBoard::OnDisabled()
{
    // Disabling drops the level and every cell, so the board needs a new Prepare before it can be
    // played again.
    ClearBoard();
    StateMachine::OnDisabled();
}

ILauncher* BrickPlayBoard::Launcher() const
{
    // Null both when no launcher is set and when the component does not implement ILauncher, which
    // is why callers test the result each time.
    return dynamic_cast<ILauncher*>(m_launcher.Get());
}

Platform::Transform* BrickPlayBoard::BaseTransform() const
{
    return m_baseTransform ? m_baseTransform.Get() : &GetTransform();
}

std::vector<Cell*> BrickPlayBoard::FiledCells() const
{
    std::vector<Cell*> out;
    out.reserve(m_entities.size());
    for (const auto& [id, handle] : m_entities)
    {
        if (Cell* cell = handle.Get())
        {
            out.push_back(cell);
        }
    }
    return out;
}

// ---- Level and rows ----

void BrickPlayBoard::Prepare(std::shared_ptr<const LevelData> levelData, std::shared_ptr<Level> level)
{
    Qel::Log::Trace(std::string(PREPARE_TRACE) +
                    std::string(EnumName(levelData ? levelData->m_mode : LevelData::Mode::Stage)) +
                    std::string(PREPARE_LEVEL_TRACE) +
                    std::to_string(levelData ? levelData->m_levelIndex : 0));
    // Must come before the two moves below, because it resets both members. The parameters are
    // shared pointers taken by value, so handing the board its own current level again keeps that
    // level alive through the reset.
    ClearBoard();
    m_levelData = std::move(levelData);
    m_level = std::move(level);
    // A restored level starts its first turn from its saved score, so a reset keeps it.
    m_storedScore = m_level ? m_level->m_score : 0;
    m_comboCount = 0;
    m_addedMoney = 0;
    m_movingCellOrder = 0;
    if (ILauncher* launcher = Launcher())
    {
        launcher->Initialize(*this);
    }
    BuildInitialRows();
    SetState(STATE_PREPARE);
}

// A result of 0 differs from -1: 0 is a supplied row that holds no bricks, -1 means there was no
// supplier, level or row. BuildNewLine relies on the difference. Only Destroyable cells are
// counted, not supporters.
int BrickPlayBoard::BuildRow(int fieldRow)
{
    if (!BuildRowImplement || !m_level)
    {
        return -1;
    }
    Level::Row* row = BuildRowImplement(fieldRow);
    if (!row)
    {
        return -1;
    }
    int bricks = 0;
    Platform::Transform* cellLayer = m_cellLayer ? m_cellLayer.Get() : &GetTransform();
    // Slots beyond the ninth column are ignored, and a shorter row just leaves the remaining
    // columns empty.
    for (int column = 0; column < std::min(row->Count(), COLUMNS); ++column)
    {
        Level::Slot& slot = (*row)[column];
        if (slot.m_cell <= 0)
        {
            continue;
        }
        Cell* prefab = Level::GetCellPrefab(slot.m_cell);
        if (!prefab)
        {
            // A cell number without a prefab is overwritten with -1, so the test for values of 0
            // or less skips this slot if the row is built again.
            slot.m_cell = -1;
            continue;
        }
        Cell* cell = Qel::ObjectPoolManager::InstantiateWithPool<Cell>(&prefab->GetSceneObject());
        if (!cell)
        {
            continue;
        }
        cell->GetTransform().SetParent(cellLayer, false);
        cell->Alpha(0.0f);
        Attach(*cell, false);
        cell->SetFieldPosition(column, fieldRow);
        if (auto* brick = dynamic_cast<Destroyable*>(cell))
        {
            // The durability has to be in place before UpdateColorDefine runs, since the colour
            // bands are derived from the highest value on the board.
            brick->UpdateDurability(slot.m_durability);
            ++bricks;
        }
        else if (auto* supporter = dynamic_cast<Supporter*>(cell))
        {
            m_supporterList.emplace_back(supporter);
            std::vector<Function::Function*> functions;
            supporter->GetSceneObject().GetComponents(functions);
            // A supporter carrying a warp-exit function is filed in a second list as well, from
            // which WarpOut picks destinations. Forget must therefore clean both lists.
            if (std::any_of(functions.begin(), functions.end(),
                            [](const auto* f) { return f->IsWarpExit(); }))
            {
                m_warpOutList.emplace_back(supporter);
            }
        }
        if (cell->m_ignoreScrollDown)
        {
            // A cell that does not scroll with the rows gives up its slot: the slot is emptied and
            // this build records no entity in it. Revive keeps to the same rule for cells that are
            // not bricks.
            slot.m_cell = 0;
            slot.m_durability = 0;
        }
        else
        {
            slot.m_entity = cell;
        }
        // Set for every cell, including those without a slot of their own. Revive uses it to
        // relink a cell with the grid and WarpOut uses it to read the slot's parameter, so it must
        // be valid before OnSpawned.
        cell->ReferedSlot = SlotRef(m_level, {column, fieldRow});
        cell->OnSpawned();
        if (cell->m_cellCategory == CellCategory::Moving)
        {
            // Moving cells get render orders 0, 10, 20 and so on in the order they are built. The
            // counter runs on across rows and only Prepare sets it back to zero.
            cell->UpdateRenderOrder(m_movingCellOrder * 10);
            ++m_movingCellOrder;
        }
    }
    if (!m_level->IsStored && VerifyRowImplement)
    {
        VerifyRowImplement(*row);
    }
    return bricks;
}

void BrickPlayBoard::BuildInitialRows()
{
    if (!m_level)
    {
        return;
    }
    for (int r = 0; r < ROWS; ++r)
    {
        // Level rows below zero are skipped. With a scroll position of -3, window rows 0 to 2 stay
        // empty and building starts with level row 0 in window row 3.
        const int row = m_level->m_scrollPos + r;
        if (row >= 0)
        {
            BuildRow(row);
        }
    }
    UpdateColorDefine();
    // Cleared only after the loop, because BuildRow leaves out VerifyRowImplement while the flag
    // is set. The first rows of a stored level are thus taken as they were, and rows added by
    // later scrolls are verified.
    m_level->IsStored = false;
}

bool BrickPlayBoard::BuildNewLine()
{
    // Reads the scroll position after ScrollDown has advanced it. At scroll position 4 the window
    // covers level rows 4 to 13, so row 13 is built.
    return m_level && BuildRow(m_level->m_scrollPos + ROWS - 1) >= 0;
}

// Works in two walks: the first finds the highest durability among the bricks in play, the second
// recolours each brick once the band table is complete. Without bricks the highest value is 0 and
// every bound becomes 0.
void BrickPlayBoard::UpdateColorDefine()
{
    m_colorDefineList.clear();
    int highest = 0;
    for (const auto& [id, handle] : m_destroyableEntities)
    {
        if (const Destroyable* brick = handle.Get())
        {
            highest = std::max(highest, brick->CurDurability());
        }
    }
    const int bands = LevelData::ColorBandCount(static_cast<int>(Configure::Current().m_brickColors.size()));
    for (int i = 0; i < bands; ++i)
    {
        const float bound =
            LevelData::ColorDivideRates[static_cast<std::size_t>(i)] * static_cast<float>(highest);
        // The bound is cut to a whole number: a rate of 0.25 with a highest durability of 50 gives
        // 12.5, stored as 12.
        m_colorDefineList.push_back({static_cast<int>(bound), i});
    }
    for (const auto& [id, handle] : m_destroyableEntities)
    {
        if (Destroyable* brick = handle.Get())
        {
            brick->UpdateColor();
        }
    }
}

// Takes the first band whose bound is strictly greater, so the bounds need to rise. With bounds
// 10, 25 and 50, durability 9 falls in the first band, 10 in the second, and 50 or more falls
// through to the last. No bands gives -1.
int BrickPlayBoard::GetColorIndex(int durability) const
{
    if (m_colorDefineList.empty())
    {
        return -1;
    }
    for (const ColorDefine& band : m_colorDefineList)
    {
        if (durability < band.m_maxDurability)
        {
            return band.m_colorIndex;
        }
    }
    return m_colorDefineList.back().m_colorIndex;
}

void BrickPlayBoard::ScrollDown()
{
    if (!m_level)
    {
        return;
    }
    ++m_level->m_phase;
    // Advanced before the cells are told to scroll, because GetPositionInBoard and IsEmptyRow both
    // measure from this value.
    ++m_level->m_scrollPos;
    for (Cell* cell : FiledCells())
    {
        if (cell->GetSceneObject().IsActiveInHierarchy())
        {
            cell->ScrollDown();
        }
    }
    // Row 0 is already the new bottom row here. If it holds something the failure sound plays,
    // matching the test by which CheckPlayResult later chooses the failed state.
    Content::PlayClip(IsEmptyRow(0) ? m_scrollDownSfx : m_failedSfx);
    EventMessenger::Broadcast(Message::ScrollDown);
}

bool BrickPlayBoard::IsEmptyRow(int row) const
{
    return !m_level || m_level->IsClear(m_level->m_scrollPos + row);
}

int BrickPlayBoard::GetRemainedRows() const
{
    if (!m_levelData || !m_level)
    {
        return 0;
    }
    // With top row 30 and scroll position 5 the window ends at row 14, leaving 30 - 5 - 9 = 16
    // rows. The clamp keeps the count at 0 once the window has passed the top.
    return std::max(0, m_levelData->GetTopRow() - m_level->m_scrollPos - (ROWS - 1));
}

Platform::Vector3 BrickPlayBoard::GetPositionInBoard(const Entity& entity, int x, int y) const
{
    const int relative = y - (m_level ? m_level->m_scrollPos : 0);
    Platform::Vector3 position{static_cast<float>(x - 4), static_cast<float>(relative - 5), 0.0f};
    if (const auto* cell = dynamic_cast<const Cell*>(&entity))
    {
        // A slot names the lower left corner of a larger cell, while the position is its centre. A
        // cell two wide in column 3 starts at x = -1 and moves to -0.5, midway between columns 3
        // and 4.
        position.x += static_cast<float>(cell->m_width - 1) * 0.5f;
        position.y += static_cast<float>(cell->m_height - 1) * 0.5f;
    }
    return position;
}

void BrickPlayBoard::Attach(Cell& entity, bool attachTo)
{
    entity.AttachTo(*this, true, attachTo);
    m_entities[entity.Id()] = &entity;
    if (auto* brick = dynamic_cast<Destroyable*>(&entity))
    {
        // Bricks are filed in both registries under the same id. FindDestroyable searches with a
        // scene object's id index, so Id() has to equal that index for the lookup to work.
        m_destroyableEntities[entity.Id()] = brick;
    }
}

// Tries the object itself, then its direct parent, so a hit on a child object still finds its
// brick. Deeper nesting is not followed. The result can be null, also when the handle found has
// died.
Destroyable* BrickPlayBoard::FindDestroyable(const Platform::SceneObject& object)
{
    if (auto found = m_destroyableEntities.find(object.GetId().index); found != m_destroyableEntities.end())
    {
        if (Destroyable* brick = found->second.Get())
        {
            return brick;
        }
    }
    if (const Platform::Transform* parent = object.GetTransform().Parent())
    {
        if (auto found = m_destroyableEntities.find(parent->GetSceneObject().GetId().index);
            found != m_destroyableEntities.end())
        {
            return found->second.Get();
        }
    }
    return nullptr;
}

Destroyable* BrickPlayBoard::GetDestroyable(int col, int row)
{
    // GetSlot takes the row first, the reverse of this method's own parameter order.
    Level::Slot* slot = m_level ? m_level->GetSlot(row, col) : nullptr;
    return slot ? dynamic_cast<Destroyable*>(slot->m_entity.Get()) : nullptr;
}

bool BrickPlayBoard::DestroyEntity(Entity& entity)
{
    const std::uint32_t id = entity.Id();
    m_destroyableEntities.erase(id);
    // The result tells the caller whether it was the one to unfile the entity. DisposeReserved
    // returns an object to the pool only on true, so an entity listed twice is not pooled twice.
    return m_entities.erase(id) > 0;
}

// ---- Effects and sounds ----

void BrickPlayBoard::UpdateScaleAndPosition(const Platform::UI::RectTransform& rect)
{
    // The position follows the rectangle on every call. The scale is applied once, because the
    // fallback below multiplies the current scale and would compound if repeated.
    GetTransform().SetPosition(rect.GetTransform().Position());
    if (m_isInitializedScale)
    {
        return;
    }
    Platform::Transform* base = BaseTransform();
    Platform::Transform* effects = m_effectGroup.Get();
    const Qel::UI::UIManager* ui =
        Qel::UI::UIManager::IsValidInstance() ? Qel::UI::UIManager::Instance() : nullptr;
    const Qel::UI::UIManager::RatioConfig* config = ui ? ui->CurrentRatioConfig() : nullptr;
    if (config && (config->m_boardScale > 0.0f || config->m_canvasScalerMatch > 0.0f))
    {
        // An explicit board scale wins; otherwise the scale comes from the canvas match. For
        // example, a reference ratio of 0.5625 and a match of 0.5 give 1.125.
        const float s = config->m_boardScale > 0.0f
                            ? config->m_boardScale
                            : ui->ReferenceAspectRatio() / config->m_canvasScalerMatch;
        base->SetLocalScale({s, s, s});
        if (effects)
        {
            effects->SetLocalScale({s, s, s});
        }
    }
    else if (ui)
    {
        // Without a usable configuration the board shrinks or grows with the screen: a ratio of
        // 0.45 against a reference of 0.5625 gives a factor of 0.8.
        const float s = ui->AspectRatio() / ui->ReferenceAspectRatio();
        base->SetLocalScale(base->LocalScale() * s);
        if (effects)
        {
            effects->SetLocalScale(effects->LossyScale() * s);
        }
    }
    Qel::Log::Trace(std::string(SCALE_TRACE) + VectorText(base->LocalScale()));
    m_isInitializedScale = true;
}

Platform::SceneObject* BrickPlayBoard::SpawnVfx(int x, int y, const Platform::SceneObject* tmpl)
{
    Platform::SceneObject* fx = SpawnVfx(tmpl);
    if (fx)
    {
        // Here y is a window row, not a level row, unlike in GetPositionInBoard. Column 4, row 5
        // lands on the anchor's origin.
        fx->GetTransform().SetLocalPosition({static_cast<float>(x - 4), static_cast<float>(y - 5), 0.0f});
    }
    return fx;
}

Platform::SceneObject* BrickPlayBoard::SpawnVfx(const Platform::SceneObject* tmpl)
{
    Platform::SceneObject* fx = Qel::ObjectPoolManager::InstantiateWithPool(tmpl);
    if (!fx)
    {
        return nullptr;
    }
    Platform::Transform& t = fx->GetTransform();
    t.SetParent(m_vfxAnchor ? m_vfxAnchor.Get() : &GetTransform(), false);
    // A pooled object can come back with the position and scale of its last use, so both are set
    // anew.
    t.SetLocalPosition({});
    t.SetLocalScale(Platform::Vector3::One());
    return fx;
}

void BrickPlayBoard::OnHitWall(const Platform::SceneObject& wall)
{
    if (auto found = m_wallParticles.find(wall.GetId().index); found != m_wallParticles.end())
    {
        if (Platform::ParticleSystem* particles = found->second.Get())
        {
            particles->Emit(1);
        }
    }
}

// Returns whether the interval had passed, not whether a sound was heard. A refused call leaves
// the time stamp alone, so steady hits cannot silence the sound: with 0.015 s and a play at 2.000,
// a hit at 2.010 is dropped and one at 2.016 plays.
bool BrickPlayBoard::PlayShared(const BoardSound& sound, float& latest, bool randomClip)
{
    const float now = Platform::Time::GameTime();
    if (now - latest < sound.m_interval)
    {
        return false;
    }
    latest = now;
    if (sound.m_clips.empty() || !Qel::Sound::SoundManager::IsValidInstance())
    {
        return true;
    }
    const std::size_t index =
        randomClip
            ? static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(sound.m_clips.size())))
            : 0;
    Qel::Sound::SoundManager::Instance()->PlayOneShot(sound.m_clips[index], sound.m_volume);
    return true;
}

void BrickPlayBoard::PlayHitSfx()
{
    PlayShared(m_hitSfx, m_latestHitPlayTime, true);
}

void BrickPlayBoard::PlayDestroySfx()
{
    PlayShared(m_destroySfx, m_latestDestroyPlayTime, false);
}

void BrickPlayBoard::PlayBounceSfx()
{
    PlayShared(m_bounceSfx, m_latestBouncePlayTime, false);
}

void BrickPlayBoard::PlayStrikerSfx()
{
    PlayShared(m_strikeSfx, m_latestStrikePlayTime, false);
}

void BrickPlayBoard::WarpOut(Ball& ball, Cell& inCell)
{
    // Exits that left play meanwhile are not destinations.
    std::vector<Supporter*> exits;
    for (const auto& handle : m_warpOutList)
    {
        Supporter* exit = handle.Get();
        if (exit && exit->IsActive && exit->GetSceneObject().IsActiveInHierarchy())
        {
            exits.push_back(exit);
        }
    }
    // With no exit in play the ball keeps its position and direction.
    if (exits.empty())
    {
        return;
    }
    Supporter* chosen = nullptr;
    // An entrance with a parameter leads to the first exit holding an equal one. Without a
    // parameter, or without a match, the exit is drawn at random.
    const Level::Slot* entrance = inCell.ReferedSlot.Get();
    if (entrance && entrance->m_param && !entrance->m_param->empty())
    {
        for (Supporter* exit : exits)
        {
            const Level::Slot* slot = exit->ReferedSlot.Get();
            if (slot && slot->m_param && *slot->m_param == *entrance->m_param)
            {
                chosen = exit;
                break;
            }
        }
    }
    if (!chosen)
    {
        chosen = exits[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(exits.size())))];
    }
    // Marks the exit as used, which makes RetireSupporters take it off the board at the end of
    // this turn.
    chosen->IsTriggered = true;
    ball.SetPosition(chosen->GetTransform().Position());
    ball.SetDirection(Platform::Random::Range(-WARP_ANGLE_LIMIT, WARP_ANGLE_LIMIT));
    chosen->PlayHitAnimation();
}

// ---- Turn cycle ----

void BrickPlayBoard::ClearBoard()
{
    Qel::Log::Trace(CLEAR_TRACE);
    // Comes first so that a NextWave still in its wait cannot resume and scroll or judge a board
    // that has been emptied.
    StopAllRoutines();
    m_supporterList.clear();
    m_warpOutList.clear();
    // Dropping the reserve loses no objects: destroyed cells held there are still filed in
    // m_entities, so the loop below returns them to the pool too.
    m_destroyedEntities.clear();
    if (ILauncher* launcher = Launcher())
    {
        launcher->Clear();
        launcher->ClearState();
        Platform::SceneObject& object = launcher->LauncherComponent().GetSceneObject();
        object.SetActive(false);
        object.GetTransform().SetLocalPosition(m_launcherPosition);
    }
    m_levelData.reset();
    for (Cell* cell : FiledCells())
    {
        Qel::ObjectPoolManager::DestroyWithPool(&cell->GetSceneObject());
    }
    m_entities.clear();
    m_destroyableEntities.clear();
    m_level.reset();
    m_isPlaying = false;
    m_isResetMode = false;
    ClearState();
}

void BrickPlayBoard::Activate()
{
    for (Cell* cell : FiledCells())
    {
        if (!cell->IsActive)
        {
            cell->Activate();
        }
    }
}

void BrickPlayBoard::Inactivate()
{
    m_isPlaying = false;
    for (Cell* cell : FiledCells())
    {
        cell->Inactivate();
    }
    if (ILauncher* launcher = Launcher())
    {
        launcher->Recovery(true);
        // Recalled balls are not a volley to fire again: the launcher waits for the next play.
        launcher->EnterWait();
    }
}

void BrickPlayBoard::ForceFailed()
{
    SetState(STATE_FAILED);
}

// An entity that is already inactive is unfiled at once. An active one is scored, switched off and
// held in reserve, and false keeps it out of the pool so that Revive can still restore it.
bool BrickPlayBoard::OnDestroyedEntity(Entity& entity)
{
    if (m_level)
    {
        m_level->Clear(entity.m_fieldPosition);
    }
    if (!entity.IsActive)
    {
        return DestroyEntity(entity);
    }
    m_destroyedEntities.emplace_back(&entity);
    const Platform::Vector3 position = entity.GetTransform().Position();
    const int score = entity.GetValue(ProviderType::Score);
    if (score > 0 && m_level)
    {
        ++m_comboCount;
        // The combo is raised before it is used, so the first scoring entity of a turn counts once
        // and the third counts three times: a score of 2 then gives 2 * 3 = 6 times
        // SCORE_PER_BRICK.
        const int gain = score * m_comboCount * Configure::SCORE_PER_BRICK;
        m_level->m_score += gain;
        NotifyScore(gain);
        ShowFloating(position, gain, SCORE_COLOR);
    }
    const int life = entity.GetValue(ProviderType::Life);
    if (life > 0)
    {
        if (ILauncher* launcher = Launcher())
        {
            launcher->AddBall(life, position);
        }
    }
    const int money = entity.GetValue(ProviderType::Money);
    if (money > 0)
    {
        // Only collected here. EnterEnd credits the sum, while EnterReset discards it, so a turn
        // that is played again does not pay twice.
        m_addedMoney += money;
        ShowFloating(position, money, MONEY_COLOR);
    }
    // Taken only from the brick registry, so it no longer affects hits or colour bands. The entry
    // in m_entities stays, because DisposeReserved and ClearBoard need it to return the object to
    // the pool.
    m_destroyableEntities.erase(entity.Id());
    entity.GetSceneObject().SetActive(false);
    return false;
}

void BrickPlayBoard::NotifyScore(int added)
{
    if (OnUpdateScoreCallback)
    {
        OnUpdateScoreCallback(Score(), added, m_comboCount);
    }
}

void BrickPlayBoard::OnRecoveryCompleted()
{
    // A report from a launcher whose volley is not this board's turn is stale.
    if (m_isResetMode)
    {
        // Reset is tested before the start state. Going to "end" instead would dispose of the
        // destroyed cells that the reset has to revive.
        SetState(STATE_RESET);
        return;
    }
    if (IsState(STATE_START))
    {
        SetState(STATE_END);
    }
}

void BrickPlayBoard::OnActivateSpeedUp()
{
    if (m_isActivatedSpeedUp)
    {
        return;
    }
    if (Platform::ParticleSystem* fx = m_psSpeedUp.Get())
    {
        fx->Play(true);
    }
    // The time scale is global and stays raised until SpeedUpOff runs; the prepare, end and reset
    // states call it on entry.
    Platform::Time::SetTimeScale(Configure::SPEED_UP_TIME_SCALE);
    m_isActivatedSpeedUp = true;
}

void BrickPlayBoard::SpeedUpOff()
{
    // Restores the time scale only when this board raised it, so a scale set elsewhere is not
    // overwritten.
    if (!m_isActivatedSpeedUp)
    {
        return;
    }
    if (Platform::ParticleSystem* fx = m_psSpeedUp.Get())
    {
        fx->Stop(true);
    }
    Platform::Time::SetTimeScale(1.0f);
    m_isActivatedSpeedUp = false;
}

void BrickPlayBoard::ActivateHelper()
{
    Platform::ParticleSystem* fx = m_helperFx.Get();
    if (!m_levelData || !fx)
    {
        return;
    }
    const Platform::Vector2 at = m_levelData->m_helperPosition;
    // A helper that is already showing is left alone, so repeated calls do not restart its effect.
    if (at.x <= HELPER_HIDDEN_LIMIT || at.y <= HELPER_HIDDEN_LIMIT || fx->GetSceneObject().IsActiveSelf())
    {
        return;
    }
    fx->GetSceneObject().SetActive(true);
    fx->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    fx->Play(true);
    if (Platform::LineRenderer* line = m_helperLine.Get())
    {
        line->GetSceneObject().SetActive(true);
        line->SetUseWorldSpace(true);
        line->SetPositionCount(2);
        const ILauncher* launcher = Launcher();
        line->SetPosition(0, launcher ? launcher->GetBallSpawnPosition() : Platform::Vector3{});
        // Read after the effect was placed by its local position, which yields the world position
        // that the line's world space mode expects.
        line->SetPosition(1, fx->GetTransform().Position());
    }
}

void BrickPlayBoard::InactivateHelper()
{
    if (Platform::ParticleSystem* fx = m_helperFx.Get(); fx && fx->GetSceneObject().IsActiveSelf())
    {
        fx->GetSceneObject().SetActive(false);
    }
    if (Platform::LineRenderer* line = m_helperLine.Get(); line && line->GetSceneObject().IsActiveSelf())
    {
        line->GetSceneObject().SetActive(false);
    }
}

bool BrickPlayBoard::IsClear() const
{
    // With scrolling off the level always counts as clear, so NextWave skips the scroll and the
    // first finished volley leads to success.
    return !EnableScroll || !m_level || m_level->IsClear();
}

void BrickPlayBoard::EnterPrepare()
{
    Qel::Log::Trace(GC_TRACE);
    Qel::UI::UIManager::CollectUnreachableMemory();
    m_isResetMode = false;
    if (ILauncher* launcher = Launcher())
    {
        launcher->EnterPrepare();
    }
    SpeedUpOff();
    // Adds nothing but sends the current total to the display, which matters when a restored level
    // begins with a saved score.
    NotifyScore(0);
    InactivateHelper();
}

void BrickPlayBoard::EnterStart()
{
    m_isPlaying = true;
    ILauncher* launcher = Launcher();
    if (launcher)
    {
        launcher->ApplyAdditionalBall();
    }
    // Ends a reset: UpdateReset comes back through this state, and the next recovered volley must
    // lead to "end" again.
    m_isResetMode = false;
    EventMessenger::Broadcast(Message::StartPhase);
    if (launcher)
    {
        launcher->EnterStandby();
    }
}

void BrickPlayBoard::EnterEnd()
{
    if (m_addedMoney > 0)
    {
        if (AddGamePointImplement)
        {
            AddGamePointImplement(m_addedMoney);
        }
        m_addedMoney = 0;
    }
    m_comboCount = 0;
    // Becomes the score a reset returns to, so it is taken only when the turn is complete.
    m_storedScore = Score();
    SpeedUpOff();
    // Retiring and disposing happen before NextWave scrolls, as RetireSupporters works out the
    // coming bottom row from the scroll position before it moves.
    RetireSupporters(false);
    DisposeReserved();
    StartRoutine(NextWave());
}

void BrickPlayBoard::Forget(const Supporter& supporter)
{
    Remove(m_supporterList, &supporter);
    Remove(m_warpOutList, &supporter);
}

void BrickPlayBoard::RetireSupporters(bool all)
{
    // The row that becomes the bottom after the coming scroll: at scroll position 4 it is level
    // row 5. Supporters there leave now instead of reaching the bottom row, where they could count
    // as a failure.
    const int nextBottom = m_level ? m_level->m_scrollPos + 1 : 0;
    // Walks a copy because Forget erases from m_supporterList during the loop.
    const std::vector<Platform::Handle<Supporter>> listed = m_supporterList;
    for (const auto& handle : listed)
    {
        Supporter* supporter = handle.Get();
        if (!supporter)
        {
            continue;
        }
        if (all || supporter->IsTriggered || supporter->m_fieldPosition.y == nextBottom)
        {
            Forget(*supporter);
            supporter->Inactivate();
            supporter->FadeOut(RETIRE_FADE, true);
        }
    }
    if (all)
    {
        m_warpOutList.clear();
    }
}

std::vector<Entity*> BrickPlayBoard::TakeReservedLastFirst()
{
    const std::vector<Platform::Handle<Entity>> reserved = std::move(m_destroyedEntities);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly. The list is
    // empty before the caller handles the entities, and new reports start a fresh one.
    m_destroyedEntities.clear();
    std::vector<Entity*> out;
    for (auto it = reserved.rbegin(); it != reserved.rend(); ++it)
    {
        if (Entity* entity = it->Get())
        {
            out.push_back(entity);
        }
    }
    return out;
}

void BrickPlayBoard::DisposeReserved()
{
    for (Entity* entity : TakeReservedLastFirst())
    {
        if (const auto* supporter = dynamic_cast<const Supporter*>(entity))
        {
            Forget(*supporter);
        }
        if (DestroyEntity(*entity))
        {
            Qel::ObjectPoolManager::DestroyWithPool(&entity->GetSceneObject());
        }
    }
}

Platform::Routine BrickPlayBoard::NextWave()
{
    // A cleared level goes straight to its result, with no scroll, no wait and no EndPhase
    // message.
    if (!IsClear() && EnableScroll)
    {
        ScrollAndBuild();
        co_await Platform::WaitSeconds{NEXT_WAVE_WAIT};
        EventMessenger::Broadcast(Message::EndPhase);
    }
    CheckPlayResult();
}

void BrickPlayBoard::ScrollAndBuild()
{
    ScrollDown();
    if (BuildNewLine())
    {
        // The new row can raise the highest durability and so shift every band. When no row was
        // supplied, the bands stay as they were.
        UpdateColorDefine();
    }
}

void BrickPlayBoard::CheckPlayResult()
{
    // Tested before the bottom row, so a cleared level is a success and is never judged by what
    // stands in row 0.
    if (IsClear())
    {
        RetireSupporters(true);
        SetState(STATE_SUCCESS);
        return;
    }
    SetState(IsEmptyRow(0) ? STATE_START : STATE_FAILED);
}

void BrickPlayBoard::EnterReset()
{
    SpeedUpOff();
    m_addedMoney = 0;
    if (m_level)
    {
        // Takes back the points of the abandoned turn. Its destroyed entities stay in reserve
        // until UpdateReset calls Revive.
        m_level->m_score = m_storedScore;
    }
    m_comboCount = 0;
    EventMessenger::Broadcast(Message::EndPhase);
}

bool BrickPlayBoard::UpdateReset(double seconds)
{
    if (seconds <= RESET_WAIT)
    {
        return false;
    }
    SetState(STATE_START);
    Revive();
    if (ILauncher* launcher = Launcher())
    {
        launcher->RestorePosition();
    }
    NotifyScore(0);
    ShowProgress(false);
    return true;
}

void BrickPlayBoard::Revive()
{
    for (Entity* entity : TakeReservedLastFirst())
    {
        auto* cell = dynamic_cast<Cell*>(entity);
        if (auto* supporter = dynamic_cast<Supporter*>(entity))
        {
            supporter->FadeIn(RETIRE_FADE, true);
            // Destruction does not take a supporter off this list, so it is often still there. The
            // test prevents a second entry.
            if (std::none_of(m_supporterList.begin(), m_supporterList.end(),
                             [supporter](const auto& h) { return h.Get() == supporter; }))
            {
                m_supporterList.emplace_back(supporter);
            }
        }
        entity->GetSceneObject().SetActive(true);
        entity->Activate();
        if (auto* brick = dynamic_cast<Destroyable*>(entity))
        {
            // Undoes the removal made in OnDestroyedEntity, so balls find the brick again;
            // m_entities never lost it.
            m_destroyableEntities[brick->Id()] = brick;
            if (Level::Slot* slot = brick->ReferedSlot.Get())
            {
                slot->m_entity = brick;
            }
        }
        else if (cell && !cell->m_ignoreScrollDown)
        {
            if (Level::Slot* slot = cell->ReferedSlot.Get())
            {
                slot->m_entity = cell;
            }
        }
    }
    // Covers every filed cell, so those that were merely changed during the turn are restored
    // along with the revived ones.
    for (Cell* cell : FiledCells())
    {
        cell->ResetoreState();
    }
}

void BrickPlayBoard::EnterContinue()
{
    ShowProgress(true);
    // This state has no update callback, so it lasts until the routine or another caller sets the
    // next one.
    StartRoutine(Remove3LinesSequence());
}

void BrickPlayBoard::EnterSuccess()
{
    Inactivate();
}

bool BrickPlayBoard::UpdateSuccess(double seconds)
{
    if (seconds <= SUCCESS_WAIT)
    {
        return false;
    }
    // Success is announced only after the wait, whereas EnterFailed announces failure on entry and
    // then waits.
    EventMessenger::Broadcast(Message::ResultSuccess);
    SetState(STATE_WAIT);
    return true;
}

void BrickPlayBoard::EnterFailed()
{
    Inactivate();
    EventMessenger::Broadcast(Message::ResultFailed);
}

bool BrickPlayBoard::UpdateFailed(double seconds)
{
    if (seconds <= FAILED_WAIT)
    {
        return false;
    }
    // Leaves the board idle, since "wait" has no callbacks; play goes on only when a caller sets
    // another state or prepares a level.
    SetState(STATE_WAIT);
    return true;
}

} // namespace Talvor
