// The board's side of the in-play items and of the paid continue after a failure.

#include <algorithm>

#include "brick/framework/helper/GenericExt.h"
#include "brick/framework/pool/ObjectPoolManager.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/framework/ui/floating/FloatingDigitDriver.h"
#include "brick/game/board/BrickPlayBoard.h"
#include "brick/game/board/CameraShake.h"
#include "brick/game/board/Projectile.h"
#include "brick/game/cells/Destroyable.h"
#include "brick/game/cells/Supporter.h"
#include "brick/game/config/Configure.h"
#include "platform/physics/Physics2D.h"

namespace Talvor
{

using Mirtle::Ovindo::Tarsk::Level;

namespace
{
constexpr float BOMB_SHARE = 0.3f;
constexpr float BOMB_INTERVAL = 0.02f;
constexpr float LINE_BOMB_WAIT = 0.5f;
constexpr float CONTINUE_LINE_INTERVAL = 0.15f;
constexpr int CONTINUE_LINES = 3;
constexpr float LINE_RAY_OFFSET = 10.0f;

// Does nothing when no UI manager instance is valid, so board code can call it without its own
// check.
void ShowProgressIndicator(bool visible)
{
    if (Qel::UI::UIManager::IsValidInstance())
    {
        Qel::UI::UIManager::Instance()->ShowProgress(visible, true);
    }
}
} // namespace

// Returns whether a bombing run was started, not whether it has finished: the bombs are spawned
// over time by BombSequence. False means no active brick was found and nothing was started.
bool BrickPlayBoard::Bomb()
{
    const bool anyTarget = std::any_of(m_destroyableEntities.begin(), m_destroyableEntities.end(),
                                       [](const auto& entry)
                                       {
                                           const Destroyable* brick = entry.second.Get();
                                           return brick && brick->IsActive;
                                       });
    if (!anyTarget)
    {
        return false;
    }
    StartRoutine(BombSequence());
    return true;
}

Platform::Routine BrickPlayBoard::BombSequence()
{
    // The targets are copied out of m_destroyableEntities because the routine suspends between
    // bombs, and bricks can leave the map meanwhile. Each reference is resolved again at its turn.
    std::vector<EntityRef<Destroyable>> targets;
    for (const auto& [id, handle] : m_destroyableEntities)
    {
        Destroyable* brick = handle.Get();
        if (brick && brick->IsActive)
        {
            targets.emplace_back(brick);
        }
    }
    Qel::Generic::GenericExt::Shuffle(targets);
    for (const EntityRef<Destroyable>& ref : targets)
    {
        // A brick that went away during the earlier waits is skipped without using up an interval.
        Destroyable* target = ref.Get();
        if (!target)
        {
            continue;
        }
        Platform::SceneObject* spawned = SpawnVfx(m_bombPrefab.Get());
        Projectile* projectile = spawned ? spawned->GetComponent<Projectile>() : nullptr;
        if (!projectile)
        {
            continue;
        }
        spawned->GetTransform().SetPosition(target->GetTransform().Position());
        projectile->Activate(*target, target->HitColor(), BOMB_SHARE);
        // Staggers the bombs: 20 targets take at least 20 x 0.02 = 0.4 seconds to spawn.
        co_await Platform::WaitSeconds{BOMB_INTERVAL};
    }
}

void BrickPlayBoard::AddAddTemporaryBall()
{
    if (ILauncher* launcher = Launcher())
    {
        launcher->AddTemporaryBall(Configure::ADD_BALL_INCREASE, false);
    }
}

bool BrickPlayBoard::DestroyLastLine()
{
    if (!m_level)
    {
        return false;
    }
    // With every row empty there is nothing to destroy, whatever the scroll position.
    const int last = m_level->GetLastRowIndex();
    // Turns a level row into a board row: last row 12 with scroll position 5 gives row 7. The
    // separate test for a negative last row is needed because the scroll position can be negative
    // too: -1 - (-3) = 2 would pass as a real row. Board row 0 is refused here.
    const int row = last - m_level->m_scrollPos;
    if (last < 0 || row <= 0 || row > ROWS - 1)
    {
        return false;
    }
    StartRoutine(LineSequence(row));
    return true;
}

Platform::Routine BrickPlayBoard::LineSequence(int row)
{
    DestroyLine(row);
    co_await Platform::WaitSeconds{LINE_BOMB_WAIT};
    DisposeReserved();
    if (row == ROWS - 1)
    {
        ScrollAndBuild();
    }
    // Asked after ScrollAndBuild, so the board is judged as that call left it and not as the blast
    // did.
    if (IsClear())
    {
        RetireSupporters(true);
        SetState(STATE_SUCCESS);
    }
}

void BrickPlayBoard::DestroyLine(int row)
{
    if (!m_level)
    {
        return;
    }
    SpawnVfx(4, row, m_destroyLineFxPrefab.Get());
    Platform::Transform* layer = m_cellLayer ? m_cellLayer.Get() : &GetTransform();
    // Board row 5 lies at local y 0 of the layer, so row 8 is at y 3. Going through the layer's
    // transform keeps the ray on the row if the layer is moved or turned.
    const Platform::Vector3 centre = layer->TransformPoint({0.0f, static_cast<float>(row - 5), 0.0f});
    const Platform::Vector3 right = layer->Right();
    const Platform::Vector3 from = centre - right * LINE_RAY_OFFSET;
    // The ray starts 10 units left of the centre and runs right without limit. The configured
    // layer is an index, so it is shifted into a mask: layer 8 would become 256.
    const std::vector<Platform::RaycastHit2D> hits =
        Platform::Physics2D::RaycastAll({from.x, from.y}, {right.x, right.y}, Platform::Physics2D::UNLIMITED,
                                        1 << Configure::Current().m_destroyableLayer);
    // Bricks are gathered before one is hit, since a hit may destroy objects; the references let
    // the second loop skip those already gone.
    std::vector<EntityRef<Destroyable>> bricks;
    for (const Platform::RaycastHit2D& hit : hits)
    {
        if (Platform::Collider2D* collider = hit.collider.Get())
        {
            Destroyable* brick = collider->GetComponent<Destroyable>();
            if (!brick)
            {
                // The collider may sit on a child of the brick's object.
                brick = collider->GetSceneObject().GetComponentInParent<Destroyable>();
            }
            if (brick)
            {
                bricks.emplace_back(brick);
            }
        }
    }
    for (const EntityRef<Destroyable>& ref : bricks)
    {
        if (Destroyable* brick = ref.Get())
        {
            brick->OnHit(-1, true);
        }
    }
    const int levelRow = m_level->m_scrollPos + row;
    // Supporters are found through the level's slots, not by the ray, so this must run before the
    // row is cleared below.
    if (Level::Row* slots = m_level->GetRow(levelRow))
    {
        std::vector<EntityRef<Supporter>> supporters;
        for (int column = 0; column < std::min(slots->Count(), COLUMNS); ++column)
        {
            if (auto* supporter = dynamic_cast<Supporter*>((*slots)[column].m_entity.Get()))
            {
                supporters.emplace_back(supporter);
            }
        }
        for (const EntityRef<Supporter>& ref : supporters)
        {
            if (Supporter* supporter = ref.Get())
            {
                supporter->OnEntityDestroyed();
            }
        }
    }
    m_level->Clear(levelRow);
    CameraShake::Shake(CameraShake::ROW_BLAST_AMOUNT, CameraShake::ROW_BLAST_DURATION);
}

void BrickPlayBoard::ResetPhase()
{
    ShowProgressIndicator(true);
    // Set before Recovery is called, so code that the call runs at once already sees reset mode.
    m_isResetMode = true;
    if (ILauncher* launcher = Launcher())
    {
        launcher->Recovery(false);
    }
    SpawnVfx(m_resetVisualFxPrefab.Get());
}

void BrickPlayBoard::Remove3Lines()
{
    SetState(STATE_CONTINUE);
}

// Clears board rows 0 to 2, which at scroll position 6 are level rows 6 to 8. Unlike
// DestroyLastLine, it includes row 0.
Platform::Routine BrickPlayBoard::Remove3LinesSequence()
{
    Activate();
    for (int row = 0; row < CONTINUE_LINES; ++row)
    {
        // Rows the level does not have (below its first one, with a negative scroll position) are
        // left alone.
        if (m_level && m_level->GetRow(m_level->m_scrollPos + row))
        {
            DestroyLine(row);
        }
        // Skipped rows wait too, so the sequence lasts at least 3 x 0.15 = 0.45 seconds.
        co_await Platform::WaitSeconds{CONTINUE_LINE_INTERVAL};
    }
    ShowProgressIndicator(false);
    // As in LineSequence, the reserved entities are disposed of before the outcome is judged.
    DisposeReserved();
    CheckPlayResult();
}

} // namespace Talvor
