/*
 * Copies an item row into whichever widgets the layout has set. Start, a later enable, SetItem and
 * the UpdateAssets message all lead to UpdateData, so an override of it changes each full redraw.
 * The listener is held from enable to disable.
 */
#include "brick/game/screens/ItemInfo.h"

#include "brick/framework/EventMessenger.h"
#include "brick/game/data/ItemTable.h"
#include "platform/core/Format.h"

namespace Talvor
{

void ItemInfo::OnStarted()
{
    if (!m_itemId.empty())
    {
        const std::shared_ptr<Data::ItemTable> table = Data::ItemTable::Loaded();
        SetItem(table ? table->FindRow(m_itemId) : nullptr);
    }
    // Set last, so an enable that comes before the start does not redraw.
    m_isStarted = true;
}

void ItemInfo::OnEnabled()
{
    EventMessenger::AddListener(Message::UpdateAssets, *this, &ItemInfo::OnUpdateAssets);
    if (m_isStarted)
    {
        // Catches up on UpdateAssets messages missed while the widget was disabled and not
        // listening.
        UpdateData();
    }
}

void ItemInfo::OnDisabled()
{
    EventMessenger::RemoveListener(Message::UpdateAssets, *this, &ItemInfo::OnUpdateAssets);
}

void ItemInfo::SetItem(std::shared_ptr<const Data::Item> item)
{
    m_item = std::move(item);
    UpdateData();
}

void ItemInfo::UpdateData()
{
    // Only an item row can be shown: a widget without one keeps what it shows.
    if (!m_item)
    {
        return;
    }
    if (Platform::UI::Image* icon = m_iconImage.Get())
    {
        icon->SetSprite(m_item->Icon());
    }
    if (Platform::UI::Text* price = m_priceText.Get())
    {
        // Digits are grouped: 1500 is drawn as 1,500 where the comma separates thousands.
        price->SetText(Platform::Format(PRICE_FORMAT, m_item->m_price));
    }
    if (Platform::UI::Text* desc = m_descText.Get())
    {
        desc->SetText(m_item->Desc());
    }
    OnUpdateText();
}

void ItemInfo::OnUpdateText()
{
    if (m_item && m_nameText)
    {
        m_nameText->SetText(m_item->Name());
    }
}

} // namespace Talvor
