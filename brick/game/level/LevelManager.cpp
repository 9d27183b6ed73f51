/*
 * Turns a mode and a level number into a resource path and loads the asset found there. GetInfo
 * picks the catalogue entry for the mode, and the limit, availability and path queries all build
 * on it. LoadLevel goes through GetLevelPath to LevelAsset and keeps the outcome, success or
 * failure, as the latest data.
 */
#include "brick/game/level/LevelManager.h"

#include "brick/framework/Log.h"
#include "brick/game/level/LevelAsset.h"

namespace Talvor
{

namespace
{
constexpr std::string_view LOAD_TRACE = "Load level - mode: ";
constexpr std::string_view LEVEL_PART = ", level: ";
constexpr std::string_view NO_CATALOGUE_ERROR = "No level catalogue for the mode: ";
constexpr std::string_view MISSING_LEVEL_ERROR = "Could not find the level asset: ";
} // namespace

void LevelManager::Initialize(std::function<void(bool)> /*callback*/) {}

// The pointer refers to a member of this manager, so it must not outlive it.
const LevelManager::LevelInfo* LevelManager::GetInfo(Mode mode) const
{
    switch (mode)
    {
    case Mode::Stage:
        return &m_stageInfo;
    case Mode::Classic:
        return &m_classicInfo;
    case Mode::Ball100:
        return &m_100Info;
    default:
        return nullptr;
    }
}

int LevelManager::GetMaxLevel(Mode mode) const
{
    const LevelInfo* info = GetInfo(mode);
    return info ? info->m_maxLevel : 0;
}

bool LevelManager::IsAvailableLevel(Mode mode, int level) const
{
    const LevelInfo* info = GetInfo(mode);
    return info && level <= info->m_maxLevel;
}

std::string LevelManager::GetLevelPath(Mode mode, int level) const
{
    const LevelInfo* info = GetInfo(mode);
    if (!info)
    {
        return {};
    }
    // The number is not compared with the catalogue's count here; IsAvailableLevel is the separate
    // query for that.
    return std::string(LEVEL_ROOT) + "/" + info->m_srcLocation + "/" +
           Mirtle::Ovindo::Tarsk::LevelData::MakeFileName(level);
}

std::shared_ptr<const Mirtle::Ovindo::Tarsk::LevelData> LevelManager::LoadLevel(Mode mode, int level)
{
    // EnumName is found through the namespace of its argument type, so it needs no qualifier here.
    Qel::Log::Trace(std::string(LOAD_TRACE) + std::string(EnumName(mode)) + std::string(LEVEL_PART) +
                    std::to_string(level));
    const std::string path = GetLevelPath(mode, level);
    if (path.empty())
    {
        Qel::Log::Error(std::string(NO_CATALOGUE_ERROR) + std::string(EnumName(mode)));
        // Dropping the old data keeps LatestData from returning a level of an earlier request.
        m_latestData = nullptr;
        return nullptr;
    }
    m_latestData = Mirtle::Ovindo::Tarsk::LevelAsset::Load(path);
    if (!m_latestData)
    {
        // LevelAsset is silent about a missing file, so this line reports it. A file of the wrong
        // shape also ends up here.
        Qel::Log::Error(std::string(MISSING_LEVEL_ERROR) + path);
    }
    return m_latestData;
}

} // namespace Talvor
