/*
 * Shows the coin balance while the shop is open and refreshes it on each UpdateAssets message. The
 * instance flag pairs adding the listener with removing it, while the static flag answers IsOpen
 * for callers without an instance.
 */
#include "brick/game/screens/UIShop.h"

#include "brick/framework/EventMessenger.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/game/config/Configure.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/screens/UIInventory.h"
#include "brick/game/screens/WidgetState.h"
#include "brick/game/services/Advertising.h"
#include "platform/core/Format.h"
#include "platform/core/ResetHook.h"

namespace Talvor
{

void UIShop::OnOpen()
{
    UILayer::OnOpen();
    // Built once, at the first opening; its hook puts the static flag back to false, since that
    // flag outlives any one shop.
    static const Platform::ResetHook s_reset{[] { s_isOpen = false; }};
    s_isOpen = true;
    m_open = true;
    EventMessenger::AddListener(Message::UpdateAssets, *this, &UIShop::UpdateAssets);
    // The listener only brings later changes, so the current balance is written here.
    UpdateAssets();
    PrepareRewardAdvertising();
}

void UIShop::OnClose()
{
    // Closing a shop that is not open leaves the listener and the shared flag alone.
    if (m_open)
    {
        EventMessenger::RemoveListener(Message::UpdateAssets, *this, &UIShop::UpdateAssets);
        s_isOpen = false;
        m_open = false;
    }
    UILayer::OnClose();
}

void UIShop::OnDestroyed()
{
    // A shop removed without closing (the scene left) is not open either.
    if (m_open)
    {
        s_isOpen = false;
    }
    UILayer::OnDestroyed();
}

void UIShop::UpdateAssets()
{
    if (Platform::UI::Text* coins = m_gamePointsText.Get())
    {
        coins->SetText(Platform::Format(COINS_FORMAT, PlayerManager::GamePoints()));
    }
}

void UIShop::PrepareRewardAdvertising()
{
    if (Platform::UI::Text* reward = m_rewardAdext.Get())
    {
        reward->SetText(Platform::Format(REWARD_FORMAT, Configure::Current().m_advertisingReward.m_count));
    }
}

void UIShop::OnAdvertising()
{
    Services::ShowRewardedVideo();
}

void UIShop::OnInventory()
{
    Screens::OpenOrReturnTo(*this, UIInventory::LAYER_NAME);
}

} // namespace Talvor
