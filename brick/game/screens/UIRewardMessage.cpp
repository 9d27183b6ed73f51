/*
 * Presents a queue of rewards one at a time. OnOpen turns the arguments into the queue and
 * schedules the first reveal; the public ShowReward takes the front entry and starts the private
 * routine of the same name. That routine locks input, sends the previous slot away, raises the
 * next one and unlocks after a wait, and OnConfirm then repeats the step. An empty entry or an
 * empty queue makes the routine close the pop-up instead.
 */
#include "brick/game/screens/UIRewardMessage.h"

#include "brick/framework/Log.h"
#include "brick/framework/sound/SoundManager.h"
#include "brick/framework/ui/UIManager.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"

namespace Talvor
{

namespace
{
constexpr std::string_view SHOW_REWARD_CALL = "ShowReward";
constexpr std::string_view NO_SLOT_ERROR = "RewardMessage has no reward slot: closing";

Platform::UI::CanvasGroup* GroupOf(RewardInfo& slot)
{
    return slot.GetSceneObject().GetComponent<Platform::UI::CanvasGroup>();
}

void SetTextAlpha(Platform::UI::Text& text, float alpha)
{
    Platform::Color color = text.GetColor();
    color.a = alpha;
    text.SetColor(color);
}
} // namespace

UIRewardMessage* UIRewardMessage::Show(const Data::Reward& reward)
{
    Qel::UI::UIManager* manager = Qel::UI::UIManager::Instance();
    if (!manager)
    {
        return nullptr;
    }
    // The manager would only raise an open pop-up of the name, dropping the new reward.
    UIRewardMessage* open =
        manager->IsOpen(LAYER_NAME) ? manager->Find<UIRewardMessage>(LAYER_NAME) : nullptr;
    // A pop-up already closing would not present another reward, so in that case the manager is
    // asked to open one.
    if (open && !open->IsClosing())
    {
        open->Enqueue(reward);
        return open;
    }
    return manager->Open<UIRewardMessage>(LAYER_NAME, {reward});
}

void UIRewardMessage::OnOpen()
{
    UILayer::OnOpen();
    SetLocked(true);
    // With no current reward, the first reveal has no earlier slot to send away.
    m_curReward.reset();
    for (const auto& handle : m_rewardInfos)
    {
        if (RewardInfo* slot = handle.Get())
        {
            if (Platform::UI::CanvasGroup* group = GroupOf(*slot))
            {
                group->SetAlpha(0.0f);
            }
        }
    }
    if (Platform::UI::Text* desc = m_descText.Get())
    {
        SetTextAlpha(*desc, 0.0f);
    }

    m_rewardList.clear();
    const Qel::UI::Arguments& args = GetArguments();
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. A lone
    // Data::Reward, as Show passes it, therefore falls through to the loop below.
    const auto* list = args.size() == 1 ? std::any_cast<std::vector<Data::Reward>>(&args[0]) : nullptr;
    if (list)
    {
        m_rewardList.insert(m_rewardList.end(), list->begin(), list->end());
    }
    else
    {
        for (const std::any& arg : args)
        {
            const auto* reward = std::any_cast<Data::Reward>(&arg);
            // A wrong argument keeps its place as an empty entry. For reward A, a number, reward
            // B: A is shown, the next confirm closes the pop-up, and B is not presented.
            m_rewardList.push_back(reward ? std::optional<Data::Reward>(*reward) : std::nullopt);
        }
    }
    Invoke(SHOW_REWARD_CALL, FIRST_REVEAL_DELAY, [this] { ShowReward(); });
}

bool UIRewardMessage::ShowReward()
{
    std::optional<Data::Reward> reward;
    if (!m_rewardList.empty())
    {
        reward = std::move(m_rewardList.front());
        m_rewardList.pop_front();
    }
    const bool had = reward.has_value();
    // With the queue empty this passes no reward, which is how the routine learns that it should
    // close.
    StartRoutine(ShowReward(std::move(reward)));
    return had;
}

void UIRewardMessage::OnConfirm()
{
    if (IsLocked() || IsClosing())
    {
        return;
    }
    ShowReward();
}

void UIRewardMessage::SetLocked(bool locked)
{
    // The back key and the confirm button are switched together, so neither can skip a reveal.
    m_closeByBackkey = !locked;
    if (Platform::UI::Button* confirm = m_confirmButton.Get())
    {
        confirm->SetInteractable(!locked);
    }
}

Platform::Routine UIRewardMessage::ShowReward(std::optional<Data::Reward> reward)
{
    SetLocked(true);
    const int slotCount = static_cast<int>(m_rewardInfos.size());
    if (m_curReward && slotCount > 0)
    {
        // m_slotIndex already points at the slot to fill next, so the one on show is the slot
        // before it. Adding slotCount keeps the value from going negative: with 3 slots and index
        // 0, (0 + 3 - 1) % 3 = 2.
        if (RewardInfo* leaving = m_rewardInfos[(m_slotIndex + slotCount - 1) % slotCount].Get())
        {
            Platform::Tweens::LocalMoveY(leaving->GetTransform(), LEAVE_Y, LEAVE_DURATION);
            if (Platform::UI::CanvasGroup* group = GroupOf(*leaving))
            {
                Platform::Tweens::Fade(*group, 0.0f, LEAVE_DURATION);
            }
        }
    }
    m_curReward.reset();
    // Running out of rewards is the normal end and closes silently; only a reward that has no slot
    // to appear in is logged. Input stays locked on this path.
    if (!reward || slotCount == 0)
    {
        if (reward)
        {
            Qel::Log::Error(NO_SLOT_ERROR);
        }
        Close();
        co_return;
    }

    RewardInfo* slot = m_rewardInfos[m_slotIndex].Get();
    // Advances even when the slot's handle is empty, one step per reward, because the search for
    // the leaving slot counts back exactly one.
    m_slotIndex = (m_slotIndex + 1) % slotCount;
    m_curReward = reward;
    if (Platform::UI::Text* desc = m_descText.Get())
    {
        desc->SetText(reward->Desc());
        SetTextAlpha(*desc, 0.0f);
        Platform::Tweens::Fade(*desc, 1.0f, RISE_DURATION);
    }
    if (slot)
    {
        slot->SetReward(*reward);
        Platform::Transform& transform = slot->GetTransform();
        // Placed at the start height before the tween, since a slot used earlier in the ring was
        // left at LEAVE_Y.
        transform.SetLocalPosition({0.0f, RISE_FROM_Y, 0.0f});
        Platform::Tweens::LocalMoveY(transform, 0.0f, RISE_DURATION).SetEase(Platform::Ease::OutBack);
        if (Platform::UI::CanvasGroup* group = GroupOf(*slot))
        {
            Platform::Tweens::Fade(*group, 1.0f, RISE_DURATION);
        }
    }
    if (m_rewardSfxClip)
    {
        if (Qel::Sound::SoundManager* sound = Qel::Sound::SoundManager::Instance())
        {
            sound->PlayUISfx(m_rewardSfxClip);
        }
    }
    // The 1.0 s lock outlasts the 0.8 s rise and the 0.3 s exit, so a confirm cannot start the
    // next reveal while these tweens are running.
    co_await Platform::WaitSeconds{REVEAL_LOCK};
    SetLocked(false);
}

} // namespace Talvor
