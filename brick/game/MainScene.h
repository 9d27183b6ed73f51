#pragma once
// The brick game's main scene controller. It is the game's receiver of rewarded videos: the ads
// facade grants a video watched while the brick game runs through ShowCommonRewardAdvertising.

#include <functional>

#include "brick/framework/Scene.h"
#include "platform/core/Object.h"

namespace Talvor
{

class MainScene : public Qel::Scene
{
public:
    static constexpr const char* TYPE_NAME = "MainScene";

    // The controller, set when it is created.
    static inline Platform::Handle<MainScene> Instance;

    void OnCreated() override;
    void OnDestroyed() override;
    // The profile is stored whenever the application goes to the background or quits, whatever
    // the subscene: changes made since the last save are not lost to a kill.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Grants the configured rewarded-video reward and returns true. `resultCallback` is kept for
    // the callers' signature and never invoked.
    bool ShowCommonRewardAdvertising(const std::function<void(bool)>& resultCallback);

    // Rewards granted since the scene started.
    int CommonRewardsGranted() const { return m_commonRewardsGranted; }

private:
    int m_commonRewardsGranted{0};
};

} // namespace Talvor
