#pragma once
// The brick game's one configuration object: the rule constants, the settings with code
// defaults, the settings that come with the scene (layers, colour and reward tables, difficulty
// steps, item ids, store links), and a few operations over them.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brick/framework/Log.h"
#include "brick/framework/SystemBehaviour.h"
#include "brick/game/config/ConfigureTypes.h"
#include "brick/game/config/PlayRating.h"
#include "brick/game/data/Reward.h"
#include "platform/core/Random.h"
#include "platform/math/Color.h"
#include "platform/services/PhoneBridge.h"

namespace Talvor
{

// The designer values, copied whole with the component.
struct ConfigureValues
{
    bool m_isDebugMode{false};
    Qel::Log::Level m_logLevel{Qel::Log::Level::Trace};
    // Layer masks have bit n for layer n.
    std::int32_t m_wallLayerMask{0};
    std::int32_t m_guiderLayerMask{0};
    std::int32_t m_bottomLayer{0};
    std::int32_t m_destroyableLayer{0};
    std::vector<Data::Reward> m_supplies;
    // One colour per band; at most 9 bands are used.
    std::vector<Platform::Color> m_brickColors;
    std::vector<Platform::Color> m_textColors;
    float m_rating1{0.2f};
    float m_rating2{0.4f};
    float m_rating3{0.6f};
    std::vector<ConfigureDetail::RandomReward> m_randomPageRewards;
    std::int32_t m_classMinDiffMode{50};
    // Not read: the classic rule uses the fixed interval 3.
    std::int32_t m_classDiffModeInterval{3};
    // By ascending m_level.
    std::vector<ClassicDiffMod> m_classDiffModes;
    std::string m_remove3LineItemId;
    Data::Reward m_advertisingReward;
    Data::Reward m_dailyAdReward;
    std::vector<Data::Reward> m_advertisingItemReward;
    std::int32_t m_rouletteCost{100};
    std::vector<ConfigureDetail::Leaderboard> m_leaderBoards;
    std::map<std::string, ConfigureDetail::Leaderboard, std::less<>> m_leaderBoardTable;
    std::vector<Achievement> m_achievements;
    std::int32_t m_starCountToReward{100};
    Data::Reward m_starIntermediateReward;
    std::vector<Data::Reward> m_starFinalRewards;
    std::string m_fanPageUrl;
    std::string m_iosMarketUrl;
    std::string m_androidMarketUrl;
    std::string m_privacyPolocyUrl;
    std::string m_iosMoreGamesUrl;
    std::string m_androidMoreGamesUrl;

    friend bool operator==(const ConfigureValues&, const ConfigureValues&) = default;
};

class Configure : public Qel::Generic::SystemBehaviour<Configure>, public ConfigureValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Configure";
    static constexpr std::string_view TYPE_NAME = "Configure";

    using RandomReward = ConfigureDetail::RandomReward;
    using Leaderboard = ConfigureDetail::Leaderboard;

    static constexpr std::int32_t SCORE_PER_BRICK = 10;
    static constexpr float SPEED_UP_TIME_SCALE = 2.0f;
    static constexpr std::int32_t ASSESMENT_LEVEL = 20;
    static constexpr std::int32_t ADDBALL_MIN = 5;
    static constexpr std::int32_t BOMB_MIN_POWER = 5;
    static constexpr std::int32_t BOMB_MAX_POWER = 200;
    static constexpr std::int32_t BOMB_POWER = 200;
    static constexpr float ADD_BALL_INCREASE = 0.7f;
    static constexpr std::int32_t CONTINUE_INC_COST = 100;
    static constexpr std::int32_t MIN_INTERSTITIAL_ADS_STAGE = 10;
    static constexpr float BALL_SPEED = 13.0f;
    static constexpr float BALL_FORCE_RECOVERY_RATE = 0.75f;

    Configure() = default;
    Configure(const Configure& other) : SystemBehaviour(other), ConfigureValues(other) {}

    // Does nothing; the callback is not called.
    void Initialize(std::function<void(bool)> callback) override;

    // Rating of a stage progress (score over the third-star score); NaN rates None.
    PlayRating CalcPlayRating(float progress) const;
    // The threshold of Step1..Step3; 0 for any other rating.
    float GetPlayRatingValue(PlayRating rating) const;
    // The same over any values (Current() where no configuration lives).
    static PlayRating CalcPlayRating(const ConfigureValues& values, float progress);
    static float GetPlayRatingValue(const ConfigureValues& values, PlayRating rating);

    int GetMaxColorType() const { return static_cast<int>(m_brickColors.size()); }
    // Opaque white outside the tables.
    Platform::Color GetBrickColor(int index) const { return GetBrickColor(*this, index); }
    Platform::Color GetTextColor(int index) const { return GetTextColor(*this, index); }
    static Platform::Color GetBrickColor(const ConfigureValues& values, int index);
    static Platform::Color GetTextColor(const ConfigureValues& values, int index);

    // The live configuration's values; without one (a scene that has none, a test), the code
    // defaults with the scene's layers, and no warning.
    static const ConfigureValues& Current();

    // The difficulty step of a classic phase; none between steps and below the first entry.
    std::optional<ClassicDiffMod> GetClassicDiffMode(int phase) const;

    // A weighted draw from the table; none, with an error line, from an empty table.
    std::optional<Data::Reward> GetRandomReward(const std::vector<RandomReward>& table) const;
    std::optional<Data::Reward> GetRandomReward(const std::vector<RandomReward>& table,
                                                Platform::RandomGenerator& random) const;
    std::optional<Data::Reward> GetRandomPageReward() const { return GetRandomReward(m_randomPageRewards); }
    std::optional<Data::Reward> GetRandomEpisodeReward() const
    {
        return GetRandomReward(m_randomPageRewards);
    }
    const Data::Reward& GetAdvertisingReward() const { return m_advertisingReward; }
    // A uniformly chosen candidate; none, with an error line, when there is none.
    const Data::Reward* GetAdvertisingItemReward() const;
    const Data::Reward* GetAdvertisingItemReward(Platform::RandomGenerator& random) const;

    // One pulse, only while the vibration option is on.
    static void TriggerHaptics(Platform::HapticKind kind);

protected:
    void OnAwakeSingleton() override;
};

} // namespace Talvor
