/*
 * Ties an item row to the player's entry for it by id and looks the entry up afresh for each use.
 * When the widget has an item id of its own, the base class's start calls the SetItem overridden
 * here, which stores the entry's id before drawing. Consume spends through PlayerManager, then
 * saves and redraws.
 */
#include "brick/game/screens/ItemInstanceInfo.h"

#include "brick/framework/ui/UIManager.h"
#include "brick/game/data/ItemTable.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/screens/UIShop.h"
#include "platform/core/Format.h"
#include "platform/core/SceneObject.h"

namespace Talvor
{

void ItemInstanceInfo::SetItem(std::shared_ptr<const Data::Item> item)
{
    const Player::Item* entry = item ? PlayerManager::FindItemWithReference(item->m_id) : nullptr;
    // Overwritten even when there is no entry, so the id left from the previous row is dropped. It
    // is read before the row is moved away below.
    m_instanceId = entry ? entry->m_refId : std::string();
    m_item = std::move(item);
    UpdateData();
}

void ItemInstanceInfo::SetItem(std::string_view itemId)
{
    const std::shared_ptr<Data::ItemTable> table = Data::ItemTable::Loaded();
    SetItem(table ? table->FindRow(itemId) : nullptr);
}

Player::Item* ItemInstanceInfo::Instance() const
{
    return m_instanceId.empty() ? nullptr : PlayerManager::FindItemWithReference(m_instanceId);
}

int ItemInstanceInfo::Count() const
{
    const Player::Item* entry = Instance();
    return entry ? entry->m_count : 0;
}

void ItemInstanceInfo::UpdateData()
{
    // For a widget with its own item id, an entry gained after SetItem is picked up here, before
    // the count is read.
    if (m_instanceId.empty() && !m_itemId.empty())
    {
        if (const Player::Item* entry = PlayerManager::FindItemWithReference(m_itemId))
        {
            m_instanceId = entry->m_refId;
        }
    }
    if (Platform::UI::Text* count = m_countText.Get())
    {
        if (Platform::UI::Text* price = m_priceText.Get())
        {
            // With both texts in the layout exactly one is visible: 3 owned shows "x 3" and hides
            // the price, 0 owned shows the price. Without a price text the count stays, down to "x
            // 0".
            const bool owned = Count() > 0;
            count->GetSceneObject().SetActive(owned);
            price->GetSceneObject().SetActive(!owned);
            if (owned)
            {
                count->SetText(Platform::Format(COUNT_FORMAT, Count()));
            }
        }
        else
        {
            count->SetText(Platform::Format(COUNT_FORMAT, Count()));
        }
    }
    ItemInfo::UpdateData();
}

bool ItemInstanceInfo::Consume(Mirtle::Ovindo::Tarsk::LevelData::Mode /*mode*/, int /*level*/, bool openShop)
{
    // Instance may be null here; ConsumeItem then settles whether the price can be paid.
    if (!m_item || !PlayerManager::ConsumeItem(*m_item, Instance(), 0))
    {
        if (openShop && Qel::UI::UIManager::IsValidInstance())
        {
            Qel::UI::UIManager::Instance()->Open(UIShop::LAYER_NAME, {});
        }
        return false;
    }
    PlayerManager::Save();
    // Using the last piece has to swap the count for the price.
    UpdateData();
    return true;
}

} // namespace Talvor
