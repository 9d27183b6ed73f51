/*
 * Keeps the player's profile in memory and turns game events into changes of it. Load decodes the
 * stored text or starts a new profile, and later operations reach it through Profile(), so their
 * changes stay in memory until Save encodes the whole. A cleared stage runs the longest path:
 * ClearLevel raises the stage's record, AddStarPoints adds the gain, GrantStarRewards finds the
 * collection rewards passed on the way, and AddReward turns them into coins or items. The daily
 * operations take their date from Today, whose clock can be replaced.
 */
#include "brick/game/profile/PlayerManager.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <numeric>

#include "brick/framework/EventMessenger.h"
#include "brick/framework/LetterCase.h"
#include "brick/framework/Log.h"
#include "brick/game/config/Configure.h"
#include "brick/game/data/DailyReward.h"
#include "brick/game/data/ItemTable.h"
#include "platform/core/Prefs.h"
#include "platform/core/ResetHook.h"

namespace Talvor
{

namespace
{
constexpr std::string_view LOAD_TRACE = "LOAD PLAYER";
constexpr std::string_view SAVE_TRACE = "SAVE PLAYER";
constexpr std::string_view INVALID_ITEM_ERROR = "Invalid item reference - id: ";
constexpr std::string_view NO_PROFILE_ERROR = "No player profile is loaded.";
constexpr std::string_view INVALID_LEVEL_ERROR = "Invalid stage to clear - level: ";
constexpr std::string_view NO_DAILY_ROWS_ERROR = "The daily reward table has no rows.";
constexpr std::string_view STAR_COUNT_ERROR = "The star count of a collection is not positive: ";

// A modulo that stays in [0, n) for negative values too.
std::int64_t Wrap(std::int64_t value, std::int64_t n)
{
    // The remainder takes the sign of `value`: -1 % 7 is -1, which becomes 6. `n` must be above 0,
    // which the callers check first.
    const std::int64_t r = value % n;
    return r < 0 ? r + n : r;
}

// Callers add or subtract in 64 bits and narrow here, so a sum past the 32-bit range stops at its
// limit: 2147483647 + 1 stays 2147483647.
std::int32_t Clamped(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Sent by AddReward and by a successful ConsumeGamePoint. AddGamePoint, AddItem and the taking of
// an owned item do not send it themselves.
void UpdateAssets()
{
    EventMessenger::Broadcast(Message::UpdateAssets);
}

std::chrono::year_month_day LocalToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, while the calendar types take the full year and
    // months from 1.
    return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

Player::Score* FindScore(Player& player, std::string_view type)
{
    // Only the searched name is lowered, because ScoreRecord stores names already lower-cased.
    const std::string key = Qel::Detail::ToLower(type);
    for (Player::Score& score : player.m_scoreRecords)
    {
        if (score.m_type == key)
        {
            return &score;
        }
    }
    return nullptr;
}

// 0 without a record of the mode.
template <class T> T ScoreValue(std::string_view type, T Player::Score::*field)
{
    // Reading does not create a record, unlike the updates that go through ScoreRecord.
    const Player::Score* record = FindScore(PlayerManager::Profile(), type);
    return record ? record->*field : T{};
}

// Found, or appended with the lower-cased name and zeros.
Player::Score& ScoreRecord(std::string_view type)
{
    Player& player = PlayerManager::Profile();
    if (Player::Score* found = FindScore(player, type))
    {
        return *found;
    }
    return player.m_scoreRecords.Append(Player::Score{Qel::Detail::ToLower(type), 0, 0, 0});
}

// The record's field raised to `value` when that is higher; the field as it stands after.
template <class T> T KeepBest(std::string_view type, T Player::Score::*field, T value)
{
    // A reference into the profile's record, so the assignment below is the update itself. A kept
    // 500 stays for a value of 300 and becomes 700 for 700.
    T& kept = ScoreRecord(type).*field;
    kept = std::max(kept, value);
    return kept;
}

// From 1 to 31, so it never equals the 0 of a new profile, and the first daily check of such a
// profile succeeds.
std::int32_t TodayDay()
{
    return static_cast<std::int32_t>(static_cast<unsigned>(PlayerManager::Today().day()));
}
} // namespace

void PlayerManager::RegisterReset()
{
    // A function-local static, so the hook is made once, at the first call, however often this
    // runs. Its function puts the static members back to their starting values.
    static const Platform::ResetHook s_reset{[]
                                             {
                                                 s_instance.reset();
                                                 s_availableLevel = 0;
                                                 s_beforeStarPoints = 0;
                                                 s_lastStarRewards.clear();
                                                 s_clock = nullptr;
                                             }};
}

// Loading and storing ----------------------------------------------------------------------------

bool PlayerManager::Load()
{
    RegisterReset();
    Qel::Log::Info(LOAD_TRACE);
    const std::string text = Platform::Prefs::GetString(FILE_NAME);
    if (text.empty())
    {
        CreateNewPlayer();
        Save();
    }
    else
    {
        std::string error;
        std::unique_ptr<Player> player = Player::Decode(text, &error);
        if (player)
        {
            s_instance = std::move(player);
        }
        else
        {
            Qel::Log::Error(error);
            // Has to come before the Save below, which writes the new profile over the entry this
            // text came from.
            Platform::Prefs::SetString(BAD_FILE_NAME, text);
            CreateNewPlayer();
            Save();
        }
    }
    // Needed after each of the paths above, so that the star points before and now start out
    // equal.
    Prepare();
    return true;
}

void PlayerManager::Save()
{
    Qel::Log::Info(SAVE_TRACE);
    if (!s_instance)
    {
        Qel::Log::Error(NO_PROFILE_ERROR);
        return;
    }
    bool ok = false;
    const std::string text = Player::Encode(*s_instance, &ok);
    // The stored entry is touched only after a successful encoding, so a failure leaves the
    // previous save in place.
    if (!ok)
    {
        return;
    }
    Platform::Prefs::SetString(FILE_NAME, text);
    Platform::Prefs::Save();
}

void PlayerManager::CreateNewPlayer()
{
    RegisterReset();
    // Must exist before the supplies are granted: AddReward works through Profile(), which would
    // otherwise hand out the scratch profile and lose them. Without a configuration the profile
    // starts at its default values.
    s_instance = std::make_unique<Player>();
    if (const Configure* configure = Configure::Instance())
    {
        const std::vector<Data::Reward> supplies = configure->m_supplies;
        for (const Data::Reward& reward : supplies)
        {
            AddReward(reward);
        }
    }
}

void PlayerManager::Prepare()
{
    s_beforeStarPoints = StarPoints();
}

// The text kept under BAD_FILE_NAME is not deleted.
void PlayerManager::Clear()
{
    Platform::Prefs::DeleteKey(FILE_NAME);
    s_instance.reset();
}

// Changes made since the last Save are lost, but the stored entry stays, so Load can bring that
// state back.
void PlayerManager::Initialize()
{
    s_instance.reset();
}

bool PlayerManager::IsValid()
{
    return s_instance != nullptr;
}

Player& PlayerManager::Profile()
{
    if (s_instance)
    {
        return *s_instance;
    }
    Qel::Log::Error(NO_PROFILE_ERROR);
    static Player scratch;
    // Emptied at each call, so nothing carries over between operations: without a profile,
    // AddGamePoint(50) followed by GamePoints() gives 0. A reference from an earlier call refers
    // to the same object and sees it emptied too.
    scratch = Player();
    return scratch;
}

// Coins, rewards and items -----------------------------------------------------------------------

std::int32_t PlayerManager::GamePoints()
{
    return Profile().m_gamePoints;
}

void PlayerManager::AddGamePoint(std::int32_t amount)
{
    Player& player = Profile();
    player.m_gamePoints = Clamped(std::int64_t{player.m_gamePoints} + amount);
}

bool PlayerManager::ConsumeGamePoint(std::int32_t amount, const Data::Item* /*refItem*/)
{
    Player& player = Profile();
    // Having exactly `amount` is enough: 100 coins pay a price of 100 and leave 0.
    if (player.m_gamePoints < amount)
    {
        return false;
    }
    player.m_gamePoints = Clamped(std::int64_t{player.m_gamePoints} - amount);
    UpdateAssets();
    return true;
}

void PlayerManager::AddReward(const Data::Reward& reward)
{
    switch (reward.m_type)
    {
    case Data::RewardType::Item:
        // For an item, m_value is the row's id and m_count the quantity; for coins, m_count is the
        // amount.
        AddItem(reward.m_value, reward.m_count);
        break;
    case Data::RewardType::GamePoint:
        AddGamePoint(reward.m_count);
        break;
    default:
        break;
    }
    UpdateAssets();
}

void PlayerManager::AddItem(std::string_view refId, std::int32_t count)
{
    const std::shared_ptr<Data::ItemTable> table = Data::ItemTable::Loaded();
    std::shared_ptr<const Data::Item> row = table ? table->FindRow(refId) : nullptr;
    // Checked before the inventory is touched, so an unknown id or a table that is not loaded
    // changes nothing, even when the item is already owned.
    if (!row)
    {
        Qel::Log::Error(std::string(INVALID_ITEM_ERROR) + std::string(refId));
        return;
    }
    Player::Item* entry = FindItemWithReference(refId);
    if (!entry)
    {
        // Starts at 0 because the shared line below adds `count` for new and existing entries
        // alike.
        entry = &Profile().m_itemInventory.Append(Player::Item{std::string(refId), 0, std::move(row)});
    }
    entry->m_count = Clamped(std::int64_t{entry->m_count} + count);
}

// Also finds entries whose count has dropped to 0, so callers that need an owned item must check
// m_count.
Player::Item* PlayerManager::FindItemWithReference(std::string_view itemRefId)
{
    for (Player::Item& entry : Profile().m_itemInventory)
    {
        if (entry.m_refId == itemRefId)
        {
            return &entry;
        }
    }
    return nullptr;
}

Player::Item* PlayerManager::FindItemWithReference(const Data::Item& item)
{
    return FindItemWithReference(item.m_id);
}

// Goes by the type in the row stored with the entry, not by the current table; an entry without a
// row is passed over.
Player::Item* PlayerManager::FindItem(Data::ItemType itemType)
{
    for (Player::Item& entry : Profile().m_itemInventory)
    {
        if (entry.Reference && entry.Reference->Type == itemType && entry.m_count > 0)
        {
            return &entry;
        }
    }
    return nullptr;
}

bool PlayerManager::HasItem(Data::ItemType itemType)
{
    return FindItem(itemType) != nullptr;
}

bool PlayerManager::HasItem(std::string_view itemId, std::int32_t quantity)
{
    const Player::Item* entry = FindItemWithReference(itemId);
    // A quantity of 0 still needs an entry: an item that was never acquired gives false, one used
    // up gives true.
    return entry && entry->m_count >= quantity;
}

bool PlayerManager::IsConsumableItem(std::string_view itemId, std::int32_t requiredCount)
{
    return HasItem(itemId, requiredCount);
}

std::int32_t PlayerManager::GetItemCount(std::string_view itemId)
{
    const Player::Item* entry = FindItemWithReference(itemId);
    return entry ? entry->m_count : 0;
}

bool PlayerManager::IsConsumable(const Data::Item& item)
{
    const Player::Item* entry = FindItemWithReference(item.m_id);
    // One owned item or enough coins for the row's price will do. With none owned, 80 coins and a
    // price of 100 the answer is false.
    return (entry && entry->m_count > 0) || GamePoints() >= item.m_price;
}

bool PlayerManager::ConsumeItem(std::string_view itemId, std::int32_t requiredCount)
{
    Player::Item* entry = FindItemWithReference(itemId);
    // The count is compared first so that it cannot drop below 0 here. There is no fallback to
    // coins, unlike the overload that takes a row.
    if (!entry || entry->m_count < requiredCount)
    {
        return false;
    }
    entry->m_count -= requiredCount;
    return true;
}

bool PlayerManager::ConsumeItem(const Data::Item& item, const Player::Item* itemInstance, std::int32_t price)
{
    if (!itemInstance || itemInstance->m_count <= 0)
    {
        return ConsumeGamePoint(price > 0 ? price : item.m_price);
    }
    // `itemInstance` only chooses between paying and taking; the entry to reduce is looked up
    // afresh by the row's id. If that entry is absent or empty the call fails without charging
    // coins.
    Player::Item* entry = FindItemWithReference(item.m_id);
    if (!entry || entry->m_count <= 0)
    {
        return false;
    }
    --entry->m_count;
    return true;
}

// Stages and stars -------------------------------------------------------------------------------

std::int32_t PlayerManager::ClearLevel(std::int32_t level, std::int32_t grade)
{
    RecordList<Player::Stage>& stages = Profile().m_stageRecords;
    if (level < 1)
    {
        Qel::Log::Error(std::string(INVALID_LEVEL_ERROR) + std::to_string(level));
    }
    else
    {
        // Fills the gap so that the record of stage n stays at index n - 1. With two records,
        // clearing stage 5 appends 3, 4 and 5 with 0 stars, and the grade is then applied to 5.
        while (stages.Count() < level)
        {
            stages.Append(Player::Stage{stages.Count() + 1, 0});
        }
        Player::Stage& record = stages[level - 1];
        // Only an improvement earns stars. Going from 1 to 3 adds 2 star points; a replay with 2
        // then adds none and keeps the 3.
        if (record.m_result < grade)
        {
            const std::int32_t gained = grade - record.m_result;
            record.m_result = grade;
            AddStarPoints(gained);
        }
    }
    // Summed from the records instead of read from m_starPoints, which ConsumeStarPoint can lower.
    // It is also returned when the level was rejected.
    std::int64_t total = 0;
    for (const Player::Stage& stage : stages)
    {
        total += stage.m_result;
    }
    return Clamped(total);
}

Player::Stage::State PlayerManager::GetClearState(std::int32_t level)
{
    // Rests on the records having no gaps: with three of them, stage 3 is Clear, 4 is Play and 5
    // is NoPlay.
    const std::int32_t next = Profile().m_stageRecords.Count() + 1;
    if (level == next)
    {
        return Player::Stage::State::Play;
    }
    return level > next ? Player::Stage::State::NoPlay : Player::Stage::State::Clear;
}

const Player::Stage* PlayerManager::GetClearInfo(std::int32_t level)
{
    const RecordList<Player::Stage>& stages = Profile().m_stageRecords;
    if (level < 1 || level > stages.Count())
    {
        return nullptr;
    }
    return &stages[level - 1];
}

std::int32_t PlayerManager::GetLastLevel()
{
    const RecordList<Player::Stage>& stages = Profile().m_stageRecords;
    return stages.Empty() ? 0 : stages[stages.Count() - 1].m_level;
}

std::int32_t PlayerManager::GetAvailableLevel()
{
    // 0 or less means not chosen yet, so the last recorded stage is taken and kept. Once positive,
    // the value no longer follows new records until SetAvailableLevel changes it.
    if (s_availableLevel <= 0)
    {
        s_availableLevel = GetLastLevel();
    }
    return s_availableLevel;
}

void PlayerManager::SetAvailableLevel(std::int32_t level)
{
    RegisterReset();
    s_availableLevel = level;
}

bool PlayerManager::IsPlayable(std::int32_t level)
{
    // One stage past the last record is open: after stage 3, 4 is playable and 5 is not, and a new
    // profile can play stage 1. The sum is made in 64 bits so the + 1 cannot overflow.
    return std::int64_t{GetLastLevel()} + 1 >= level;
}

std::int32_t PlayerManager::StarPoints()
{
    return Profile().m_starPoints;
}

void PlayerManager::AddStarPoints(std::int32_t amount)
{
    RegisterReset();
    Player& player = Profile();
    const std::int32_t before = player.m_starPoints;
    s_beforeStarPoints = before;
    player.m_starPoints = Clamped(std::int64_t{before} + amount);
    // Emptied before granting, so the list holds the rewards of this call alone, and none when no
    // threshold was reached.
    s_lastStarRewards.clear();
    GrantStarRewards(before, player.m_starPoints);
}

// Walks the points from `before` to `after` as the result screen counts them up: the half-way
// reward at the first count whose place in its collection is at least half (and not 0), the final
// reward at each multiple of the collection size.
void PlayerManager::GrantStarRewards(std::int32_t before, std::int32_t after)
{
    const Configure* configure = Configure::IsValidInstance() ? Configure::Instance() : nullptr;
    if (!configure || after <= before)
    {
        return;
    }
    const std::int64_t n = configure->m_starCountToReward;
    if (n <= 0)
    {
        Qel::Log::Error(std::string(STAR_COUNT_ERROR) + std::to_string(n));
        return;
    }
    // Rounded down but at least 1: a size of 10 gives 5, a size of 5 gives 2. For a size of 1 half
    // equals the size, and the test below then leaves out the half-way reward.
    const std::int64_t half = std::max<std::int64_t>(n / 2, 1);
    std::int64_t at = before;
    // Jumps from reward to reward instead of counting single points; each pass moves `at` forward,
    // so the loop ends. With size 10, an unclaimed half-way reward and points going from 3 to 12,
    // it grants the half-way reward at 5 and the final one at 10, then stops because the next are
    // due at 15 and 20.
    while (at < after)
    {
        const std::int64_t next = at + 1;
        const std::int64_t place = Wrap(next, n);
        // The first multiple of the size at or after `next`: 4 gives 4 + (10 - 4) = 10, and 10
        // gives itself.
        const std::int64_t finalAt = place == 0 ? next : next + (n - place);
        // The largest value stands for no half-way reward due, as it can never lie before finalAt.
        std::int64_t halfAt = std::numeric_limits<std::int64_t>::max();
        if (!IsClaimedIntermediate() && half < n)
        {
            // Past the middle with the reward still unclaimed, it falls due at the very next
            // point. Before the middle, 4 gives 4 - 4 + 5 = 5.
            halfAt = place >= half ? next : next - place + half;
        }
        if (halfAt < finalAt && halfAt <= after)
        {
            SetIsClaimedIntermediate(true);
            const Data::Reward reward = configure->m_starIntermediateReward;
            AddReward(reward);
            s_lastStarRewards.push_back({reward, false, Clamped(halfAt)});
            at = halfAt;
        }
        else if (finalAt <= after)
        {
            // Must be read before ResetStarReward, which raises the count that selects the reward.
            // Without a configured reward the collection is still completed, just with nothing
            // granted.
            if (const Data::Reward* reward = StarFinalReward())
            {
                const Data::Reward granted = *reward;
                AddReward(granted);
                s_lastStarRewards.push_back({granted, true, Clamped(finalAt)});
            }
            ResetStarReward();
            at = finalAt;
        }
        else
        {
            break;
        }
    }
}

bool PlayerManager::ConsumeStarPoint(std::int32_t amount)
{
    Player& player = Profile();
    if (player.m_starPoints < amount)
    {
        return false;
    }
    // The same count selects the final reward, so a successful call also moves StarFinalReward on
    // to the next one in the list.
    ++player.m_starRewardCount;
    player.m_starPoints = Clamped(std::int64_t{player.m_starPoints} - amount);
    // Brought level with the new total, so that the spending does not show up as a difference
    // between the two.
    s_beforeStarPoints = player.m_starPoints;
    return true;
}

std::int32_t PlayerManager::BeforeStarPoints()
{
    return s_beforeStarPoints;
}

void PlayerManager::SetBeforeStarPoints(std::int32_t points)
{
    RegisterReset();
    s_beforeStarPoints = points;
}

bool PlayerManager::IsClaimedIntermediate()
{
    return Profile().m_isClaimedIntermediate;
}

void PlayerManager::SetIsClaimedIntermediate(bool claimed)
{
    Profile().m_isClaimedIntermediate = claimed;
}

// Opens the next collection: its half-way reward can be granted again and StarFinalReward moves
// one place on.
void PlayerManager::ResetStarReward()
{
    Player& player = Profile();
    player.m_isClaimedIntermediate = false;
    ++player.m_starRewardCount;
}

const Data::Reward* PlayerManager::StarFinalReward()
{
    const Configure* configure = Configure::Instance();
    if (!configure || configure->m_starFinalRewards.empty())
    {
        return nullptr;
    }
    const auto& rewards = configure->m_starFinalRewards;
    // The list repeats: with three rewards, counts 0, 1, 2 and 3 select the first, second, third
    // and first again.
    const std::int64_t index = Wrap(Profile().m_starRewardCount, static_cast<std::int64_t>(rewards.size()));
    return &rewards[static_cast<std::size_t>(index)];
}

// Refers to the live list, which the next AddStarPoints empties; copy it to keep the entries
// longer.
const std::vector<PlayerManager::StarReward>& PlayerManager::LastStarRewards()
{
    return s_lastStarRewards;
}

bool PlayerManager::IsAssessmentComplete()
{
    return Profile().m_isAssessment;
}

void PlayerManager::SetIsAssessmentComplete(bool complete)
{
    Profile().m_isAssessment = complete;
}

// Scores -----------------------------------------------------------------------------------------

std::uint32_t PlayerManager::GetBestScore(std::string_view type)
{
    return ScoreValue(type, &Player::Score::m_score);
}

std::uint32_t PlayerManager::UpdateBestScore(std::string_view type, std::uint32_t score)
{
    return KeepBest(type, &Player::Score::m_score, score);
}

std::int32_t PlayerManager::GetBestLevel(std::string_view type)
{
    return ScoreValue(type, &Player::Score::m_level);
}

std::int32_t PlayerManager::UpdateBestLevel(std::string_view type, std::int32_t level)
{
    // Score and level of a mode share one record, so the first update of either creates it with
    // the other at 0.
    return KeepBest(type, &Player::Score::m_level, level);
}

std::uint32_t PlayerManager::GetCumulativeScore(std::string_view type)
{
    return ScoreValue(type, &Player::Score::m_cumulativeScore);
}

std::uint32_t PlayerManager::AddCumulativeScore(std::string_view type, std::uint32_t score)
{
    std::uint32_t& sum = ScoreRecord(type).m_cumulativeScore;
    sum += score;
    return sum;
}

// Days -------------------------------------------------------------------------------------------

bool PlayerManager::IsNewDailyCheck()
{
    // Only asks; DailyCheck is the call that records the day.
    return Profile().m_latestCheckDay != TodayDay();
}

bool PlayerManager::DailyCheck()
{
    Player& player = Profile();
    const std::int32_t today = TodayDay();
    if (player.m_latestCheckDay == today)
    {
        return false;
    }
    // The day and the count change together, so a second call on the same day returns false and
    // does not count twice. The count itself is not wrapped; CheckedDay and NextDay do that when
    // reading.
    player.m_latestCheckDay = today;
    ++player.m_checkedDays;
    return true;
}

// Callers must test for a result above 0 before passing it to Wrap, which divides by it.
std::int32_t PlayerManager::DailyRows()
{
    const std::shared_ptr<Data::DailyRewardTable> table = Data::DailyRewardTable::Loaded();
    const int rows = table ? table->Count() : 0;
    if (rows == 0)
    {
        Qel::Log::Error(NO_DAILY_ROWS_ERROR);
    }
    return rows;
}

std::int32_t PlayerManager::CheckedDay()
{
    const std::int32_t rows = DailyRows();
    // With 7 rows and 9 checked days this is row 2.
    return rows > 0 ? static_cast<std::int32_t>(Wrap(Profile().m_checkedDays, rows)) : 0;
}

std::int32_t PlayerManager::NextDay()
{
    const std::int32_t rows = DailyRows();
    // With 7 rows and 6 checked days the next row is 0 again.
    return rows > 0 ? static_cast<std::int32_t>(Wrap(std::int64_t{Profile().m_checkedDays} + 1, rows)) : 0;
}

std::int32_t PlayerManager::LastCheckedDay()
{
    return Profile().m_latestCheckDay;
}

// Changes the day alone and leaves the number of checked days as it is. Setting 0 lets the next
// DailyCheck succeed.
void PlayerManager::SetLastCheckedDay(std::int32_t day)
{
    Profile().m_latestCheckDay = day;
}

// A day of the month as stored by SetAdRewarded, not a number of days.
std::int32_t PlayerManager::AdRewardDays()
{
    return Profile().m_adRewardedDay;
}

void PlayerManager::SetAdRewarded()
{
    Profile().m_adRewardedDay = TodayDay();
}

std::int32_t PlayerManager::DailySpinDay()
{
    return Profile().m_latestDailySpin;
}

void PlayerManager::UpdateDailySpin()
{
    Profile().m_latestDailySpin = TodayDay();
}

int PlayerManager::GetWeekOfYear()
{
    using namespace std::chrono;
    const year_month_day today = Today();
    const sys_days firstDay{today.year() / January / 1};
    const int dayOfYear = static_cast<int>((sys_days{today} - firstDay).count());
    // Days of the first week that lie before 1 January, with Monday as day 0.
    const int lead = static_cast<int>((weekday{firstDay}.c_encoding() + 6) % 7);
    // In a year that starts on a Wednesday `lead` is 2: Sunday 5 January gives (4 + 2) / 7 + 1 =
    // 1, and Monday 6 January gives (5 + 2) / 7 + 1 = 2.
    return (dayOfYear + lead) / 7 + 1;
}

void PlayerManager::SetLocalClock(LocalClock clock)
{
    RegisterReset();
    s_clock = std::move(clock);
}

// The one source of the date for TodayDay and GetWeekOfYear, so a replaced clock moves the daily
// check, the spin, the advertisement day and the week together.
std::chrono::year_month_day PlayerManager::Today()
{
    return s_clock ? s_clock() : LocalToday();
}

} // namespace Talvor
