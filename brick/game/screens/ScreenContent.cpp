/*
 * Turns the JSON text of the pop-up values into a checked ScreenContent and caches the shipped
 * one. Shipped reads the file on first use and hands it to Parse, which fills a copy of the
 * built-in values and gives it out only when the whole text passes. Failures collect in an
 * AssetJson reader and end as one logged line, with the built-in values in use.
 */
#include "brick/game/screens/ScreenContent.h"

#include <optional>

#include "brick/framework/Log.h"
#include "brick/game/content/AssetJson.h"
#include "platform/core/ResetHook.h"
#include "platform/core/Resources.h"

namespace Talvor::Screens
{

namespace
{
using Content::AssetJson;
using Content::Json;

constexpr std::string_view BAD_FILE = "Screen values: ";
constexpr std::size_t MAX_PAGES = 64;

std::optional<ScreenContent> s_shipped;
// Empties the cache on a platform reset, so the next Shipped call reads the file again; a
// reference obtained before the reset must not be used after it.
const Platform::ResetHook s_reset{[] { s_shipped.reset(); }};

bool ReadSlot(const Json& json, AssetJson& reader, UIRouletteValues::RandomReward& out)
{
    if (!reader.IsObject(json, "slot"))
    {
        return false;
    }
    reader.Enum(json, "m_type", Data::REWARD_TYPE_NAMES, out.m_reward.m_type, true);
    reader.String(json, "m_value", out.m_reward.m_value);
    reader.Int(json, "m_count", out.m_reward.m_count, true, 0);
    reader.Float(json, "m_percentage", out.m_percentage, true);
    // Written as a negated comparison so that a NaN weight is refused along with negative ones; 0
    // is accepted.
    if (reader.Ok() && !(out.m_percentage >= 0.0f))
    {
        reader.Fail("m_percentage: a weight cannot be negative");
    }
    return reader.Ok();
}

bool ReadPage(const Json& json, AssetJson& reader, std::string& out)
{
    if (!reader.IsObject(json, "page"))
    {
        return false;
    }
    reader.String(json, "m_message", out, true);
    return reader.Ok();
}

// Reads a whole list or nothing: `out` is replaced only after the last entry has been read. An
// empty list passes, so a caller that needs entries has to check the size itself.
template <class T, class ReadOne>
bool ReadList(const Json& root, std::string_view key, std::size_t maxCount, AssetJson& reader,
              std::vector<T>& out, ReadOne readOne)
{
    const auto found = root.find(key);
    if (found == root.end())
    {
        reader.Fail(std::string(key) + ": missing");
        return false;
    }
    if (!found->is_array() || found->size() > maxCount)
    {
        reader.Fail(std::string(key) + ": a list of at most " + std::to_string(maxCount) +
                    " entries expected");
        return false;
    }
    std::vector<T> list;
    for (std::size_t i = 0; i < found->size(); ++i)
    {
        // A fresh reader per entry keeps its error apart, and the outer reader then reports it
        // with the position in front, such as "m_rouletteSlots[3]: ...".
        AssetJson inner(std::string(key) + "[" + std::to_string(i) + "]");
        T value{};
        if (!readOne((*found)[i], inner, value))
        {
            reader.Fail(std::string(key) + "[" + std::to_string(i) + "]: " + inner.Error());
            return false;
        }
        list.push_back(std::move(value));
    }
    out = std::move(list);
    return true;
}
} // namespace

ScreenContent ScreenContent::BuiltIn()
{
    ScreenContent content;
    for (std::size_t i = 0; i < ROULETTE_SLOTS; ++i)
    {
        UIRouletteValues::RandomReward slot;
        // The amounts run 50, 100, 150, 200 and repeat, so slot 5 gives 50 * (5 % 4 + 1) = 100.
        // Equal weights favour no slot.
        slot.m_reward =
            Data::Reward(Data::RewardType::GamePoint, "", static_cast<std::int32_t>(50 * (i % 4 + 1)));
        slot.m_percentage = 1.0f;
        content.roulette.push_back(slot);
    }
    content.guide = {"guide_1"};
    return content;
}

bool ScreenContent::Parse(std::string_view text, ScreenContent& out, std::string& error)
{
    out = BuiltIn();
    std::optional<Json> json = AssetJson::Parse(text, error);
    if (!json)
    {
        return false;
    }
    AssetJson reader("");
    if (!reader.IsObject(*json, "screen values"))
    {
        error = reader.Error();
        return false;
    }
    // Fields are read into a copy, so a failure halfway leaves `out` with the built-in values.
    ScreenContent read = out;
    // The results of the two list reads can be ignored because a failure stays in the reader,
    // which is asked below.
    ReadList(*json, "m_rouletteSlots", ROULETTE_SLOTS, reader, read.roulette, &ReadSlot);
    ReadList(*json, "m_guidePages", MAX_PAGES, reader, read.guide, &ReadPage);
    reader.Float(*json, "m_notiDuration", read.notiDuration);
    // ReadList has already refused more than 12 slots, so this catches a short list: 10 entries
    // give "12 slots expected, 10 given". Asking Ok first keeps an earlier error from being
    // followed by a misleading one.
    if (reader.Ok() && read.roulette.size() != ROULETTE_SLOTS)
    {
        reader.Fail("m_rouletteSlots: " + std::to_string(ROULETTE_SLOTS) + " slots expected, " +
                    std::to_string(read.roulette.size()) + " given");
    }
    if (reader.Ok() && read.guide.empty())
    {
        reader.Fail("m_guidePages: at least one page expected");
    }
    if (reader.Ok() && !(read.notiDuration > 0.0f))
    {
        reader.Fail("m_notiDuration: a positive number of seconds expected");
    }
    if (!reader.Ok())
    {
        error = reader.Error();
        return false;
    }
    out = std::move(read);
    return true;
}

const ScreenContent& ScreenContent::Shipped()
{
    if (!s_shipped)
    {
        ScreenContent content = BuiltIn();
        const std::optional<std::string> text = Platform::Resources::ReadText(FILE);
        std::string error;
        if (!text)
        {
            Qel::Log::Error(std::string(BAD_FILE) + std::string(FILE) + " cannot be read");
        }
        else if (!Parse(*text, content, error))
        {
            Qel::Log::Error(std::string(BAD_FILE) + error);
        }
        // Cached after a failure as well, so a bad file is logged once and not at each call.
        s_shipped = std::move(content);
    }
    return *s_shipped;
}

} // namespace Talvor::Screens
