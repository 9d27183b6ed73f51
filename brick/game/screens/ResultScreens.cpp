/*
 * Builds the widget trees of the result pop-ups and the reward message, and registers a builder
 * for each layer name. RegisterResultScreens is the way in: it hands over function pointers, and a
 * builder later gets the layer's root and its screen object, creates the widgets and stores the
 * ones the screen needs in its fields. The four results share Box and BuildCommon; the two stage
 * results then hang the star collection on the group that BuildCommon returns. The star burst goes
 * by name: it is registered as a template and loaded while the cleared stage is built.
 */
#include <string>
#include <type_traits>

#include "brick/game/content/SoundClips.h"
#include "brick/game/screens/GameScreens.h"
#include "brick/game/screens/ScreenBuilder.h"
#include "brick/game/screens/ScreenParts.h"
#include "brick/game/screens/UIResult.h"
#include "brick/game/screens/UIRewardMessage.h"
#include "brick/game/screens/UIStageResult.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Talvor::Screens
{

namespace
{
using Platform::Transform;
using Platform::Vector2;
using Qel::UI::UILayer;
using SB = ScreenBuilder;
using SP = ScreenParts;

constexpr const char* STAR_FX = "Fx/StarBurst";
constexpr const char* REWARD_SOUND = "reward";
constexpr const char* STAR_SOUND = "star";
constexpr const char* REWARD_CAPTION_ID = "reward_caption";
constexpr const char* OK_ID = "ok";
constexpr const char* CLEAR_ID = "result_clear";
constexpr const char* FAILED_ID = "result_failed";
constexpr const char* GAME_OVER_ID = "result_game_over";
constexpr const char* SCORE_ID = "result_score";
constexpr const char* BEST_ID = "result_best";
constexpr const char* TURN_ID = "result_turn";
constexpr const char* RETRY_ID = "result_retry";
constexpr const char* HOME_ID = "result_home";
constexpr const char* NEXT_ID = "result_next";
constexpr const char* SHARE_ID = "result_share";
constexpr const char* SHOP_ID = "result_shop";
constexpr const char* ITEMS_ID = "result_items";
constexpr const char* VIDEO_ID = "result_video";
constexpr const char* RECOMMEND_ID = "result_recommend";
constexpr const char* HALF_ID = "result_half_reward";
constexpr const char* FULL_ID = "result_full_reward";

// Positions inside the box count from its centre, so the lower edge lies at -1560 / 2 = -780 and
// the side edges at -480 and 480.
constexpr Vector2 BOX{960.0f, 1560.0f};
constexpr Vector2 WIDE_BUTTON{280.0f, 130.0f};
constexpr Vector2 SMALL_BUTTON{210.0f, 100.0f};

Platform::UI::Image* Box(Transform& root)
{
    return SB::Panel(root, "Box", {0.0f, 0.0f}, BOX, SB::PANEL);
}

// The parts every result has: caption, outcome with its glow, coins, the secondary group with the
// buttons and the video offer. The buttons' y is given; Next only for the cleared stage.
template <class T> Transform& BuildCommon(Transform& box, T& screen, const char* resultId, bool withNext)
{
    // The reveal turns the glow and the caption white: the glow is a bar under the caption so that
    // the caption stays readable on the box.
    Platform::UI::Image* glow = SB::Panel(box, "BackFx", {0.0f, 470.0f}, {820.0f, 14.0f}, SP::GOLD);
    // The bar is decoration and must not catch presses.
    glow->SetRaycastTarget(false);
    screen.m_backFx = glow;
    screen.m_stageText = SB::Label(box, "Stage", "", SB::HEADING, {0.0f, 700.0f}, {800.0f, 90.0f});
    Platform::UI::Text* caption =
        SB::LocalizedLabel(box, "Result", resultId, SB::TITLE, {0.0f, 560.0f}, {880.0f, 160.0f});
    // Only the stage results reveal their caption; the counted results show theirs throughout.
    if constexpr (std::is_base_of_v<UIStageResult, T>)
    {
        // For a type that doesn't derive from UIStageResult this branch is discarded at compile
        // time, so such a type needs no m_resultText to compile.
        screen.m_resultText = caption;
    }
    SP::Star(box, "CoinIcon", {250.0f, 700.0f}, 48.0f, SP::GOLD);
    screen.m_gamePointsText =
        SB::Label(box, "Coins", "", SB::BODY, {370.0f, 700.0f}, {180.0f, 70.0f}, SP::GOLD);

    // Whatever hangs under this object is governed by the one CanvasGroup the screen keeps, so the
    // screen can treat buttons and bars as a unit. Widgets that must stay independent of it go on
    // the box instead.
    Platform::SceneObject* sub = SB::Fill(box, "SubInfo");
    screen.m_subInfoCanvas = sub->AddComponent<Platform::UI::CanvasGroup>();
    Transform& group = sub->GetTransform();
    const float bottom = -BOX.y / 2.0f + 110.0f;
    // With Next the row has three places 300 apart: Retry at -300, Home at 0, and 300 left free
    // for the caller to fill. Without it the two buttons sit evenly at -160 and 160.
    const float x = withNext ? -300.0f : -160.0f;
    // The handlers are bound through the base UIResult, so one template serves stage and counted
    // results alike. T must therefore derive from UIResult.
    SB::Button(group, "Retry", RETRY_ID, {x, bottom}, WIDE_BUTTON, SB::CALM)
        ->onClick.AddPersistent<UIResult>(&screen, &UIResult::OnRetry);
    SB::Button(group, "HomeButton", HOME_ID, {x + (withNext ? 300.0f : 320.0f), bottom}, WIDE_BUTTON,
               SB::MUTED)
        ->onClick.AddPersistent<UIResult>(&screen, &UIResult::OnHome);
    // The second row lies at -670 + 150 = -520. Its four buttons are 230 apart and 210 wide, which
    // leaves gaps of 20 and keeps the outer edges at 450, inside the box's 480.
    const float second = bottom + 150.0f;
    SB::Button(group, "Share", SHARE_ID, {-345.0f, second}, SMALL_BUTTON, SB::MUTED)
        ->onClick.AddPersistent<UIResult>(&screen, &UIResult::OnShare);
    SB::Button(group, "Shop", SHOP_ID, {-115.0f, second}, SMALL_BUTTON, SB::MUTED)
        ->onClick.AddPersistent<UIResult>(&screen, &UIResult::OnShop);
    SB::Button(group, "Inventory", ITEMS_ID, {115.0f, second}, SMALL_BUTTON, SB::MUTED)
        ->onClick.AddPersistent<UIResult>(&screen, &UIResult::OnInventory);
    Platform::UI::Button* video =
        SB::Button(group, "Video", VIDEO_ID, {345.0f, second}, SMALL_BUTTON, SP::GOOD);
    video->onClick.AddPersistent<UIResult>(&screen, &UIResult::OnAdvertising);
    screen.m_advertisingButton = video;
    Transform& videoTransform = video->GetTransform();
    // Amount and badge are children of the video button, so they move and disappear together with
    // it.
    screen.m_advertisingRewardText =
        SB::Label(videoTransform, "Amount", "", SB::SMALL, {0.0f, -75.0f}, {210.0f, 50.0f}, SP::GOLD);
    screen.m_advertisingIndicator = &SP::Badge(videoTransform, "Indicator", {95.0f, 45.0f})->GetSceneObject();
    return group;
}

// The star collection's bars and rewards, in the secondary group.
void BuildStarCollection(Transform& box, Transform& group, UIStageResult& screen, float y)
{
    // The icon hangs on the box rather than the group, so the group's CanvasGroup doesn't affect
    // it.
    Platform::UI::Image* icon = SP::Star(box, "StarIcon", {-380.0f, 700.0f}, 70.0f);
    screen.m_starIconTransform = &icon->GetTransform();
    // Everything below is laid out downwards from y. With y = 60 the bars lie at 60 and 10, the
    // captions at -50 and the rewards at -140, the half reward on the left and the full one on the
    // right.
    screen.m_starRewardSlider = SP::Progress(group, "StarReward", {0.0f, y}, {760.0f, 44.0f}, SP::GOLD);
    screen.m_starCountSlider = SP::Progress(group, "StarCount", {0.0f, y - 50.0f}, {760.0f, 20.0f}, SB::CALM);
    SB::LocalizedLabel(group, "HalfCaption", HALF_ID, SB::SMALL, {-200.0f, y - 110.0f}, {380.0f, 50.0f},
                       SB::MUTED);
    SB::LocalizedLabel(group, "FullCaption", FULL_ID, SB::SMALL, {200.0f, y - 110.0f}, {380.0f, 50.0f},
                       SB::MUTED);
    RewardInfo* half = SP::Reward(group, "HalfReward", {-200.0f, y - 200.0f}, {360.0f, 120.0f});
    RewardInfo* full = SP::Reward(group, "FullReward", {200.0f, y - 200.0f}, {360.0f, 120.0f});
    screen.m_intermediateRewardInfo = half;
    screen.m_finalRewardInfo = full;
    // Each badge is a child of its own reward, placed near the upper right corner: the reward
    // reaches 180 by 60 from its centre, the badge sits at 170 by 50.
    screen.m_intermediateIndicator = SP::Badge(half->GetTransform(), "Granted", {170.0f, 50.0f}, SP::GOOD);
    screen.m_finalIndicator = SP::Badge(full->GetTransform(), "Granted", {170.0f, 50.0f}, SP::GOOD);
    // Both badges start hidden, so a newly built screen shows neither reward as granted until the
    // screen turns one on.
    screen.m_intermediateIndicator->GetSceneObject().SetActive(false);
    screen.m_finalIndicator->GetSceneObject().SetActive(false);
}

// The fields are filled by appending, so the message must come in with an empty reward list; then
// entry i is the object named "Slot" plus i.
void BuildRewardMessage(Transform& root, UIRewardMessage& message)
{
    Transform& box = SB::Panel(root, "Box", {0.0f, 0.0f}, {860.0f, 860.0f}, SB::PANEL)->GetTransform();
    SB::LocalizedLabel(box, "Caption", REWARD_CAPTION_ID, SB::HEADING, {0.0f, 330.0f}, {800.0f, 100.0f});
    Transform& slots = SB::Rect(box, "Slots", {0.0f, 110.0f}, {640.0f, 220.0f})->GetTransform();
    for (int i = 0; i < 2; ++i)
    {
        // Both slots take the same place and the full size of their parent, so they overlap as
        // built. Each gets a CanvasGroup of its own so that one can be faded without the other.
        RewardInfo* slot = SP::Reward(slots, "Slot" + std::to_string(i), {}, {640.0f, 220.0f}, SB::MUTED);
        slot->GetSceneObject().AddComponent<Platform::UI::CanvasGroup>();
        message.m_rewardInfos.emplace_back(slot);
    }
    message.m_descText = SB::Label(box, "Desc", "", SB::BODY, {0.0f, -120.0f}, {780.0f, 160.0f});
    Platform::UI::Button* confirm =
        SB::Button(box, "Confirm", OK_ID, {0.0f, -320.0f}, {400.0f, 130.0f}, SB::ACCENT);
    confirm->onClick.AddPersistent(&message, &UIRewardMessage::OnConfirm);
    message.m_confirmButton = confirm;
    message.m_rewardSfxClip = Content::SoundClip(REWARD_SOUND);
}

void BuildStageSuccess(Transform& root, UIStageResultSuccess& screen)
{
    Transform& box = Box(root)->GetTransform();
    Transform& group = BuildCommon(box, screen, CLEAR_ID, true);
    // Takes the place that BuildCommon left free: the same height as Retry and Home, one step of
    // 300 to the right of Home.
    Platform::UI::Button* next =
        SB::Button(group, "Next", NEXT_ID, {300.0f, -BOX.y / 2.0f + 110.0f}, WIDE_BUTTON, SB::ACCENT);
    next->onClick.AddPersistent<UIResult>(&screen, &UIResult::OnNext);
    screen.m_nextButton = next;

    Transform& stars = SB::Rect(box, "Stars", {0.0f, 330.0f}, {760.0f, 220.0f})->GetTransform();
    screen.m_starGroup = &stars;
    for (int i = 0; i < 3; ++i)
    {
        // Centres three places on the group: i = 0, 1, 2 gives -240, 0 and 240. Stars 170 wide
        // leave gaps of 70 and end at 325, within the group's half width of 380.
        const float x = (static_cast<float>(i) - 1.0f) * 240.0f;
        const std::string n = std::to_string(i);
        // The unlit star is a backdrop and isn't stored. The lit star lies on top of the same
        // place under an anchor, at offset zero, so the anchor keeps the resting place even when
        // the star itself is moved or scaled.
        SP::Star(stars, "Slot" + n, {x, 0.0f}, 170.0f, SP::STAR_OFF);
        Transform& anchor = SB::Rect(stars, "Anchor" + n, {x, 0.0f}, {170.0f, 170.0f})->GetTransform();
        screen.m_starAnchors.emplace_back(&anchor);
        screen.m_stars.emplace_back(SP::Star(anchor, "Star", {}, 170.0f));
    }
    for (int i = 0; i < 3; ++i)
    {
        // Flyers hang on the box, not on the star group, so they can travel outside it. They start
        // hidden at the group's centre, which is the middle star's place, and are smaller than the
        // stars, 120 against 170.
        Platform::UI::Image* flyer = SP::Star(box, "Flyer" + std::to_string(i), {0.0f, 330.0f}, 120.0f);
        flyer->GetSceneObject().SetActive(false);
        screen.m_starFlyers.emplace_back(flyer);
    }
    BuildStarCollection(box, group, screen, 60.0f);
    // The lookup goes by name, so the template has to be registered before this builder runs.
    screen.m_ratingFxPrefab = Platform::Resources::LoadTemplate(STAR_FX);
    screen.m_ratingSfxClip = Content::SoundClip(STAR_SOUND);
}

void BuildStageFailed(Transform& root, UIStageResultFailed& screen)
{
    Transform& box = Box(root)->GetTransform();
    Transform& group = BuildCommon(box, screen, FAILED_ID, false);
    // This screen has no row of stars, so the collection starts higher. Its reward frames then end
    // at 300 - 200 - 60 = 40, which leaves room for the recommendation below.
    BuildStarCollection(box, group, screen, 300.0f);
    SB::LocalizedLabel(group, "RecommendCaption", RECOMMEND_ID, SB::BODY, {0.0f, -80.0f}, {800.0f, 70.0f},
                       SB::MUTED);
    screen.m_recommendItemInfo = SP::Reward(group, "Recommend", {0.0f, -200.0f}, {560.0f, 150.0f});
}

void BuildClassic(Transform& root, UIClassicResult& screen)
{
    Transform& box = Box(root)->GetTransform();
    // The returned group isn't needed: the counters go on the box, so they stay outside the
    // secondary CanvasGroup.
    BuildCommon(box, screen, GAME_OVER_ID, false);
    // The qualifier selects the m_score of this values base, whatever other m_score the screen may
    // inherit. Keep it when editing.
    screen.UIClassicResultValues::m_score =
        SP::Counter(box, "Score", SCORE_ID, {0.0f, 260.0f}, {800.0f, 220.0f});
    screen.m_level = SP::Counter(box, "Turn", TURN_ID, {0.0f, 0.0f}, {800.0f, 220.0f});
}

void BuildHyperBall(Transform& root, UIHyperBallResult& screen)
{
    Transform& box = Box(root)->GetTransform();
    BuildCommon(box, screen, GAME_OVER_ID, false);
    // Qualified for the same reason as in BuildClassic, with this screen's own values base.
    screen.UIHyperBallResultValues::m_score =
        SP::Counter(box, "Score", SCORE_ID, {0.0f, 260.0f}, {800.0f, 220.0f});
    screen.m_bestScore = SP::Counter(box, "Best", BEST_ID, {0.0f, 0.0f}, {800.0f, 220.0f});
}

// Makes one burst object: a translucent square of 230, so it reaches 30 beyond a 170 star on every
// side. It ignores presses.
Platform::SceneObject* BuildStarFx()
{
    Platform::SceneObject* fx = Platform::UI::CreateUIObject("StarBurst");
    Platform::UI::RectOf(*fx).SetSizeDelta({230.0f, 230.0f});
    fx->AddComponentWith<Platform::UI::Image>(
        [](Platform::UI::Image& i)
        {
            i.SetColor({1.0f, 0.95f, 0.55f, 0.45f});
            i.SetRaycastTarget(false);
        });
    return fx;
}
} // namespace

void RegisterResultScreens()
{
    // Registered ahead of the screens because BuildStageSuccess loads it by this name.
    Platform::Resources::RegisterTemplate(STAR_FX, &BuildStarFx);
    SB::Register<UIRewardMessage>(UIRewardMessage::LAYER_NAME, UILayer::Type::Popup, &BuildRewardMessage);
    SB::Register<UIStageResultSuccess>(UIStageResultSuccess::LAYER_NAME, UILayer::Type::Popup,
                                       &BuildStageSuccess);
    SB::Register<UIStageResultFailed>(UIStageResultFailed::LAYER_NAME, UILayer::Type::Popup,
                                      &BuildStageFailed);
    SB::Register<UIClassicResult>(UIClassicResult::LAYER_NAME, UILayer::Type::Popup, &BuildClassic);
    SB::Register<UIHyperBallResult>(UIHyperBallResult::LAYER_NAME, UILayer::Type::Popup, &BuildHyperBall);
}

} // namespace Talvor::Screens
