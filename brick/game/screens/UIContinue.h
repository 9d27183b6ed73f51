#pragma once
// "Continue": the second chance when the board is lost. One owned remove-three-lines item, or
// coins (the item's price plus 100 for every continue already taken in the play), clears the
// three lowest rows and the play goes on. The offer runs on a countdown; running out of time or
// saying no ends the play. While the shop it opens for a short player is up, the countdown stops.
//
// Opened with [continues taken (int), mode name, level number]; the opener sets OnClosedCallback
// (declined) and OnRemvoe3LineCallback (paid).

#include <memory>
#include <string>
#include <string_view>

#include "brick/framework/ui/UILayer.h"
#include "brick/game/data/Item.h"
#include "platform/core/Object.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Talvor
{

class ItemInstanceInfo;

struct UIContinueValues
{
    // Seconds of game time.
    float m_time{5.0f};
    Platform::Handle<Platform::UI::Slider> m_timeProgress;
    Platform::Handle<ItemInstanceInfo> m_itemInfo;
    Platform::Handle<Platform::UI::Text> m_gamePointsText;
    Platform::Handle<Platform::SceneObject> m_itemGroup;
    Platform::Handle<Platform::SceneObject> m_moneyGroup;

    friend bool operator==(const UIContinueValues&, const UIContinueValues&) = default;
};

class UIContinue : public Qel::UI::UILayer, public UIContinueValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.UIContinue";
    static constexpr std::string_view LAYER_NAME = "Continue";
    static constexpr std::string_view PRICE_FORMAT = "{0:n0}";
    static constexpr std::string_view UNKNOWN_MODE = "unknown";

    UIContinue() = default;
    UIContinue(const UIContinue& other) : UILayer(other), UIContinueValues(other) {}

    // Run once the continue is paid.
    Qel::UI::Action OnRemvoe3LineCallback;

    // No open sound: the offer follows the board's failure sound.
    void OnOpen() override;
    void OnContinue();
    void OnNo();

    float TimeLeft() const { return m_timer; }
    bool IsPaused() const { return m_paused; }
    int Price() const { return m_price; }
    const std::string& ModeName() const { return m_mode; }
    int Level() const { return m_level; }
    const std::shared_ptr<const Data::Item>& ContinueItem() const { return m_item; }

protected:
    void OnFrame() override;

private:
    int OwnedCount() const;

    float m_timer{0.0f};
    bool m_paused{false};
    std::string m_mode{UNKNOWN_MODE};
    int m_level{0};
    std::shared_ptr<const Data::Item> m_item;
    int m_price{0};
};

} // namespace Talvor
