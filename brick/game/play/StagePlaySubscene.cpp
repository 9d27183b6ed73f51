/*
 * Runs a numbered stage on top of PlaySubscene. Entering the prepare phase clears the rating and
 * takes over the level's base score; from then on a score update turns the total into a progress
 * and a rating for the HUD. The end of the stage carries that rating into the profile through
 * PlayerManager, opens the matching result layer and saves. OnNextLevel moves on while the mode
 * has levels left.
 */
#include "brick/game/play/StagePlaySubscene.h"

#include <any>

#include "brick/framework/ui/UIManager.h"
#include "brick/game/MainScene.h"
#include "brick/game/ball/Launcher.h"
#include "brick/game/board/BrickPlayBoard.h"
#include "brick/game/config/Configure.h"
#include "brick/game/level/LevelManager.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/screens/UIPlay.h"
#include "brick/game/screens/UIStageResult.h"
#include "platform/math/Mathf.h"

namespace Talvor
{

void StagePlaySubscene::OnActive(const Qel::UI::Arguments& args)
{
    if (Launcher* launcher = PlayLauncher())
    {
        launcher->UseRandomDeploy = false;
    }
    PlaySubscene::OnActive(args);
}

void StagePlaySubscene::OnEnterPrepare()
{
    PlaySubscene::OnEnterPrepare();
    m_ratingProgress = 0.0f;
    m_rating = PlayRating::None;
    const BrickPlayBoard* board = Board();
    m_totalBrickScore = board && board->GetLevelData() ? board->GetLevelData()->m_baseScore : 0;
    if (UIPlay* hud = m_playHud.Get())
    {
        hud->InitPlayRating();
    }
}

void StagePlaySubscene::OnUpdateScore(int totalScore, int additionalScore, int comboCount)
{
    PlaySubscene::OnUpdateScore(totalScore, additionalScore, comboCount);
    // With a base score of 1000 and a Step3 value of 2, a total of 500 gives 500 / 2000 = 0.25.
    const float progress = static_cast<float>(totalScore) /
                           (Configure::GetPlayRatingValue(Configure::Current(), PlayRating::Step3) *
                            static_cast<float>(m_totalBrickScore));
    if (Platform::Mathf::Approximately(progress, m_ratingProgress))
    {
        return;
    }
    m_ratingProgress = progress;
    m_rating = Configure::CalcPlayRating(Configure::Current(), progress);
    if (UIPlay* hud = m_playHud.Get())
    {
        hud->OnUpdatePlayRating(m_ratingProgress, m_rating);
    }
}

StagePlaySubscene::Level::Row* StagePlaySubscene::BuildRowData(int row)
{
    return m_level && row <= m_level->MaxRow() - 1 ? m_level->GetRow(row) : nullptr;
}

void StagePlaySubscene::ShowResult(bool isClear)
{
    Qel::UI::UIManager* ui = Qel::UI::UIManager::Instance();
    const int levelIndex = m_levelData ? m_levelData->m_levelIndex : CurrentLevel;
    if (isClear)
    {
        // ClearLevel gives back the stars of all recorded stages together, so the achievement gets
        // that total and not this stage's stars. It runs before the result layer opens, so new
        // star rewards are already granted by then.
        const int stars = PlayerManager::ClearLevel(CurrentLevel, StarsOf(m_rating));
        if (MainScene* scene = MainScene::Instance.Get())
        {
            scene->UpdateStarAchievement(stars);
        }
        PlayerManager::AddCumulativeScore(Mode, static_cast<std::uint32_t>(std::max(0, m_totalBrickScore)));
        if (ui)
        {
            ui->Open(UIStageResultSuccess::LAYER_NAME,
                     {std::any(Mode), std::any(true), std::any(levelIndex), std::any(m_score),
                      std::any(m_rating), std::any(m_ratingProgress)});
        }
        PlayerManager::SetAvailableLevel(CurrentLevel);
    }
    else if (ui)
    {
        ui->Open(UIStageResultFailed::LAYER_NAME, {std::any(Mode), std::any(false), std::any(levelIndex)});
    }
    PlayerManager::Save();
}

void StagePlaySubscene::OnNextLevel()
{
    const LevelManager* levels = LevelManager::Instance();
    // With 30 levels, level 30 fails the test (30 >= 31): the number stays and the base method is
    // not called.
    if (levels && levels->GetMaxLevel(m_mode) >= CurrentLevel + 1)
    {
        ++CurrentLevel;
        PlaySubscene::OnNextLevel();
    }
}

} // namespace Talvor
