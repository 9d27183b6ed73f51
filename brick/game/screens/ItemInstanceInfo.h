#pragma once
// An item widget that also shows how many the player owns (or the price while none is owned)
// and uses the item: one owned piece when there is one, else its price in coins.

#include <string>
#include <string_view>

#include "brick/game/level/LevelData.h"
#include "brick/game/profile/Player.h"
#include "brick/game/screens/ItemInfo.h"

namespace Talvor
{

struct ItemInstanceInfoValues
{
    Platform::Handle<Platform::UI::Text> m_countText;

    friend bool operator==(const ItemInstanceInfoValues&, const ItemInstanceInfoValues&) = default;
};

class ItemInstanceInfo : public ItemInfo, public ItemInstanceInfoValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.ItemInstanceInfo";
    static constexpr std::string_view COUNT_FORMAT = "x {0:n0}";

    ItemInstanceInfo() = default;
    ItemInstanceInfo(const ItemInstanceInfo& other) : ItemInfo(other), ItemInstanceInfoValues(other) {}

    void UpdateData() override;
    // Resolves the player's entry of the row at this moment.
    void SetItem(std::shared_ptr<const Data::Item> item) override;
    void SetItem(std::string_view itemId);

    // The profile's entry of the item; none while the widget has not found one.
    Player::Item* Instance() const;
    // The entry's count; 0 without an entry.
    int Count() const;
    // Uses one for the play (`mode`, `level` name it and change nothing): false when the player
    // owns none and cannot pay, after opening the shop when asked; true, with the profile saved.
    bool Consume(Mirtle::Ovindo::Tarsk::LevelData::Mode mode, int level, bool openShop);

private:
    // Entries move as the inventory grows, so the widget keeps the id of the one it found.
    std::string m_instanceId;
};

} // namespace Talvor
