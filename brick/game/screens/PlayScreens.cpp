/*
 * Assembles the widget trees of five in-game screens and registers a builder for each under its
 * layer name. RegisterPlayScreens passes on functions that take a root transform and the screen
 * object. A builder hangs panels, labels and buttons under that root, stores the ones the screen
 * needs later in the screen's fields, and binds clicks to the screen's methods. Caption,
 * ItemButton and InventoryRow make the parts that recur. Texts that change start empty, and where
 * two groups share a spot the screen has to show one at a time.
 */
#include "brick/game/screens/PlayScreens.h"

#include "brick/framework/ui/widgets/ButtonCoolTimer.h"
#include "brick/framework/ui/widgets/ProgressivePoint.h"
#include "brick/framework/ui/widgets/ProgressiveSlider.h"
#include "brick/game/screens/ItemInstanceInfo.h"
#include "brick/game/screens/ScreenBuilder.h"
#include "brick/game/screens/ScreenParts.h"
#include "brick/game/screens/UIContinue.h"
#include "brick/game/screens/UIInventory.h"
#include "brick/game/screens/UIPlay.h"
#include "brick/game/screens/UIShop.h"
#include "brick/game/screens/UIStartPlay.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuild.h"

namespace Talvor::Screens
{

namespace
{
using Platform::SceneObject;
using Platform::Transform;
using Platform::Vector2;
using Qel::UI::UILayer;
using SB = ScreenBuilder;

// The board's area in canvas units: with the camera's view 20 board units high, a unit is 96.
constexpr Vector2 BOARD_CENTRE{0.0f, 0.0f};
// At 96 canvas units to a board unit this is 11 by 12 board units. The edges lie at 576 and -576,
// and the rows below are placed to stay clear of them.
constexpr Vector2 BOARD_SIZE{1056.0f, 1152.0f};
// The rows are packed tightly. Pause spans 780 to 890, the score 667 to 777 and the mode labels
// 595 to 655, above a board that ends at 576, so moving or enlarging one means checking its
// neighbours.
constexpr float TOP_ROW = 835.0f;
constexpr float SCORE_ROW = 722.0f;
constexpr float MODE_ROW = 625.0f;
// Item buttons are 170 high, so they reach up to -695, and the hints above them to -647, still
// under the board's lower edge at -576.
constexpr float CONTROL_ROW = -780.0f;
constexpr Vector2 ITEM_BUTTON{170.0f, 170.0f};
constexpr Vector2 VOLLEY_BUTTON{300.0f, 150.0f};
constexpr Platform::Color BAR_TRACK{0.12f, 0.14f, 0.22f, 1.0f};
constexpr Platform::Color BAR_FILL{0.98f, 0.80f, 0.20f, 1.0f};
constexpr Platform::Color MARK{0.80f, 0.82f, 0.90f, 1.0f};
constexpr Platform::Color STAR{1.0f, 0.86f, 0.25f, 1.0f};
// The low alpha lets the board show through the warning panel.
constexpr Platform::Color WARNING{0.85f, 0.12f, 0.16f, 0.45f};
constexpr Platform::Color ITEM{0.22f, 0.30f, 0.50f, 1.0f};
// An item's description, light enough to read on its row.
constexpr Platform::Color ITEM_TEXT{0.72f, 0.76f, 0.88f, 1.0f};
constexpr Platform::Color HINT{0.98f, 0.62f, 0.16f, 1.0f};

// These are text ids, not the words shown. Several serve more than one place: SHOP_ID labels the
// HUD button, the shop's caption and the inventory's button, so a new wording changes all three.
constexpr const char* PAUSE_ID = "pause";
constexpr const char* SHOP_ID = "shop";
constexpr const char* RECALL_ID = "recall";
constexpr const char* SPEED_UP_ID = "speed_up";
constexpr const char* RESET_ID = "item_reset_name";
constexpr const char* WARNING_ID = "warning";
constexpr const char* AIM_GUIDE_ID = "aim_guide";
constexpr const char* START_CAPTION_ID = "start_caption";
constexpr const char* CONTINUE_ID = "continue";
constexpr const char* CONTINUE_GUIDE_ID = "continue_guide";
constexpr const char* NO_ID = "no";
constexpr const char* OWNED_ID = "owned_item_guide";
constexpr const char* INVENTORY_ID = "inventory";
constexpr const char* WATCH_VIDEO_ID = "watch_video";
constexpr const char* CLOSE_ID = "close";
constexpr const char* COINS_ID = "gamepoint_name";

// Makes a label with no text, for values that the screen writes at run time. The argument order
// differs from SB::Label: position and size come before the font size here, after it there.
Platform::UI::Text* Caption(Transform& parent, std::string_view name, Vector2 position, Vector2 size,
                            int fontSize, Platform::Color color = SB::WHITE)
{
    return SB::Label(parent, name, "", fontSize, position, size, color);
}

// An item button: the item's name on it, its owned count in the corner and its price below,
// with the item's hint above it.
ItemInstanceInfo* ItemButton(Transform& panel, std::string_view name, std::string_view itemId,
                             std::string_view nameId, float x, Platform::Handle<Platform::UI::Button>& button,
                             Platform::Handle<Platform::SceneObject>& hint)
{
    Platform::UI::Button* made = SB::Button(panel, name, nameId, {x, 0.0f}, ITEM_BUTTON, ITEM);
    Platform::UI::LabelOf(*made)->SetFontSize(SB::SMALL);
    Platform::UI::LabelOf(*made)->SetColor(SB::WHITE);
    Transform& t = made->GetTransform();
    // Half the button is 85, so the count's top edge (60 + 25) and the price's bottom edge (-62 -
    // 23) both meet the button's rim. A larger font or box would spill over it.
    Platform::UI::Text* count = Caption(t, "Count", {50.0f, 60.0f}, {90.0f, 50.0f}, SB::SMALL, SB::ACCENT);
    Platform::UI::Text* price = Caption(t, "Price", {0.0f, -62.0f}, {160.0f, 46.0f}, SB::SMALL, SB::ACCENT);
    // The hint's lower edge is at 110 - 23 = 87, just above the button. It takes no touches and
    // stays hidden until the screen turns it on through the handle returned in hint.
    Platform::UI::Image* pointer = SB::Panel(t, "Hint", {0.0f, 110.0f}, {46.0f, 46.0f}, HINT);
    pointer->SetRaycastTarget(false);
    SceneObject* mark = &pointer->GetSceneObject();
    mark->SetActive(false);
    button = made;
    hint = mark;
    // The lambda refers to this call's parameters and locals, so it is valid only while
    // AddComponentWith is running and must not be stored.
    return made->GetSceneObject().AddComponentWith<ItemInstanceInfo>(
        [&](ItemInstanceInfo& info)
        {
            info.m_itemId = std::string(itemId);
            info.m_priceText = price;
            info.m_countText = count;
        });
}

// Builds the HUD from the top band down to the control bar. All parts exist from the start, for
// each mode and for both phases of a turn; the HUD then switches whole groups on and off instead
// of creating widgets during play.
void BuildPlay(Transform& root, UIPlay& hud)
{
    hud.m_closeByBackkey = false;
    // An empty rectangle that marks where the board lies on the canvas, so that the HUD can relate
    // the two.
    hud.m_playBoardRect = &Platform::UI::RectOf(*SB::Rect(root, "BoardArea", BOARD_CENTRE, BOARD_SIZE));

    // Top band: pause, title, coins, score, then the mode's own line.
    SB::Button(root, "Pause", PAUSE_ID, {-430.0f, TOP_ROW}, {190.0f, 110.0f}, SB::MUTED)
        ->onClick.AddPersistent(&hud, &UIPlay::OnPause);
    hud.m_titleLabel = Caption(root, "Title", {0.0f, TOP_ROW}, {520.0f, 100.0f}, SB::HEADING);
    hud.m_gamePointsText = Caption(root, "Coins", {410.0f, TOP_ROW}, {240.0f, 90.0f}, SB::BODY, SB::ACCENT);
    Transform& scoreHolder =
        SB::Rect(root, "ScoreHolder", {0.0f, SCORE_ROW}, {600.0f, 110.0f})->GetTransform();
    Platform::UI::Text* score = Caption(scoreHolder, "Score", {0.0f, 0.0f}, {600.0f, 110.0f}, SB::TITLE);
    // The counter sits on the same object as the text it drives and gets that text as it is added.
    hud.m_progressiveScore = score->GetSceneObject().AddComponentWith<Qel::UI::Helper::ProgressivePoint>(
        [score](Qel::UI::Helper::ProgressivePoint& p) { p.m_text = score; });

    // The group covers the full 1080 by 1920 canvas and is centred on it, so its children use the
    // same coordinates as direct children of the root. Classic and Ball100 below work the same
    // way.
    Transform& stage = SB::Rect(root, "Stage", {0.0f, 0.0f}, {1080.0f, 1920.0f})->GetTransform();
    hud.m_lineLabel = Caption(stage, "RowsLeft", {-370.0f, SCORE_ROW}, {300.0f, 60.0f}, SB::SMALL, SB::MUTED);
    Platform::UI::Slider* bar =
        SB::Bar(stage, "Rating", {0.0f, MODE_ROW}, {720.0f, 34.0f}, BAR_TRACK, BAR_FILL);
    // The result is used unchecked, so SB::Bar has to leave an Image on the slider's own object.
    // The bar only displays progress and should not take touches.
    bar->GetSceneObject().GetComponent<Platform::UI::Image>()->SetRaycastTarget(false);
    hud.m_ratingProgressBar = bar->GetSceneObject().AddComponentWith<Qel::UI::Helper::ProgressiveSlider>(
        [bar](Qel::UI::Helper::ProgressiveSlider& s) { s.m_slider = bar; });
    // The marks are all made at the bar's centre and have to be positioned afterwards through
    // m_ratingIndicators. The loop runs over that array but also writes m_ratingIndicatorVfxs,
    // which must therefore be at least as long.
    for (std::size_t i = 0; i < hud.m_ratingIndicators.size(); ++i)
    {
        Platform::UI::Image* mark =
            SB::Panel(bar->GetTransform(), "Mark", {0.0f, 0.0f}, {14.0f, 56.0f}, MARK);
        mark->SetRaycastTarget(false);
        Platform::UI::Image* star =
            SB::Panel(mark->GetTransform(), "Star", {0.0f, 46.0f}, {40.0f, 40.0f}, STAR);
        star->SetRaycastTarget(false);
        // Each star is a child of its mark, so it moves along when the mark is placed, and it
        // stays hidden until it is switched on.
        star->GetSceneObject().SetActive(false);
        hud.m_ratingIndicators[i] = &Platform::UI::RectOf(mark->GetSceneObject());
        hud.m_ratingIndicatorVfxs[i] = &star->GetSceneObject();
    }
    Transform& classic = SB::Rect(root, "Classic", {0.0f, 0.0f}, {1080.0f, 1920.0f})->GetTransform();
    hud.m_bestClassicLevelLabel =
        Caption(classic, "BestLevel", {-270.0f, MODE_ROW}, {480.0f, 60.0f}, SB::SMALL, SB::MUTED);
    hud.m_bestClassicScoreLabel =
        Caption(classic, "BestScore", {270.0f, MODE_ROW}, {480.0f, 60.0f}, SB::SMALL, SB::MUTED);
    Transform& hundred = SB::Rect(root, "Ball100", {0.0f, 0.0f}, {1080.0f, 1920.0f})->GetTransform();
    hud.m_best100BallScoreLabel =
        Caption(hundred, "Cumulative", {0.0f, MODE_ROW}, {700.0f, 60.0f}, SB::SMALL, SB::MUTED);
    // The groups all use MODE_ROW, so they overlap if more than one is active. The last entry is
    // null, and code that walks the array has to skip it.
    hud.m_modesRoot = {&stage, &classic, &hundred, nullptr};

    // Over the board: the warning along the bottom rows and the aiming hint; neither catches touches.
    Platform::UI::Image* warning = SB::Panel(root, "Warning", {0.0f, -420.0f}, {1040.0f, 150.0f}, WARNING);
    warning->SetRaycastTarget(false);
    SB::LocalizedLabel(warning->GetTransform(), "Text", WARNING_ID, SB::HEADING, {0.0f, 0.0f},
                       {1000.0f, 120.0f});
    // SetRaycastTarget above covers just the panel's image; the canvas group covers the text
    // inside as well.
    hud.m_warningCanvas = warning->GetSceneObject().AddComponent<Platform::UI::CanvasGroup>();
    hud.m_warningCanvas->SetBlocksRaycasts(false);
    warning->GetSceneObject().SetActive(false);
    SceneObject& guide = SB::LocalizedLabel(root, "AimGuide", AIM_GUIDE_ID, SB::BODY, {0.0f, -330.0f},
                                            {900.0f, 90.0f}, SB::ACCENT)
                             ->GetSceneObject();
    guide.SetActive(false);
    hud.m_guideHelper1 = &guide;
    // A bare holder for the ItemInfo component; it gets no image or text here.
    SceneObject* reward = SB::Rect(root, "AdReward", {0.0f, 0.0f}, {10.0f, 10.0f});
    hud.m_adRewardItemInfo = reward->AddComponent<ItemInfo>();

    // The control bar.
    Transform& ready = SB::Rect(root, "Ready", {0.0f, CONTROL_ROW}, {1080.0f, 200.0f})->GetTransform();
    hud.m_readyGroup = &ready;
    // Six buttons share the bar at a pitch of 180: x runs from -450 to 450, and a width of 170
    // leaves gaps of 10. The outer edges lie at 535 of the 540 available, so a seventh button
    // would need a new layout.
    hud.m_bombItemInfo = ItemButton(ready, "Bomb", "item_bomb", "item_bomb_name", -450.0f, hud.m_skillButton,
                                    hud.m_bombIndicator);
    hud.m_addballItemInfo = ItemButton(ready, "AddBall", "item_addball", "item_addball_name", -270.0f,
                                       hud.m_addBallButton, hud.m_addballIndicator);
    hud.m_lineBombItemInfo = ItemButton(ready, "LineBomb", "item_linebomb", "item_linebomb_name", -90.0f,
                                        hud.m_lineBombButton, hud.m_lineBombIndicator);
    hud.m_powerBallItemInfo = ItemButton(ready, "PowerBall", "item_powerball", "item_powerball_name", 90.0f,
                                         hud.m_powerBallButton, hud.m_powerBallIndicator);
    hud.m_reflectBallItemInfo = ItemButton(ready, "ReflectBall", "item_reflectball", "item_reflectball_name",
                                           270.0f, hud.m_reflectBallButton, hud.m_reflectBallIndicator);
    // The line bomb is the one item button that gets a cool timer.
    hud.m_lineBombButton->GetSceneObject().AddComponent<Qel::UI::ButtonCoolTimer>();
    // This has to follow the five ItemButton calls, which fill the indicator handles by reference;
    // any earlier they would still be unset. The order matches the buttons from left to right.
    hud.m_itemIndicators = {hud.m_bombIndicator, hud.m_addballIndicator, hud.m_lineBombIndicator,
                            hud.m_powerBallIndicator, hud.m_reflectBallIndicator};
    hud.m_skillButton->onClick.AddPersistent(&hud, &UIPlay::OnBomb);
    hud.m_addBallButton->onClick.AddPersistent(&hud, &UIPlay::OnAddBall);
    hud.m_lineBombButton->onClick.AddPersistent(&hud, &UIPlay::OnLineBomb);
    hud.m_powerBallButton->onClick.AddPersistent(&hud, &UIPlay::OnPowerBall);
    hud.m_reflectBallButton->onClick.AddPersistent(&hud, &UIPlay::OnReflectBall);
    // The shop button takes the sixth place but stands for no item, so it has no count, price or
    // hint and is made without ItemButton.
    Platform::UI::Button* shop = SB::Button(ready, "Shop", SHOP_ID, {450.0f, 0.0f}, ITEM_BUTTON, SB::ACCENT);
    shop->onClick.AddPersistent(&hud, &UIPlay::OnShop);
    hud.m_shopButton = shop;

    // Lies on the same row as Ready, with buttons 300 wide at a pitch of 340, which leaves gaps of
    // 40.
    Transform& volley = SB::Rect(root, "InProgress", {0.0f, CONTROL_ROW}, {1080.0f, 200.0f})->GetTransform();
    hud.m_inProgressGroup = &volley;
    hud.m_recoveryButton = SB::Button(volley, "Recall", RECALL_ID, {-340.0f, 0.0f}, VOLLEY_BUTTON, SB::CALM);
    hud.m_speedUpButton = SB::Button(volley, "SpeedUp", SPEED_UP_ID, {0.0f, 0.0f}, VOLLEY_BUTTON, SB::CALM);
    hud.m_resetButton = SB::Button(volley, "Reset", RESET_ID, {340.0f, 0.0f}, VOLLEY_BUTTON, SB::CALM);
    Platform::UI::Text* resetPrice = Caption(hud.m_resetButton->GetTransform(), "Price", {0.0f, -55.0f},
                                             {280.0f, 40.0f}, SB::SMALL, SB::ACCENT);
    Platform::UI::Text* resetCount = Caption(hud.m_resetButton->GetTransform(), "Count", {110.0f, 55.0f},
                                             {90.0f, 40.0f}, SB::SMALL, SB::ACCENT);
    // Reset is an item too, but its button is the wide kind, so its info is filled here by hand.
    // It has no hint and is absent from m_itemIndicators.
    hud.m_resetItemInfo = hud.m_resetButton->GetSceneObject().AddComponentWith<ItemInstanceInfo>(
        [&](ItemInstanceInfo& info)
        {
            info.m_itemId = "item_reset";
            info.m_priceText = resetPrice;
            info.m_countText = resetCount;
        });
    hud.m_recoveryButton->onClick.AddPersistent(&hud, &UIPlay::OnRecovery);
    hud.m_speedUpButton->onClick.AddPersistent(&hud, &UIPlay::OnActivateSpeedUp);
    hud.m_resetButton->onClick.AddPersistent(&hud, &UIPlay::OnReset);
    // Ready and InProgress occupy the same place, so only one may show; the HUD starts with Ready.
    volley.GetSceneObject().SetActive(false);
}

// Makes one label and nothing else. There is no button on it, so the player has no control here to
// close it with.
void BuildStartPlay(Transform& root, UIStartPlay& screen)
{
    // A tip over the board: touches reach the launcher while it shows.
    screen.m_captionText = SB::LocalizedLabel(root, "Caption", START_CAPTION_ID, SB::TITLE, {0.0f, 100.0f},
                                              {1000.0f, 200.0f}, SB::ACCENT);
}

// Builds the offer to play on: a time bar, the item with its price or owned line, and the two
// answers. Both answers go to the screen's own methods rather than straight to Close, so the
// screen decides what follows.
void BuildContinue(Transform& root, UIContinue& screen)
{
    Transform& box = SB::Panel(root, "Box", {0.0f, 0.0f}, {900.0f, 760.0f}, SB::PANEL)->GetTransform();
    SB::LocalizedLabel(box, "Caption", CONTINUE_ID, SB::HEADING, {0.0f, 300.0f}, {840.0f, 100.0f});
    SB::LocalizedLabel(box, "Guide", CONTINUE_GUIDE_ID, SB::BODY, {0.0f, 190.0f}, {820.0f, 120.0f});
    screen.m_timeProgress = SB::Bar(box, "Time", {0.0f, 90.0f}, {760.0f, 30.0f}, BAR_TRACK, BAR_FILL);
    Platform::UI::Text* name = Caption(box, "Item", {0.0f, 10.0f}, {820.0f, 70.0f}, SB::BODY, SB::ACCENT);
    // Without the item the price in coins shows; with it, a line that one piece will be used.
    SceneObject& money = *SB::Rect(box, "Money", {0.0f, -70.0f}, {820.0f, 70.0f});
    screen.m_gamePointsText =
        Caption(money.GetTransform(), "Price", {0.0f, 0.0f}, {820.0f, 70.0f}, SB::HEADING, SB::ACCENT);
    // This line lies on the same spot as Money, at y -70 with equal size, so the two must not show
    // together.
    SceneObject& owned = SB::LocalizedLabel(box, "Owned", OWNED_ID, SB::BODY, {0.0f, -70.0f}, {820.0f, 70.0f})
                             ->GetSceneObject();
    screen.m_itemGroup = &money;
    screen.m_moneyGroup = &owned;
    Platform::UI::Text* count = Caption(box, "Count", {330.0f, 10.0f}, {140.0f, 60.0f}, SB::BODY);
    // Unlike on the HUD buttons, m_itemId is left unset here. The info has only a name and a count
    // to write to; the price label belongs to the screen itself, through m_gamePointsText.
    screen.m_itemInfo = box.GetSceneObject().AddComponentWith<ItemInstanceInfo>(
        [&](ItemInstanceInfo& info)
        {
            info.m_nameText = name;
            info.m_countText = count;
        });
    SB::Button(box, "No", NO_ID, {-200.0f, -260.0f}, {320.0f, 130.0f}, SB::MUTED)
        ->onClick.AddPersistent(&screen, &UIContinue::OnNo);
    SB::Button(box, "Continue", CONTINUE_ID, {200.0f, -260.0f}, {320.0f, 130.0f}, SB::ACCENT)
        ->onClick.AddPersistent(&screen, &UIContinue::OnContinue);
}
// Builds a small popup with the coin balance, a button for earning coins by video, and a way on to
// the inventory.
void BuildShop(Transform& root, UIShop& shop)
{
    shop.m_closeByBackkey = true;
    Transform& box = SB::Panel(root, "Box", {0.0f, 0.0f}, {900.0f, 760.0f}, SB::PANEL)->GetTransform();
    SB::LocalizedLabel(box, "Caption", SHOP_ID, SB::HEADING, {0.0f, 300.0f}, {840.0f, 100.0f});
    SB::LocalizedLabel(box, "CoinsName", COINS_ID, SB::BODY, {-200.0f, 170.0f}, {360.0f, 80.0f});
    shop.m_gamePointsText = Caption(box, "Coins", {200.0f, 170.0f}, {360.0f, 80.0f}, SB::HEADING, SB::ACCENT);
    Platform::UI::Button* video =
        SB::Button(box, "Video", WATCH_VIDEO_ID, {0.0f, 20.0f}, {600.0f, 130.0f}, SB::CALM);
    video->onClick.AddPersistent(&shop, &UIShop::OnAdvertising);
    shop.m_rewardAdext = Caption(box, "Reward", {0.0f, -80.0f}, {600.0f, 70.0f}, SB::BODY, SB::ACCENT);
    // The indicator is the reward text's own object, so hiding the indicator hides the amount as
    // well.
    shop.m_rewardAdIndicator = &shop.m_rewardAdext->GetSceneObject();
    SB::Button(box, "Inventory", INVENTORY_ID, {-200.0f, -260.0f}, {320.0f, 130.0f}, SB::ACCENT)
        ->onClick.AddPersistent(&shop, &UIShop::OnInventory);
    // Close is a method of UILayer, so the type is named explicitly and the shop's pointer
    // converts to its base.
    SB::Button(box, "Close", CLOSE_ID, {200.0f, -260.0f}, {320.0f, 130.0f}, SB::MUTED)
        ->onClick.AddPersistent<UILayer>(&shop, &UILayer::Close);
}
// The height given to the list for a row. InventoryRow derives its sizes from it, so that the two
// cannot drift apart: the row is 160 high and its backing 156.
constexpr float INVENTORY_ROW = 170.0f;

// One inventory row: icon, name and description, and the owned count or the price.
SceneObject* InventoryRow(Transform& parent)
{
    SceneObject* row = SB::Rect(parent, "Row", {}, {820.0f, INVENTORY_ROW - 10.0f});
    Transform& t = row->GetTransform();
    SB::Panel(t, "Back", {}, {820.0f, INVENTORY_ROW - 14.0f}, ITEM)->SetRaycastTarget(false);
    Platform::UI::Image* icon = SB::Panel(t, "Icon", {-340.0f, 0.0f}, {110.0f, 110.0f}, SB::MUTED);
    icon->SetRaycastTarget(false);
    Platform::UI::Text* name = Caption(t, "Name", {-40.0f, 35.0f}, {480.0f, 60.0f}, SB::BODY);
    Platform::UI::Text* desc = Caption(t, "Desc", {-40.0f, -35.0f}, {480.0f, 70.0f}, SB::SMALL, ITEM_TEXT);
    // Price and count share one spot and size, so whichever does not apply to the item has to be
    // hidden or left empty.
    Platform::UI::Text* price = Caption(t, "Price", {320.0f, 0.0f}, {160.0f, 60.0f}, SB::BODY, SB::ACCENT);
    Platform::UI::Text* count = Caption(t, "Count", {320.0f, 0.0f}, {160.0f, 60.0f}, SB::BODY);
    // Fills every text slot and the icon but no m_itemId, as a row is not tied to an item when it
    // is made.
    row->AddComponentWith<ItemInstanceInfo>(
        [&](ItemInstanceInfo& info)
        {
            info.m_iconImage = icon;
            info.m_nameText = name;
            info.m_descText = desc;
            info.m_priceText = price;
            info.m_countText = count;
        });
    // The row is handed back inactive; whoever shows it has to activate it.
    row->SetActive(false);
    return row;
}

// Builds the item list between the coin balance at the top and the video, shop and close buttons
// at the bottom. It shares the coin and video texts with the shop but reports its clicks to
// UIInventory.
void BuildInventory(Transform& root, UIInventory& inventory)
{
    inventory.m_closeByBackkey = true;
    // Tall enough for the reward caption under the video button to stay clear of Close.
    Transform& box = SB::Panel(root, "Box", {0.0f, 0.0f}, {900.0f, 1520.0f}, SB::PANEL)->GetTransform();
    SB::LocalizedLabel(box, "Caption", INVENTORY_ID, SB::HEADING, {0.0f, 630.0f}, {840.0f, 100.0f});
    SB::LocalizedLabel(box, "CoinsName", COINS_ID, SB::BODY, {-200.0f, 530.0f}, {360.0f, 80.0f});
    inventory.m_gamePointsText =
        Caption(box, "Coins", {200.0f, 530.0f}, {360.0f, 80.0f}, SB::HEADING, SB::ACCENT);

    // The view spans -470 to 430, which leaves 10 above the video and shop buttons, whose tops are
    // at -480. At 170 a row, the 900 units show a little over five rows.
    SceneObject* view = SB::Rect(box, "List", {0.0f, -20.0f}, {840.0f, 900.0f});
    // InventoryRow is passed as a function, so the list makes its rows through it.
    inventory.m_listAdapter = ScreenParts::List<ItemInfoListAdapter>(*view, INVENTORY_ROW, InventoryRow);

    Platform::UI::Button* video =
        SB::Button(box, "Video", WATCH_VIDEO_ID, {-220.0f, -540.0f}, {400.0f, 120.0f}, SB::CALM);
    video->onClick.AddPersistent(&inventory, &UIInventory::OnAdvertising);
    inventory.m_advertisingButton = video;
    // As a child of the button, the text is placed from the button's centre: -540 - 80 = -620,
    // with its lower edge at -645. Close begins at -655, so 10 units stay free.
    inventory.m_adRewardText =
        Caption(video->GetTransform(), "Reward", {0.0f, -80.0f}, {400.0f, 50.0f}, SB::SMALL, SB::ACCENT);
    inventory.m_adIndicator = &inventory.m_adRewardText->GetSceneObject();
    SB::Button(box, "Shop", SHOP_ID, {220.0f, -540.0f}, {400.0f, 120.0f}, SB::ACCENT)
        ->onClick.AddPersistent(&inventory, &UIInventory::OnShop);
    SB::Button(box, "Close", CLOSE_ID, {0.0f, -705.0f}, {320.0f, 100.0f}, SB::MUTED)
        ->onClick.AddPersistent<UILayer>(&inventory, &UILayer::Close);
}
} // namespace

// Ties each layer name to its class, layer type and builder. The class in the angle brackets must
// be the one the builder takes. The HUD and the tip have types of their own; the other three are
// popups.
void RegisterPlayScreens()
{
    SB::Register<UIPlay>(UIPlay::LAYER_NAME, UILayer::Type::Hud, &BuildPlay);
    SB::Register<UIStartPlay>(UIStartPlay::LAYER_NAME, UILayer::Type::Tip, &BuildStartPlay);
    SB::Register<UIContinue>(UIContinue::LAYER_NAME, UILayer::Type::Popup, &BuildContinue);
    SB::Register<UIShop>(UIShop::LAYER_NAME, UILayer::Type::Popup, &BuildShop);
    SB::Register<UIInventory>(UIInventory::LAYER_NAME, UILayer::Type::Popup, &BuildInventory);
}

} // namespace Talvor::Screens
