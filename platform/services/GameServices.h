#pragma once
// The platform game service, kept on this device: a local player who signs in, achievements and
// leaderboards stored in the preference store. Results reach their callbacks once, on the main
// thread, in a later frame. The screens are requests the front end may draw; here they are logged.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

struct AchievementState
{
    std::string id;
    // 0 to 100.
    double percentCompleted{0.0};
    bool completed{false};
};

enum class GameServicesScreen
{
    Achievements,
    Leaderboards,
};

class GameServices
{
public:
    using ResultCallback = std::function<void(bool)>;

    // Signs the local player in (the game_services.sign_in_succeeds setting decides) and reports
    // the result once.
    static void Authenticate(ResultCallback callback);
    static bool IsSignedIn();
    static void SignOut();
    static std::string LocalUserName();

    // All of these need a signed-in player; otherwise they report false and store nothing.
    static void UnlockAchievement(std::string_view id, ResultCallback callback = {});
    // Progress never goes back; 100 completes the achievement.
    static void ReportAchievementProgress(std::string_view id, double percent, ResultCallback callback = {});
    // Adds steps towards `totalSteps`; reaching it completes the achievement.
    static void IncrementAchievement(std::string_view id, int steps, int totalSteps,
                                     ResultCallback callback = {});
    // Every achievement with stored progress, in the order first reported.
    static void LoadAchievements(std::function<void(std::vector<AchievementState>)> callback);
    static std::optional<AchievementState> Achievement(std::string_view id);

    // Keeps the best (highest) score of each board.
    static void ReportScore(std::string_view leaderboardId, std::int64_t score, ResultCallback callback = {});
    static std::optional<std::int64_t> BestScore(std::string_view leaderboardId);

    // Asks for the platform's screen (an empty board id means every board).
    static void ShowAchievementsScreen();
    static void ShowLeaderboardScreen(std::string_view leaderboardId = {});
    // The front end's way of drawing those screens; without one they are only logged.
    static void SetScreenHandler(std::function<void(GameServicesScreen, const std::string&)> handler);
    static int ScreenRequestCount();
};

} // namespace Platform
