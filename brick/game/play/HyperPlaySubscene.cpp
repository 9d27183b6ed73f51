/*
 * Plays a single level whose rows are not extended: LoadLevel picks its number, BuildRowData hands
 * out its rows until they run out, and ShowResult records the score and opens the result screen
 * before the base saves the profile.
 */
#include "brick/game/play/HyperPlaySubscene.h"

#include <any>

#include "brick/framework/Log.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/game/ball/Launcher.h"
#include "brick/game/level/LevelManager.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/screens/UIResult.h"
#include "platform/core/Random.h"

namespace Talvor
{

namespace
{
constexpr std::string_view MAX_LEVEL_TRACE = "Max level: ";
// The result screen's level number: one volley has no level to show.
constexpr int RESULT_LEVEL = 1;
} // namespace

void HyperPlaySubscene::OnActive(const Qel::UI::Arguments& args)
{
    if (Launcher* launcher = PlayLauncher())
    {
        launcher->UseRandomDeploy = true;
    }
    PlaySubscene::OnActive(args);
}

bool HyperPlaySubscene::LoadLevel(int /*level*/)
{
    const LevelManager* levels = LevelManager::Instance();
    const int max = levels ? levels->GetMaxLevel(m_playMode) : 0;
    Qel::Log::Trace(std::string(MAX_LEVEL_TRACE) + std::to_string(max));
    // The upper bound is exclusive: a maximum of 40 draws from 1 to 40. CurrentLevel keeps the
    // activation's number, not the drawn one.
    return PlaySubscene::LoadLevel(Platform::Random::Range(1, max + 1));
}

HyperPlaySubscene::Level::Row* HyperPlaySubscene::BuildRowData(int row)
{
    return m_level && row < m_level->MaxRow() ? m_level->GetRow(row) : nullptr;
}

void HyperPlaySubscene::ShowResult(bool isClear)
{
    // Cut to 0 first, as a negative score would wrap to a huge unsigned record.
    const auto score = static_cast<std::uint32_t>(std::max(0, m_score));
    PlayerManager::UpdateBestScore(Mode, score);
    PlayerManager::AddCumulativeScore(Mode, score);
    if (Qel::UI::UIManager* ui = Qel::UI::UIManager::Instance())
    {
        ui->Open(UIHyperBallResult::LAYER_NAME,
                 {std::any(Mode), std::any(true), std::any(RESULT_LEVEL), std::any(m_score)});
    }
    PlaySubscene::ShowResult(isClear);
}

} // namespace Talvor
