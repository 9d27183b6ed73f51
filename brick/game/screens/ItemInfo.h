#pragma once
// Draws one item row: icon, localised name, coin price and description, each on its own widget
// when the layout has it. A widget with an item id of its own shows that row from its start;
// others are filled by their screen. While enabled it follows UpdateAssets.

#include <memory>
#include <string>
#include <string_view>

#include "brick/game/data/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Talvor
{

struct ItemInfoValues
{
    // The row shown from the start; empty for widgets their screen fills.
    std::string m_itemId;
    Platform::Handle<Platform::UI::Image> m_iconImage;
    Platform::Handle<Platform::UI::Text> m_nameText;
    Platform::Handle<Platform::UI::Text> m_priceText;
    Platform::Handle<Platform::UI::Text> m_descText;

    friend bool operator==(const ItemInfoValues&, const ItemInfoValues&) = default;
};

class ItemInfo : public Platform::Behaviour, public ItemInfoValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.ItemInfo";
    static constexpr std::string_view PRICE_FORMAT = "{0:n0}";

    ItemInfo() = default;
    ItemInfo(const ItemInfo& other) : Behaviour(other), ItemInfoValues(other) {}

    virtual void OnUpdateText();
    virtual void UpdateData();
    virtual void SetItem(std::shared_ptr<const Data::Item> item);

    const std::shared_ptr<const Data::Item>& Item() const { return m_item; }
    bool IsStarted() const { return m_isStarted; }

protected:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    std::shared_ptr<const Data::Item> m_item;

private:
    void OnUpdateAssets() { UpdateData(); }

    bool m_isStarted{false};
};

} // namespace Talvor
