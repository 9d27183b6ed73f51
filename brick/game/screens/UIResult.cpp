/*
 * Runs a result screen from its locked opening to the action that leaves it. OnOpen reads the
 * arguments and hides the parts to be revealed; the counted screens then start their counters and
 * ShowSubGroups, whose end unlocks input. Retry, Home and Next store a CloseType through CloseWith
 * and call Close, which may hold the screen open once for the rating prompt. OnClose offers an
 * interstitial when due, and OnPostProcess acts on the stored type.
 */
#include "brick/game/screens/UIResult.h"

#include "brick/framework/EventMessenger.h"
#include "brick/framework/LetterCase.h"
#include "brick/framework/table/TextTable.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/game/config/Configure.h"
#include "brick/game/level/LevelData.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/scenes/SubsceneManager.h"
#include "brick/game/screens/LobbySubscene.h"
#include "brick/game/screens/RewardInfo.h"
#include "brick/game/screens/ScreenArgs.h"
#include "brick/game/screens/UIInventory.h"
#include "brick/game/screens/UIShop.h"
#include "brick/game/screens/WidgetState.h"
#include "brick/game/services/Advertising.h"
#include "brick/game/services/Share.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/services/Analytics.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Talvor
{

namespace
{
constexpr float COUNT_DURATION = 1.0f;
// Counting takes 1.0 s, so the counters rest for 0.5 s before the reveal starts at 1.5 s. The
// reveal lasts another 0.5 s, which puts the unlock about 2.0 s after opening.
constexpr float COUNTED_REVEAL_DELAY = 1.5f;

bool IsNetworkReachable()
{
    return Platform::Application::InternetReachability() != Platform::NetworkReachability::NotReachable;
}

// Lower case, because Close compares it with the mode argument, which arrives in lower case.
std::string StageModeName()
{
    return Qel::Detail::ToLower(
        Mirtle::Ovindo::Tarsk::EnumName(Mirtle::Ovindo::Tarsk::LevelData::Mode::Stage));
}
} // namespace

UIResult::~UIResult()
{
    Listen(false);
}

void UIResult::Listen(bool listen)
{
    // The flag keeps adding and removing paired: OnDisabled followed by the destructor removes the
    // listener once, and a repeated OnEnabled does not add it twice.
    if (listen == m_listening)
    {
        return;
    }
    m_listening = listen;
    if (listen)
    {
        EventMessenger::AddListener(Message::UpdateAssets, *this, &UIResult::UpdateAssets);
    }
    else
    {
        EventMessenger::RemoveListener(Message::UpdateAssets, *this, &UIResult::UpdateAssets);
    }
}

void UIResult::OnEnabled()
{
    Listen(true);
}

void UIResult::OnDisabled()
{
    Listen(false);
}

void UIResult::SetLocked(bool locked)
{
    m_closeByBackkey = !locked;
}

void UIResult::OnOpen()
{
    UILayer::OnOpen();
    SetLocked(true);
    // Cleared on each opening, since OnClose skips the interstitial while it is set.
    m_adverstising = false;
    UpdateAssets();

    const Screens::ScreenArgs args(GetArguments());
    const std::string* mode = args.Get<std::string>(0);
    m_mode = mode ? *mode : std::string();
    m_isClear = args.Bool(1);
    m_currentLevel = args.Int(2);
    m_score = args.Int(3);

    if (Platform::UI::Image* backFx = m_backFx.Get())
    {
        backFx->GetSceneObject().SetActive(false);
    }
    // ShowSubGroups does not bring this text back, so a screen that uses it has to pass it to
    // Reveal itself.
    if (Platform::UI::Text* result = m_resultText.Get())
    {
        result->GetSceneObject().SetActive(false);
    }
    // The group's object is left as it is and only made transparent, so the fade in ShowSubGroups
    // is enough to show it.
    if (Platform::UI::CanvasGroup* subInfo = m_subInfoCanvas.Get())
    {
        subInfo->SetAlpha(0.0f);
    }
    PrepareRewardAdvertising();
    // The caption uses m_currentLevel, so this has to come after the arguments are read.
    UpdateStageInfo();
}

void UIResult::UpdateAssets()
{
    if (Platform::UI::Text* coins = m_gamePointsText.Get())
    {
        coins->SetText(Platform::Format(AMOUNT_FORMAT, PlayerManager::GamePoints()));
    }
}

void UIResult::UpdateStageInfo()
{
    if (Platform::UI::Text* stage = m_stageText.Get())
    {
        stage->SetText(Qel::Table::TextTable::FormattedLocalize(STAGE_TEXT_ID, m_currentLevel));
    }
}

void UIResult::PrepareRewardAdvertising()
{
    if (Platform::UI::Text* amount = m_advertisingRewardText.Get())
    {
        amount->SetText(
            Platform::Format(RewardInfo::COUNT_FORMAT, Configure::Current().m_advertisingReward.m_count));
    }
    EnableRewardAdvertising(true);
}

void UIResult::EnableRewardAdvertising(bool isReady)
{
    if (Platform::SceneObject* indicator = m_advertisingIndicator.Get())
    {
        indicator->SetActive(isReady);
    }
}

void UIResult::Reveal(Platform::UI::Graphic& graphic)
{
    Platform::Transform& transform = graphic.GetTransform();
    graphic.GetSceneObject().SetActive(true);
    transform.SetLocalScale(Platform::Vector3::Zero());
    Platform::Tweens::Scale(transform, 1.0f, REVEAL_DURATION).SetEase(Platform::Ease::OutBack);
    // Replaces the whole colour, not just the alpha: any tint set on the graphic is lost and it
    // ends plain white.
    graphic.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    Platform::Tweens::Fade(graphic, 1.0f, REVEAL_DURATION);
}

Platform::Routine UIResult::ShowSubGroups(float delay)
{
    // The clock lives in this coroutine's frame, which stays suspended until the inner routine
    // ends, so the reference passed on remains valid throughout.
    Screens::Timeline time;
    co_await ShowSubGroups(delay, time);
}

Platform::Routine UIResult::ShowSubGroups(float delay, Screens::Timeline& time)
{
    co_await time.Wait(delay);
    if (Platform::UI::Image* backFx = m_backFx.Get())
    {
        Reveal(*backFx);
    }
    if (Platform::UI::CanvasGroup* subInfo = m_subInfoCanvas.Get())
    {
        Platform::Tweens::Fade(*subInfo, 1.0f, REVEAL_DURATION);
    }
    // Input opens once the fades have had their full time. With a delay of 1.5 the parts start to
    // appear at 1.5 s and the lock goes at 2.0 s.
    co_await time.Wait(REVEAL_DURATION);
    SetLocked(false);
}

void UIResult::CloseWith(CloseType type)
{
    if (IsClosing() || IsLocked())
    {
        return;
    }
    // Stored before Close, because OnPostProcess reads it during the close. A close that does not
    // come through here uses the type already held, which starts as Home.
    m_closeType = type;
    Close();
}

void UIResult::OnRetry()
{
    CloseWith(CloseType::Retry);
}

void UIResult::OnHome()
{
    CloseWith(CloseType::Home);
}

void UIResult::OnNext()
{
    CloseWith(CloseType::Next);
}

void UIResult::Close()
{
    if (IsClosing())
    {
        return;
    }
    // All five conditions must hold: with the network up and no earlier prompt, clearing stage 7
    // in stage mode asks for a rating, while stage 6 or another mode closes straight away.
    if (m_isClear && !PlayerManager::IsAssessmentComplete() && IsNetworkReachable() &&
        m_currentLevel >= REVIEW_LEVEL && m_mode == StageModeName())
    {
        // The prompt shows over the screen, which stays open for the next press.
        m_adverstising = true;
        // Saved before the prompt appears, so it is not asked again. The next press finds the flag
        // set, falls through to the layer's close and carries out the type chosen by that press.
        PlayerManager::SetIsAssessmentComplete(true);
        PlayerManager::Save();
        Services::ShowRatePrompt();
        return;
    }
    UILayer::Close();
}

void UIResult::OnClose()
{
    // A last level of 10 offers nothing and 11 does. A screen that showed the rating prompt skips
    // the offer, so the player does not get both.
    if (!m_adverstising && PlayerManager::GetLastLevel() > INTERSTITIAL_AFTER_LEVEL)
    {
        Services::OfferInterstitial();
    }
    OnPostProcess();
}

void UIResult::OnPostProcess()
{
    switch (m_closeType)
    {
    case CloseType::Next:
        if (Qel::UI::UIManager* manager = Qel::UI::UIManager::Instance())
        {
            // The callback captures nothing, so it does not depend on this screen still existing
            // when the fade calls it.
            manager->FadeCall([] { EventMessenger::Broadcast(Message::NextLevel); }, NEXT_FADE);
        }
        break;
    case CloseType::Home:
        if (SubsceneManager* subscenes = SubsceneManager::Instance())
        {
            subscenes->Activate(LobbySubscene::NAME, HOME_FADE, {});
        }
        break;
    case CloseType::Retry:
        EventMessenger::Broadcast(Message::ReplayLevel);
        break;
    }
    UILayer::OnClose();
}

void UIResult::OnAdvertising()
{
    Services::ShowRewardedVideo();
}

void UIResult::OnShop()
{
    OpenRefreshing(UIShop::LAYER_NAME);
}

void UIResult::OnInventory()
{
    OpenRefreshing(UIInventory::LAYER_NAME);
}

void UIResult::OpenRefreshing(std::string_view layer)
{
    if (IsClosing() || IsLocked())
    {
        return;
    }
    if (Qel::UI::UILayer* opened = Screens::OpenLayer(layer))
    {
        // The pop-up can outlive this screen, so the callback holds a handle and tests it before
        // refreshing the coins.
        opened->OnClosedCallback = [self = Platform::Handle<UIResult>(this)]
        {
            if (self)
            {
                self->UpdateAssets();
            }
        };
    }
}

void UIResult::OnShare()
{
    // Locks the buttons and the back key until the share reports back; the handle covers the
    // screen being destroyed in the meantime.
    SetLocked(true);
    Services::Share(
        [self = Platform::Handle<UIResult>(this)]
        {
            if (self)
            {
                self->SetLocked(false);
            }
        });
}

void UIResult::LogResult(std::string_view outcome) const
{
    // Outcome and level are joined without a separator: "win" at level 12 is logged as "win12".
    Platform::Analytics::LogEvent(ANALYTICS_EVENT, ANALYTICS_PARAMETER,
                                  std::string(outcome) + std::to_string(m_currentLevel));
}

// The counted results ------------------------------------------------------------------------

namespace
{
void CountUp(const Platform::Handle<Qel::UI::Helper::ProgressivePoint>& counter, int value)
{
    if (Qel::UI::Helper::ProgressivePoint* point = counter.Get())
    {
        // Starts from 0 on every opening, so a reused counter does not count on from its previous
        // result.
        point->InitValue(0);
        point->SetValue(value, COUNT_DURATION);
    }
}
} // namespace

void UIClassicResult::OnOpen()
{
    // The base opening comes first: it fills Score() and CurrentLevel(), and it sets the lock that
    // the routine started below releases.
    UIResult::OnOpen();
    // The qualifier is needed because UIResult has an m_score of its own, which makes the bare
    // name ambiguous.
    CountUp(UIClassicResultValues::m_score, Score());
    CountUp(m_level, CurrentLevel());
    StartRoutine(ShowSubGroups(COUNTED_REVEAL_DELAY));
}

void UIHyperBallResult::OnOpen()
{
    UIResult::OnOpen();
    // The best score is looked up by Mode(), which is empty until the base opening has read the
    // arguments.
    CountUp(m_bestScore, static_cast<int>(PlayerManager::GetBestScore(Mode())));
    CountUp(UIHyperBallResultValues::m_score, Score());
    StartRoutine(ShowSubGroups(COUNTED_REVEAL_DELAY));
}

} // namespace Talvor
