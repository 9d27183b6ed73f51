#pragma once
// The catalogue of authored levels and their loader, a persistent service of the brick scenes:
// per playable mode the number of levels and the folder under "Level" they lie in. Level n of a
// mode loads from "Level/<folder>/level_<n padded to 7 digits>". Mode Multi has no catalogue.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "brick/framework/SystemBehaviour.h"
#include "brick/game/level/LevelData.h"

namespace Talvor
{

struct LevelManagerValues
{
    struct LevelInfo
    {
        static constexpr std::string_view TYPE_FULL_NAME = "Talvor.LevelManager.LevelInfo";

        // Levels are numbered 1 to m_maxLevel.
        int m_maxLevel{0};
        // Folder under "Level".
        std::string m_srcLocation;

        friend bool operator==(const LevelInfo&, const LevelInfo&) = default;
    };

    LevelInfo m_stageInfo;
    LevelInfo m_classicInfo;
    LevelInfo m_100Info;

    friend bool operator==(const LevelManagerValues&, const LevelManagerValues&) = default;
};

class LevelManager : public Qel::Generic::SystemBehaviour<LevelManager>, public LevelManagerValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.LevelManager";
    static constexpr std::string_view TYPE_NAME = "LevelManager";
    static constexpr std::string_view LEVEL_ROOT = "Level";

    using Mode = Mirtle::Ovindo::Tarsk::LevelData::Mode;

    LevelManager() = default;
    LevelManager(const LevelManager& other) : SystemBehaviour(other), LevelManagerValues(other) {}

    // Does nothing; the callback is not called.
    void Initialize(std::function<void(bool)> callback) override;

    // The catalogue of Stage, Classic or Ball100; none for another mode.
    const LevelInfo* GetInfo(Mode mode) const;
    // 0 for a mode without a catalogue.
    int GetMaxLevel(Mode mode) const;
    // level <= the catalogue's count (no lower bound); false without a catalogue.
    bool IsAvailableLevel(Mode mode, int level) const;
    // The resource path of the level; empty for a mode without a catalogue.
    std::string GetLevelPath(Mode mode, int level) const;
    // The asset, also kept as the latest; none (with an error line) when the mode has no
    // catalogue or no asset lies at the path. Loaded assets stay loaded.
    std::shared_ptr<const Mirtle::Ovindo::Tarsk::LevelData> LoadLevel(Mode mode, int level);
    const std::shared_ptr<const Mirtle::Ovindo::Tarsk::LevelData>& LatestData() const { return m_latestData; }

private:
    std::shared_ptr<const Mirtle::Ovindo::Tarsk::LevelData> m_latestData;
};

} // namespace Talvor
