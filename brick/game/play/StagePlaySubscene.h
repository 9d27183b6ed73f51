#pragma once
// "StagePlay": a numbered series of authored levels. While the player scores, the rating
// progress fills towards three stars (score over the third-star share of the level's base
// score); a clear records the stars in the profile, which opens the next stage.

#include <string_view>

#include "brick/game/config/PlayRating.h"
#include "brick/game/play/PlaySubscene.h"

namespace Talvor
{

class StagePlaySubscene : public PlaySubscene
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.StagePlaySubscene";
    static constexpr std::string_view NAME = "StagePlay";

    StagePlaySubscene() { m_enableRemove3Line = true; }
    StagePlaySubscene(const StagePlaySubscene& other) = default;

    void OnActive(const Qel::UI::Arguments& args) override;
    void OnNextLevel() override;

    PlayRating Rating() const { return m_rating; }
    float RatingProgress() const { return m_ratingProgress; }
    int TotalBrickScore() const { return m_totalBrickScore; }

protected:
    void OnEnterPrepare() override;
    void OnUpdateScore(int totalScore, int additionalScore, int comboCount) override;
    Level::Row* BuildRowData(int row) override;
    void VerifyRowData(Level::Row& /*row*/) override {}
    void ShowResult(bool isClear) override;

private:
    PlayRating m_rating{PlayRating::None};
    int m_totalBrickScore{0};
    float m_ratingProgress{0.0f};
};

} // namespace Talvor
