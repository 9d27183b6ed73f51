/*
 * Turns the configuration's JSON text into ConfigureValues. Load reads the resource, Read parses
 * and checks it on a working copy, Gaps lists usable but incomplete content, and ApplyLayers sets
 * the layer fields from code. The first failure recorded in the reader stops the list and reward
 * helpers and makes Read refuse the whole text, so a caller's values change completely or not at
 * all.
 */
#include "brick/game/config/ConfigureAsset.h"

#include "brick/game/config/BrickLayers.h"
#include "brick/game/content/AssetJson.h"
#include "platform/core/Resources.h"

namespace Talvor
{

namespace
{
using Content::AssetJson;
using Content::Json;

constexpr std::string_view BAD_CONFIGURE = "Configuration: ";
constexpr std::array<std::string_view, 5> LOG_LEVEL_NAMES = {"Fatal", "Error", "Warn", "Info", "Trace"};
constexpr std::size_t MAX_LIST = 256;

bool ReadReward(const Json& json, AssetJson& reader, Data::Reward& out)
{
    if (!reader.IsObject(json, "reward"))
    {
        return false;
    }
    reader.Enum(json, "m_type", Data::REWARD_TYPE_NAMES, out.m_type, true);
    reader.String(json, "m_value", out.m_value);
    reader.Int(json, "m_count", out.m_count, true, 0);
    return reader.Ok();
}

bool ReadRandomReward(const Json& json, AssetJson& reader, Configure::RandomReward& out)
{
    if (!reader.IsObject(json, "random reward"))
    {
        return false;
    }
    reader.Enum(json, "m_rewardType", Data::REWARD_TYPE_NAMES, out.m_rewardType, true);
    reader.String(json, "m_id", out.m_id);
    reader.Float(json, "m_percentage", out.m_percentage, true);
    reader.Int(json, "m_minValue", out.m_minValue, true, 0);
    reader.Int(json, "m_maxValue", out.m_maxValue, true, 0);
    // GetRandomReward adds the weights into a running total, which must not go down from one entry
    // to the next. The Ok check comes first so that an earlier error is not replaced by this one.
    if (reader.Ok() && out.m_percentage < 0.0f)
    {
        reader.Fail("m_percentage: a weight cannot be negative");
    }
    return reader.Ok();
}

bool ReadDiffMod(const Json& json, AssetJson& reader, ClassicDiffMod& out)
{
    if (!reader.IsObject(json, "difficulty step"))
    {
        return false;
    }
    reader.Int(json, "m_level", out.m_level, true, 0);
    reader.Int(json, "m_incTargetCount", out.m_incTargetCount, true, 0, 9);
    reader.Float(json, "m_incRate", out.m_incRate, true);
    return reader.Ok();
}

bool ReadAchievement(const Json& json, AssetJson& reader, Achievement& out)
{
    if (!reader.IsObject(json, "achievement"))
    {
        return false;
    }
    reader.String(json, "m_name", out.m_name, true);
    reader.Int(json, "m_goalPoint", out.m_goalPoint, true, 0);
    reader.String(json, "m_iosId", out.m_iosId);
    reader.String(json, "m_androidId", out.m_androidId);
    return reader.Ok();
}

bool ReadColor(const Json& json, AssetJson& reader, Platform::Color& out)
{
    if (!json.is_string() || !AssetJson::ParseColor(json.get_ref<const std::string&>(), out))
    {
        reader.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return false;
    }
    return true;
}

// Reads an optional array by handing each element to readOne. A missing key leaves out as it was,
// while an empty array replaces it with an empty list. A wrong type, more than MAX_LIST elements
// or one bad element fails the reader, and out is then untouched.
template <class T, class ReadOne>
void ReadList(const Json& json, std::string_view key, AssetJson& reader, std::vector<T>& out, ReadOne readOne)
{
    const auto it = json.find(key);
    if (it == json.end() || !reader.Ok())
    {
        return;
    }
    if (!it->is_array() || it->size() > MAX_LIST)
    {
        reader.Fail(std::string(key) + ": expected a list");
        return;
    }
    std::vector<T> items;
    for (std::size_t i = 0; i < it->size(); ++i)
    {
        // Each element gets its own reader labelled with its place, such as m_supplies[3], so the
        // error passed on names the bad entry.
        AssetJson inner(std::string(key) + "[" + std::to_string(i) + "]");
        T item{};
        if (!readOne((*it)[i], inner, item))
        {
            reader.Fail(inner.Error());
            return;
        }
        items.push_back(std::move(item));
    }
    // Assigned only after the last element has been read, so a failure halfway leaves no partial
    // list.
    out = std::move(items);
}

// The single-reward counterpart of ReadList: a missing key keeps the present reward, and a bad one
// fails the outer reader with the inner message.
void ReadOneReward(const Json& json, std::string_view key, AssetJson& reader, Data::Reward& out)
{
    const auto it = json.find(key);
    if (it == json.end() || !reader.Ok())
    {
        return;
    }
    AssetJson inner{std::string(key)};
    Data::Reward reward;
    if (!ReadReward(*it, inner, reward))
    {
        reader.Fail(inner.Error());
        return;
    }
    out = std::move(reward);
}
} // namespace

// Overlays the text on the given values: optional keys that are absent keep what values already
// held. On false, error holds the reason and values is unchanged.
bool ConfigureAsset::Read(std::string_view text, ConfigureValues& values, std::string& error)
{
    std::optional<Json> json = AssetJson::Parse(text, error);
    if (!json)
    {
        return false;
    }
    AssetJson reader("");
    if (!reader.IsObject(*json, "configuration"))
    {
        error = reader.Error();
        return false;
    }
    // The fields are read into this copy, since a failure may show up only after many of them have
    // been filled.
    ConfigureValues v = values;
    reader.Bool(*json, "m_isDebugMode", v.m_isDebugMode);
    reader.Enum(*json, "m_logLevel", LOG_LEVEL_NAMES, v.m_logLevel);
    reader.Float(*json, "m_rating1", v.m_rating1);
    reader.Float(*json, "m_rating2", v.m_rating2);
    reader.Float(*json, "m_rating3", v.m_rating3);
    reader.Int(*json, "m_classMinDiffMode", v.m_classMinDiffMode, false, 0);
    reader.Int(*json, "m_classDiffModeInterval", v.m_classDiffModeInterval, false, 0);
    reader.String(*json, "m_remove3LineItemId", v.m_remove3LineItemId);
    reader.Int(*json, "m_rouletteCost", v.m_rouletteCost, false, 0);
    reader.Int(*json, "m_starCountToReward", v.m_starCountToReward, false, 1);
    reader.String(*json, "m_fanPageUrl", v.m_fanPageUrl);
    reader.String(*json, "m_iosMarketUrl", v.m_iosMarketUrl);
    reader.String(*json, "m_androidMarketUrl", v.m_androidMarketUrl);
    reader.String(*json, "m_privacyPolocyUrl", v.m_privacyPolocyUrl);
    reader.String(*json, "m_iosMoreGamesUrl", v.m_iosMoreGamesUrl);
    reader.String(*json, "m_androidMoreGamesUrl", v.m_androidMoreGamesUrl);
    ReadList(*json, "m_brickColors", reader, v.m_brickColors, ReadColor);
    ReadList(*json, "m_textColors", reader, v.m_textColors, ReadColor);
    ReadList(*json, "m_supplies", reader, v.m_supplies, ReadReward);
    ReadList(*json, "m_randomPageRewards", reader, v.m_randomPageRewards, ReadRandomReward);
    ReadList(*json, "m_classDiffModes", reader, v.m_classDiffModes, ReadDiffMod);
    ReadList(*json, "m_advertisingItemReward", reader, v.m_advertisingItemReward, ReadReward);
    ReadList(*json, "m_starFinalRewards", reader, v.m_starFinalRewards, ReadReward);
    ReadList(*json, "m_achievements", reader, v.m_achievements, ReadAchievement);
    ReadOneReward(*json, "m_advertisingReward", reader, v.m_advertisingReward);
    ReadOneReward(*json, "m_dailyAdReward", reader, v.m_dailyAdReward);
    ReadOneReward(*json, "m_starIntermediateReward", reader, v.m_starIntermediateReward);
    // The condition is written as a negated whole so that a NaN, which fails every comparison, is
    // refused too. A positive m_rating1 also makes m_rating3 positive, and CalcPlayRating divides
    // by m_rating3. Ratings of 0.2, 0.4 and 0.6 pass; 0.5, 0.4 and 0.6 do not.
    if (reader.Ok() && !(v.m_rating1 > 0.0f && v.m_rating1 <= v.m_rating2 && v.m_rating2 <= v.m_rating3))
    {
        reader.Fail("ratings: expected 0 < m_rating1 <= m_rating2 <= m_rating3");
    }
    if (!reader.Ok())
    {
        error = reader.Error();
        return false;
    }
    values = std::move(v);
    return true;
}

// Finds content that Read accepts but that leaves a feature with nothing to give or show. The
// result is one message per gap, empty when there is none, and values is not altered.
std::vector<std::string> ConfigureAsset::Gaps(const ConfigureValues& values)
{
    std::vector<std::string> gaps;
    const auto empty = [&gaps](bool isEmpty, std::string_view key)
    {
        if (isEmpty)
        {
            gaps.push_back(std::string(key) + ": the list is empty");
        }
    };
    empty(values.m_brickColors.empty(), "m_brickColors");
    empty(values.m_textColors.empty(), "m_textColors");
    empty(values.m_randomPageRewards.empty(), "m_randomPageRewards");
    empty(values.m_advertisingItemReward.empty(), "m_advertisingItemReward");
    empty(values.m_starFinalRewards.empty(), "m_starFinalRewards");
    const auto nothing = [&gaps](const Data::Reward& reward, std::string_view key)
    {
        // A reward whose key was absent from the text also ends up here if its count is still 0 or
        // less.
        if (reward.m_count <= 0)
        {
            gaps.push_back(std::string(key) + ": a reward of 0");
        }
    };
    nothing(values.m_advertisingReward, "m_advertisingReward");
    nothing(values.m_dailyAdReward, "m_dailyAdReward");
    nothing(values.m_starIntermediateReward, "m_starIntermediateReward");
    return gaps;
}

// The first two fields are bit masks and the last two plain layer numbers, so they are not
// interchangeable. The wall mask is 1 << 8, or 256, while the bottom layer is stored as 9. The
// guider mask joins layers 8, 9, 10 and 13: 256 + 512 + 1024 + 8192 = 9984.
void ConfigureAsset::ApplyLayers(ConfigureValues& values)
{
    values.m_wallLayerMask = Layers::WALL_MASK;
    values.m_guiderLayerMask = Layers::GUIDER_MASK;
    values.m_bottomLayer = Layers::BOTTOM;
    values.m_destroyableLayer = Layers::DESTROYABLE;
}

// Returns usable values in every case: when the text cannot be read or is refused, the error is
// logged and the code defaults remain. Gaps are logged as errors too, but the values that were
// read are kept.
ConfigureValues ConfigureAsset::Load()
{
    ConfigureValues values;
    const std::optional<std::string> text = Platform::Resources::ReadText(FILE);
    // Preset for the case where there is no text, because Read is then skipped and sets no message
    // of its own.
    std::string error = "cannot read " + std::string(FILE);
    if (!text || !Read(*text, values, error))
    {
        Qel::Log::Error(std::string(BAD_CONFIGURE) + error);
    }
    else
    {
        for (const std::string& gap : Gaps(values))
        {
            Qel::Log::Error(std::string(BAD_CONFIGURE) + gap);
        }
    }
    // Runs on both paths, since Read takes no layer fields from the text and the defaults hold 0
    // for them.
    ApplyLayers(values);
    return values;
}

} // namespace Talvor
