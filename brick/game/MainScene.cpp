#include "brick/game/MainScene.h"

#include "brick/game/profile/PlayerManager.h"
#include "shell/AdsAll.h"
#include "shell/MainAll.h"

namespace Talvor
{

void MainScene::OnCreated()
{
    Instance = this;
    AdsAll::RegisterRewardReceiver(MainAll::_PlayRunBreaker, *this,
                                   [](MainScene& scene) { scene.ShowCommonRewardAdvertising([](bool) {}); });
}

void MainScene::OnDestroyed()
{
    AdsAll::UnregisterRewardReceiver(MainAll::_PlayRunBreaker, *this);
}

void MainScene::OnApplicationPause(bool paused)
{
    if (paused && PlayerManager::IsValid())
    {
        PlayerManager::Save();
    }
}

void MainScene::OnApplicationQuit()
{
    if (PlayerManager::IsValid())
    {
        PlayerManager::Save();
    }
}

bool MainScene::ShowCommonRewardAdvertising(const std::function<void(bool)>& /*resultCallback*/)
{
    ++m_commonRewardsGranted;
    return true;
}

} // namespace Talvor
