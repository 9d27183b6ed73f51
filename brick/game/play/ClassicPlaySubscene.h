#pragma once
// "ClassicPlay": the endless mode. A play starts on a random level of group 1 and appends a random
// level of the next group whenever the board is about to run out of rows; every row built takes
// the phase (turn number) as its bricks' durability, raised further by the configured difficulty
// steps. The only play that is stored when the application goes to the background, and resumed
// by the next classic play.

#include <string_view>

#include "brick/game/play/PlaySubscene.h"

namespace Talvor
{

class ClassicPlaySubscene : public PlaySubscene
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.ClassicPlaySubscene";
    static constexpr std::string_view NAME = "ClassicPlay";
    static constexpr int LEVEL_PER_GROUP = 10;

    ClassicPlaySubscene() = default;
    ClassicPlaySubscene(const ClassicPlaySubscene& other) = default;

    void OnActive(const Qel::UI::Arguments& args) override;
    void OnInactive() override;
    void OnReplayLevel() override;

    bool NoMoreLevel() const { return m_noMoreLevel; }

    // A random level of group `levelGroup` (levels 10g - 9 to 10g); none without an asset.
    std::shared_ptr<const LevelData> LoadLevelImpl(int levelGroup);
    // Appends a random level of the group to the play's level; false without an asset.
    bool LoadAdditiveLevel(int levelGroup);

protected:
    void OnBackground(bool pauseStatus) override;
    bool LoadLevel(int level) override;
    std::shared_ptr<Level> InstantiateLevel(const std::shared_ptr<const LevelData>& levelData) override;
    Level::Row* BuildRowData(int row) override;
    void VerifyRowData(Level::Row& row) override;
    void ShowResult(bool isClear) override;

private:
    bool m_noMoreLevel{false};
};

} // namespace Talvor
