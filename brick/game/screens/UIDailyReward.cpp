/*
 * Shows the daily rewards, lets the player collect one per day and counts down to the next
 * midnight. OnOpen asks PlayerManager whether today is still unclaimed and keeps the answer in
 * m_checked, which decides between the claim caption and the countdown that OnFrame updates.
 * OnCollect marks the day, adds the reward, saves, and then switches the screen to the countdown.
 */
#include "brick/game/screens/UIDailyReward.h"

#include <algorithm>
#include <ctime>

#include "brick/framework/Log.h"
#include "brick/framework/table/TextTable.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/screens/UIRewardMessage.h"
#include "brick/game/screens/WidgetState.h"
#include "brick/game/services/Advertising.h"
#include "platform/core/Format.h"
#include "platform/core/ResetHook.h"

namespace Talvor
{

using Screens::SetActive;

namespace
{
constexpr std::string_view EMPTY_TABLE_ERROR = "DailyReward: the daily reward table has no rows";
constexpr std::int64_t SECONDS_PER_DAY = 24 * 60 * 60;

// Drops an installed clock when the reset hooks run, so a replaced time does not carry over.
const Platform::ResetHook s_resetClock{[] { UIDailyReward::SetTimeOfDayClock(nullptr); }};

int DailyRowCount(const std::shared_ptr<Data::DailyRewardTable>& table)
{
    return table ? table->Count() : 0;
}

} // namespace

// DailyRewardInfo ----------------------------------------------------------------------------

void DailyRewardInfo::SetDailyInfo(std::shared_ptr<const Data::DailyReward> row)
{
    m_dailyReward = std::move(row);
    if (m_dailyReward)
    {
        SetReward(m_dailyReward->Reward());
    }
}

void DailyRewardInfo::UpdataData()
{
    RewardInfo::UpdataData();
    if (!m_dailyReward)
    {
        return;
    }
    const int checkedDay = PlayerManager::CheckedDay();
    // With three days checked, days 1 to 3 are ticked and day 4 has the focus.
    SetActive(m_checkedObject, checkedDay >= m_dailyReward->m_day);
    SetActive(m_focused, checkedDay + 1 == m_dailyReward->m_day);
}

// UIDailyReward ------------------------------------------------------------------------------

int UIDailyReward::RowForCollection(int checkedDay, int rowCount)
{
    if (rowCount <= 0)
    {
        return -1;
    }
    // Day 1 maps to row 0, and with seven rows day 8 wraps to row 0 again. The second modulo lifts
    // the negative remainder C++ gives for a negative day.
    return ((checkedDay + rowCount - 1) % rowCount + rowCount) % rowCount;
}

std::string UIDailyReward::Countdown(std::chrono::seconds sinceMidnight)
{
    // The limit keeps at least one second left, even when a leap second makes the local time
    // 23:59:60.
    const std::int64_t now = std::clamp<std::int64_t>(sinceMidnight.count(), 0, SECONDS_PER_DAY - 1);
    const std::int64_t left = SECONDS_PER_DAY - now;
    // At 18:30:15 there are 19785 seconds left, which gives 5, 29 and 45. Midnight itself gives
    // 24, 0 and 0.
    return Platform::Format(COUNTDOWN_FORMAT, left / 3600, left / 60 % 60, left % 60);
}

void UIDailyReward::SetTimeOfDayClock(TimeOfDayClock clock)
{
    s_clock = std::move(clock);
}

std::chrono::seconds UIDailyReward::TimeOfDay()
{
    // An empty clock means the system's local time.
    if (s_clock)
    {
        return s_clock();
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds{local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec};
}

void UIDailyReward::OnCreated()
{
    UILayer::OnCreated();
    Platform::Transform* root = m_rewardElementRoot ? m_rewardElementRoot.Get() : &GetTransform();
    std::vector<DailyRewardInfo*> widgets = root->GetSceneObject().GetComponentsInChildren<DailyRewardInfo>();
    // Widget i later receives table row i, so the object names set the order of the days. Names
    // compare as text, and equal names keep their found order.
    std::stable_sort(widgets.begin(), widgets.end(),
                     [](const DailyRewardInfo* a, const DailyRewardInfo* b)
                     { return a->GetSceneObject().GetName() < b->GetSceneObject().GetName(); });
    m_dailyRewards.assign(widgets.begin(), widgets.end());
}

void UIDailyReward::OnOpen()
{
    UILayer::OnOpen();
    const std::shared_ptr<Data::DailyRewardTable> table = Data::DailyRewardTable::Loaded();
    const int rows = DailyRowCount(table);
    if (rows == 0)
    {
        Qel::Log::Error(EMPTY_TABLE_ERROR);
    }
    const bool newDay = PlayerManager::IsNewDailyCheck();
    m_checked = !newDay;
    // No local time of day equals -1, so the first countdown is written at once.
    m_shownTime = std::chrono::seconds{-1};
    if (Platform::UI::Button* claim = m_claimButton.Get())
    {
        claim->SetInteractable(newDay && rows > 0);
    }
    if (m_checked)
    {
        UpdateNextRewardTime();
    }
    else if (Platform::UI::Text* claimText = m_claimText.Get())
    {
        claimText->SetText(Qel::Table::TextTable::Localize(CLAIM_TEXT_ID));
    }
    // A missing table counts as zero rows, so the loop below never touches a null table.
    const int shown = std::min<int>(rows, static_cast<int>(m_dailyRewards.size()));
    for (int i = 0; i < shown; ++i)
    {
        if (DailyRewardInfo* widget = m_dailyRewards[i].Get())
        {
            widget->SetDailyInfo(table->IndexOf<Data::DailyReward>(i));
        }
    }
    if (Platform::UI::Button* ad = m_adButton.Get())
    {
        // The day of the month converts only explicitly, and only to unsigned, hence the two
        // casts.
        const bool offered = static_cast<int>(static_cast<unsigned>(PlayerManager::Today().day())) !=
                             PlayerManager::AdRewardDays();
        SetActive(m_rewardIndicator, offered);
        ad->SetInteractable(offered);
    }
}

void UIDailyReward::OnFrame()
{
    if (m_checked)
    {
        UpdateNextRewardTime();
    }
}

void UIDailyReward::UpdateNextRewardTime()
{
    Platform::UI::Text* claimText = m_claimText.Get();
    const std::chrono::seconds now = TimeOfDay();
    // Written when the shown second changes, not every frame.
    if (claimText && now != m_shownTime)
    {
        m_shownTime = now;
        claimText->SetText(Countdown(now));
    }
}

void UIDailyReward::RefreshWidgets()
{
    for (const auto& handle : m_dailyRewards)
    {
        if (DailyRewardInfo* widget = handle.Get())
        {
            widget->UpdataData();
        }
    }
}

void UIDailyReward::OnCollect()
{
    const std::shared_ptr<Data::DailyRewardTable> table = Data::DailyRewardTable::Loaded();
    const int rows = DailyRowCount(table);
    // An empty table has nothing to give: the day is not spent on it.
    if (m_checked || rows == 0 || !PlayerManager::DailyCheck())
    {
        return;
    }
    // DailyCheck has to succeed before this line: the row is chosen from the count of checked days
    // including today, so the first collection reads 1 and takes row 0.
    const auto row = table->IndexOf<Data::DailyReward>(RowForCollection(PlayerManager::CheckedDay(), rows));
    if (row)
    {
        PlayerManager::AddReward(row->Reward());
    }
    // Saved before the message appears, so the reward is already stored while the player reads it.
    PlayerManager::Save();
    if (row)
    {
        UIRewardMessage::Show(row->Reward());
    }
    RefreshWidgets();
    // From here on another press returns early and OnFrame keeps the countdown running.
    m_checked = true;
    if (Platform::UI::Button* claim = m_claimButton.Get())
    {
        claim->SetInteractable(false);
    }
    // Replaces the claim caption right away instead of waiting for the next frame.
    UpdateNextRewardTime();
}

void UIDailyReward::OnAdvertising()
{
    Services::ShowRewardedVideo();
}

} // namespace Talvor
