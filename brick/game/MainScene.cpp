#include "brick/game/MainScene.h"

namespace Talvor
{

void MainScene::OnCreated()
{
    Instance = this;
}

bool MainScene::ShowCommonRewardAdvertising(const std::function<void(bool)>& /*resultCallback*/)
{
    ++m_commonRewardsGranted;
    return true;
}

} // namespace Talvor
