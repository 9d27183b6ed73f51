#pragma once
// The brick game's main scene controller. At its start it loads the player profile, registers the
// subscenes and activates "intro"; later switches go through SubsceneManager. It is also the
// game's receiver of rewarded videos: the ads facade grants a video watched while the brick game
// runs through ShowCommonRewardAdvertising.

#include <functional>
#include <string_view>
#include <vector>

#include "brick/framework/Scene.h"
#include "brick/game/data/Reward.h"
#include "brick/game/services/SocialPlatform.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

namespace Talvor
{

class SubsceneManager;

struct MainSceneValues
{
    // The play board's object, shown by the play subscenes.
    Platform::Handle<Platform::SceneObject> m_playBoard;
    // Looked up among the children at start when not set.
    Platform::Handle<SubsceneManager> m_subsceneManager;
    // Shown only with the configuration's debug switch on.
    Platform::Handle<Platform::SceneObject> m_devIndicator;

    friend bool operator==(const MainSceneValues&, const MainSceneValues&) = default;
};

class MainScene : public Qel::Scene, public MainSceneValues
{
public:
    static constexpr const char* TYPE_NAME = "MainScene";
    static constexpr std::string_view SCENE_NAME = "MainScene";
    static constexpr std::string_view FIRST_SUBSCENE = "intro";
    static constexpr float START_FADE_TIME = 1.0f;

    // The controller, set when it is created.
    static inline Platform::Handle<MainScene> Instance;

    MainScene() = default;
    MainScene(const MainScene& other) : Scene(other), MainSceneValues(other) {}

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    // The profile is stored whenever the application goes to the background or quits, whatever
    // the subscene: changes made since the last save are not lost to a kill.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Loads the profile and activates "intro" at once.
    void ActivateFirstSubscene();
    // Grants the reward, saves, announces the assets and opens "RewardMessage" with the reward;
    // true. `resultCallback` is kept for the callers' signature and never invoked.
    bool ShowRewardAdvertising(const Data::Reward& reward, const std::function<void(bool)>& resultCallback);
    // ShowRewardAdvertising with the configured rewarded-video reward.
    bool ShowCommonRewardAdvertising(const std::function<void(bool)>& resultCallback);

    SubsceneManager* Subscenes() const;

    // The platform game service (see SocialPlatform) and the share capture.
    static void SignIn(const std::function<void(bool)>& resultCallback);
    static void SignOut();
    void InitSocialPlatform() { m_socialPlatform.InitSocialPlatform(); }
    void OnLoadAchievements(const std::vector<Platform::AchievementState>& achievements)
    {
        m_socialPlatform.OnLoadAchievements(achievements);
    }
    // After every cleared stage, with the profile's total stars.
    void UpdateStarAchievement(int stars) { m_socialPlatform.UpdateStarAchievement(stars); }
    void OpenAchievements() { m_socialPlatform.OpenAchievements(); }
    void OpenLeaderboards() { m_socialPlatform.OpenLeaderboards(); }
    Services::SocialPlatform& SocialPlatform() { return m_socialPlatform; }
    // Captures the screen into "result_share.png" on this scene, then calls `callback` (may be empty).
    void Share(std::function<void()> callback);
    // Share on the main scene.
    static void ShareScreen(std::function<void()> callback);
    // Rewards granted since the scene started.
    int CommonRewardsGranted() const { return m_commonRewardsGranted; }

private:
    int m_commonRewardsGranted{0};
    Services::SocialPlatform m_socialPlatform;
};

} // namespace Talvor
