/*
 * Fills the item list and keeps the coin balance current while the inventory is open. The adapter
 * copies the item table's rows once at its start and hands them to row views by index. The layer
 * runs on its own: it listens for UpdateAssets between Open and OnClose, and refreshes the balance
 * and the video offer on opening.
 */
#include "brick/game/screens/UIInventory.h"

#include "brick/framework/EventMessenger.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/game/config/Configure.h"
#include "brick/game/data/ItemTable.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/screens/ItemInstanceInfo.h"
#include "brick/game/screens/UIShop.h"
#include "brick/game/screens/WidgetState.h"
#include "brick/game/services/Advertising.h"
#include "platform/core/Format.h"
#include "platform/core/SceneObject.h"

namespace Talvor
{

void ItemInfoListAdapter::OnStarted()
{
    ListView::OnStarted();
    std::vector<std::shared_ptr<const Data::Item>> rows;
    // With no table loaded the list is refreshed with no rows.
    if (const std::shared_ptr<Data::ItemTable> table = Data::ItemTable::Loaded())
    {
        rows.assign(table->m_tables.begin(), table->m_tables.end());
    }
    m_data.insert(m_data.begin(), rows.begin(), rows.end());
    Refresh();
}

void ItemInfoListAdapter::BindItem(int index, Platform::SceneObject& view)
{
    // A view without an ItemInstanceInfo, or an index outside the rows, is left as it is.
    if (auto* info = view.GetComponent<ItemInstanceInfo>(); info && index >= 0 && index < ItemCount())
    {
        info->SetItem(m_data[static_cast<std::size_t>(index)]);
    }
}

void UIInventory::Open(const Qel::UI::Arguments& args)
{
    UILayer::Open(args);
    // The flag allows one registration at a time, so opening again without a close does not make
    // UpdateAssets run twice per message.
    if (!m_listening)
    {
        EventMessenger::AddListener(Message::UpdateAssets, *this, &UIInventory::UpdateAssets);
        m_listening = true;
    }
    // The listener reports only later changes, so the current balance has to be written here.
    UpdateAssets();
    PrepareAdvertising();
}

void UIInventory::OnClose()
{
    if (m_listening)
    {
        EventMessenger::RemoveListener(Message::UpdateAssets, *this, &UIInventory::UpdateAssets);
        m_listening = false;
    }
    UILayer::OnClose();
}

void UIInventory::UpdateAssets()
{
    if (Platform::UI::Text* coins = m_gamePointsText.Get())
    {
        coins->SetText(Platform::Format(COINS_FORMAT, PlayerManager::GamePoints()));
    }
}

void UIInventory::PrepareAdvertising()
{
    if (Platform::UI::Text* reward = m_adRewardText.Get())
    {
        reward->SetText(Platform::Format(REWARD_FORMAT, Configure::Current().m_advertisingReward.m_count));
    }
    UpdateRewardAdStatus(true);
}

void UIInventory::UpdateRewardAdStatus(bool isReady)
{
    if (Platform::SceneObject* indicator = m_adIndicator.Get())
    {
        indicator->SetActive(isReady);
    }
}

void UIInventory::OnAdvertising()
{
    Services::ShowRewardedVideo();
}

void UIInventory::OnShop()
{
    Screens::OpenOrReturnTo(*this, UIShop::LAYER_NAME);
}

} // namespace Talvor
