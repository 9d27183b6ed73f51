/*
 * Keeps the sign-in state in memory, and achievement progress and best scores in the preferences.
 * A report first passes Ready, which demands a signed-in player and an id, then stores its value
 * and answers through the main thread queue. Stored progress and scores only rise, so repeated or
 * late reports do no harm. Reading a single achievement or best score needs no sign-in. The reset
 * hook clears the sign-in, the screen handler and the request counter, but not the preferences.
 */
#include "platform/services/GameServices.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/ResetHook.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/ServiceSettings.h"

namespace Platform
{

namespace
{
// Preference keys, apart from every game's own.
constexpr const char* ACHIEVEMENT_LIST_KEY = "gameservices.achievements";
constexpr const char* ACHIEVEMENT_PREFIX = "gameservices.achievement.";
constexpr const char* LEADERBOARD_PREFIX = "gameservices.leaderboard.";
constexpr double COMPLETE = 100.0;

struct ServicesState
{
    bool signedIn{false};
    std::function<void(GameServicesScreen, const std::string&)> screenHandler;
    int screenRequests{0};
};

ServicesState& G()
{
    static ServicesState s_state;
    static const ResetHook s_hooked{[] { s_state = ServicesState{}; }};
    return s_state;
}

void Report(const GameServices::ResultCallback& callback, bool result)
{
    if (callback)
    {
        // The callback is copied into the task, since the caller's reference may be gone by the
        // time the queue runs it.
        MainThreadQueue::Post([callback, result] { callback(result); });
    }
}

// False (logged, reported) when the call cannot go ahead.
bool Ready(std::string_view what, std::string_view id, const GameServices::ResultCallback& callback)
{
    if (!G().signedIn)
    {
        Log::Warning(std::string(what) + " needs a signed-in player; ignored.");
        Report(callback, false);
        return false;
    }
    if (id.empty())
    {
        Log::Warning(std::string(what) + " needs an id; ignored.");
        Report(callback, false);
        return false;
    }
    return true;
}

std::vector<std::string> AchievementIds()
{
    // Parsing with exceptions off turns damaged text into a discarded value, which is not an
    // array, so the result is an empty list. Entries that are not strings are skipped.
    const nlohmann::json list =
        nlohmann::json::parse(Prefs::GetString(ACHIEVEMENT_LIST_KEY, "[]"), nullptr, false);
    std::vector<std::string> ids;
    if (list.is_array())
    {
        for (const auto& id : list)
        {
            if (id.is_string())
            {
                ids.push_back(id.get<std::string>());
            }
        }
    }
    return ids;
}

std::string PercentKey(std::string_view id)
{
    // The id "win" gives "gameservices.achievement.win.percent"; the step count lies beside it
    // under ".steps".
    return ACHIEVEMENT_PREFIX + std::string(id) + ".percent";
}
std::string StepsKey(std::string_view id)
{
    return ACHIEVEMENT_PREFIX + std::string(id) + ".steps";
}

// Stores progress that never goes back.
void StoreProgress(std::string_view id, double percent)
{
    std::vector<std::string> ids = AchievementIds();
    // The list is what lets LoadAchievements find the ids again, so each id is added once, on its
    // first report, even at zero percent.
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
    {
        ids.emplace_back(id);
        Prefs::SetString(ACHIEVEMENT_LIST_KEY, nlohmann::json(ids).dump());
    }
    const double stored = Prefs::GetFloat(PercentKey(id), 0.0f);
    // With 60 stored, a report of 40 keeps 60 and one of 130 stores 100; with nothing stored, -5
    // becomes 0.
    Prefs::SetFloat(PercentKey(id), static_cast<float>(std::clamp(std::max(stored, percent), 0.0, COMPLETE)));
    Prefs::Save();
}
} // namespace

void GameServices::Authenticate(ResultCallback callback)
{
    // The outcome is read now, but the player counts as signed in only when the queue runs the
    // task. Reports made before then are refused, so callers should wait for the callback.
    const bool result = ServiceSettings::GAME_SERVICES_SIGN_IN.Read();
    MainThreadQueue::Post(
        [callback = std::move(callback), result]
        {
            G().signedIn = result;
            Log::Info(std::string("Local player sign-in: ") + (result ? "signed in" : "failed"));
            if (callback)
            {
                callback(result);
            }
        });
}

bool GameServices::IsSignedIn()
{
    return G().signedIn;
}
void GameServices::SignOut()
{
    G().signedIn = false;
}
std::string GameServices::LocalUserName()
{
    return G().signedIn ? ServiceSettings::GAME_SERVICES_USER_NAME.Read() : std::string();
}

void GameServices::UnlockAchievement(std::string_view id, ResultCallback callback)
{
    // Only the percentage changes; the step count stays as it was, and later increments cannot
    // lower the 100.
    ReportAchievementProgress(id, COMPLETE, std::move(callback));
}

void GameServices::ReportAchievementProgress(std::string_view id, double percent, ResultCallback callback)
{
    if (!Ready("Achievement progress", id, callback))
    {
        return;
    }
    StoreProgress(id, percent);
    Report(callback, true);
}

void GameServices::IncrementAchievement(std::string_view id, int steps, int totalSteps,
                                        ResultCallback callback)
{
    if (!Ready("Achievement increment", id, callback))
    {
        return;
    }
    // The total is a divisor below, so zero must be refused. Zero steps are accepted and list the
    // achievement without advancing it.
    if (totalSteps <= 0 || steps < 0)
    {
        Log::Warning("Achievement increment needs a positive number of steps; ignored.");
        Report(callback, false);
        return;
    }
    // With 3 steps stored, adding 4 of 10 gives 7; with 8 stored, adding 5 stops at 10.
    const int done = std::min(totalSteps, Prefs::GetInt(StepsKey(id), 0) + steps);
    Prefs::SetInt(StepsKey(id), done);
    // Multiplying by the double first avoids integer division: 7 of 10 gives 70, where 7 / 10
    // alone would give 0. The save inside StoreProgress comes after the step count is set, so it
    // covers both values.
    StoreProgress(id, COMPLETE * done / totalSteps);
    Report(callback, true);
}

std::optional<AchievementState> GameServices::Achievement(std::string_view id)
{
    const std::vector<std::string> ids = AchievementIds();
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
    {
        // Absent means never reported; an achievement reported at zero percent is returned, not
        // yet complete.
        return std::nullopt;
    }
    const double percent = Prefs::GetFloat(PercentKey(id), 0.0f);
    // The percentage is stored as a float, which holds 100 exactly, so this comparison is
    // reliable.
    return AchievementState{std::string(id), percent, percent >= COMPLETE};
}

void GameServices::LoadAchievements(std::function<void(std::vector<AchievementState>)> callback)
{
    if (!callback)
    {
        return;
    }
    std::vector<AchievementState> list;
    // A signed-out player gets an empty list, and the callback is still queued.
    if (G().signedIn)
    {
        for (const std::string& id : AchievementIds())
        {
            // Dereferencing is sound because the id comes from the same stored list that
            // Achievement searches.
            list.push_back(*Achievement(id));
        }
    }
    // The list is a snapshot taken at the call; progress reported before the queue runs is not in
    // it.
    MainThreadQueue::Post([callback = std::move(callback), list = std::move(list)] { callback(list); });
}

void GameServices::ReportScore(std::string_view leaderboardId, std::int64_t score, ResultCallback callback)
{
    if (!Ready("A score report", leaderboardId, callback))
    {
        return;
    }
    const std::optional<std::int64_t> best = BestScore(leaderboardId);
    // Higher is better, and an equal score is not written again. A damaged stored score reads as
    // none, so the next report replaces it.
    if (!best || score > *best)
    {
        // Text holds the full 64-bit range without rounding.
        Prefs::SetString(LEADERBOARD_PREFIX + std::string(leaderboardId), std::to_string(score));
        Prefs::Save();
    }
    Report(callback, true);
}

std::optional<std::int64_t> GameServices::BestScore(std::string_view leaderboardId)
{
    const std::string key = LEADERBOARD_PREFIX + std::string(leaderboardId);
    if (!Prefs::HasKey(key))
    {
        return std::nullopt;
    }
    const std::string text = Prefs::GetString(key, "");
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12x" parses as 12 but stops early and is refused, and an
    // empty string is an error.
    if (error != std::errc() || end != text.data() + text.size())
    {
        Log::Warning("The stored best score of " + std::string(leaderboardId) + " is damaged; ignored.");
        return std::nullopt;
    }
    return value;
}

namespace
{
void RequestScreen(GameServicesScreen screen, std::string_view id)
{
    ServicesState& g = G();
    // Counted before the handler is looked at, so requests are counted even when none is set. No
    // sign-in is required here.
    ++g.screenRequests;
    const std::string name = screen == GameServicesScreen::Achievements ? "achievements" : "leaderboard";
    Log::Info("Game services screen requested: " + name + (id.empty() ? "" : " " + std::string(id)));
    if (g.screenHandler)
    {
        g.screenHandler(screen, std::string(id));
    }
}
} // namespace

void GameServices::ShowAchievementsScreen()
{
    RequestScreen(GameServicesScreen::Achievements, {});
}
void GameServices::ShowLeaderboardScreen(std::string_view leaderboardId)
{
    RequestScreen(GameServicesScreen::Leaderboards, leaderboardId);
}
void GameServices::SetScreenHandler(std::function<void(GameServicesScreen, const std::string&)> handler)
{
    // Replaces the earlier handler; an empty one leaves requests counted and logged only.
    G().screenHandler = std::move(handler);
}
int GameServices::ScreenRequestCount()
{
    return G().screenRequests;
}

} // namespace Platform
