// The result, lobby and pop-up screens and their widgets, copied through a template with their
// designer values set: each values struct must arrive whole.

#include <gtest/gtest.h>

#include "brick/game/content/SoundClips.h"
#include "brick/game/screens/ListView.h"
#include "brick/game/screens/RewardInfo.h"
#include "brick/game/screens/StageList.h"
#include "brick/game/screens/UIDailyReward.h"
#include "brick/game/screens/UIHowToPlay.h"
#include "brick/game/screens/UILobby.h"
#include "brick/game/screens/UINoti.h"
#include "brick/game/screens/UIPause.h"
#include "brick/game/screens/UIResult.h"
#include "brick/game/screens/UIRewardMessage.h"
#include "brick/game/screens/UIRoulette.h"
#include "brick/game/screens/UISetting.h"
#include "brick/game/screens/UIStageResult.h"
#include "brick/game/services/AppLink.h"
#include "platform/testing/ValuesCopyCheck.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace
{
using Platform::SceneObject;
using Platform::Testing::ExpectCopyKeepsValues;
using namespace Talvor;
using Qel::UI::Helper::JumppingIndicator;
using Qel::UI::Helper::ProgressivePoint;
using Qel::UI::Helper::ProgressiveSlider;

// Creates a scene object under outside's transform and returns the new component on it, so a field
// set with it points into outside's tree. Each call makes a separate object, even when two calls
// use the same name.
template <class T> T* Add(SceneObject& outside, const char* name)
{
    return SceneObject::Create(name, &outside.GetTransform())->AddComponent<T>();
}

// Takes the base values struct by reference, so each of the four result screens can pass itself
// and have the shared fields filled in the same way. The four texts sit on four separate objects,
// which gives each field a pointer of its own.
void SetResult(UIResultValues& r, SceneObject& outside)
{
    r.m_gamePointsText = Add<Platform::UI::Text>(outside, "Coins");
    r.m_stageText = Add<Platform::UI::Text>(outside, "Stage");
    r.m_resultText = Add<Platform::UI::Text>(outside, "Result");
    r.m_backFx = Add<Platform::UI::Image>(outside, "Fx");
    r.m_subInfoCanvas = Add<Platform::UI::CanvasGroup>(outside, "Sub");
    r.m_advertisingButton = Add<Platform::UI::Button>(outside, "Video");
    // This field holds a scene object and not a component, so outside itself serves and nothing
    // has to be created.
    r.m_advertisingIndicator = &outside;
    r.m_advertisingRewardText = Add<Platform::UI::Text>(outside, "Amount");
}

// Fills the part that the success and failure screens share on top of UIResultValues. It sets none
// of the fields that SetResult sets, so the two helpers can run in either order, but both are
// needed to cover the shared structs.
void SetStageResult(UIStageResultValues& r, SceneObject& outside)
{
    r.m_starIconTransform = &outside.GetTransform();
    // The sliders, reward infos and indicators come in pairs of one type. Each gets its own
    // object, so the two halves of a pair hold different pointers.
    r.m_starRewardSlider = Add<ProgressiveSlider>(outside, "Reward");
    r.m_starCountSlider = Add<ProgressiveSlider>(outside, "Count");
    r.m_intermediateRewardInfo = Add<RewardInfo>(outside, "Half");
    r.m_finalRewardInfo = Add<RewardInfo>(outside, "Full");
    r.m_intermediateIndicator = Add<JumppingIndicator>(outside, "HalfMark");
    r.m_finalIndicator = Add<JumppingIndicator>(outside, "FullMark");
}

// Each call names the component type first and then the values structs it is checked for, and the
// lambda sets fields of each listed struct. A field added to one of these structs needs a line in
// the lambda too: left at its default, it would look the same whether it was copied or not.
TEST(ScreenValues, ResultScreensKeepTheirValuesInACopy)
{
    ExpectCopyKeepsValues<UIClassicResult, UIResultValues, UIClassicResultValues>(
        "UIClassicResult",
        [](UIClassicResult& c, SceneObject& outside)
        {
            SetResult(c, outside);
            // The qualified name picks the m_score declared in the values struct, whatever else
            // the screen class may call m_score. m_level is reached without it.
            c.UIClassicResultValues::m_score = Add<ProgressivePoint>(outside, "Score");
            c.m_level = Add<ProgressivePoint>(outside, "Level");
        });
    ExpectCopyKeepsValues<UIHyperBallResult, UIResultValues, UIHyperBallResultValues>(
        "UIHyperBallResult",
        [](UIHyperBallResult& h, SceneObject& outside)
        {
            SetResult(h, outside);
            h.UIHyperBallResultValues::m_score = Add<ProgressivePoint>(outside, "Score");
            h.m_bestScore = Add<ProgressivePoint>(outside, "Best");
        });
    // Three values structs are listed, and each is filled by its own step: SetResult,
    // SetStageResult, then the lines for the success screen alone.
    ExpectCopyKeepsValues<UIStageResultSuccess, UIResultValues, UIStageResultValues,
                          UIStageResultSuccessValues>(
        "UIStageResultSuccess",
        [](UIStageResultSuccess& s, SceneObject& outside)
        {
            SetResult(s, outside);
            SetStageResult(s, outside);
            s.m_starGroup = &outside.GetTransform();
            // The list fields get one element each, so a list that arrives empty differs from the
            // one that was set.
            s.m_starAnchors = {&outside.GetTransform()};
            s.m_stars = {Add<Platform::UI::Image>(outside, "Star")};
            s.m_ratingFxPrefab = &outside;
            s.m_ratingSfxClip = Content::SoundClip("star");
            s.m_nextButton = Add<Platform::UI::Button>(outside, "Next");
            s.m_starFlyers = {Add<Platform::UI::Image>(outside, "Flyer")};
        });
    // The failure screen adds a single field to what the two helpers set, so the helper calls
    // carry the check of its two shared structs.
    ExpectCopyKeepsValues<UIStageResultFailed, UIResultValues, UIStageResultValues,
                          UIStageResultFailedValues>("UIStageResultFailed",
                                                     [](UIStageResultFailed& f, SceneObject& outside)
                                                     {
                                                         SetResult(f, outside);
                                                         SetStageResult(f, outside);
                                                         f.m_recommendItemInfo =
                                                             Add<RewardInfo>(outside, "Recommend");
                                                     });
    ExpectCopyKeepsValues<UIRewardMessage, UIRewardMessageValues>(
        "UIRewardMessage",
        [](UIRewardMessage& m, SceneObject& outside)
        {
            m.m_confirmButton = Add<Platform::UI::Button>(outside, "Confirm");
            m.m_rewardInfos = {Add<RewardInfo>(outside, "Slot")};
            m.m_rewardSfxClip = Content::SoundClip("reward");
            m.m_descText = Add<Platform::UI::Text>(outside, "Desc");
        });
}

TEST(ScreenValues, WidgetsAndTheStageMapKeepTheirValuesInACopy)
{
    ExpectCopyKeepsValues<RewardInfo, RewardInfoValues>(
        "RewardInfo",
        [](RewardInfo& r, SceneObject& outside)
        {
            r.m_iconImage = Add<Platform::UI::Image>(outside, "Icon");
            r.m_nameText = Add<Platform::UI::Text>(outside, "Name");
            r.m_countText = Add<Platform::UI::Text>(outside, "Count");
            r.m_countGroup = &outside;
        });
    // Sets three fields and leaves m_iconImage, m_countText and m_countGroup, which the RewardInfo
    // case above sets, at their defaults.
    ExpectCopyKeepsValues<DailyRewardInfo, RewardInfoValues, DailyRewardInfoValues>(
        "DailyRewardInfo",
        [](DailyRewardInfo& d, SceneObject& outside)
        {
            d.m_nameText = Add<Platform::UI::Text>(outside, "Name");
            d.m_checkedObject = &outside;
            d.m_focused = &outside;
        });
    ExpectCopyKeepsValues<StageColumn, StageColumnValues>(
        "StageColumn",
        [](StageColumn& c, SceneObject& outside)
        {
            c.m_stageNumbers = {Add<Platform::UI::Text>(outside, "Number")};
            c.m_starImage = {Add<Platform::UI::Image>(outside, "Star")};
            // Four fields take the same scene object, so what they check is that the pointer
            // arrives set and aimed at outside, not which of the four it came from.
            c.m_clearedGroup = &outside;
            c.m_lockGroup = &outside;
            c.m_focusedObject = &outside;
            c.m_nextLinker = &outside;
            c.m_colorImage = {Add<Platform::UI::Image>(outside, "Face")};
            c.m_arrowIndicator = &outside.GetTransform();
        });
    // The adapter is checked for ListViewValues, the struct of the list view, and no struct of its
    // own is listed.
    ExpectCopyKeepsValues<StageListAdapter, ListViewValues>(
        "StageListAdapter",
        [](StageListAdapter& a, SceneObject& outside)
        {
            a.m_scrollRect = Add<Platform::UI::ScrollRect>(outside, "Scroll");
            // CreateUIObject gives a pointer and RectOf takes the object by reference, hence the
            // dereference; the address of the resulting rect is what the field stores.
            a.m_content =
                &Platform::UI::RectOf(*Platform::UI::CreateUIObject("Content", &outside.GetTransform()));
            // Reads the field set just above, so it has to stay after it; content and viewport
            // then share one rect.
            a.m_viewport = a.m_content;
            a.m_itemTemplate = &outside;
            // The height and the extra item count are plain numbers, so a copy must carry the
            // amounts themselves and not a reference.
            a.m_itemHeight = 150.0f;
            a.m_extraItems = 2;
        });
    // Both fields are strings and nothing in the scene is needed, so the second parameter stays
    // unnamed. The two texts differ in their last letter, which tells the fields apart.
    ExpectCopyKeepsValues<AppLink, AppLinkValues>("AppLink",
                                                  [](AppLink& l, SceneObject&)
                                                  {
                                                      l.m_iosUrl = "https://a.example/i";
                                                      l.m_androidUrl = "https://a.example/a";
                                                  });
}

// Several fields of one type share a widget here: the first is created with Add and the later ones
// take its pointer from the field already set. The first assignment must therefore stay ahead of
// the others, or they would be given the value the field had before.
TEST(ScreenValues, LobbyAndPopUpsKeepTheirValuesInACopy)
{
    ExpectCopyKeepsValues<UILobby, UILobbyValues>(
        "UILobby",
        [](UILobby& l, SceneObject& outside)
        {
            l.m_gamePointsText = Add<Platform::UI::Text>(outside, "Coins");
            l.m_starPointsText = l.m_gamePointsText;
            l.m_latestLevelText = l.m_gamePointsText;
            l.m_stageListAdapter = Add<StageListAdapter>(outside, "Map");
            l.m_shopIndicator = &outside;
            l.m_shopJumpIndicator = Add<JumppingIndicator>(outside, "Jump");
            l.m_dailyButtonAnchor = &outside.GetTransform();
            l.m_dailyIndicator = &outside;
            // The daily, roulette and advertising jump indicators all reuse the one made for the
            // shop, so this test creates a single JumppingIndicator for four fields.
            l.m_dailyJumpIndicator = l.m_shopJumpIndicator;
            l.m_rouletteButtonAnchor = &outside.GetTransform();
            l.m_rouletteIndicator = &outside;
            l.m_rouletteJumpIndicator = l.m_shopJumpIndicator;
            l.m_advertisingIndicator = &outside;
            l.m_advertisingJumpIndicator = l.m_shopJumpIndicator;
            l.m_advertisingRewardText = l.m_gamePointsText;
        });
    ExpectCopyKeepsValues<UIDailyReward, UIDailyRewardValues>(
        "UIDailyReward",
        [](UIDailyReward& d, SceneObject& outside)
        {
            d.m_rewardElementRoot = &outside.GetTransform();
            d.m_claimText = Add<Platform::UI::Text>(outside, "Claim");
            // Unlike the shared lobby widgets, the two buttons get an object each and so hold
            // different pointers.
            d.m_adButton = Add<Platform::UI::Button>(outside, "Video");
            d.m_claimButton = Add<Platform::UI::Button>(outside, "ClaimButton");
            d.m_rewardIndicator = &outside;
        });
    ExpectCopyKeepsValues<UIRoulette, UIRouletteValues>(
        "UIRoulette",
        [](UIRoulette& r, SceneObject& outside)
        {
            r.m_axis = &outside.GetTransform();
            r.m_elements = &outside.GetTransform();
            r.m_rewardInfos = {Add<RewardInfo>(outside, "Slot")};
            r.m_controlCanvasGroup = Add<Platform::UI::CanvasGroup>(outside, "Controls");
            r.m_spinButton = Add<Platform::UI::Button>(outside, "Spin");
            r.m_closeButton = Add<Platform::UI::Button>(outside, "Close");
            r.m_freeGroup = &outside;
            r.m_payGroup = &outside;
            r.m_costText = Add<Platform::UI::Text>(outside, "Cost");
            // Takes the cost text set one line earlier; m_rewardAdext below does the same, so
            // three fields refer to one text.
            r.m_gamePointsText = r.m_costText;
            // The two clips carry different names, so a start clip that landed in the tick field
            // would not compare equal by name.
            r.m_startSfxClip = Content::SoundClip("roulette_start");
            r.m_tickSfxClip = Content::SoundClip("roulette_tick");
            r.m_rewardAdext = r.m_costText;
            r.m_rewardAdIndicator = &outside;
            r.m_rewardAdJumpIndicator = Add<JumppingIndicator>(outside, "Jump");
            r.m_defSpeed = 3.0f;
            // The slot is filled completely before it goes into the list, because the braced list
            // stores a copy: changes made to slot afterwards would not reach m_rewards. The entry
            // holds a nested reward, so the copy has to go two levels deep.
            UIRouletteValues::RandomReward slot;
            slot.m_percentage = 5.0f;
            slot.m_reward = Data::Reward(Data::RewardType::GamePoint, "", 10);
            r.m_rewards = {slot};
        });
    ExpectCopyKeepsValues<UIPause, UIPauseValues>("UIPause",
                                                  [](UIPause& p, SceneObject& outside)
                                                  {
                                                      p.m_soundToggle =
                                                          Add<Platform::UI::Toggle>(outside, "Sound");
                                                      // Both toggles refer to the same component, which
                                                      // must already be in m_soundToggle at this point.
                                                      p.m_vibrationToggle = p.m_soundToggle;
                                                      p.m_retryButton =
                                                          Add<Platform::UI::Button>(outside, "Retry");
                                                  });
    ExpectCopyKeepsValues<UISetting, UISettingValues>(
        "UISetting",
        [](UISetting& s, SceneObject& outside)
        {
            s.m_soundToggle = Add<Platform::UI::Toggle>(outside, "Sound");
            // The three toggles share one component, and the sign-in, sign-out and withdraw
            // buttons share another, each taken from the first field of its kind.
            s.m_vibrationToggle = s.m_soundToggle;
            s.m_pushToggle = s.m_soundToggle;
            s.m_signGroup = &outside;
            s.m_signInButton = Add<Platform::UI::Button>(outside, "In");
            s.m_signOutButton = s.m_signInButton;
            s.m_versionText = Add<Platform::UI::Text>(outside, "Version");
            s.m_withDrawButton = s.m_signInButton;
        });
    ExpectCopyKeepsValues<UINoti, UINotiValues>("UINoti",
                                                [](UINoti& n, SceneObject& outside)
                                                {
                                                    // A duration that is not zero can be told from a
                                                    // number that was never filled in.
                                                    n.m_duration = 5.0f;
                                                    n.m_messageText =
                                                        Add<Platform::UI::Text>(outside, "Text");
                                                });
    ExpectCopyKeepsValues<UIHowToPlay, UIHowToPlayValues>(
        "UIHowToPlay",
        [](UIHowToPlay& h, SceneObject& outside)
        {
            // The outer braces make the list and the inner ones its single page, whose second
            // member is left null; the name alone marks the page as set.
            h.m_pages = {{"guide_1", nullptr}};
            h.m_messageText = Add<Platform::UI::Text>(outside, "Text");
            h.m_guideImage = Add<Platform::UI::Image>(outside, "Picture");
            h.m_prevButton = Add<Platform::UI::Button>(outside, "Prev");
            h.m_nextButton = h.m_prevButton;
        });
}

} // namespace
