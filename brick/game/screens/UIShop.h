#pragma once
// "Shop": the coin balance, the offer of a rewarded video for the configured reward, and the way
// to the item inventory. It sells nothing; coins are spent where an item or a continue is used.

#include <string_view>

#include "brick/framework/ui/UILayer.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace Talvor
{

struct UIShopValues
{
    Platform::Handle<Platform::UI::Text> m_gamePointsText;
    // Amount of the video's reward.
    Platform::Handle<Platform::UI::Text> m_rewardAdext;
    // Shown by the layout; the code leaves them alone.
    Platform::Handle<Platform::SceneObject> m_rewardAdIndicator;
    Platform::Handle<Platform::SceneObject> m_rewardAdJumpIndicator;

    friend bool operator==(const UIShopValues&, const UIShopValues&) = default;
};

class UIShop : public Qel::UI::UILayer, public UIShopValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.UIShop";
    static constexpr std::string_view LAYER_NAME = "Shop";
    static constexpr std::string_view COINS_FORMAT = "{0:n0}";
    static constexpr std::string_view REWARD_FORMAT = "x {0:n0}";

    // From the shop's opening to its close.
    static bool IsOpen() { return s_isOpen; }

    UIShop() = default;
    UIShop(const UIShop& other) : UILayer(other), UIShopValues(other) {}

    void OnOpen() override;
    void OnClose() override;

    void UpdateAssets();
    void PrepareRewardAdvertising();
    // A rewarded video; its grant comes through the main scene and the coins follow.
    void OnAdvertising();
    // Back to the inventory below when it is open, else the inventory on top.
    void OnInventory();

protected:
    void OnDestroyed() override;

private:
    static inline bool s_isOpen{false};
    bool m_open{false};
};

} // namespace Talvor
