#pragma once
// "Inventory": every row of the item table on a scrolled list that keeps only the rows in view
// alive, each with the count the player owns or its price, beside the coin balance and the
// rewarded-video offer. It and the shop link to each other without stacking twice.

#include <memory>
#include <string_view>
#include <vector>

#include "brick/framework/ui/UILayer.h"
#include "brick/game/data/Item.h"
#include "brick/game/screens/ListView.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Talvor
{

// Binds the item rows to the list's row views, each of which carries an ItemInstanceInfo.
class ItemInfoListAdapter : public ListView
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "ItemInfoListAdapter";

    ItemInfoListAdapter() = default;
    ItemInfoListAdapter(const ItemInfoListAdapter& other) : ListView(other) {}

    // The rows shown, in the item table's order.
    const std::vector<std::shared_ptr<const Data::Item>>& Data() const { return m_data; }

protected:
    void OnStarted() override;
    int ItemCount() const override { return static_cast<int>(m_data.size()); }
    void BindItem(int index, Platform::SceneObject& view) override;

private:
    std::vector<std::shared_ptr<const Data::Item>> m_data;
};

struct UIInventoryValues
{
    Platform::Handle<Platform::UI::Text> m_gamePointsText;
    Platform::Handle<ItemInfoListAdapter> m_listAdapter;
    Platform::Handle<Platform::UI::Button> m_advertisingButton;
    Platform::Handle<Platform::UI::Text> m_adRewardText;
    Platform::Handle<Platform::SceneObject> m_adIndicator;

    friend bool operator==(const UIInventoryValues&, const UIInventoryValues&) = default;
};

class UIInventory : public Qel::UI::UILayer, public UIInventoryValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.UIInventory";
    static constexpr std::string_view LAYER_NAME = "Inventory";
    static constexpr std::string_view COINS_FORMAT = "{0:n0}";
    static constexpr std::string_view REWARD_FORMAT = "x {0:n0}";

    UIInventory() = default;
    UIInventory(const UIInventory& other) : UILayer(other), UIInventoryValues(other) {}

    void Open(const Qel::UI::Arguments& args) override;
    void OnClose() override;

    void UpdateAssets();
    void PrepareAdvertising();
    void UpdateRewardAdStatus(bool isReady);
    void OnAdvertising();
    // Back to the shop below when it is open, else the shop on top.
    void OnShop();

private:
    bool m_listening{false};
};

} // namespace Talvor
