#pragma once
// The pop-up "RewardMessage": it presents granted rewards one after the other, each rising into
// the next slot of a ring while the one before moves up and out, and the player confirms each.
// It only shows: the caller has granted and saved the rewards. The layer's back-key flag is its
// input lock, off while a reward is being revealed.
//
// Opened with one argument holding a std::vector<Data::Reward>, or with any number of arguments
// each a Data::Reward. An argument that is not a reward ends the presentation when its turn comes.

#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "brick/framework/ui/UILayer.h"
#include "brick/game/data/Reward.h"
#include "brick/game/screens/RewardInfo.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Talvor
{

struct UIRewardMessageValues
{
    Platform::Handle<Platform::UI::Button> m_confirmButton;
    // The ring of slots; each slot's object carries a canvas group.
    std::vector<Platform::Handle<RewardInfo>> m_rewardInfos;
    std::shared_ptr<const Platform::AudioClip> m_rewardSfxClip;
    Platform::Handle<Platform::UI::Text> m_descText;

    friend bool operator==(const UIRewardMessageValues&, const UIRewardMessageValues&) = default;
};

class UIRewardMessage : public Qel::UI::UILayer, public UIRewardMessageValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "UIRewardMessage";
    static constexpr std::string_view TYPE_NAME = "UIRewardMessage";
    static constexpr std::string_view LAYER_NAME = "RewardMessage";
    // Seconds.
    static constexpr float FIRST_REVEAL_DELAY = 0.25f;
    static constexpr float LEAVE_DURATION = 0.3f;
    static constexpr float RISE_DURATION = 0.8f;
    static constexpr float REVEAL_LOCK = 1.0f;
    // Canvas units.
    static constexpr float LEAVE_Y = 30.0f;
    static constexpr float RISE_FROM_Y = -50.0f;

    UIRewardMessage() = default;
    UIRewardMessage(const UIRewardMessage& other) : UILayer(other), UIRewardMessageValues(other) {}

    // Opens the pop-up with one reward; one already open takes it at the end of its queue.
    static UIRewardMessage* Show(const Data::Reward& reward);
    // Shown after the rewards still queued.
    void Enqueue(const Data::Reward& reward) { m_rewardList.emplace_back(reward); }

    void OnOpen() override;
    // Takes the next queued reward (none once the queue is empty) and reveals it; whether there
    // was one.
    bool ShowReward();
    // Bound to the confirm button: the next reward, or the close, when unlocked.
    void OnConfirm();

    bool IsLocked() const { return !m_closeByBackkey; }
    const std::optional<Data::Reward>& CurrentReward() const { return m_curReward; }
    int SlotIndex() const { return m_slotIndex; }
    std::size_t Queued() const { return m_rewardList.size(); }

private:
    Platform::Routine ShowReward(std::optional<Data::Reward> reward);
    void SetLocked(bool locked);

    std::optional<Data::Reward> m_curReward;
    int m_slotIndex{0};
    // Empty entries stand for arguments that were not rewards.
    std::deque<std::optional<Data::Reward>> m_rewardList;
};

} // namespace Talvor
