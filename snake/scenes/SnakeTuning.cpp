/*
 * Turns the tuning asset's JSON into a SnakeTuning. Reading starts from the built-in defaults and
 * overwrites just the members the text gives, each checked for type and range by a Section. All
 * sections write to one shared error string, and a single fault makes ReadSnakeTuning refuse the
 * whole text. LoadSnakeTuning wraps this for the scene: it logs the fault and returns plain
 * defaults, so its caller needs no error path.
 */
#include "snake/scenes/SnakeTuning.h"

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/serial/Json.h"

using namespace Platform;
using Platform::Serial::Json;

namespace Quillet
{
namespace
{
// Caps the spawner's column count and also the spawn section's block line counts.
constexpr int MAX_COLUMNS = 32;

// Reads the members of one section, remembering the first fault.
class Section
{
public:
    // For a top-level section the key is also the name shown in messages; Child uses the other
    // constructor to give a dotted name.
    Section(const Json& parent, const std::string& key, std::string& error) : Section(parent, key, key, error)
    {
    }
    Section(const Json& parent, const std::string& key, std::string name, std::string& error)
        : m_name(std::move(name)), m_error(error)
    {
        const auto found = parent.find(key);
        if (found == parent.end())
        {
            // A missing section is allowed. m_object stays null, every read then does nothing, and
            // the defaults stand.
            return;
        }
        if (!found->is_object())
        {
            Fail("", "must be an object");
            return;
        }
        // Points into the parsed document rather than copying it, so the document must outlive the
        // section.
        m_object = &*found;
    }

    // Leaves `out` alone when the key is absent or the value is bad. Both bounds are allowed: with
    // 1 to 32, a column of 32 passes and 33 fails with "spawner.column must be an integer from 1
    // to 32".
    void Int(const char* key, int& out, int min, int max)
    {
        if (const Json* value = Take(key))
        {
            int read = 0;
            if (!Serial::AsInt(*value, read) || read < min || read > max)
            {
                Fail(key, "must be an integer from " + std::to_string(min) + " to " + std::to_string(max));
                return;
            }
            out = read;
        }
    }
    void Float(const char* key, float& out, float min, float max)
    {
        if (const Json* value = Take(key))
        {
            // The range is tested as a double before narrowing, so 1e300 is refused rather than
            // overflowing a float. Writing it as "not inside" also refuses NaN, for which both
            // comparisons are false.
            if (!value->is_number() || !(value->get<double>() >= min && value->get<double>() <= max))
            {
                Fail(key, "must be a number from " + std::to_string(min) + " to " + std::to_string(max));
                return;
            }
            out = value->get<float>();
        }
    }
    void Bool(const char* key, bool& out)
    {
        if (const Json* value = Take(key))
        {
            // Strictly a JSON boolean: 1 or "true" in quotes is a fault.
            if (!value->is_boolean())
            {
                Fail(key, "must be true or false");
                return;
            }
            out = value->get<bool>();
        }
    }
    // A list of numbers of a fixed length.
    bool Numbers(const char* key, std::vector<float>& out, std::size_t length)
    {
        const Json* value = Take(key);
        if (!value)
        {
            // False means either absent or faulty; in both cases the caller should keep its
            // default.
            return false;
        }
        if (!value->is_array() || value->size() != length)
        {
            Fail(key, "must be a list of " + std::to_string(length) + " numbers");
            return false;
        }
        // From here a bad item leaves `out` partly filled, so its contents count only when the
        // result is true.
        out.clear();
        for (const Json& item : *value)
        {
            if (!item.is_number())
            {
                Fail(key, "must hold numbers only");
                return false;
            }
            out.push_back(item.get<float>());
        }
        return true;
    }
    // Looks a key up and notes that it was asked for, even if it is absent. Finish depends on that
    // note, so every read has to go through here. The pointer leads into the document and is null
    // for a missing member.
    const Json* Take(const char* key)
    {
        if (!m_object)
        {
            return nullptr;
        }
        m_known.insert(key);
        const auto found = m_object->find(key);
        return found == m_object->end() ? nullptr : &*found;
    }
    Section Child(const char* key)
    {
        // Stands in as the parent when this section is absent, so the child finds nothing either
        // and its values keep their defaults.
        static const Json empty = Json::object();
        m_known.insert(key);
        // Names build up, so a fault in a nested phase reads "spawn.startingPhase.ballCount ...".
        // The child shares the parent's error string.
        return Section(m_object ? *m_object : empty, key, m_name + "." + key, m_error);
    }
    // Members nobody asked for are typing mistakes.
    void Finish()
    {
        // Call this after the last read of the section, since a key not yet taken would be
        // reported as unknown.
        if (!m_object)
        {
            return;
        }
        for (const auto& member : m_object->items())
        {
            if (m_known.count(member.key()) == 0)
            {
                Fail(member.key(), "is not a member");
                return;
            }
        }
    }
    void Fail(const std::string& key, const std::string& what)
    {
        // Only the first fault is kept. Reading goes on after it, but later faults leave the
        // message unchanged. An empty key names the section itself, as in "snake must be an
        // object".
        if (m_error.empty())
        {
            m_error = m_name + (key.empty() ? "" : "." + key) + " " + what;
        }
    }

private:
    std::string m_name;
    // One string shared by all sections of a read; it belongs to ReadSnakeTuning.
    std::string& m_error;
    const Json* m_object{nullptr};
    // Keys asked for so far, whether or not the document has them.
    std::set<std::string> m_known;
};

// Collects the keys in a local curve and assigns it at the very end, so a fault half way leaves
// the caller's curve whole.
void ReadCurve(Section& section, FloatCurve& curve)
{
    const Json* value = section.Take("delayBetweenHitByHitCountCurve");
    if (!value)
    {
        return;
    }
    FloatCurve read;
    // Drops whatever keys a new curve may start with, so the result holds the document's keys
    // alone.
    read.keys.clear();
    if (!value->is_array() || value->empty())
    {
        section.Fail("delayBetweenHitByHitCountCurve", "must be a list of [hits, seconds] keys");
        return;
    }
    for (const Json& key : *value)
    {
        // The order of the tests matters: the size is known to be 2 before the two items are
        // looked at.
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number() ||
            key[1].get<double>() < 0.0 || key[1].get<double>() > 60.0)
        {
            section.Fail("delayBetweenHitByHitCountCurve", "keys must be [hits, seconds from 0 to 60]");
            return;
        }
        const float time = key[0].get<float>();
        // Keys must not go backwards: hits of 5 then 5 are accepted, 5 then 4 are refused. The
        // first key has nothing to be compared with.
        if (!read.keys.empty() && !(time >= read.keys.back().time))
        {
            section.Fail("delayBetweenHitByHitCountCurve", "keys must come in increasing hits");
            return;
        }
        read.keys.push_back({time, key[1].get<float>()});
    }
    curve = read;
}

// Like the other readers, takes its section by value, because the caller passes a temporary and
// reading changes the section's record of known keys.
void ReadGame(Section s, GameFramework::GameValues& v)
{
    s.Bool("immediateStart", v.immediateStart);
    s.Float("delayBeforeCanRestart", v.delayBeforeCanRestart, 0.0f, 60.0f);
    // The file shows the restart mode as a boolean. It is seeded from the current mode, so leaving
    // the member out keeps managed restart if that was the default.
    bool managed = v.restartMode == GameFramework::EGameRestartMode::ManagedRestart;
    s.Bool("managedRestart", managed);
    v.restartMode = managed ? GameFramework::EGameRestartMode::ManagedRestart
                            : GameFramework::EGameRestartMode::HardSceneReload;
    s.Finish();
}

void ReadContinue(Section s, GameFramework::ContinueManagerValues& v)
{
    s.Int("maxContinueByPlay", v.maxContinueByPlay, 0, 100);
    s.Float("continueCountdownDuration", v.continueCountdownDuration, 0.0f, 60.0f);
    s.Finish();
}

void ReadSnake(Section s, BallSnakeValues& v)
{
    s.Int("startBallCount", v.startBallCount, 0, 1000);
    s.Float("trailResolution", v.trailResolution, 0.0f, 10.0f);
    // A spacing of 0 would place every ball on one point for ever.
    s.Float("spacing", v.spacing, 0.01f, 10.0f);
    s.Finish();
}

void ReadMovement(Section s, BallMovementManagerValues& v)
{
    // The acceleration steps start at 1 and the smooth times below at 0.0001, so none of them can
    // be set to 0.
    s.Int("verticalSpeedAccelerationStepValue", v.verticalSpeedAccelerationStepValue, 1, 1000000);
    s.Int("verticalSpeedAccelerationStepCount", v.verticalSpeedAccelerationStepCount, 1, 1000000);
    s.Float("verticalSpeedMax", v.verticalSpeedMax, 0.0f, 100.0f);
    s.Float("verticalSpeed", v.verticalSpeed, 0.0f, 100.0f);
    s.Float("verticalSmoothTime", v.verticalSmoothTime, 0.0001f, 10.0f);
    s.Float("horizontalCentimeterToWorldUnit", v.horizontalCentimeterToWorldUnit, 0.0f, 100.0f);
    s.Bool("limitHorizontalSpeed", v.limitHorizontalSpeed);
    s.Float("horizontalSpeedMax", v.horizontalSpeedMax, 0.0f, 100.0f);
    s.Float("horizontalSmoothTime", v.horizontalSmoothTime, 0.0001f, 10.0f);
    s.Float("horizontalAmplitudeMax", v.horizontalAmplitudeMax, 0.0f, 100.0f);
    s.Float("verticalToHorizontalTreshold", v.verticalToHorizontalTreshold, 0.0f, 1000.0f);
    s.Float("verticalToHorizontalWeight", v.verticalToHorizontalWeight, 0.0f, 1.0f);
    s.Bool("maxSpeedRectification", v.maxSpeedRectification);
    s.Bool("normalStickControl", v.normalStickControl);
    s.Float("normalStickHorizontalSpeed", v.normalStickHorizontalSpeed, 0.0f, 100.0f);
    s.Float("normalStickHorizontalAmplitudeInCentimeter", v.normalStickHorizontalAmplitudeInCentimeter, 0.01f,
            100.0f);
    s.Bool("useSwipe", v.useSwipe);
    s.Float("swipeVelocityMax", v.swipeVelocityMax, 0.0f, 100.0f);
    // Reads through the same section, which marks the curve's key as known before Finish looks for
    // strays.
    ReadCurve(s, v.delayBetweenHitByHitCountCurve);
    s.Float("minBlockHitAnimationSpeed", v.minBlockHitAnimationSpeed, 0.0f, 100.0f);
    s.Finish();
}

void ReadSpawn(Section s, SpawnManagerValues& v)
{
    // A nested phase needs its own Finish: the parent's check sees only the phase's name, not the
    // members inside it.
    Section starting = s.Child("startingPhase");
    starting.Int("intervalHeight", v.startingPhase.intervalHeight, 0, 1000);
    starting.Int("ballCount", v.startingPhase.ballCount, 0, 1000);
    starting.Finish();
    Section second = s.Child("secondPhase");
    // This phase has a height only, so a ballCount written here is refused as an unknown member.
    second.Int("intervalHeight", v.secondPhase.intervalHeight, 0, 1000);
    second.Finish();
    s.Int("intervalHeightMin", v.intervalHeightMin, 0, 1000);
    s.Int("intervalHeightMax", v.intervalHeightMax, 0, 1000);
    s.Float("intervalBallProbability", v.intervalBallProbability, 0.0f, 1.0f);
    s.Int("minBallValue", v.minBallValue, 0, 1000);
    s.Int("maxBallValue", v.maxBallValue, 0, 1000);
    s.Int("barragePeriodMin", v.barragePeriodMin, 0, 1000);
    s.Int("barragePeriodMax", v.barragePeriodMax, 0, 1000);
    s.Int("blockLineCountMin", v.blockLineCountMin, 0, MAX_COLUMNS);
    s.Int("blockLineCountMax", v.blockLineCountMax, 0, MAX_COLUMNS);
    s.Int("minBlockValue", v.minBlockValue, 0, 100000);
    s.Int("maxBlockValue", v.maxBlockValue, 0, 100000);
    s.Float("minBarrageBlockValueFactor", v.minBarrageBlockValueFactor, 0.0f, 100.0f);
    s.Float("minFirstAndLastBlockLineValueFactor", v.minFirstAndLastBlockLineValueFactor, 0.0f, 100.0f);
    s.Float("barProbability", v.barProbability, 0.0f, 1.0f);
    s.Finish();
}

void ReadSpawner(Section s, SpawnerValues& v)
{
    // The offsets and the begin line may be negative, unlike the counts and sizes.
    s.Float("windowTopOffset", v.windowTopOffset, -1000.0f, 1000.0f);
    s.Float("windowBottomOffset", v.windowBottomOffset, -1000.0f, 1000.0f);
    s.Float("beginLineBottom", v.beginLineBottom, -1000.0f, 1000.0f);
    s.Int("column", v.column, 1, MAX_COLUMNS);
    std::vector<float> cell;
    if (s.Numbers("cellSize", cell, 2))
    {
        // Numbers has checked the length, so both items exist. A cell of [2, 0] is refused,
        // because each size must be above 0.
        if (!(cell[0] > 0.0f && cell[1] > 0.0f && cell[0] <= 100.0f && cell[1] <= 100.0f))
        {
            s.Fail("cellSize", "must be two sizes above 0 and at most 100");
        }
        else
        {
            v.cellSize = {cell[0], cell[1]};
        }
    }
    s.Finish();
}

void ReadColours(Section s, BlockColorManagerValues& v)
{
    s.Float("a", v.a, 0.0f, 1.0f);
    s.Float("hBegin", v.hBegin, 0.0f, 360.0f);
    s.Float("hEnd", v.hEnd, 0.0f, 360.0f);
    s.Float("s", v.s, 0.0f, 255.0f);
    s.Float("b", v.b, 0.0f, 255.0f);
    // Negative block values are accepted here, while the spawn section's own block values start at
    // 0.
    s.Int("blockValueBegin", v.blockValueBegin, -100000, 100000);
    s.Int("blockValueEnd", v.blockValueEnd, -100000, 100000);
    s.Finish();
}
} // namespace

// Returns either a complete tuning or one message, never a half-read mix. An empty object is valid
// and gives all the defaults.
Serial::Result<SnakeTuning> ReadSnakeTuning(std::string_view text)
{
    Serial::Result<Json> parsed = Serial::ParseJson(text);
    if (!parsed)
    {
        return Serial::Failure{parsed.Error()};
    }
    const Json& root = parsed.Get();
    if (!root.is_object())
    {
        return Serial::Failure{"the tuning must be an object"};
    }
    // Keep this list in step with the reads below: a section that is read but not listed here
    // would be refused as unknown.
    static const char* const SECTIONS[] = {"game",  "continue", "snake",  "movement",
                                           "spawn", "spawner",  "colours"};
    for (const auto& member : root.items())
    {
        bool known = false;
        for (const char* section : SECTIONS)
        {
            // The key is a std::string, so this compares the text and not the pointers.
            known = known || member.key() == section;
        }
        if (!known)
        {
            return Serial::Failure{member.key() + " is not a section"};
        }
    }
    SnakeTuning tuning;
    std::string error;
    // Every section is read even after a fault; `error` is looked at once, after the last of them.
    ReadGame(Section(root, "game", error), tuning.game);
    ReadContinue(Section(root, "continue", error), tuning.continues);
    ReadSnake(Section(root, "snake", error), tuning.snake);
    ReadMovement(Section(root, "movement", error), tuning.movement);
    ReadSpawn(Section(root, "spawn", error), tuning.spawn);
    ReadSpawner(Section(root, "spawner", error), tuning.spawner);
    ReadColours(Section(root, "colours", error), tuning.colours);
    if (!error.empty())
    {
        return Serial::Failure{error};
    }
    return tuning;
}

std::vector<Platform::SettingEntry> SnakeSettings()
{
    return {Platform::Describe(TUNING_ASSET)};
}

SnakeTuning LoadSnakeTuning()
{
    // The asset's name is itself a setting, read afresh on each call, so a change takes effect the
    // next time the scene is built.
    const std::string asset = TUNING_ASSET.Read();
    const std::optional<std::string> text = Resources::ReadText(asset);
    if (!text)
    {
        Log::Error(std::string(TUNING_ERROR) + asset + " could not be read; the defaults are used.");
        return {};
    }
    Serial::Result<SnakeTuning> tuning = ReadSnakeTuning(*text);
    if (!tuning)
    {
        Log::Error(std::string(TUNING_ERROR) + asset + ": " + tuning.Error() + "; the defaults are used.");
        // Falls back to all the defaults, not to the members that were read before the fault.
        return {};
    }
    // Moves the tuning out of the result, which is not used again.
    return std::move(tuning).Get();
}

} // namespace Quillet
