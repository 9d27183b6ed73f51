/*
 * Brings the brick game up in a fixed order and takes it down again. Creation publishes the
 * instance and registers it for rewarded videos; the start prepares the profile, levels and
 * subscenes before the first subscene is activated. Pausing and quitting save the profile, and
 * destruction removes the reward registration. A rewarded video goes through
 * ShowCommonRewardAdvertising, which picks the reward, to ShowRewardAdvertising, which applies it.
 */
#include "brick/game/MainScene.h"

#include "brick/framework/EventMessenger.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/game/config/Configure.h"
#include "brick/game/level/Level.h"
#include "brick/game/level/LevelManager.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/scenes/BrickServices.h"
#include "brick/game/scenes/SubsceneManager.h"
#include "brick/game/screens/UIRewardMessage.h"
#include "brick/game/services/Share.h"
#include "platform/core/ResetHook.h"
#include "shell/AdsAll.h"
#include "shell/MainAll.h"

namespace Talvor
{

void MainScene::OnCreated()
{
    // A function-local static, so the hook that clears the instance is set up once, however many
    // scenes are created.
    static const Platform::ResetHook s_reset{[] { Instance.Reset(); }};
    Instance = this;
    if (Platform::SceneObject* board = m_playBoard.Get())
    {
        board->SetActive(false);
    }
    AdsAll::RegisterRewardReceiver(MainAll::_PlayRunBreaker, *this,
                                   [](MainScene& scene) { scene.ShowCommonRewardAdvertising([](bool) {}); });
}

void MainScene::OnStarted()
{
    Scene::OnStarted();
    if (Platform::SceneObject* indicator = m_devIndicator.Get())
    {
        // Without a valid configuration the indicator is switched off, as it is with debug mode
        // off.
        const Configure* configure = Configure::IsValidInstance() ? Configure::Instance() : nullptr;
        indicator->SetActive(configure && configure->m_isDebugMode);
    }
    PlayerManager::Initialize();
    Mirtle::Ovindo::Tarsk::Level::Initialize();
    if (!m_subsceneManager)
    {
        m_subsceneManager = GetSceneObject().GetComponentInChildren<SubsceneManager>(true);
    }
    if (SubsceneManager* subscenes = m_subsceneManager.Get())
    {
        // Has to come before ActivateFirstSubscene, which asks this manager to activate a
        // subscene.
        subscenes->Initialize();
    }
    if (LevelManager* levels = LevelManager::Instance())
    {
        levels->Initialize(nullptr);
    }
    if (Qel::UI::UIManager* ui = Qel::UI::UIManager::Instance())
    {
        // Set to 1 first, so the fade does not start from whatever level was left before.
        ui->FadeSet(1.0f);
        ui->FadeIn(START_FADE_TIME, nullptr);
    }
    ActivateFirstSubscene();
}

void MainScene::OnDestroyed()
{
    // The registration was made with this object, so it has to go before the object does; key and
    // receiver match those given in OnCreated.
    AdsAll::UnregisterRewardReceiver(MainAll::_PlayRunBreaker, *this);
    // Leaving the game for the hub: nothing of it keeps sounding.
    BrickServices::Idle();
    Scene::OnDestroyed();
}

void MainScene::OnApplicationPause(bool paused)
{
    // Coming back from a pause saves nothing, and a pause that finds no valid profile is ignored.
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

SubsceneManager* MainScene::Subscenes() const
{
    return m_subsceneManager.Get();
}

void MainScene::ActivateFirstSubscene()
{
    // Loaded first, so the subscene starts with the stored profile.
    PlayerManager::Load();
    if (SubsceneManager* subscenes = m_subsceneManager.Get())
    {
        subscenes->Activate(FIRST_SUBSCENE, 0.0f, {});
    }
}

bool MainScene::ShowRewardAdvertising(const Data::Reward& reward,
                                      const std::function<void(bool)>& /*resultCallback*/)
{
    // The order matters: the reward is in the profile before the save, so it is stored, and before
    // the broadcast, so listeners find the new amounts.
    PlayerManager::AddReward(reward);
    PlayerManager::Save();
    EventMessenger::Broadcast(Message::UpdateAssets);
    // Joins a reward pop-up already showing instead of being dropped by it.
    UIRewardMessage::Show(reward);
    return true;
}

bool MainScene::ShowCommonRewardAdvertising(const std::function<void(bool)>& resultCallback)
{
    // Counted even without a configuration, when a default-constructed reward is granted.
    ++m_commonRewardsGranted;
    const Configure* configure = Configure::Instance();
    const Data::Reward reward = configure ? configure->GetAdvertisingReward() : Data::Reward();
    return ShowRewardAdvertising(reward, resultCallback);
}

void MainScene::SignIn(const std::function<void(bool)>& resultCallback)
{
    Services::SocialPlatform::SignIn(resultCallback);
}

void MainScene::SignOut()
{
    Services::SocialPlatform::SignOut();
}

void MainScene::Share(std::function<void()> callback)
{
    StartRoutine(Services::ShareRoutine(std::move(callback)));
}

void MainScene::ShareScreen(std::function<void()> callback)
{
    Services::Share(std::move(callback));
}

} // namespace Talvor
