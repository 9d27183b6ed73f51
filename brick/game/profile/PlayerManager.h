#pragma once
// The owner of the one player profile. The main scene loads it once at its start; every question
// and change goes through these static operations, and a change is stored only when a caller
// saves (the whole profile, under "talvor.player"). While no profile is loaded the operations
// log an error and work on a scratch profile that is never saved.
//
// Star collection: every m_starCountToReward star points complete one collection, with a half-way
// reward once and a final reward taken in turn from the configured list. The rewards are granted
// here, as the stars are added by ClearLevel, so the save after a clear stores them; the result
// screens only show them (LastStarRewards).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "brick/game/data/Item.h"
#include "brick/game/data/Reward.h"
#include "brick/game/profile/Player.h"

namespace Talvor
{

class PlayerManager
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.PlayerManager";
    static constexpr std::string_view TYPE_NAME = "PlayerManager";
    static constexpr std::string_view FILE_NAME = "talvor.player";
    // A stored text that could not be read is kept here before a new profile replaces it.
    static constexpr std::string_view BAD_FILE_NAME = "talvor.player.bad";

    // The local date; the day of the month is what the daily reward and the roulette compare.
    using LocalClock = std::function<std::chrono::year_month_day()>;

    // A star-collection reward granted by the last AddStarPoints.
    struct StarReward
    {
        Data::Reward reward;
        // The final reward of a completed collection; otherwise the half-way one.
        bool isFinal{false};
        // The star points at which it was reached.
        std::int32_t starPoints{0};
    };

    // Loading and storing --------------------------------------------------------------------
    // Reads the stored profile; an absent or empty entry, or one that cannot be read, gives a new
    // profile with the start supplies, saved at once (an unreadable text is first kept under
    // BAD_FILE_NAME). Always true.
    static bool Load();
    // Writes the whole profile; nothing while none is loaded.
    static void Save();
    // A new profile in memory, granted the configured start supplies.
    static void CreateNewPlayer();
    static void Prepare();
    // Deletes the stored entry and drops the profile.
    static void Clear();
    // Drops the profile from memory.
    static void Initialize();
    static bool IsValid();
    // The loaded profile (the scratch one while none is loaded).
    static Player& Profile();

    // Coins, rewards and items ---------------------------------------------------------------
    static std::int32_t GamePoints();
    static void AddGamePoint(std::int32_t amount);
    // False and nothing changed when the coins are fewer than `amount`; `refItem` is not used.
    static bool ConsumeGamePoint(std::int32_t amount, const Data::Item* refItem = nullptr);
    // Coins or items by the reward's kind (star points and unknown kinds add nothing), then
    // UpdateAssets in every case.
    static void AddReward(const Data::Reward& reward);
    static void AddItem(std::string_view refId, std::int32_t count);
    // Entries are plain data: a pointer stays valid until the inventory next grows.
    static Player::Item* FindItemWithReference(std::string_view itemRefId);
    static Player::Item* FindItemWithReference(const Data::Item& item);
    // The first entry of that type with a count above 0.
    static Player::Item* FindItem(Data::ItemType itemType);
    static bool HasItem(Data::ItemType itemType);
    static bool HasItem(std::string_view itemId, std::int32_t quantity);
    static bool IsConsumableItem(std::string_view itemId, std::int32_t requiredCount);
    static std::int32_t GetItemCount(std::string_view itemId);
    static bool IsConsumable(const Data::Item& item);
    static bool ConsumeItem(std::string_view itemId, std::int32_t requiredCount);
    // Without an owned one (`itemInstance` none or empty) pays `price` coins, or the row's price
    // when `price` is 0 or less; otherwise takes one from the row's entry.
    static bool ConsumeItem(const Data::Item& item, const Player::Item* itemInstance, std::int32_t price);

    // Stages and stars -----------------------------------------------------------------------
    // Records stage `level` cleared with `grade` stars (creating the records below it with 0);
    // the total stars of all records. A level below 1 records nothing.
    static std::int32_t ClearLevel(std::int32_t level, std::int32_t grade);
    static Player::Stage::State GetClearState(std::int32_t level);
    // None for a level below 1 or above the records.
    static const Player::Stage* GetClearInfo(std::int32_t level);
    static std::int32_t GetLastLevel();
    static std::int32_t GetAvailableLevel();
    static void SetAvailableLevel(std::int32_t level);
    static bool IsPlayable(std::int32_t level);
    static std::int32_t StarPoints();
    // BeforeStarPoints takes the star points, then `amount` is added and the collection rewards
    // it reaches are granted.
    static void AddStarPoints(std::int32_t amount);
    static bool ConsumeStarPoint(std::int32_t amount);
    static std::int32_t BeforeStarPoints();
    static void SetBeforeStarPoints(std::int32_t points);
    static bool IsClaimedIntermediate();
    static void SetIsClaimedIntermediate(bool claimed);
    static void ResetStarReward();
    // The configured final reward of the current collection; none without configuration.
    static const Data::Reward* StarFinalReward();
    static const std::vector<StarReward>& LastStarRewards();
    static bool IsAssessmentComplete();
    static void SetIsAssessmentComplete(bool complete);

    // Scores by mode name, matched lower-cased --------------------------------------------------
    static std::uint32_t GetBestScore(std::string_view type);
    static std::uint32_t UpdateBestScore(std::string_view type, std::uint32_t score);
    static std::int32_t GetBestLevel(std::string_view type);
    static std::int32_t UpdateBestLevel(std::string_view type, std::int32_t level);
    static std::uint32_t GetCumulativeScore(std::string_view type);
    static std::uint32_t AddCumulativeScore(std::string_view type, std::uint32_t score);

    // Days -----------------------------------------------------------------------------------
    static bool IsNewDailyCheck();
    static bool DailyCheck();
    // The checked-day count modulo the daily reward table's rows; 0, with an error line, when
    // that table is missing or empty.
    static std::int32_t CheckedDay();
    static std::int32_t NextDay();
    static std::int32_t LastCheckedDay();
    static void SetLastCheckedDay(std::int32_t day);
    static std::int32_t AdRewardDays();
    static void SetAdRewarded();
    static std::int32_t DailySpinDay();
    static void UpdateDailySpin();
    // Week 1 holds 1 January; weeks start on Monday.
    static int GetWeekOfYear();

    // The device's local date unless replaced (tests); an empty clock restores it.
    static void SetLocalClock(LocalClock clock);
    static std::chrono::year_month_day Today();

private:
    static void GrantStarRewards(std::int32_t before, std::int32_t after);
    static std::int32_t DailyRows();
    static void RegisterReset();

    static inline std::unique_ptr<Player> s_instance;
    static inline std::int32_t s_availableLevel{0};
    static inline std::int32_t s_beforeStarPoints{0};
    static inline std::vector<StarReward> s_lastStarRewards;
    static inline LocalClock s_clock;
};

} // namespace Talvor
