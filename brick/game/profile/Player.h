#pragma once
// Everything the brick game keeps about the player: coins, star points, owned items, the cleared
// stages with their stars, the score records per mode, the daily-reward and roulette days and the
// star collection's progress. PlayerManager owns the one profile; Encode and Decode give its
// stored form, Base64 of one binary record stream with the class and member names below.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "brick/game/data/Item.h"
#include "brick/game/profile/RecordList.h"

namespace Talvor
{

class Player
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Player";
    static constexpr std::string_view TYPE_NAME = "Player";

    class Item
    {
    public:
        static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Player+Item";

        // Id of an item row.
        std::string m_refId;
        // Entries stay in the inventory at 0.
        std::int32_t m_count{0};
        // The row, stored whole with the profile: after a load it is the stored copy.
        std::shared_ptr<const Data::Item> Reference;
    };

    class Stage
    {
    public:
        static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Player+Stage";

        enum class State
        {
            // Locked.
            NoPlay = 0,
            // The next stage to play.
            Play = 1,
            // Has a record.
            Clear = 2,
        };

        // 1-based.
        std::int32_t m_level{0};
        // Stars, 0 to 3.
        std::int32_t m_result{0};
    };

    class Score
    {
    public:
        static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Player+Score";

        // Lower-cased mode name.
        std::string m_type;
        std::uint32_t m_score{0};
        std::uint32_t m_cumulativeScore{0};
        // Best level reached: the classic mode's turn number.
        std::int32_t m_level{0};
    };

    std::int32_t m_checkedDays{0};
    // Day of the month of the daily screen's advertisement reward.
    std::int32_t m_adRewardedDay{0};
    // Days of the month (1 to 31); 0 = never.
    std::int32_t m_latestDailySpin{0};
    std::int32_t m_latestCheckDay{0};
    std::int32_t m_gamePoints{0};
    std::int32_t m_starPoints{0};
    // The rate prompt has been shown.
    bool m_isAssessment{false};
    // In order of first acquisition.
    RecordList<Item> m_itemInventory;
    // Entry i is stage i + 1.
    RecordList<Stage> m_stageRecords;
    RecordList<Score> m_scoreRecords;
    // Completed star collections.
    std::int32_t m_starRewardCount{0};
    // The half-way reward of the current collection has been granted.
    bool m_isClaimedIntermediate{false};

    // The stored text: Base64 of the whole stream buffer, zero bytes up to its capacity included.
    // Empty, with an error line, when the profile cannot be written (then `ok` is false).
    static std::string Encode(const Player& player, bool* ok = nullptr);
    // None, with the reason in `error`, for a text that is not Base64, a stream the reader
    // rejects, or a root that is not a profile.
    static std::unique_ptr<Player> Decode(std::string_view text, std::string* error = nullptr);
};

} // namespace Talvor
