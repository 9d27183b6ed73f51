/*
 * Builds the lobby and the hangar in code: the lobby is a scrolling stage map between a top and a
 * bottom bar, the hangar a caption with a way back. RegisterLobbyScreens passes on one builder for
 * each. BuildLobby creates the map first, from a row template that BuildRowTemplate fills with
 * stage columns, and then the bars, storing widgets in UILobby's fields and pointing the buttons
 * at its methods. Many sizes and positions depend on each other across the helpers, so changing
 * one can open gaps or overlaps elsewhere.
 */
#include <string>

#include "brick/game/screens/GameScreens.h"
#include "brick/game/screens/ScreenBuilder.h"
#include "brick/game/screens/ScreenParts.h"
#include "brick/game/screens/StageList.h"
#include "brick/game/screens/UILobby.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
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

constexpr const char* CLASSIC_ID = "lobby_classic";
constexpr const char* BALL100_ID = "lobby_ball100";
constexpr const char* SHOP_ID = "result_shop";
constexpr const char* ITEMS_ID = "result_items";
constexpr const char* COLLECTION_ID = "lobby_collection";
constexpr const char* DAILY_ID = "lobby_daily";
constexpr const char* ROULETTE_ID = "lobby_roulette";
constexpr const char* VIDEO_ID = "result_video";
constexpr const char* SETTING_ID = "lobby_setting";
constexpr const char* RANKS_ID = "lobby_leaderboards";
constexpr const char* ACHIEVEMENTS_ID = "lobby_achievements";
constexpr const char* SHARE_ID = "result_share";
constexpr const char* MORE_ID = "lobby_more_stages";
constexpr const char* HANGAR_CAPTION_ID = "hangar_caption";
constexpr const char* BACK_ID = "lobby_back";

// Used both for the template's height and for the list's row step; if they differed, rows would
// overlap or drift apart.
constexpr float ROW_HEIGHT = 190.0f;
// Equal to the row height, so the stages lie on a square grid: 190 between centres less the 140 of
// a button leaves a gap of 50 both ways.
constexpr float COLUMN_SPACING = 190.0f;
constexpr float BUTTON_SIZE = 140.0f;
// Opaque, so the lock panel hides the face and the number beneath it.
constexpr Platform::Color LOCKED{0.16f, 0.18f, 0.26f, 1.0f};

// One stage button: the tinted face with its number, stars, lock, focus ring, link and arrow.
void BuildColumn(Transform& stage, int column)
{
    // Column 2 is the middle of five: columns 0 to 4 land at -380, -190, 0, 190 and 380. Another
    // column count needs another middle value here.
    const float x = (static_cast<float>(column) - 2.0f) * COLUMN_SPACING;
    Platform::SceneObject* object =
        SB::Rect(stage, "Column" + std::to_string(column), {x, 0.0f}, {BUTTON_SIZE, BUTTON_SIZE});
    Transform& t = object->GetTransform();
    // It is 24 larger than the face, so a rim of 12 shows on each side. It is created before the
    // face so that the face lies over it.
    Platform::UI::Image* focus =
        SB::Panel(t, "Focus", {}, {BUTTON_SIZE + 24.0f, BUTTON_SIZE + 24.0f}, SB::WHITE);
    focus->SetRaycastTarget(false);
    Platform::UI::Image* face = SB::Panel(t, "Face", {}, {BUTTON_SIZE, BUTTON_SIZE}, SB::WHITE);
    // The button sits on the column's root object, so the face, a child, has to be named as its
    // target graphic.
    object->AddComponentWith<Platform::UI::Button>([face](Platform::UI::Button& b)
                                                   { b.SetTargetGraphic(face); });

    // Number and stars share one parent, so a single object shows or hides them together.
    Platform::SceneObject* cleared = SB::Fill(t, "Cleared");
    Transform& c = cleared->GetTransform();
    Platform::UI::Text* number =
        SB::Label(c, "Number", "", SB::HEADING, {0.0f, 12.0f}, {BUTTON_SIZE, 70.0f}, SB::INK);
    std::vector<Platform::Handle<Platform::UI::Image>> stars;
    for (int i = 0; i < 3; ++i)
    {
        // Stars 0, 1 and 2 sit at x -40, 0 and 40; at a size of 32 that leaves 8 between them.
        stars.emplace_back(SP::Star(c, "Star" + std::to_string(i),
                                    {(static_cast<float>(i) - 1.0f) * 40.0f, -45.0f}, 32.0f, SP::GOLD));
    }
    Platform::UI::Image* lock = SB::Panel(t, "Lock", {}, {BUTTON_SIZE, BUTTON_SIZE}, LOCKED);
    // The panel covers the whole button; as it takes no raycasts itself, a press can go on to what
    // lies under it.
    lock->SetRaycastTarget(false);
    // The lock needs a number of its own, as the cleared group's number lies under the panel.
    Platform::UI::Text* lockedNumber =
        SB::Label(lock->GetTransform(), "Number", "", SB::BODY, {}, {BUTTON_SIZE, 70.0f}, SB::WHITE);
    // The arrow turns about the button's centre; its frame is mirrored so that a quarter turn
    // either way brings the head to the side of the next stage, and no turn leaves it on top.
    Transform& mirror = SB::Rect(t, "ArrowFrame", {}, {BUTTON_SIZE, BUTTON_SIZE})->GetTransform();
    // For example, a counter-clockwise quarter turn takes the head from the top to the left, and
    // the mirror shows it on the right.
    mirror.SetLocalScale({-1.0f, 1.0f, 1.0f});
    Transform& arrow = SB::Rect(mirror, "Arrow", {}, {BUTTON_SIZE, BUTTON_SIZE})->GetTransform();
    // The link is 50 long and centred 95 from the button's centre, so it runs from the button's
    // edge at 70 to 120, where the next button begins (190 - 70).
    Platform::UI::Image* linker =
        SB::Panel(arrow, "Linker", {0.0f, BUTTON_SIZE / 2.0f + 25.0f}, {14.0f, 50.0f}, SP::GOLD);
    linker->SetRaycastTarget(false);
    SB::Panel(arrow, "Head", {0.0f, BUTTON_SIZE / 2.0f + 16.0f}, {26.0f, 26.0f}, SB::WHITE)
        ->SetRaycastTarget(false);

    // The lambda captures this function's locals by reference, so it has to run before BuildColumn
    // returns.
    object->AddComponentWith<StageColumn>(
        [&](StageColumn& s)
        {
            // Both numbers are handed over, so the stage number can be written to the cleared
            // group and to the lock alike.
            s.m_stageNumbers = {number, lockedNumber};
            s.m_starImage = stars;
            s.m_clearedGroup = cleared;
            s.m_lockGroup = &lock->GetSceneObject();
            s.m_focusedObject = &focus->GetSceneObject();
            s.m_nextLinker = &linker->GetSceneObject();
            s.m_colorImage = {face};
            s.m_arrowIndicator = &arrow;
        });
}

// The row template: "Stage" with five buttons, "Group" with its header, "Reserved" at the top.
Platform::SceneObject* BuildRowTemplate(Transform& parent)
{
    Platform::SceneObject* row = SB::Rect(parent, "Row", {}, {1000.0f, ROW_HEIGHT});
    Transform& t = row->GetTransform();
    // The part names come from the views holder's constants, which keeps the spelling in one
    // place. data() passes a bare pointer, so those constants have to be null-terminated.
    Platform::SceneObject* group = SB::Fill(t, StageListItemViewsHolder::GROUP_PART.data());
    SB::Panel(group->GetTransform(), "Band", {}, {900.0f, 100.0f}, SB::PANEL)->SetRaycastTarget(false);
    SB::Label(group->GetTransform(), "Label", "", SB::BODY, {}, {900.0f, 100.0f}, SB::WHITE);
    group->SetActive(false);
    Platform::SceneObject* stage = SB::Fill(t, StageListItemViewsHolder::STAGE_PART.data());
    // BuildColumn centres its columns for five, so a change of STAGES_PER_ROW has to be made there
    // as well.
    for (int column = 0; column < StageListAdapter::STAGES_PER_ROW; ++column)
    {
        BuildColumn(stage->GetTransform(), column);
    }
    Platform::SceneObject* reserved = SB::Fill(t, StageListItemViewsHolder::RESERVED_PART.data());
    SB::LocalizedLabel(reserved->GetTransform(), "More", MORE_ID, SB::BODY, {}, {900.0f, ROW_HEIGHT},
                       SB::MUTED);
    // The template itself is not to be seen; ListView switches each copy on after making it.
    row->SetActive(false);
    return row;
}

StageListAdapter* BuildStageMap(Transform& root, float top, float bottom)
{
    Platform::SceneObject* view = SB::Fill(root, "StageMap");
    Platform::UI::RectTransform& viewport = Platform::UI::RectOf(*view);
    // The offsets trim the filled rect by the two bars: a root 1920 high leaves 1920 - 150 - 400 =
    // 1370 for the map.
    viewport.SetOffsetMin({0.0f, bottom});
    viewport.SetOffsetMax({0.0f, -top});
    // Catches drags anywhere in the map, between the buttons too.
    return SP::List<StageListAdapter>(*view, ROW_HEIGHT, BuildRowTemplate);
}

// The lobby's bars pack many small buttons: their labels take the small size so that no word
// breaks over two lines.
Platform::UI::Button* Compact(Platform::UI::Button* button)
{
    // A button without a text below it comes back unchanged. Returning the button lets the caller
    // go straight on to wire its click.
    if (Platform::UI::Text* label = button->GetSceneObject().GetComponentInChildren<Platform::UI::Text>(true))
    {
        label->SetFontSize(SB::SMALL);
    }
    return button;
}

// A side button that slides aside once used: the anchor moves, the button rides on it.
Transform& SideButton(Transform& parent, const char* name, const char* textId, float y, UILobby& lobby,
                      void (UILobby::*press)(), Platform::Handle<Platform::SceneObject>& indicator,
                      Platform::Handle<Qel::UI::Helper::JumppingIndicator>& jump)
{
    // At x 450 and a width of 170 the right edge is at 535, just inside the 540 that is half of
    // the 1080 wide bar.
    Transform& anchor = SB::Rect(parent, name, {450.0f, y}, {170.0f, 120.0f})->GetTransform();
    Platform::UI::Button* button = SB::Button(anchor, "Button", textId, {}, {170.0f, 120.0f}, SB::CALM);
    button->onClick.AddPersistent(&lobby, press);
    // The badge hangs on the button, so it moves with the button and the anchor. The indicator is
    // read from jump, so jump has to be set first.
    jump = SP::Badge(button->GetTransform(), "Indicator", {-65.0f, 45.0f});
    indicator = &jump->GetSceneObject();
    return anchor;
}

void BuildLobby(Transform& root, UILobby& lobby)
{
    // Each value is both a bar's height and the map's margin on that side, so the map ends where
    // the bars begin.
    constexpr float TOP = 150.0f;
    constexpr float BOTTOM = 400.0f;
    // Built before the bars, so the top bar, whose side buttons hang down over the map, comes
    // later among the root's children.
    lobby.m_stageListAdapter = BuildStageMap(root, TOP, BOTTOM);

    // Top bar: coins, stars, settings; the daily and roulette buttons hang below it.
    Platform::UI::Image* bar = SB::Panel(root, "Top", {}, {1080.0f, TOP}, SB::PANEL, SB::TOP);
    Transform& top = bar->GetTransform();
    SP::Star(top, "CoinIcon", {-480.0f, 0.0f}, 56.0f);
    lobby.m_gamePointsText =
        SB::Label(top, "Coins", "", SB::BODY, {-340.0f, 0.0f}, {220.0f, 80.0f}, SP::GOLD);
    SB::Button(top, "ChargeCoins", "", {-200.0f, 0.0f}, {60.0f, 60.0f}, SP::GOOD)
        ->onClick.AddPersistent(&lobby, &UILobby::OnChargeGamePoints);
    SP::Star(top, "StarIcon", {-60.0f, 0.0f}, 56.0f, SB::WHITE);
    lobby.m_starPointsText = SB::Label(top, "Stars", "", SB::BODY, {70.0f, 0.0f}, {200.0f, 80.0f});
    Compact(SB::Button(top, "Share", SHARE_ID, {260.0f, 0.0f}, {160.0f, 90.0f}, SB::MUTED))
        ->onClick.AddPersistent(&lobby, &UILobby::OnShare);
    Compact(SB::Button(top, "Setting", SETTING_ID, {440.0f, 0.0f}, {170.0f, 90.0f}, SB::MUTED))
        ->onClick.AddPersistent(&lobby, &UILobby::OnSetting);
    // The y is measured from the bar's centre: the bar ends at -75 and this 120 high button starts
    // at -110. Roulette lies 140 lower, which leaves 20 between the two.
    lobby.m_dailyButtonAnchor = &SideButton(top, "Daily", DAILY_ID, -170.0f, lobby, &UILobby::OnDailyReward,
                                            lobby.m_dailyIndicator, lobby.m_dailyJumpIndicator);
    lobby.m_rouletteButtonAnchor =
        &SideButton(top, "Roulette", ROULETTE_ID, -310.0f, lobby, &UILobby::OnRoulette,
                    lobby.m_rouletteIndicator, lobby.m_rouletteJumpIndicator);

    // Bottom: the next stage between the two modes, then the rest.
    Transform& bottom =
        SB::Panel(root, "Bottom", {}, {1080.0f, BOTTOM}, SB::PANEL, SB::BOTTOM)->GetTransform();
    Platform::UI::Button* play = SB::Button(bottom, "Play", "", {0.0f, 90.0f}, {420.0f, 170.0f}, SB::ACCENT);
    play->onClick.AddPersistent(&lobby, &UILobby::OnPlay);
    // The play button is made without a text id; its label is kept so that the lobby can write the
    // text.
    lobby.m_latestLevelText = play->GetSceneObject().GetComponentInChildren<Platform::UI::Text>(true);
    SB::Button(bottom, "Classic", CLASSIC_ID, {-390.0f, 90.0f}, {260.0f, 150.0f}, SB::CALM)
        ->onClick.AddPersistent(&lobby, &UILobby::OnClassicModePlay);
    SB::Button(bottom, "Ball100", BALL100_ID, {390.0f, 90.0f}, {260.0f, 150.0f}, SB::CALM)
        ->onClick.AddPersistent(&lobby, &UILobby::On100BallModePlay);

    // The row holds six buttons 180 apart and 165 wide: 15 lies between neighbours, and the row
    // spans -532.5 to 532.5, inside the 1080 wide bar.
    constexpr float row = -100.0f;
    constexpr Vector2 small{165.0f, 110.0f};
    Platform::UI::Button* shop =
        Compact(SB::Button(bottom, "Shop", SHOP_ID, {-450.0f, row}, small, SB::MUTED));
    shop->onClick.AddPersistent(&lobby, &UILobby::OnShop);
    // The badge is kept in two forms, the jumping component and its scene object, as SideButton
    // does for the daily and roulette buttons.
    lobby.m_shopJumpIndicator = SP::Badge(shop->GetTransform(), "Indicator", {-62.0f, 42.0f});
    lobby.m_shopIndicator = &lobby.m_shopJumpIndicator->GetSceneObject();
    Compact(SB::Button(bottom, "Inventory", ITEMS_ID, {-270.0f, row}, small, SB::MUTED))
        ->onClick.AddPersistent(&lobby, &UILobby::OnInventory);
    Compact(SB::Button(bottom, "Collection", COLLECTION_ID, {-90.0f, row}, small, SB::MUTED))
        ->onClick.AddPersistent(&lobby, &UILobby::OnCollection);
    Platform::UI::Button* video =
        Compact(SB::Button(bottom, "Video", VIDEO_ID, {90.0f, row}, small, SP::GOOD));
    video->onClick.AddPersistent(&lobby, &UILobby::OnAdvertising);
    lobby.m_advertisingJumpIndicator = SP::Badge(video->GetTransform(), "Indicator", {-62.0f, 42.0f});
    lobby.m_advertisingIndicator = &lobby.m_advertisingJumpIndicator->GetSceneObject();
    // The amount stands above its button, 55 to 95 over the button's centre. In the bar that is
    // -45 to -5, between this row and the play button, whose lower edge is at 5.
    lobby.m_advertisingRewardText =
        SB::Label(video->GetTransform(), "Amount", "", SB::SMALL, {0.0f, 75.0f}, {165.0f, 40.0f}, SP::GOLD);
    Compact(SB::Button(bottom, "Leaderboards", RANKS_ID, {270.0f, row}, small, SB::MUTED))
        ->onClick.AddPersistent(&lobby, &UILobby::OnLeaderboards);
    Compact(SB::Button(bottom, "Achievements", ACHIEVEMENTS_ID, {450.0f, row}, small, SB::MUTED))
        ->onClick.AddPersistent(&lobby, &UILobby::OnAchievements);
}

void BuildHangar(Transform& root, UIHangar& hangar)
{
    SB::LocalizedLabel(root, "Caption", HANGAR_CAPTION_ID, SB::TITLE, {0.0f, 600.0f}, {1000.0f, 200.0f});
    // Just the click is wired; no widget is stored on the hangar, as its texts are set by id.
    SB::Button(root, "Back", BACK_ID, {0.0f, -620.0f}, {460.0f, 150.0f}, SB::ACCENT)
        ->onClick.AddPersistent(&hangar, &UIHangar::OnLobby);
}
} // namespace

void RegisterLobbyScreens()
{
    // Each type argument has to match its builder's second parameter, through which the builder
    // reaches the screen's fields and methods.
    SB::Register<UILobby>(UILobby::LAYER_NAME, UILayer::Type::Hud, &BuildLobby);
    SB::Register<UIHangar>(UIHangar::LAYER_NAME, UILayer::Type::Hud, &BuildHangar);
}

} // namespace Talvor::Screens
