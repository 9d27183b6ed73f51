#pragma once
// The widget that draws one reward: its icon, its name and its amount. The reward pop-up shows
// its rewards in a ring of these, the stage result its two star-collection rewards, the roulette
// its slots, and the daily calendar derives its day widget from it.

#include <functional>
#include <optional>
#include <string_view>

#include "brick/game/data/Reward.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Talvor
{

// Every widget is optional: a layout shows what it has.
struct RewardInfoValues
{
    Platform::Handle<Platform::UI::Image> m_iconImage;
    // The name, or the name with the amount when there is no amount text.
    Platform::Handle<Platform::UI::Text> m_nameText;
    Platform::Handle<Platform::UI::Text> m_countText;
    // The frame of the amount.
    Platform::Handle<Platform::SceneObject> m_countGroup;

    friend bool operator==(const RewardInfoValues&, const RewardInfoValues&) = default;
};

class RewardInfo : public Platform::Behaviour, public RewardInfoValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "RewardInfo";
    static constexpr std::string_view TYPE_NAME = "RewardInfo";
    static constexpr std::string_view GAMEPOINT_NAME_ID = "gamepoint_name";
    static constexpr std::string_view COUNT_FORMAT = "x {0:n0}";
    static constexpr std::string_view NAME_COUNT_FORMAT = "{0} x {1:n0}";

    // Called with the widget when its button is pressed.
    std::function<void(RewardInfo&)> OnCollectCallback;

    RewardInfo() = default;
    RewardInfo(const RewardInfo& other) : Behaviour(other), RewardInfoValues(other) {}

    // Keeps the reward and refreshes the widget.
    void SetReward(const Data::Reward& reward);
    const std::optional<Data::Reward>& Reward() const { return m_reward; }
    Platform::UI::Button* CollectButton() const { return m_collectButton.Get(); }

    // The icon, then the texts. Nothing without a reward.
    virtual void UpdataData();
    // Writes the texts; nothing without a reward.
    virtual void OnUpdateText();
    virtual void OnCollect();

protected:
    void OnCreated() override;

private:
    std::optional<Data::Reward> m_reward;
    Platform::Handle<Platform::UI::Button> m_collectButton;
};

} // namespace Talvor
