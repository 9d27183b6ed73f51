#pragma once
// The stage results. Both show the star collection: every configured number of star points
// completes a collection, with a half-way reward and a final reward. The profile grants those
// rewards when the stage is recorded; the screen counts the displayed star points up to the
// profile's, moving its two bars and announcing each reward as the count passes it.
//
// "StageResultSuccess" reveals the stars earned and throws the newly earned ones to the star
// icon; "StageResultFailed" recommends an item.

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "brick/framework/ui/widgets/JumppingIndicator.h"
#include "brick/framework/ui/widgets/ProgressiveSlider.h"
#include "brick/game/screens/RewardInfo.h"
#include "brick/game/screens/UIResult.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace Talvor
{

struct UIStageResultValues
{
    Platform::Handle<Platform::Transform> m_starIconTransform;
    Platform::Handle<Qel::UI::Helper::ProgressiveSlider> m_starRewardSlider;
    Platform::Handle<Qel::UI::Helper::ProgressiveSlider> m_starCountSlider;
    Platform::Handle<RewardInfo> m_intermediateRewardInfo;
    Platform::Handle<RewardInfo> m_finalRewardInfo;
    Platform::Handle<Qel::UI::Helper::JumppingIndicator> m_intermediateIndicator;
    Platform::Handle<Qel::UI::Helper::JumppingIndicator> m_finalIndicator;

    friend bool operator==(const UIStageResultValues&, const UIStageResultValues&) = default;
};

class UIStageResult : public UIResult, public UIStageResultValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "UIStageResult";
    static constexpr float REWARD_BAR_SECONDS = 0.25f;
    static constexpr float COUNT_BAR_SECONDS = 0.65f;

    UIStageResult(const UIStageResult& other) : UIResult(other), UIStageResultValues(other) {}

    void OnOpen() override;

    // Both bars at the displayed progress, the two rewards of this collection shown.
    void PrepareStarCollection();
    // The displayed star points' place in their collection, 0 to 1.
    float CalculateCollectionProgress() const;
    // Raises the displayed star points, announcing the rewards the count passes.
    void IncStarPoint(int amount);

    bool IsRewarded() const { return m_isRewarded; }

protected:
    UIStageResult() = default;

private:
    int m_nextStarReward{0};
    bool m_isRewarded{false};
};

struct UIStageResultSuccessValues
{
    Platform::Handle<Platform::Transform> m_starGroup;
    std::vector<Platform::Handle<Platform::Transform>> m_starAnchors;
    std::vector<Platform::Handle<Platform::UI::Image>> m_stars;
    Platform::Handle<Platform::SceneObject> m_ratingFxPrefab;
    std::shared_ptr<const Platform::AudioClip> m_ratingSfxClip;
    Platform::Handle<Platform::UI::Button> m_nextButton;
    std::vector<Platform::Handle<Platform::UI::Image>> m_starFlyers;

    friend bool operator==(const UIStageResultSuccessValues&, const UIStageResultSuccessValues&) = default;
};

class UIStageResultSuccess : public UIStageResult, public UIStageResultSuccessValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "UIStageResultSuccess";
    static constexpr std::string_view LAYER_NAME = "StageResultSuccess";
    static constexpr std::string_view COLLECT_SOUND = "collect";
    static constexpr std::size_t FX_SLOTS = 3;

    UIStageResultSuccess() = default;
    UIStageResultSuccess(const UIStageResultSuccess& other)
        : UIStageResult(other), UIStageResultSuccessValues(other)
    {
    }

    void OnOpen() override;
    void OnClose() override;
    void UpdateStageInfo() override;
    void UpdateNextButtonState();

    Platform::Routine PlayRatingFx(int rating);
    void ThrowStar(int index);

    int Rating() const { return m_rating; }
    float RatingProgress() const { return m_ratingProgress; }
    const std::array<Platform::Handle<Platform::SceneObject>, FX_SLOTS>& RatingFxs() const
    {
        return m_ratingFxs;
    }

private:
    std::array<Platform::Handle<Platform::SceneObject>, FX_SLOTS> m_ratingFxs;
    int m_rating{0};
    float m_ratingProgress{0.0f};
};

struct UIStageResultFailedValues
{
    Platform::Handle<RewardInfo> m_recommendItemInfo;

    friend bool operator==(const UIStageResultFailedValues&, const UIStageResultFailedValues&) = default;
};

class UIStageResultFailed : public UIStageResult, public UIStageResultFailedValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "UIStageResultFailed";
    static constexpr std::string_view LAYER_NAME = "StageResultFailed";

    UIStageResultFailed() = default;
    UIStageResultFailed(const UIStageResultFailed& other)
        : UIStageResult(other), UIStageResultFailedValues(other)
    {
    }

    void OnOpen() override;
    Platform::Routine ShowResult();

    // The item row shown, empty when there is none.
    const std::string& RecommendedItem() const { return m_recommendedItem; }

private:
    std::string m_recommendedItem;
};

} // namespace Talvor
