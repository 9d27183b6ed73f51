#pragma once
// The brick game's side of the platform game service: sign-in, the platform's achievement and
// leaderboard screens, and the star achievements of the configuration, mirrored from the
// platform's list and completed when the player's total stars reach their goal. The main scene
// owns one; its achievement map lives as long as that scene.
//
// Sign-in answers its callback exactly once, in a later frame: the screens waiting on it behind a
// progress indicator always get to hide it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "brick/game/config/ConfigureTypes.h"
#include "platform/services/GameServices.h"

namespace Talvor::Services
{

class SocialPlatform
{
public:
    static constexpr std::string_view AUTHENTICATE_TRACE = "Authenticate - ";
    static constexpr std::string_view SUCCESS = "Success";
    static constexpr std::string_view FAILED = "Failed";
    static constexpr std::string_view LOAD_TRACE = "Load achievements.";
    static constexpr std::string_view ACHIEVEMENT_TRACE = "Achievement - ID: ";
    static constexpr std::string_view COMPLETED_TRACE = ", Completed: ";
    static constexpr std::string_view UPDATE_STARS_TRACE = "Update stars - ";
    static constexpr std::string_view NOT_INITIALIZED_TRACE = "Not initialized achievements system.";

    using ResultCallback = std::function<void(bool)>;
    // Configured achievements by their platform id, in configured order.
    using AchievementMap = std::vector<std::pair<std::string, Achievement>>;

    SocialPlatform();

    // The platform's sign-in; `resultCallback` is called once with the result.
    static void SignIn(ResultCallback resultCallback);
    static void SignOut();
    static bool IsSignedIn();

    // With automatic sign-in on, signs in with the result handler below.
    void InitSocialPlatform();
    // Traces the result, asks for the achievement list on success and keeps the result as the
    // automatic sign-in option.
    void OnSignInResult(bool result);
    void OnLoadAchievements(const std::vector<Platform::AchievementState>& achievements);
    // After a cleared stage, with the profile's total stars: completes the first open star
    // achievement whose goal is reached (one a call) and unlocks it on the platform. Android and
    // iPhone only.
    void UpdateStarAchievement(int stars);
    // The platform's screens; without a signed-in player, a sign-in first behind the progress
    // indicator.
    void OpenAchievements();
    void OpenLeaderboards();

    // None until the first achievement list arrived.
    const AchievementMap* Achievements() const;

private:
    struct State
    {
        bool built{false};
        AchievementMap achievements;
    };
    void OpenScreen(Platform::GameServicesScreen screen);

    std::shared_ptr<State> m_state;
};

} // namespace Talvor::Services
