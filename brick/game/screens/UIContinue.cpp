/*
 * Runs a timed offer to continue a lost play. OnOpen resets the countdown and works out the price,
 * OnFrame counts down and closes at zero, and OnContinue tries to pay. A failed payment opens the
 * shop and holds the countdown in m_paused until the shop closes; a successful one runs the
 * opener's callback, saves and closes.
 */
#include "brick/game/screens/UIContinue.h"

#include <algorithm>

#include "brick/framework/ui/UIManager.h"
#include "brick/game/config/Configure.h"
#include "brick/game/data/ItemTable.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/screens/ItemInstanceInfo.h"
#include "brick/game/screens/ScreenArgs.h"
#include "brick/game/screens/UIShop.h"
#include "platform/core/Format.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Talvor
{

void UIContinue::OnOpen()
{
    m_timer = m_time;
    m_paused = false;
    if (Platform::UI::Slider* bar = m_timeProgress.Get())
    {
        bar->SetValue(1.0f);
    }
    const std::shared_ptr<Data::ItemTable> table = Data::ItemTable::Loaded();
    m_item = table ? table->FindRow(Configure::Current().m_remove3LineItemId) : nullptr;
    if (ItemInstanceInfo* info = m_itemInfo.Get())
    {
        info->SetItem(m_item);
    }
    const Screens::ScreenArgs args(GetArguments());
    // With an item price of 300 and two continues taken, the price is 300 + 2 * 100 = 500. Without
    // an item row only the surcharge remains.
    m_price = (m_item ? m_item->m_price : 0) + Configure::CONTINUE_INC_COST * args.Int(0);
    if (Platform::UI::Text* price = m_gamePointsText.Get())
    {
        price->SetText(Platform::Format(PRICE_FORMAT, m_price));
    }
    if (args.Get<std::string>(1))
    {
        m_mode = args.Text(1);
    }
    if (args.Has(2))
    {
        m_level = args.Int(2);
    }
    const bool owned = OwnedCount() > 0;
    if (Platform::SceneObject* group = m_itemGroup.Get())
    {
        group->SetActive(!owned);
    }
    if (Platform::SceneObject* group = m_moneyGroup.Get())
    {
        group->SetActive(owned);
    }
}

int UIContinue::OwnedCount() const
{
    const Player::Item* entry = m_item ? PlayerManager::FindItemWithReference(m_item->m_id) : nullptr;
    return entry ? entry->m_count : 0;
}

void UIContinue::OnFrame()
{
    // A timer already at zero stops here, so running out calls Close once.
    if (m_paused || m_timer <= 0.0f || IsClosing())
    {
        return;
    }
    m_timer = std::max(0.0f, m_timer - Platform::Time::DeltaTime());
    if (Platform::UI::Slider* bar = m_timeProgress.Get())
    {
        bar->SetValue(m_time > 0.0f ? m_timer / m_time : 0.0f);
    }
    if (m_timer <= 0.0f)
    {
        Close();
    }
}

void UIContinue::OnNo()
{
    Close();
}

void UIContinue::OnContinue()
{
    if (!OnRemvoe3LineCallback)
    {
        Close();
        return;
    }
    const Player::Item* entry = m_item ? PlayerManager::FindItemWithReference(m_item->m_id) : nullptr;
    const bool paid = m_item ? PlayerManager::ConsumeItem(*m_item, entry, m_price)
                             : PlayerManager::ConsumeGamePoint(m_price);
    if (!paid)
    {
        m_paused = true;
        Qel::UI::UILayer* shop = Qel::UI::UIManager::IsValidInstance()
                                     ? Qel::UI::UIManager::Instance()->Open(UIShop::LAYER_NAME, {})
                                     : nullptr;
        if (!shop)
        {
            m_paused = false;
            return;
        }
        // The offer may be gone before the shop closes, so the callback holds a handle and checks
        // it. The shop's former callback is kept and runs first.
        const Platform::Handle<UIContinue> self(this);
        Qel::UI::Action before = std::move(shop->OnClosedCallback);
        shop->OnClosedCallback = [self, before = std::move(before)]
        {
            if (before)
            {
                before();
            }
            if (self)
            {
                self->m_paused = false;
            }
        };
        return;
    }
    // Cleared before Close, which would otherwise report the paid continue as declined.
    OnClosedCallback = nullptr;
    // Moved out before the call, so a second press finds no callback and cannot pay again.
    const Qel::UI::Action accepted = std::move(OnRemvoe3LineCallback);
    OnRemvoe3LineCallback = nullptr;
    accepted();
    PlayerManager::Save();
    Close();
}

} // namespace Talvor
