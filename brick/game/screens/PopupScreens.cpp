/*
 * Assembles six popup screens from panels, labels, toggles and buttons, and registers a builder
 * for each under its layer name. A builder puts a centred box under the root it is given, stores
 * the widgets the layer will update in that layer's fields, and binds clicks and toggle changes to
 * the layer's methods. Wheel rewards, guide pages and the notice's duration come from
 * ScreenContent::Shipped(), so they change there and not here. Box, CloseButton and LabelOf hold
 * the steps that the builders share.
 */
#include <cmath>
#include <string>

#include "brick/game/content/SoundClips.h"
#include "brick/game/screens/GameScreens.h"
#include "brick/game/screens/ScreenBuilder.h"
#include "brick/game/screens/ScreenContent.h"
#include "brick/game/screens/ScreenParts.h"
#include "brick/game/screens/UIDailyReward.h"
#include "brick/game/screens/UIHowToPlay.h"
#include "brick/game/screens/UINoti.h"
#include "brick/game/screens/UIPause.h"
#include "brick/game/screens/UIRoulette.h"
#include "brick/game/screens/UISetting.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Talvor::Screens
{

namespace
{
using Platform::Transform;
using Platform::Vector2;
using Qel::UI::UILayer;
using SB = ScreenBuilder;
using SP = ScreenParts;

constexpr const char* DAILY_CAPTION_ID = "daily_caption";
constexpr const char* ROULETTE_CAPTION_ID = "roulette_caption";
constexpr const char* FREE_SPIN_ID = "roulette_free";
constexpr const char* PAUSE_CAPTION_ID = "pause_caption";
constexpr const char* SETTING_CAPTION_ID = "setting_caption";
constexpr const char* GUIDE_CAPTION_ID = "guide_caption";
// The pause and setting popups share the sound, vibration and how-to-play texts, so a new wording
// shows in both.
constexpr const char* SOUND_ID = "option_sound";
constexpr const char* VIBRATION_ID = "option_vibration";
constexpr const char* PUSH_ID = "option_push";
constexpr const char* HOW_TO_PLAY_ID = "how_to_play";
constexpr const char* RESUME_ID = "pause_resume";
constexpr const char* HOME_ID = "result_home";
constexpr const char* RETRY_ID = "result_retry";
constexpr const char* VIDEO_ID = "result_video";
constexpr const char* CLOSE_ID = "close";
constexpr const char* SIGN_IN_ID = "sign_in";
constexpr const char* SIGN_OUT_ID = "sign_out";
constexpr const char* MORE_GAMES_ID = "more_games";
constexpr const char* WITHDRAW_ID = "withdraw";
constexpr const char* PREV_ID = "guide_prev";
constexpr const char* NEXT_ID = "guide_next";
constexpr const char* CHECKED_ID = "daily_checked";
// Names of sound clips, not text ids; BuildRoulette looks them up through Content::SoundClip.
constexpr const char* START_SOUND = "roulette_start";
constexpr const char* TICK_SOUND = "roulette_tick";
// The layout in BuildDailyReward is made for seven: six cells in a grid and a wide one below. With
// eight, the seventh would land on row y -110, where the last, wide cell also lies.
constexpr int DAYS = 7;
// Distance from the wheel's centre to a slot's centre. A slot is 168 high, so the top one ends at
// 330 + 84 = 414, within the rim's 435.
constexpr float WHEEL_RADIUS = 330.0f;
constexpr Vector2 CLOSE_SIZE{150.0f, 90.0f};

Transform& Box(Transform& root, Vector2 size)
{
    return SB::Panel(root, "Box", {0.0f, 0.0f}, size, SB::PANEL)->GetTransform();
}

// Places the button from the box's half size, so it sits 25 units inside the top right corner of
// any box. For 980 by 1360 the centre is at (390, 610). The parent has to be centred on the box
// and boxSize must be that box's size, or the button drifts from the corner.
Platform::UI::Button* CloseButton(Transform& box, Vector2 boxSize, UILayer& layer)
{
    Platform::UI::Button* close = SB::Button(
        box, "Close", CLOSE_ID, {boxSize.x / 2.0f - 100.0f, boxSize.y / 2.0f - 70.0f}, CLOSE_SIZE, SB::MUTED);
    close->onClick.AddPersistent<UILayer>(&layer, &UILayer::Close);
    return close;
}

// A button whose label the layer writes.
Platform::UI::Text* LabelOf(Platform::UI::Button& button)
{
    return button.GetSceneObject().GetComponentInChildren<Platform::UI::Text>(true);
}

// Builds seven day cells above a claim button and a video button. What a day gives and whether it
// is collected is not decided here; the cells only get the parts needed to show it.
void BuildDailyReward(Transform& root, UIDailyReward& daily)
{
    constexpr Vector2 size{980.0f, 1360.0f};
    Transform& box = Box(root, size);
    daily.m_closeByBackkey = true;
    SB::LocalizedLabel(box, "Caption", DAILY_CAPTION_ID, SB::HEADING, {0.0f, 590.0f}, {700.0f, 100.0f});
    CloseButton(box, size, daily);
    Transform& days = SB::Rect(box, "Days", {0.0f, 140.0f}, {940.0f, 880.0f})->GetTransform();
    // The loop below keeps no list of the cells, so the layer reaches them through this root,
    // where they are added in day order.
    daily.m_rewardElementRoot = &days;
    for (int i = 0; i < DAYS; ++i)
    {
        const bool last = i == DAYS - 1;
        // The division i / 3 is meant to be whole, giving the row. Day 5 has i = 4, so column 1
        // and row 1, which is (0, 110). A pitch of 310 by 220 leaves 20 between cells of 290 by
        // 200. The last day skips the grid and takes the third row alone.
        const Vector2 at =
            last ? Vector2{0.0f, -110.0f}
                 : Vector2{(static_cast<float>(i % 3) - 1.0f) * 310.0f, 330.0f - 220.0f * (i / 3)};
        const Vector2 cell = last ? Vector2{600.0f, 200.0f} : Vector2{290.0f, 200.0f};
        DailyRewardInfo* day = SP::Reward<DailyRewardInfo>(days, "Day" + std::to_string(i + 1), at, cell);
        Transform& t = day->GetTransform();
        SB::Label(t, "DayNumber", std::to_string(i + 1), SB::SMALL,
                  {-cell.x / 2.0f + 30.0f, cell.y / 2.0f - 28.0f}, {50.0f, 50.0f}, SB::WHITE);
        // A strip along the cell's lower edge: its centre is at -100 + 6 = -94, and with a height
        // of 12 it ends exactly at -100.
        Platform::UI::Image* focus =
            SB::Panel(t, "Focused", {0.0f, -cell.y / 2.0f + 6.0f}, {cell.x, 12.0f}, SB::ACCENT);
        focus->SetRaycastTarget(false);
        // Covers the whole cell and is made after the number and the strip, so it lies over them;
        // the alpha of 0.75 keeps them faintly visible.
        Platform::UI::Image* checked = SB::Panel(t, "Checked", {}, cell, {0.07f, 0.08f, 0.13f, 0.75f});
        checked->SetRaycastTarget(false);
        SB::LocalizedLabel(checked->GetTransform(), "Mark", CHECKED_ID, SB::BODY, {}, cell, SP::GOOD);
        day->m_focused = &focus->GetSceneObject();
        day->m_checkedObject = &checked->GetSceneObject();
    }
    Platform::UI::Button* claim =
        SB::Button(box, "Claim", "", {120.0f, -560.0f}, {460.0f, 140.0f}, SB::ACCENT);
    claim->onClick.AddPersistent(&daily, &UIDailyReward::OnCollect);
    daily.m_claimButton = claim;
    // The button is made without a text id, and its label goes to the layer, which can then change
    // the wording.
    daily.m_claimText = LabelOf(*claim);
    Platform::UI::Button* ad =
        SB::Button(box, "Video", VIDEO_ID, {-280.0f, -560.0f}, {240.0f, 140.0f}, SP::GOOD);
    ad->onClick.AddPersistent(&daily, &UIDailyReward::OnAdvertising);
    daily.m_adButton = ad;
    daily.m_rewardIndicator = &SP::Badge(ad->GetTransform(), "Indicator", {105.0f, 55.0f})->GetSceneObject();
}

// Builds the wheel, the fixed pointer and a separate layer of controls. Slots are appended to
// m_rewardInfos, so the builder must run just once for a given screen object.
void BuildRoulette(Transform& root, UIRoulette& roulette)
{
    constexpr Vector2 size{980.0f, 1600.0f};
    Transform& box = Box(root, size);
    roulette.m_closeByBackkey = true;
    SB::LocalizedLabel(box, "Caption", ROULETTE_CAPTION_ID, SB::HEADING, {0.0f, 720.0f}, {700.0f, 100.0f});
    Transform& elements = SB::Rect(box, "Wheel", {0.0f, 200.0f}, {880.0f, 880.0f})->GetTransform();
    roulette.m_elements = &elements;
    SB::Panel(elements, "Rim", {}, {870.0f, 870.0f}, SB::INK)->SetRaycastTarget(false);
    // Only the slots hang on Axis. The rim and the pointer are outside it, so turning Axis moves
    // the rewards beneath a pointer that stands still.
    Transform& axis = SB::Rect(elements, "Axis", {}, {860.0f, 860.0f})->GetTransform();
    roulette.m_axis = &axis;
    const ScreenContent& content = ScreenContent::Shipped();
    // Rewards and slots are matched by index: entry i of m_rewards belongs to entry i of
    // m_rewardInfos. The number of slots comes from the content but their spacing from SLOT_ANGLE,
    // so the two have to make up a full circle together.
    roulette.m_rewards = content.roulette;
    for (std::size_t i = 0; i < content.roulette.size(); ++i)
    {
        // Slot i comes under the pointer when the wheel has turned i slots.
        const float angle = static_cast<float>(i) * UIRoulette::SLOT_ANGLE * 3.14159265f / 180.0f;
        // Sine for x and cosine for y put slot 0 at the top, (0, 330), and let the slots run
        // clockwise: at 90 degrees the place is (330, 0), on the right.
        const Vector2 at{std::sin(angle) * WHEEL_RADIUS, std::cos(angle) * WHEEL_RADIUS};
        // Colours alternate, so an odd number of slots would put two of the same colour side by
        // side where the circle closes.
        const Platform::Color color = i % 2 == 0 ? SB::CALM : SB::MUTED;
        roulette.m_rewardInfos.emplace_back(
            SP::Reward(axis, "Slot" + std::to_string(i), at, {168.0f, 168.0f}, color));
    }
    // The wheel's centre is at y 200, so the pointer is at 200 + 330 + 120 = 650. It spans 620 to
    // 680 and overlaps the rim, which ends at 635, by 15.
    SB::Panel(box, "Pointer", {0.0f, 200.0f + WHEEL_RADIUS + 120.0f}, {60.0f, 60.0f}, SB::ACCENT)
        ->SetRaycastTarget(false);

    // The controls share one canvas group, so the layer can act on all of them at once without
    // touching the wheel.
    Platform::SceneObject* controls = SB::Fill(box, "Controls");
    roulette.m_controlCanvasGroup = controls->AddComponent<Platform::UI::CanvasGroup>();
    Transform& c = controls->GetTransform();
    // Controls fills the box, so offsets worked out from the box's size hold here too.
    roulette.m_closeButton = CloseButton(c, size, roulette);
    SP::Star(c, "CoinIcon", {-420.0f, 720.0f}, 48.0f);
    roulette.m_gamePointsText =
        SB::Label(c, "Coins", "", SB::BODY, {-300.0f, 720.0f}, {200.0f, 70.0f}, SP::GOLD);
    Platform::UI::Button* spin = SB::Button(c, "Spin", "", {0.0f, -380.0f}, {520.0f, 160.0f}, SB::ACCENT);
    spin->onClick.AddPersistent(&roulette, &UIRoulette::OnSpin);
    roulette.m_spinButton = spin;
    // Free and Pay bring their own texts, so the button's own label is switched off. This is done
    // before they are added, while that label is the only text under the button.
    LabelOf(*spin)->GetSceneObject().SetActive(false);
    Transform& s = spin->GetTransform();
    Platform::SceneObject* free = SB::Fill(s, "Free");
    SB::LocalizedLabel(free->GetTransform(), "Label", FREE_SPIN_ID, SB::HEADING, {}, {500.0f, 150.0f},
                       SB::INK);
    roulette.m_freeGroup = free;
    // Free and Pay both fill the button and would overlap, so only one of them may show at a time.
    Platform::SceneObject* pay = SB::Fill(s, "Pay");
    SP::Star(pay->GetTransform(), "CoinIcon", {-80.0f, 0.0f}, 56.0f);
    roulette.m_costText =
        SB::Label(pay->GetTransform(), "Cost", "", SB::HEADING, {50.0f, 0.0f}, {220.0f, 150.0f}, SB::INK);
    roulette.m_payGroup = pay;
    Platform::UI::Button* ad = SB::Button(c, "Video", VIDEO_ID, {0.0f, -600.0f}, {360.0f, 130.0f}, SP::GOOD);
    ad->onClick.AddPersistent(&roulette, &UIRoulette::OnAdvertising);
    roulette.m_rewardAdext =
        SB::Label(ad->GetTransform(), "Amount", "", SB::SMALL, {0.0f, -85.0f}, {300.0f, 50.0f}, SP::GOLD);
    roulette.m_rewardAdJumpIndicator = SP::Badge(ad->GetTransform(), "Indicator", {165.0f, 50.0f});
    // Taken from the badge stored just above, so the two lines must keep this order.
    roulette.m_rewardAdIndicator = &roulette.m_rewardAdJumpIndicator->GetSceneObject();
    roulette.m_startSfxClip = Content::SoundClip(START_SOUND);
    roulette.m_tickSfxClip = Content::SoundClip(TICK_SOUND);
}

// Builds the pause menu. It has no corner close button, as Resume itself just closes the layer,
// while Retry and Home go to methods of UIPause.
void BuildPause(Transform& root, UIPause& pause)
{
    constexpr Vector2 size{860.0f, 1100.0f};
    Transform& box = Box(root, size);
    pause.m_closeByBackkey = true;
    SB::LocalizedLabel(box, "Caption", PAUSE_CAPTION_ID, SB::HEADING, {0.0f, 450.0f}, {700.0f, 100.0f});
    Platform::UI::Toggle* sound = SP::Toggle(box, "Sound", SOUND_ID, {0.0f, 300.0f}, {700.0f, 110.0f});
    sound->onValueChanged.AddPersistent(&pause, &UIPause::OnSoundToggle);
    // No starting value is set here; the layer gets the toggle so that it can show the current
    // setting.
    pause.m_soundToggle = sound;
    Platform::UI::Toggle* vibration =
        SP::Toggle(box, "Vibration", VIBRATION_ID, {0.0f, 170.0f}, {700.0f, 110.0f});
    vibration->onValueChanged.AddPersistent(&pause, &UIPause::OnVibrationToggle);
    pause.m_vibrationToggle = vibration;
    SB::Button(box, "HowToPlay", HOW_TO_PLAY_ID, {0.0f, 20.0f}, {600.0f, 120.0f}, SB::CALM)
        ->onClick.AddPersistent(&pause, &UIPause::OnHowToPlay);
    Platform::UI::Button* retry =
        SB::Button(box, "Retry", RETRY_ID, {-160.0f, -150.0f}, {290.0f, 120.0f}, SB::CALM);
    retry->onClick.AddPersistent(&pause, &UIPause::OnRetry);
    pause.m_retryButton = retry;
    SB::Button(box, "HomeButton", HOME_ID, {160.0f, -150.0f}, {290.0f, 120.0f}, SB::MUTED)
        ->onClick.AddPersistent(&pause, &UIPause::OnHome);
    SB::Button(box, "Resume", RESUME_ID, {0.0f, -380.0f}, {600.0f, 150.0f}, SB::ACCENT)
        ->onClick.AddPersistent<UILayer>(&pause, &UILayer::Close);
}

// Builds the options list from the top down, with the toggles first, then links, account buttons
// and the version line. The first two toggles mirror those of the pause popup but report to
// UISetting.
void BuildSetting(Transform& root, UISetting& setting)
{
    constexpr Vector2 size{860.0f, 1300.0f};
    Transform& box = Box(root, size);
    setting.m_closeByBackkey = true;
    SB::LocalizedLabel(box, "Caption", SETTING_CAPTION_ID, SB::HEADING, {0.0f, 560.0f}, {600.0f, 100.0f});
    CloseButton(box, size, setting);
    Platform::UI::Toggle* sound = SP::Toggle(box, "Sound", SOUND_ID, {0.0f, 400.0f}, {700.0f, 110.0f});
    sound->onValueChanged.AddPersistent(&setting, &UISetting::OnSoundToggle);
    setting.m_soundToggle = sound;
    Platform::UI::Toggle* vibration =
        SP::Toggle(box, "Vibration", VIBRATION_ID, {0.0f, 270.0f}, {700.0f, 110.0f});
    vibration->onValueChanged.AddPersistent(&setting, &UISetting::OnVibrationToggle);
    setting.m_vibrationToggle = vibration;
    Platform::UI::Toggle* push = SP::Toggle(box, "Push", PUSH_ID, {0.0f, 140.0f}, {700.0f, 110.0f});
    push->onValueChanged.AddPersistent(&setting, &UISetting::OnPushToggle);
    setting.m_pushToggle = push;
    SB::Button(box, "HowToPlay", HOW_TO_PLAY_ID, {0.0f, -10.0f}, {600.0f, 120.0f}, SB::CALM)
        ->onClick.AddPersistent(&setting, &UISetting::OnHowToPlay);
    SB::Button(box, "MoreGames", MORE_GAMES_ID, {0.0f, -150.0f}, {600.0f, 120.0f}, SB::MUTED)
        ->onClick.AddPersistent(&setting, &UISetting::OnMoreGames);
    // Sign in and sign out lie on the same spot in this group, so only one may show; the group
    // lets the layer hide both together.
    Platform::SceneObject* sign = SB::Rect(box, "Sign", {0.0f, -300.0f}, {700.0f, 130.0f});
    setting.m_signGroup = sign;
    Platform::UI::Button* in =
        SB::Button(sign->GetTransform(), "SignIn", SIGN_IN_ID, {}, {600.0f, 120.0f}, SP::GOOD);
    in->onClick.AddPersistent(&setting, &UISetting::OnSignIn);
    setting.m_signInButton = in;
    Platform::UI::Button* out =
        SB::Button(sign->GetTransform(), "SignOut", SIGN_OUT_ID, {}, {600.0f, 120.0f}, SB::MUTED);
    out->onClick.AddPersistent(&setting, &UISetting::OnSignOut);
    setting.m_signOutButton = out;
    setting.m_withDrawButton =
        SB::Button(box, "Withdraw", WITHDRAW_ID, {0.0f, -440.0f}, {600.0f, 100.0f}, SB::MUTED);
    setting.m_versionText =
        SB::Label(box, "Version", "", SB::SMALL, {0.0f, -570.0f}, {700.0f, 60.0f}, SB::MUTED);
}

// Builds a plain message box with no button. Its duration is read from the shipped content and
// handed to the layer with the empty label for the message.
void BuildNoti(Transform& root, UINoti& noti)
{
    Transform& box = Box(root, {860.0f, 360.0f});
    noti.m_duration = ScreenContent::Shipped().notiDuration;
    noti.m_messageText = SB::Label(box, "Message", "", SB::BODY, {}, {800.0f, 300.0f});
}

// Builds a page viewer with one picture and one text that are reused for every page, and two
// buttons to move between pages.
void BuildHowToPlay(Transform& root, UIHowToPlay& guide)
{
    constexpr Vector2 size{900.0f, 1300.0f};
    Transform& box = Box(root, size);
    guide.m_closeByBackkey = true;
    SB::LocalizedLabel(box, "Caption", GUIDE_CAPTION_ID, SB::HEADING, {0.0f, 560.0f}, {600.0f, 100.0f});
    CloseButton(box, size, guide);
    guide.m_guideImage = SB::Panel(box, "Picture", {0.0f, 150.0f}, {700.0f, 620.0f}, SB::CALM);
    guide.m_messageText = SB::Label(box, "Message", "", SB::BODY, {0.0f, -280.0f}, {800.0f, 180.0f});
    for (const std::string& page : ScreenContent::Shipped().guide)
    {
        // Each page gets its text and a null second field, so code that reads that field has to
        // allow for null. Pages are appended, so building twice on one object would double them.
        guide.m_pages.push_back({page, nullptr});
    }
    Platform::UI::Button* prev =
        SB::Button(box, "Prev", PREV_ID, {-220.0f, -520.0f}, {320.0f, 130.0f}, SB::MUTED);
    prev->onClick.AddPersistent(&guide, &UIHowToPlay::OnPrev);
    guide.m_prevButton = prev;
    Platform::UI::Button* next =
        SB::Button(box, "Next", NEXT_ID, {220.0f, -520.0f}, {320.0f, 130.0f}, SB::ACCENT);
    next->onClick.AddPersistent(&guide, &UIHowToPlay::OnNext);
    guide.m_nextButton = next;
}
} // namespace

// Registers all six as popups. The class in the angle brackets has to match the one its builder
// takes, and a new popup needs a line here as well as a builder.
void RegisterPopupScreens()
{
    SB::Register<UIDailyReward>(UIDailyReward::LAYER_NAME, UILayer::Type::Popup, &BuildDailyReward);
    SB::Register<UIRoulette>(UIRoulette::LAYER_NAME, UILayer::Type::Popup, &BuildRoulette);
    SB::Register<UIPause>(UIPause::LAYER_NAME, UILayer::Type::Popup, &BuildPause);
    SB::Register<UISetting>(UISetting::LAYER_NAME, UILayer::Type::Popup, &BuildSetting);
    SB::Register<UINoti>(UINoti::LAYER_NAME, UILayer::Type::Popup, &BuildNoti);
    SB::Register<UIHowToPlay>(UIHowToPlay::LAYER_NAME, UILayer::Type::Popup, &BuildHowToPlay);
}

} // namespace Talvor::Screens
