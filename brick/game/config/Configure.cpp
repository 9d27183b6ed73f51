/*
 * Answers rule questions from the configuration values: star ratings, band colours, classic
 * difficulty steps and reward draws. The static forms take the values as an argument, so they also
 * work with what Current returns when no configuration object lives. Draws accept a random
 * generator, and the shorter overloads pass the global one.
 */
#include "brick/game/config/Configure.h"

#include <cmath>
#include <limits>
#include <utility>

#include "brick/framework/Options.h"
#include "brick/game/config/ConfigureAsset.h"
#include "platform/core/Application.h"

namespace Talvor
{

namespace
{
constexpr std::string_view EMPTY_REWARD_TABLE = "Random reward table is empty.";
constexpr std::string_view EMPTY_ADVERTISING_ITEMS = "Advertising item reward list is empty.";

bool OnIPhone()
{
    return Platform::Application::Platform() == Platform::RuntimePlatform::IPhone;
}

Platform::Color ColorAt(const std::vector<Platform::Color>& colors, int index)
{
    // The index is checked while still signed, because a negative one would turn into a huge
    // size_t.
    if (index < 0 || index >= static_cast<int>(colors.size()))
    {
        return Platform::Color::White();
    }
    return colors[static_cast<std::size_t>(index)];
}

// Both ends included; an inverted range is read the right way round.
std::int32_t CountBetween(std::int32_t a, std::int32_t b, Platform::RandomGenerator& random)
{
    if (a > b)
    {
        std::swap(a, b);
    }
    // Adding 1 to the largest int32 would overflow, so that bound is passed unchanged.
    if (b == std::numeric_limits<std::int32_t>::max())
    {
        return random.Range(a, b);
    }
    // The integer range leaves out its upper end, hence the + 1: limits 4 and 2 are swapped and
    // drawn as Range(2, 5), giving 2, 3 or 4.
    return random.Range(a, b + 1);
}
} // namespace

const std::string& Achievement::Id() const
{
    return OnIPhone() ? m_iosId : m_androidId;
}

const std::string& ConfigureDetail::Leaderboard::Id() const
{
    return OnIPhone() ? m_iosId : m_androidId;
}

void Configure::Initialize(std::function<void(bool)> /*callback*/) {}

void Configure::OnAwakeSingleton()
{
    SystemBehaviour::OnAwakeSingleton();
    // Debug mode overrides the configured level with Trace.
    Qel::Log::SetLevel(m_isDebugMode ? Qel::Log::Level::Trace : m_logLevel);
}

PlayRating Configure::CalcPlayRating(float progress) const
{
    return CalcPlayRating(*this, progress);
}

float Configure::GetPlayRatingValue(PlayRating rating) const
{
    return GetPlayRatingValue(*this, rating);
}

PlayRating Configure::CalcPlayRating(const ConfigureValues& values, float progress)
{
    if (std::isnan(progress))
    {
        return PlayRating::None;
    }
    // The thresholds are scaled by the third one because progress is 1 at the third star. With
    // 0.2, 0.4 and 0.6 the steps start at about 0.33, 0.67 and 1, so a progress of 0.5 rates
    // Step1.
    if (progress >= values.m_rating3 / values.m_rating3)
    {
        return PlayRating::Step3;
    }
    if (progress >= values.m_rating2 / values.m_rating3)
    {
        return PlayRating::Step2;
    }
    if (progress >= values.m_rating1 / values.m_rating3)
    {
        return PlayRating::Step1;
    }
    return PlayRating::None;
}

float Configure::GetPlayRatingValue(const ConfigureValues& values, PlayRating rating)
{
    switch (rating)
    {
    case PlayRating::Step1:
        return values.m_rating1;
    case PlayRating::Step2:
        return values.m_rating2;
    case PlayRating::Step3:
        return values.m_rating3;
    default:
        return 0.0f;
    }
}

Platform::Color Configure::GetBrickColor(const ConfigureValues& values, int index)
{
    return ColorAt(values.m_brickColors, index);
}

Platform::Color Configure::GetTextColor(const ConfigureValues& values, int index)
{
    return ColorAt(values.m_textColors, index);
}

const ConfigureValues& Configure::Current()
{
    if (IsValidInstance())
    {
        return *Instance();
    }
    // Built once at the first call that finds no instance, and kept for the life of the program,
    // so the returned reference stays valid.
    static const ConfigureValues s_defaults = []
    {
        ConfigureValues values;
        ConfigureAsset::ApplyLayers(values);
        return values;
    }();
    return s_defaults;
}

std::optional<ClassicDiffMod> Configure::GetClassicDiffMode(int phase) const
{
    // Steps fall on every third phase, starting two after the minimum: with 50 these are 52, 55,
    // 58 and so on.
    if (phase <= m_classMinDiffMode || (phase - m_classMinDiffMode) % 3 != 2)
    {
        return std::nullopt;
    }
    // Searching from the back finds the highest level not above the phase, which relies on the
    // list ascending. With levels 50 and 80, phase 82 takes the entry of 80 and phase 79 that of
    // 50.
    for (auto it = m_classDiffModes.rbegin(); it != m_classDiffModes.rend(); ++it)
    {
        if (it->m_level <= phase)
        {
            return *it;
        }
    }
    return std::nullopt;
}

std::optional<Data::Reward> Configure::GetRandomReward(const std::vector<RandomReward>& table) const
{
    return GetRandomReward(table, Platform::Random::Global());
}

std::optional<Data::Reward> Configure::GetRandomReward(const std::vector<RandomReward>& table,
                                                       Platform::RandomGenerator& random) const
{
    if (table.empty())
    {
        Qel::Log::Error(EMPTY_REWARD_TABLE);
        return std::nullopt;
    }
    float sum = 0.0f;
    for (const RandomReward& entry : table)
    {
        sum += entry.m_percentage;
    }
    const float r = random.Range(0.0f, sum);
    const RandomReward* chosen = nullptr;
    float running = 0.0f;
    for (const RandomReward& entry : table)
    {
        running += entry.m_percentage;
        // Each entry owns a stretch of the sum as long as its weight. Weights 1 and 3 give a sum
        // of 4: a draw of 0.5 picks the first entry, a draw of 2 passes the total of 1 and picks
        // the second.
        if (r <= running)
        {
            chosen = &entry;
            break;
        }
    }
    // If no running total reached r, as when a NaN makes the comparisons false, one entry is drawn
    // uniformly so that chosen is set.
    if (!chosen)
    {
        chosen = &table[static_cast<std::size_t>(random.Range(0, static_cast<int>(table.size())))];
    }
    return Data::Reward(chosen->m_rewardType, chosen->m_id,
                        CountBetween(chosen->m_minValue, chosen->m_maxValue, random));
}

const Data::Reward* Configure::GetAdvertisingItemReward() const
{
    return GetAdvertisingItemReward(Platform::Random::Global());
}

const Data::Reward* Configure::GetAdvertisingItemReward(Platform::RandomGenerator& random) const
{
    if (m_advertisingItemReward.empty())
    {
        Qel::Log::Error(EMPTY_ADVERTISING_ITEMS);
        return nullptr;
    }
    // The pointer leads into the configuration's own list, so it holds only until that list
    // changes or the object goes.
    return &m_advertisingItemReward[static_cast<std::size_t>(
        random.Range(0, static_cast<int>(m_advertisingItemReward.size())))];
}

void Configure::TriggerHaptics(Platform::HapticKind kind)
{
    if (Options::Vibration())
    {
        Platform::PhoneBridge::PerformHaptic(kind);
    }
}

} // namespace Talvor
