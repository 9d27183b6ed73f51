/*
 * Signs the player in, mirrors the platform's achievement list in a local map and completes star
 * achievements against it. InitSocialPlatform leads through SignIn to OnSignInResult, which
 * requests the list, and OnLoadAchievements builds the map from the configuration. Until that has
 * happened UpdateStarAchievement changes nothing. The map sits in a shared State, which also lets
 * late callbacks find out whether it is still there.
 */
#include "brick/game/services/SocialPlatform.h"

#include "brick/framework/Log.h"
#include "brick/framework/Options.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/game/config/Configure.h"
#include "platform/core/Application.h"

namespace Talvor::Services
{

namespace
{
constexpr std::string_view DUPLICATE_ERROR = "Configured achievements share the id ";

void ShowProgress(bool visible)
{
    if (Qel::UI::UIManager::IsValidInstance())
    {
        Qel::UI::UIManager::Instance()->ShowProgress(visible, false);
    }
}
} // namespace

SocialPlatform::SocialPlatform() : m_state(std::make_shared<State>()) {}

void SocialPlatform::SignIn(ResultCallback resultCallback)
{
    // The platform answers once; the guard keeps it so if it ever answered again.
    auto answered = std::make_shared<bool>(false);
    // The flag is shared because copying a std::function copies the lambda: all copies then see
    // one flag, where a plain bool would be tracked per copy.
    Platform::GameServices::Authenticate(
        [answered, callback = std::move(resultCallback)](bool result)
        {
            if (*answered)
            {
                return;
            }
            *answered = true;
            // The flag is already set here, so an answer arriving from inside the callback is
            // dropped as well.
            if (callback)
            {
                callback(result);
            }
        });
}

void SocialPlatform::SignOut()
{
    Platform::GameServices::SignOut();
}

bool SocialPlatform::IsSignedIn()
{
    return Platform::GameServices::IsSignedIn();
}

void SocialPlatform::InitSocialPlatform()
{
    if (!Options::AudoSignIn())
    {
        return;
    }
    // The lambda holds a raw `this`. The weak reference expires when m_state is released, and the
    // answer is then dropped before `this` is touched.
    SignIn(
        [weak = std::weak_ptr<State>(m_state), this](bool result)
        {
            if (!weak.expired())
            {
                OnSignInResult(result);
            }
        });
}

void SocialPlatform::OnSignInResult(bool result)
{
    Qel::Log::Trace(std::string(AUTHENTICATE_TRACE) + std::string(result ? SUCCESS : FAILED));
    if (result)
    {
        Platform::GameServices::LoadAchievements(
            [weak = std::weak_ptr<State>(m_state), this](std::vector<Platform::AchievementState> list)
            {
                if (!weak.expired())
                {
                    OnLoadAchievements(list);
                }
            });
    }
    // A failure turns automatic sign-in off. The sign-in in OpenScreen uses its own callback and
    // leaves this option alone.
    Options::SetAudoSignIn(result);
}

void SocialPlatform::OnLoadAchievements(const std::vector<Platform::AchievementState>& achievements)
{
    Qel::Log::Trace(LOAD_TRACE);
    State& state = *m_state;
    // Built on the first list only; later lists just refresh the flags of the same entries.
    if (!state.built)
    {
        state.built = true;
        for (const Achievement& configured : Configure::Current().m_achievements)
        {
            const std::string& id = configured.Id();
            // The first entry with an id wins: of the ids A, B, A the third is logged and left
            // out.
            const bool taken = std::any_of(state.achievements.begin(), state.achievements.end(),
                                           [&](const auto& entry) { return entry.first == id; });
            if (taken)
            {
                Qel::Log::Error(std::string(DUPLICATE_ERROR) + id);
                continue;
            }
            state.achievements.emplace_back(id, configured);
        }
    }
    for (const Platform::AchievementState& platform : achievements)
    {
        Qel::Log::Trace(std::string(ACHIEVEMENT_TRACE) + platform.id + std::string(COMPLETED_TRACE) +
                        (platform.completed ? "True" : "False"));
        for (auto& [id, achievement] : state.achievements)
        {
            if (id == platform.id)
            {
                // Copies the platform's value both ways, so false also clears a completion set by
                // UpdateStarAchievement. Configured entries missing from the list keep their flag.
                achievement.IsCompleted = platform.completed;
            }
        }
    }
}

void SocialPlatform::UpdateStarAchievement(int stars)
{
    const Platform::RuntimePlatform platform = Platform::Application::Platform();
    if (platform != Platform::RuntimePlatform::Android && platform != Platform::RuntimePlatform::IPhone)
    {
        return;
    }
    Qel::Log::Trace(std::string(UPDATE_STARS_TRACE) + std::to_string(stars));
    // Both checks are needed: a signed-in player may still be waiting for the list, and a built
    // map stays after signing out.
    if (!IsSignedIn() || !m_state->built)
    {
        Qel::Log::Trace(NOT_INITIALIZED_TRACE);
        return;
    }
    // Looks only at the first open entry and returns whether or not its goal is reached. With
    // goals 10, 20, 30 and 25 stars, the first call completes 10, the second 20, and the third
    // stops at 30. Goals should therefore be configured in rising order, as an unreached one holds
    // back those behind it.
    for (auto& [id, achievement] : m_state->achievements)
    {
        if (achievement.IsCompleted)
        {
            continue;
        }
        if (stars >= achievement.m_goalPoint)
        {
            // Marked locally at once, so the next call moves on without a fresh list.
            achievement.IsCompleted = true;
            Platform::GameServices::UnlockAchievement(id);
        }
        return;
    }
}

const SocialPlatform::AchievementMap* SocialPlatform::Achievements() const
{
    // The pointer is borrowed from m_state and must not be kept beyond it.
    return m_state->built ? &m_state->achievements : nullptr;
}

void SocialPlatform::OpenScreen(Platform::GameServicesScreen screen)
{
    // Captures the screen by value, since it may run long after OpenScreen has returned.
    const auto open = [screen]
    {
        if (screen == Platform::GameServicesScreen::Achievements)
        {
            Platform::GameServices::ShowAchievementsScreen();
        }
        else
        {
            Platform::GameServices::ShowLeaderboardScreen();
        }
    };
    if (IsSignedIn())
    {
        open();
        return;
    }
    ShowProgress(true);
    // Captures no `this`, so it needs no lifetime check and hides the indicator even if this
    // object is gone.
    SignIn(
        [open](bool result)
        {
            ShowProgress(false);
            if (result)
            {
                open();
            }
        });
}

void SocialPlatform::OpenAchievements()
{
    OpenScreen(Platform::GameServicesScreen::Achievements);
}

void SocialPlatform::OpenLeaderboards()
{
    OpenScreen(Platform::GameServicesScreen::Leaderboards);
}

} // namespace Talvor::Services
