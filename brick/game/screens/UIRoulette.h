#pragma once
// The roulette "Roulette": a wheel of weighted reward slots 30 degrees apart. One spin a day is
// free, each further spin costs the configured coins. The spin's reward is recorded and saved
// before the wheel turns, so leaving during the animation keeps it.
//
// Slots are drawn from a generator of the roulette's own, seeded once: a draw never reseeds the
// shared generator, so paid spins cannot be foreseen and the game's other draws stay independent.

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "brick/framework/ui/UILayer.h"
#include "brick/framework/ui/widgets/JumppingIndicator.h"
#include "brick/game/data/Reward.h"
#include "brick/game/screens/RewardInfo.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Talvor
{

struct UIRouletteValues
{
    struct RandomReward
    {
        static constexpr std::string_view TYPE_FULL_NAME = "UIRoulette.RandomReward";

        // Cumulative weight up to and including this slot; computed at each open.
        float m_checkValue{0.0f};
        float m_percentage{0.0f};
        Data::Reward m_reward;

        friend bool operator==(const RandomReward&, const RandomReward&) = default;
    };

    // The turning wheel and the wheel group.
    Platform::Handle<Platform::Transform> m_axis;
    Platform::Handle<Platform::Transform> m_elements;
    // One per slot, slot i at i x 30 degrees.
    std::vector<Platform::Handle<RewardInfo>> m_rewardInfos;
    Platform::Handle<Platform::UI::CanvasGroup> m_controlCanvasGroup;
    Platform::Handle<Platform::UI::Button> m_spinButton;
    Platform::Handle<Platform::UI::Button> m_closeButton;
    Platform::Handle<Platform::SceneObject> m_freeGroup;
    Platform::Handle<Platform::SceneObject> m_payGroup;
    Platform::Handle<Platform::UI::Text> m_costText;
    Platform::Handle<Platform::UI::Text> m_gamePointsText;
    std::shared_ptr<const Platform::AudioClip> m_startSfxClip;
    std::shared_ptr<const Platform::AudioClip> m_tickSfxClip;
    // Optional.
    Platform::Handle<Platform::UI::Text> m_rewardAdext;
    Platform::Handle<Platform::SceneObject> m_rewardAdIndicator;
    Platform::Handle<Qel::UI::Helper::JumppingIndicator> m_rewardAdJumpIndicator;
    // Idle turn, degrees a second.
    float m_defSpeed{0.1f};
    // One per slot widget.
    std::vector<RandomReward> m_rewards;

    friend bool operator==(const UIRouletteValues&, const UIRouletteValues&) = default;
};

class UIRoulette : public Qel::UI::UILayer, public UIRouletteValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "UIRoulette";
    static constexpr std::string_view TYPE_NAME = "UIRoulette";
    static constexpr std::string_view LAYER_NAME = "Roulette";
    static constexpr std::string_view AMOUNT_FORMAT = "{0:n0}";
    static constexpr float SLOT_ANGLE = 30.0f;
    // Seconds.
    static constexpr float SPIN_DURATION = 7.0f;
    static constexpr float SPIN_SETTLE = 6.5f;
    static constexpr float TICK_SPACING = 0.075f;

    UIRoulette() = default;
    UIRoulette(const UIRoulette& other) : UILayer(other), UIRouletteValues(other) {}

    void OnOpen() override;
    void OnClose() override;
    // Bound to the spin button.
    void OnSpin();
    void OnShop();
    void OnAdvertising();
    // The slot of a draw, and the end of a spin.
    int GetTargetSlot();
    void ResetSpinControl();
    void UpdateAssets();
    void UpdatePaymentInfo();

    bool IsSpinning() const { return m_isSpin; }
    int TargetSlot() const { return m_targetSlot; }
    float TargetAngle() const { return m_targetAngle; }
    float RotateValue() const { return m_rotateValue; }
    float MaxPercentage() const { return m_maxPercentage; }
    const Data::Reward& LastReward() const { return m_reward; }

    // The first slot whose cumulative weight reaches `draw`; 0 when none does.
    static int SelectSlot(std::span<const RandomReward> slots, float draw);
    // Five turns backwards, ending on the slot.
    static float SpinAngle(int slot);
    // The roulette's own generator.
    static Platform::RandomGenerator& Generator();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    Platform::Routine Spin();
    int SlotCount() const;
    bool IsFreeSpinUsed() const;
    void ScaleTargetSlot(float scale);
    void Listen(bool listen);

    bool m_isSpin{false};
    int m_targetSlot{-1};
    float m_targetAngle{0.0f};
    float m_rotateValue{0.0f};
    float m_maxPercentage{0.0f};
    Data::Reward m_reward;
    float m_befPlayValue{0.0f};
    float m_latestTickSfxPlay{-1.0f};
    bool m_listening{false};
    Platform::Tween m_spinTween;
};

} // namespace Talvor
