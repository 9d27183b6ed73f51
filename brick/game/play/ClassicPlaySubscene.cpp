/*
 * Feeds the board from a level that grows while it is played. LoadLevel draws the first asset or
 * resumes a stored game; the board's row requests then reach BuildRowData, which appends further
 * assets to m_level, and VerifyRowData sets the durability of the bricks. CurrentLevel holds the
 * group reached so far. OnBackground stores the level, InstantiateLevel consumes that copy, and
 * ShowResult and OnInactive discard it.
 */
#include "brick/game/play/ClassicPlaySubscene.h"

#include <any>
#include <vector>

#include "brick/framework/Log.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/game/ball/Launcher.h"
#include "brick/game/board/BrickPlayBoard.h"
#include "brick/game/cells/Destroyable.h"
#include "brick/game/config/Configure.h"
#include "brick/game/level/LevelManager.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/screens/UIResult.h"
#include "platform/core/Random.h"

namespace Talvor
{

namespace
{
constexpr std::string_view LOAD_TRACE = "Load classic level: ";
constexpr std::string_view UNREADABLE_ERROR = "The stored classic game could not be read; a new one starts";
} // namespace

void ClassicPlaySubscene::OnActive(const Qel::UI::Arguments& args)
{
    // Set before the base call, which already prepares the board and its first level.
    if (Launcher* launcher = PlayLauncher())
    {
        launcher->UseRandomDeploy = false;
    }
    PlaySubscene::OnActive(args);
}

void ClassicPlaySubscene::OnInactive()
{
    Level::ClearSavedLevel();
    PlaySubscene::OnInactive();
}

void ClassicPlaySubscene::OnReplayLevel()
{
    // BuildRowData may have moved CurrentLevel on, and the base call loads from it, so it is put
    // back beforehand.
    CurrentLevel = 1;
    PlaySubscene::OnReplayLevel();
}

void ClassicPlaySubscene::OnBackground(bool pauseStatus)
{
    // A play with a result pending is over: storing it would resume a lost board.
    if (pauseStatus && IsPlaying && !IsResultPending() && m_mode == LevelData::Mode::Classic && m_level)
    {
        Level::Save(*m_level);
    }
}

std::shared_ptr<const ClassicPlaySubscene::LevelData> ClassicPlaySubscene::LoadLevelImpl(int levelGroup)
{
    // For group 3 the first part is 30 - 9 = 21, and the draw of 0 to 9 makes it 21 to 30.
    const int level =
        levelGroup * LEVEL_PER_GROUP - (LEVEL_PER_GROUP - 1) + Platform::Random::Range(0, LEVEL_PER_GROUP);
    Qel::Log::Trace(std::string(LOAD_TRACE) + std::to_string(level));
    LevelManager* levels = LevelManager::Instance();
    return levels ? levels->LoadLevel(m_playMode, level) : nullptr;
}

bool ClassicPlaySubscene::LoadAdditiveLevel(int levelGroup)
{
    const std::shared_ptr<const LevelData> data = LoadLevelImpl(levelGroup);
    if (!data || !m_level)
    {
        return false;
    }
    m_level->Append(*data);
    return true;
}

bool ClassicPlaySubscene::LoadLevel(int level)
{
    m_levelData.reset();
    m_noMoreLevel = false;
    m_levelData = LoadLevelImpl(level);
    if (!m_levelData)
    {
        return false;
    }
    m_level = InstantiateLevel(m_levelData);
    return true;
}

std::shared_ptr<ClassicPlaySubscene::Level>
ClassicPlaySubscene::InstantiateLevel(const std::shared_ptr<const LevelData>& levelData)
{
    // A stored game takes the place of levelData, although LoadLevel has already drawn one, and
    // keeps its own scroll position.
    if (Level::HasSavedLevel())
    {
        std::shared_ptr<Level> stored = Level::Load();
        // Read once: a stored game resumes one play only, and a damaged one never again.
        Level::ClearSavedLevel();
        if (stored)
        {
            stored->IsStored = true;
            return stored;
        }
        Qel::Log::Error(UNREADABLE_ERROR);
    }
    std::shared_ptr<Level> level = PlaySubscene::InstantiateLevel(levelData);
    // For example, a bottom row of 20 on a board of 9 rows gives 20 - 8 = 12, so level row 20
    // lands on board row 8.
    if (level && levelData)
    {
        // The asset's lowest bricks start in the top board row.
        level->m_scrollPos = levelData->GetBottomRow() - (BrickPlayBoard::ROWS - 1);
    }
    return level;
}

ClassicPlaySubscene::Level::Row* ClassicPlaySubscene::BuildRowData(int row)
{
    if (!m_level)
    {
        return nullptr;
    }
    // With 20 rows the level grows when row 19 is asked for, one row before the end.
    if (row >= m_level->MaxRow() - 1 && !m_noMoreLevel)
    {
        if (LoadAdditiveLevel(CurrentLevel + 1))
        {
            const LevelManager* levels = LevelManager::Instance();
            const int groups = levels ? levels->GetMaxLevel(LevelData::Mode::Classic) / LEVEL_PER_GROUP : 0;
            // CurrentLevel stops one short of the last group, so that group keeps being drawn: 50
            // levels make 5 groups, and CurrentLevel stays at 4 while group 5 is appended again
            // and again.
            if (CurrentLevel + 1 < groups)
            {
                ++CurrentLevel;
            }
        }
        else
        {
            m_noMoreLevel = true;
        }
    }
    return row < m_level->MaxRow() ? m_level->GetRow(row) : nullptr;
}

void ClassicPlaySubscene::VerifyRowData(Level::Row& row)
{
    if (!m_level)
    {
        return;
    }
    const int phase = m_level->m_phase;
    struct Raised
    {
        Destroyable* brick;
        Level::Slot* slot;
    };
    std::vector<Raised> bricks;
    for (Level::Slot& slot : row.m_columns)
    {
        auto* brick = dynamic_cast<Destroyable*>(slot.m_entity.Get());
        if (!brick)
        {
            continue;
        }
        slot.m_durability = phase;
        brick->UpdateDurability(phase);
        bricks.push_back({brick, &slot});
    }
    if (bricks.empty() || !Configure::IsValidInstance())
    {
        return;
    }
    const std::optional<ClassicDiffMod> step = Configure::Instance()->GetClassicDiffMode(phase);
    if (!step)
    {
        return;
    }
    // The increase is truncated: at phase 7 and a rate of 0.5, 3.5 becomes 3 and the result is 10.
    const int raised = phase + static_cast<int>(step->m_incRate * static_cast<float>(phase));
    for (int i = 0; i < step->m_incTargetCount && !bricks.empty(); ++i)
    {
        const auto pick = bricks.begin() + Platform::Random::Range(0, static_cast<int>(bricks.size()));
        pick->brick->UpdateDurability(raised);
        pick->slot->m_durability = raised;
        // A raised brick leaves the list so that it is not picked twice; with 3 bricks and a
        // target of 5, the loop ends after 3.
        bricks.erase(pick);
    }
}

void ClassicPlaySubscene::ShowResult(bool isClear)
{
    const int phase = m_level ? m_level->m_phase : 0;
    // A negative score would wrap to a huge unsigned number, so the records get 0 instead.
    const auto score = static_cast<std::uint32_t>(std::max(0, m_score));
    PlayerManager::UpdateBestScore(Mode, score);
    PlayerManager::UpdateBestLevel(Mode, phase);
    PlayerManager::AddCumulativeScore(Mode, score);
    // The play is over: a stored copy of it must not resume.
    Level::ClearSavedLevel();
    if (Qel::UI::UIManager* ui = Qel::UI::UIManager::Instance())
    {
        ui->Open(UIClassicResult::LAYER_NAME,
                 {std::any(Mode), std::any(true), std::any(phase), std::any(m_score)});
    }
    // Comes last because the base saves the profile, which must include the records made above.
    PlaySubscene::ShowResult(isClear);
}

} // namespace Talvor
