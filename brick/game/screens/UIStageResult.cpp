/*
 * Plays the end-of-stage sequences and walks the displayed star count up from
 * PlayerManager::BeforeStarPoints. Both openings run the base opening, then PrepareStarCollection,
 * and leave the reveal to a timed routine. On a clear, PlayRatingFx drops the rated stars and
 * calls ThrowStar for those not yet counted; each landing calls IncStarPoint, which stores the
 * raised count, moves the bars and shows the rewards passed. PrepareStarCollection has to run
 * before the first landing, because it sets the bars' start and rewinds the reward cursor. A
 * failed stage throws nothing and leaves the count alone.
 */
#include "brick/game/screens/UIStageResult.h"

#include <algorithm>

#include "brick/framework/pool/ObjectPoolManager.h"
#include "brick/game/config/Configure.h"
#include "brick/game/content/SoundClips.h"
#include "brick/game/data/ItemTable.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/screens/ScreenArgs.h"
#include "brick/game/screens/StageList.h"
#include "brick/game/screens/UIRewardMessage.h"
#include "brick/game/screens/WidgetState.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Talvor
{

namespace
{
constexpr float FLIGHT_SECONDS = 0.7f;
// Shorter than a flight, so stars overlap in the air: three thrown at 0, 0.2 and 0.4 seconds land
// at about 0.7, 0.9 and 1.1, each raising the count by one.
constexpr float THROW_SPACING = 0.2f;
// Waited three times for each star, so the rating loop takes about 0.3 seconds a star.
constexpr float STAR_STEP = 0.1f;
constexpr float STAR_DROP = 100.0f;
constexpr float STAR_START_SCALE = 3.0f;
constexpr float RESULT_DELAY = 1.0f;
constexpr float CAPTION_PAUSE = 0.4f;
constexpr float STARS_REVEAL_DELAY = 0.25f;
constexpr float FAILED_REVEAL_DELAY = 0.5f;
constexpr Platform::Vector3 FX_OFFSET{0.0f, 40.0f, 0.0f};
constexpr float ICON_PUNCH = 0.1f;
constexpr float ICON_PUNCH_SECONDS = 0.3f;
constexpr std::string_view WIN = "W";
constexpr std::string_view LOSS = "L";

int StarCount()
{
    return Configure::Current().m_starCountToReward;
}

void SwitchOn(const Platform::Handle<Qel::UI::Helper::JumppingIndicator>& indicator)
{
    if (Qel::UI::Helper::JumppingIndicator* target = indicator.Get())
    {
        target->GetSceneObject().SetActive(true);
        target->SetIsActive(true);
    }
}

} // namespace

// Star collection ----------------------------------------------------------------------------

void UIStageResult::OnOpen()
{
    UIResult::OnOpen();
    PrepareStarCollection();
}

float UIStageResult::CalculateCollectionProgress() const
{
    // A count of zero or less means no collection; returning here also avoids a modulo by zero.
    // With 10 stars to a collection and 23 displayed, 23 % 10 = 3 gives 0.3.
    const int n = StarCount();
    if (n <= 0)
    {
        return 0.0f;
    }
    return std::min(static_cast<float>(PlayerManager::BeforeStarPoints() % n) / static_cast<float>(n), 1.0f);
}

void UIStageResult::PrepareStarCollection()
{
    const float progress = CalculateCollectionProgress();
    if (Qel::UI::Helper::ProgressiveSlider* reward = m_starRewardSlider.Get())
    {
        reward->InitValue(progress);
    }
    if (Qel::UI::Helper::ProgressiveSlider* count = m_starCountSlider.Get())
    {
        count->InitValue(progress);
    }
    if (RewardInfo* intermediate = m_intermediateRewardInfo.Get())
    {
        intermediate->SetReward(Configure::Current().m_starIntermediateReward);
    }
    if (RewardInfo* final = m_finalRewardInfo.Get())
    {
        // The collection on display may be one the clear has already completed and granted.
        const Data::Reward* shown = PlayerManager::StarFinalReward();
        for (const PlayerManager::StarReward& granted : PlayerManager::LastStarRewards())
        {
            if (granted.isFinal && granted.starPoints > PlayerManager::BeforeStarPoints())
            {
                shown = &granted.reward;
                break;
            }
        }
        if (shown)
        {
            final->SetReward(*shown);
        }
    }
    // Rewinds the cursor into the granted rewards and lets the reward bar move again for this
    // opening.
    m_nextStarReward = 0;
    m_isRewarded = false;
}

void UIStageResult::IncStarPoint(int amount)
{
    const int before = PlayerManager::BeforeStarPoints();
    const int displayed = before + amount;
    // Stored before the collection size is checked, so the displayed count advances even when no
    // collection is configured.
    PlayerManager::SetBeforeStarPoints(displayed);
    const int n = StarCount();
    if (n <= 0)
    {
        return;
    }
    const int place = displayed % n;
    const float target = static_cast<float>(place) / static_cast<float>(n);

    const std::vector<PlayerManager::StarReward>& granted = PlayerManager::LastStarRewards();
    // The cursor stays between calls, so a reward is announced once per opening. The loop stops at
    // the first reward above the count and so relies on ascending star points. With rewards at 5
    // and 10, going from 4 to 5 announces the first and leaves the second waiting.
    while (m_nextStarReward < static_cast<int>(granted.size()) &&
           granted[static_cast<std::size_t>(m_nextStarReward)].starPoints <= displayed)
    {
        const PlayerManager::StarReward& reward = granted[static_cast<std::size_t>(m_nextStarReward++)];
        // Already passed before this step, so it is stepped over without a message.
        if (reward.starPoints <= before)
        {
            continue;
        }
        UIRewardMessage::Show(reward.reward);
        UpdateAssets();
        SwitchOn(reward.isFinal ? m_finalIndicator : m_intermediateIndicator);
    }

    if (place != 0)
    {
        // Once a collection has completed, the reward bar stays full for the rest of this opening,
        // while the count bar goes on with the next collection.
        if (!m_isRewarded)
        {
            if (Qel::UI::Helper::ProgressiveSlider* bar = m_starRewardSlider.Get())
            {
                bar->SetValue(target, REWARD_BAR_SECONDS);
            }
        }
    }
    else
    {
        // A place of 0 means the collection has just been completed: 9 + 1 = 10 and 10 % 10 = 0.
        // The reward bar runs to full instead of back to 0, and the count bar jumps to empty so
        // the next star fills it from the start.
        m_isRewarded = true;
        if (Qel::UI::Helper::ProgressiveSlider* bar = m_starRewardSlider.Get())
        {
            bar->SetValue(1.0f, REWARD_BAR_SECONDS);
        }
        if (Qel::UI::Helper::ProgressiveSlider* count = m_starCountSlider.Get())
        {
            count->InitValue(0.0f);
        }
    }
    if (Qel::UI::Helper::ProgressiveSlider* count = m_starCountSlider.Get())
    {
        count->SetValue(target, COUNT_BAR_SECONDS);
    }
}

// Cleared stage ------------------------------------------------------------------------------

void UIStageResultSuccess::OnOpen()
{
    const Screens::ScreenArgs args(GetArguments());
    // Argument 4 may hold a PlayRating or a plain integer. Missing, it counts as 0, which still
    // reveals one star because the rating loop includes its upper bound.
    const PlayRating* rating = args.Get<PlayRating>(4);
    m_rating = rating ? static_cast<int>(*rating) : args.Int(4, 0);
    m_ratingProgress = args.Float(5);
    for (const auto& flyer : m_starFlyers)
    {
        if (Platform::UI::Image* image = flyer.Get())
        {
            image->GetSceneObject().SetActive(false);
        }
    }
    // The routine reads the level's record and the star counts only after its first two waits, not
    // while this opening is still being set up.
    StartRoutine(PlayRatingFx(m_rating));
    // Calls the UIResult opening directly, passing over UIStageResult's, so the collection is
    // prepared once, by the next line.
    UIResult::OnOpen();
    PrepareStarCollection();
    LogResult(WIN);
}

void UIStageResultSuccess::UpdateStageInfo()
{
    UIResult::UpdateStageInfo();
    UpdateNextButtonState();
}

void UIStageResultSuccess::UpdateNextButtonState()
{
    if (Platform::UI::Button* next = m_nextButton.Get())
    {
        // Needs a following stage in the catalog: with 50 stages, level 49 leaves the button
        // usable and level 50 disables it.
        next->SetInteractable(StageListAdapter::CatalogStageCount() >= CurrentLevel() + 1);
    }
}

Platform::Routine UIStageResultSuccess::PlayRatingFx(int rating)
{
    Screens::Timeline time;
    for (const auto& star : m_stars)
    {
        if (Platform::UI::Image* image = star.Get())
        {
            image->GetSceneObject().SetActive(false);
        }
    }
    co_await time.Wait(RESULT_DELAY);

    if (Platform::UI::Text* result = m_resultText.Get())
    {
        Reveal(*result);
    }
    co_await time.Wait(CAPTION_PAUSE);

    if (Platform::Transform* group = m_starGroup.Get())
    {
        group->GetSceneObject().SetActive(true);
    }
    const Player::Stage* record = PlayerManager::GetClearInfo(CurrentLevel());
    // Finds the first star not yet counted, by taking the points still to be displayed off the
    // level's recorded result. Displayed 10, profile 12 and a result of 3 give 10 - 12 + 3 = 1, so
    // stars 1 and 2 are thrown. With nothing new the start is 3, past a rating of 2, and none are
    // thrown.
    const int startPoint =
        PlayerManager::BeforeStarPoints() - PlayerManager::StarPoints() + (record ? record->m_result : 0);

    // The rating is the index of the last star, so a rating of 2 reveals three. The waits run even
    // where a star widget is missing, which keeps the rhythm.
    for (int j = 0; j <= rating; ++j)
    {
        const std::size_t index = static_cast<std::size_t>(j);
        if (index < m_stars.size())
        {
            if (Platform::UI::Image* star = m_stars[index].Get())
            {
                Platform::Transform& transform = star->GetTransform();
                star->GetSceneObject().SetActive(true);
                // The laid-out position is read before the star is raised by 100, as it is where
                // the drop has to end.
                const Platform::Vector3 position = transform.LocalPosition();
                transform.SetLocalPosition(position + Platform::Vector3(0.0f, STAR_DROP, 0.0f));
                Platform::Tweens::LocalMoveY(transform, position.y, REVEAL_DURATION)
                    .SetEase(Platform::Ease::OutBack);
                transform.SetLocalScale(Platform::Vector3::One() * STAR_START_SCALE);
                Platform::Tweens::Scale(transform, 1.0f, REVEAL_DURATION).SetEase(Platform::Ease::OutBack);
                star->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
                Platform::Tweens::Fade(*star, 1.0f, REVEAL_DURATION);
            }
        }
        co_await time.Wait(STAR_STEP);

        if (index < FX_SLOTS && index < m_starAnchors.size() && m_ratingFxPrefab)
        {
            if (Platform::SceneObject* fx =
                    Qel::ObjectPoolManager::InstantiateWithPool(m_ratingFxPrefab.Get()))
            {
                // Kept so OnClose can hand the pooled effect back; FX_SLOTS bounds the index into
                // this fixed array.
                m_ratingFxs[index] = fx;
                Platform::Transform& transform = fx->GetTransform();
                if (Platform::Transform* anchor = m_starAnchors[index].Get())
                {
                    transform.SetParent(anchor, false);
                }
                transform.SetLocalScale(m_ratingFxPrefab->GetTransform().LocalScale());
                transform.SetLocalPosition(FX_OFFSET);
            }
        }
        co_await time.Wait(STAR_STEP);

        Configure::TriggerHaptics(Platform::HapticKind::Heavy);
        Content::PlayClip(m_ratingSfxClip);
        co_await time.Wait(STAR_STEP);
    }

    // The start is negative when more points are outstanding than the record holds, for example
    // with no record, and is raised to the first star.
    for (int index = std::max(startPoint, 0); index <= rating; ++index)
    {
        ThrowStar(index);
        co_await time.Wait(THROW_SPACING);
    }

    co_await ShowSubGroups(STARS_REVEAL_DELAY, time);
}

void UIStageResultSuccess::ThrowStar(int index)
{
    const std::size_t slot = static_cast<std::size_t>(index);
    Platform::UI::Image* flyer = slot < m_starFlyers.size() ? m_starFlyers[slot].Get() : nullptr;
    Platform::Transform* anchor = slot < m_starAnchors.size() ? m_starAnchors[slot].Get() : nullptr;
    Platform::Transform* icon = m_starIconTransform.Get();
    // Runs at the end of the flight, when the screen may be gone, so it holds handles and gives up
    // if the screen no longer resolves. The count is raised here, so the bars move as the star
    // lands and not as it leaves.
    const auto arrive = [self = Platform::Handle<UIStageResultSuccess>(this),
                         flyerHandle = Platform::Handle<Platform::UI::Image>(flyer)]
    {
        UIStageResultSuccess* screen = self.Get();
        if (!screen)
        {
            return;
        }
        screen->IncStarPoint(1);
        Screens::PlayUISound(COLLECT_SOUND);
        if (Platform::Transform* target = screen->m_starIconTransform.Get())
        {
            Platform::Tweens::PunchScale(*target, Platform::Vector3::One() * ICON_PUNCH, ICON_PUNCH_SECONDS,
                                         10, 1.0f);
        }
        if (Platform::UI::Image* image = flyerHandle.Get())
        {
            image->GetSceneObject().SetActive(false);
        }
    };
    if (!flyer || !anchor || !icon)
    {
        // Without the pieces to fly, the star still counts.
        arrive();
        return;
    }
    Platform::Transform& transform = flyer->GetTransform();
    flyer->GetSceneObject().SetActive(true);
    transform.SetPosition(anchor->Position());
    Platform::Tweens::Scale(transform, 0.0f, FLIGHT_SECONDS).SetEase(Platform::Ease::InBack);
    Platform::Tweens::Move(transform, icon->Position(), FLIGHT_SECONDS)
        .SetEase(Platform::Ease::InBack)
        .OnComplete(arrive);
}

void UIStageResultSuccess::OnClose()
{
    for (auto& fx : m_ratingFxs)
    {
        if (Platform::SceneObject* object = fx.Get())
        {
            Qel::ObjectPoolManager::DestroyWithPool(object);
        }
        // Cleared so that a second close does not return the same effect to the pool twice.
        fx = {};
    }
    UIStageResult::OnClose();
}

// Failed stage -------------------------------------------------------------------------------

void UIStageResultFailed::OnOpen()
{
    UIResult::OnOpen();
    PrepareStarCollection();
    // Cleared first, so an opening that finds no item table or no row does not keep the previous
    // recommendation.
    m_recommendedItem.clear();
    if (const std::shared_ptr<Data::ItemTable> items = Data::ItemTable::Loaded())
    {
        if (const std::shared_ptr<Data::Item> row = items->GetRandom())
        {
            m_recommendedItem = row->m_id;
            if (RewardInfo* info = m_recommendItemInfo.Get())
            {
                info->SetReward(Data::Reward(Data::RewardType::Item, row->m_id, 1));
            }
        }
    }
    LogResult(LOSS);
    StartRoutine(ShowResult());
}

Platform::Routine UIStageResultFailed::ShowResult()
{
    // One timeline serves the caption's delay and is passed on to the sub-groups, which follow the
    // caption.
    Screens::Timeline time;
    co_await time.Wait(RESULT_DELAY);
    if (Platform::UI::Text* result = m_resultText.Get())
    {
        Reveal(*result);
    }
    co_await ShowSubGroups(FAILED_REVEAL_DELAY, time);
}

} // namespace Talvor
