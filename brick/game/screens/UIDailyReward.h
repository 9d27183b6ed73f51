#pragma once
// The daily reward calendar "DailyReward": one reward per new day, taken in turn from the daily
// reward table's rows, and once collected a countdown to the next local midnight. A "day" is the
// day of the month; a new day is any day number other than the stored one.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "brick/framework/ui/UILayer.h"
#include "brick/game/data/DailyReward.h"
#include "brick/game/screens/RewardInfo.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Talvor
{

struct DailyRewardInfoValues
{
    Platform::Handle<Platform::SceneObject> m_checkedObject;
    Platform::Handle<Platform::SceneObject> m_focused;

    friend bool operator==(const DailyRewardInfoValues&, const DailyRewardInfoValues&) = default;
};

// One day of the calendar.
class DailyRewardInfo : public RewardInfo, public DailyRewardInfoValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "DailyRewardInfo";

    DailyRewardInfo() = default;
    DailyRewardInfo(const DailyRewardInfo& other) : RewardInfo(other), DailyRewardInfoValues(other) {}

    // Keeps the row and shows its reward.
    void SetDailyInfo(std::shared_ptr<const Data::DailyReward> row);
    const std::shared_ptr<const Data::DailyReward>& DailyReward() const { return m_dailyReward; }

    // The reward, then collected (the checked-day count reached the row's day) and next (the
    // count plus one is its day).
    void UpdataData() override;

private:
    std::shared_ptr<const Data::DailyReward> m_dailyReward;
};

struct UIDailyRewardValues
{
    // Parent of the day widgets; the layer itself when unset.
    Platform::Handle<Platform::Transform> m_rewardElementRoot;
    Platform::Handle<Platform::UI::Text> m_claimText;
    // The rewarded-video button; optional.
    Platform::Handle<Platform::UI::Button> m_adButton;
    Platform::Handle<Platform::UI::Button> m_claimButton;
    // The rewarded-video button's marker.
    Platform::Handle<Platform::SceneObject> m_rewardIndicator;

    friend bool operator==(const UIDailyRewardValues&, const UIDailyRewardValues&) = default;
};

class UIDailyReward : public Qel::UI::UILayer, public UIDailyRewardValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "UIDailyReward";
    static constexpr std::string_view TYPE_NAME = "UIDailyReward";
    static constexpr std::string_view LAYER_NAME = "DailyReward";
    static constexpr std::string_view CLAIM_TEXT_ID = "reward";
    static constexpr std::string_view COUNTDOWN_FORMAT = "{0:00}:{1:00}:{2:00}";

    // Seconds since the local midnight.
    using TimeOfDayClock = std::function<std::chrono::seconds()>;

    UIDailyReward() = default;
    UIDailyReward(const UIDailyReward& other) : UILayer(other), UIDailyRewardValues(other) {}

    void OnOpen() override;
    // Bound to the claim button: today's reward, once a day.
    void OnCollect();
    // Bound to the rewarded-video button.
    void OnAdvertising();
    void UpdateNextRewardTime();

    bool IsChecked() const { return m_checked; }
    const std::vector<Platform::Handle<DailyRewardInfo>>& DailyRewards() const { return m_dailyRewards; }

    // The table row a collection gives, with `checkedDay` the collections so far (this one
    // included) modulo the row count: the day before, cyclically.
    static int RowForCollection(int checkedDay, int rowCount);
    // The time left to the next local midnight as hours, minutes and seconds.
    static std::string Countdown(std::chrono::seconds sinceMidnight);
    // The device's local time unless replaced (tests); an empty clock restores it.
    static void SetTimeOfDayClock(TimeOfDayClock clock);
    static std::chrono::seconds TimeOfDay();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void RefreshWidgets();

    std::vector<Platform::Handle<DailyRewardInfo>> m_dailyRewards;
    bool m_checked{false};
    std::chrono::seconds m_shownTime{-1};
    static inline TimeOfDayClock s_clock;
};

} // namespace Talvor
