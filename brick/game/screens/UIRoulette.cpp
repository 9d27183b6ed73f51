/*
 * Runs a prize wheel whose result is settled before it turns. OnOpen builds running totals from
 * the slot percentages, and OnSpin takes the payment, draws a slot against those totals, then
 * grants and saves the reward. The Spin routine only plays this out: it tweens m_rotateValue,
 * which OnFrame applies to the axis, and opens the reward pop-up. Closing that pop-up calls
 * ResetSpinControl, which gives the controls back. m_isSpin separates the idle turning from the
 * spin and blocks a second one.
 */
#include "brick/game/screens/UIRoulette.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "brick/framework/EventMessenger.h"
#include "brick/framework/Log.h"
#include "brick/framework/sound/SoundManager.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/game/config/Configure.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/screens/Timeline.h"
#include "brick/game/screens/UIRewardMessage.h"
#include "brick/game/screens/UIShop.h"
#include "brick/game/screens/WidgetState.h"
#include "brick/game/services/Advertising.h"
#include "platform/core/Format.h"
#include "platform/core/ResetHook.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Talvor
{

using Screens::PlayUISound;
using Screens::SetActive;
using Screens::SetInteractable;

namespace
{
constexpr std::string_view SLOT_MISMATCH_ERROR = "Roulette: slot widgets and slot rewards differ in number: ";
constexpr std::string_view NO_SLOT_ERROR = "Roulette: no slot to spin";
constexpr float FIVE_TURNS = 1440.0f;
constexpr float FULL_TURN = 360.0f;

std::optional<Platform::RandomGenerator> s_generator;
// Emptying the generator makes the next Generator() call create and seed a new one.
const Platform::ResetHook s_resetGenerator{[] { s_generator.reset(); }};

int Today()
{
    return static_cast<int>(static_cast<unsigned>(PlayerManager::Today().day()));
}
} // namespace

Platform::RandomGenerator& UIRoulette::Generator()
{
    if (!s_generator)
    {
        s_generator.emplace(Platform::Random::EntropySeed());
    }
    return *s_generator;
}

// Expects m_checkValue to hold running totals in rising order, and returns the first slot whose
// total reaches the draw. Percentages 50, 30, 20 give totals 50, 80, 100, so a draw of 60 skips
// slot 0 and picks slot 1. If no total reaches the draw, slot 0 is returned.
int UIRoulette::SelectSlot(std::span<const RandomReward> slots, float draw)
{
    for (std::size_t i = 0; i < slots.size(); ++i)
    {
        if (slots[i].m_checkValue >= draw)
        {
            return static_cast<int>(i);
        }
    }
    return 0;
}

float UIRoulette::SpinAngle(int slot)
{
    // The result is SLOT_ANGLE * slot - 1800, so slot 0 gives -1800, five whole turns. Whole turns
    // do not change where the wheel stops; it rests at SLOT_ANGLE * slot. The negative target
    // makes the value fall during a spin, which the tick test in OnFrame relies on.
    return -FIVE_TURNS - (FULL_TURN - SLOT_ANGLE * static_cast<float>(slot));
}

void UIRoulette::OnCreated()
{
    UILayer::OnCreated();
    if (m_rewards.size() != m_rewardInfos.size())
    {
        Qel::Log::Error(std::string(SLOT_MISMATCH_ERROR) + std::to_string(m_rewardInfos.size()) + " / " +
                        std::to_string(m_rewards.size()));
    }
}

void UIRoulette::OnDestroyed()
{
    // Covers destruction without a close; after OnClose the listening flag makes this a no-op.
    Listen(false);
}

int UIRoulette::SlotCount() const
{
    // The shorter list sets the count, so any index below it is valid for both the rewards and
    // their widgets, even after the mismatch logged in OnCreated.
    return static_cast<int>(std::min(m_rewards.size(), m_rewardInfos.size()));
}

bool UIRoulette::IsFreeSpinUsed() const
{
    return Today() == PlayerManager::DailySpinDay();
}

void UIRoulette::Listen(bool listen)
{
    if (listen == m_listening)
    {
        return;
    }
    m_listening = listen;
    if (listen)
    {
        EventMessenger::AddListener(Message::UpdateAssets, *this, &UIRoulette::UpdateAssets);
    }
    else
    {
        EventMessenger::RemoveListener(Message::UpdateAssets, *this, &UIRoulette::UpdateAssets);
    }
}

void UIRoulette::OnOpen()
{
    UILayer::OnOpen();
    if (Platform::Transform* elements = m_elements.Get())
    {
        elements->SetLocalScale(Platform::Vector3::Zero());
        Platform::Tweens::Scale(*elements, 1.0f, 0.5f).SetEase(Platform::Ease::OutBack);
    }
    // Restarted from 0 on each opening; otherwise the totals would keep growing. The final sum is
    // the upper end of the draw in GetTargetSlot, so the percentages need not add up to 100.
    m_maxPercentage = 0.0f;
    const int slots = SlotCount();
    for (int i = 0; i < slots; ++i)
    {
        RandomReward& slot = m_rewards[i];
        m_maxPercentage += slot.m_percentage;
        slot.m_checkValue = m_maxPercentage;
        if (RewardInfo* widget = m_rewardInfos[i].Get())
        {
            widget->SetReward(slot.m_reward);
        }
    }
    if (Platform::UI::Text* cost = m_costText.Get())
    {
        cost->SetText(Platform::Format(AMOUNT_FORMAT, Configure::Current().m_rouletteCost));
    }
    UpdateAssets();
    Listen(true);
    UpdatePaymentInfo();
    if (Platform::UI::Text* adText = m_rewardAdext.Get())
    {
        adText->SetText(
            Platform::Format(RewardInfo::COUNT_FORMAT, Configure::Current().m_advertisingReward.m_count));
    }
    Screens::SetIndicator(m_rewardAdIndicator, m_rewardAdJumpIndicator, true);
    // With no usable slot the button stays off; ResetSpinControl applies the same condition.
    SetInteractable(m_spinButton, slots > 0);
}

void UIRoulette::OnClose()
{
    Listen(false);
    UILayer::OnClose();
}

void UIRoulette::UpdateAssets()
{
    if (Platform::UI::Text* coins = m_gamePointsText.Get())
    {
        coins->SetText(Platform::Format(AMOUNT_FORMAT, PlayerManager::GamePoints()));
    }
}

void UIRoulette::UpdatePaymentInfo()
{
    const bool used = IsFreeSpinUsed();
    SetActive(m_freeGroup, !used);
    SetActive(m_payGroup, used);
}

void UIRoulette::OnFrame()
{
    if (!m_isSpin)
    {
        // The remainder keeps the idle angle between -360 and 360, so it does not grow while the
        // screen stays open.
        m_rotateValue = std::fmod(m_rotateValue + m_defSpeed * Platform::Time::DeltaTime(), FULL_TURN);
    }
    else if (m_befPlayValue - m_rotateValue >= SLOT_ANGLE)
    {
        // Moves on even when the sound is held back by TICK_SPACING, so ticks missed at high speed
        // are dropped rather than played late.
        m_befPlayValue = m_rotateValue;
        const float now = Platform::Time::GameTime();
        // A negative time means no tick has been played yet, so the first one does not wait for
        // the spacing.
        if (m_latestTickSfxPlay < 0.0f || now - m_latestTickSfxPlay > TICK_SPACING)
        {
            m_latestTickSfxPlay = now;
            PlayUISound(m_tickSfxClip);
        }
    }
    if (Platform::Transform* axis = m_axis.Get())
    {
        axis->SetLocalRotation(Platform::Quaternion::Euler({0.0f, 0.0f, m_rotateValue}));
    }
}

int UIRoulette::GetTargetSlot()
{
    const float draw = Generator().Range(0.0f, m_maxPercentage);
    // The span covers only the slots counted by SlotCount, whose totals OnOpen has filled in.
    return SelectSlot(std::span<const RandomReward>(m_rewards.data(), static_cast<std::size_t>(SlotCount())),
                      draw);
}

void UIRoulette::ScaleTargetSlot(float scale)
{
    // An index outside the widget list, such as a negative one, is ignored.
    if (m_targetSlot < 0 || m_targetSlot >= static_cast<int>(m_rewardInfos.size()))
    {
        return;
    }
    if (RewardInfo* widget = m_rewardInfos[m_targetSlot].Get())
    {
        Platform::Tweens::Scale(widget->GetTransform(), scale, 0.5f).SetEase(Platform::Ease::OutBounce);
    }
}

void UIRoulette::OnSpin()
{
    if (m_isSpin)
    {
        return;
    }
    if (SlotCount() == 0)
    {
        Qel::Log::Error(NO_SLOT_ERROR);
        return;
    }
    // The order of the test matters: while the free spin is available, ConsumeGamePoint is not
    // called and nothing is charged. If the payment fails, the shop opens and m_isSpin is still
    // false, so the player can try again.
    if (IsFreeSpinUsed() && !PlayerManager::ConsumeGamePoint(Configure::Current().m_rouletteCost))
    {
        Screens::OpenLayer(UIShop::LAYER_NAME);
        return;
    }
    m_isSpin = true;
    // Acts on the previous target, so it must run before m_targetSlot is overwritten.
    ScaleTargetSlot(1.0f);
    m_targetSlot = GetTargetSlot();
    m_targetAngle = SpinAngle(m_targetSlot);
    m_reward = m_rewards[m_targetSlot].m_reward;
    // The spin is recorded and the reward granted and saved before the animation starts, so
    // leaving midway does not lose the prize. The pop-up later only displays m_reward.
    PlayerManager::UpdateDailySpin();
    PlayerManager::AddReward(m_reward);
    PlayerManager::Save();
    StartRoutine(Spin());
}

Platform::Routine UIRoulette::Spin()
{
    Screens::Timeline time;
    // The back key and both buttons stay off until ResetSpinControl, so each way out of this
    // routine has to lead there.
    m_closeByBackkey = false;
    SetInteractable(m_spinButton, false);
    SetInteractable(m_closeButton, false);
    if (Platform::UI::CanvasGroup* controls = m_controlCanvasGroup.Get())
    {
        Platform::Tweens::Fade(*controls, 0.0f, 0.25f);
    }
    PlayUISound(m_startSfxClip);
    // Ticks are measured from the angle where the spin starts, not from the last tick of an
    // earlier spin.
    m_befPlayValue = m_rotateValue;
    // Both lambdas hold a bare `this`, so the tween must not outlive the roulette; SetLink
    // attaches it to the scene object.
    m_spinTween = Platform::Tweens::To([this] { return m_rotateValue; },
                                       [this](float v) { m_rotateValue = v; }, m_targetAngle, SPIN_DURATION)
                      .SetEase(Platform::Ease::InOutCubic)
                      .SetLink(GetSceneObject());
    co_await time.Wait(SPIN_SETTLE);

    if (Platform::Transform* elements = m_elements.Get())
    {
        Platform::Tweens::Scale(*elements, 1.0f, 1.0f).SetEase(Platform::Ease::OutBounce);
    }
    co_await time.Wait(0.2f);

    ScaleTargetSlot(2.0f);
    // Takes off the five whole turns: the target was this angle minus 1800, so the wheel looks the
    // same and idle turning resumes from a small value.
    m_rotateValue = SLOT_ANGLE * static_cast<float>(m_targetSlot);
    if (UIRewardMessage* message = UIRewardMessage::Show(m_reward))
    {
        message->OnClosedCallback = [self = Platform::Handle<UIRoulette>(this)]
        {
            if (self)
            {
                self->ResetSpinControl();
            }
        };
    }
    else
    {
        // With no pop-up there is no close to wait for, so the controls are given back at once.
        ResetSpinControl();
    }
}

void UIRoulette::ResetSpinControl()
{
    m_isSpin = false;
    SetInteractable(m_closeButton, true);
    SetInteractable(m_spinButton, SlotCount() > 0);
    m_closeByBackkey = true;
    // Checks the free spin again, so after the day's first spin the price replaces the free offer.
    UpdatePaymentInfo();
    if (Platform::UI::CanvasGroup* controls = m_controlCanvasGroup.Get())
    {
        Platform::Tweens::Fade(*controls, 1.0f, 0.25f);
    }
    ScaleTargetSlot(1.0f);
}

void UIRoulette::OnShop()
{
    Screens::OpenLayer(UIShop::LAYER_NAME);
}

void UIRoulette::OnAdvertising()
{
    Services::ShowRewardedVideo();
}

} // namespace Talvor
