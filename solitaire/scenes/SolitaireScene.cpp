/*
 * Builds the solitaire's user interface in code: one canvas added to the table scene, holding the
 * play screen, menus, pickers, level map, pop-ups and loading screen. A screen's build function
 * makes a full-canvas panel, adds its controller component, wires the buttons to it through
 * lambdas and stores the widgets the controller needs in its fields. SolitaireScene::Build calls
 * these functions in turn, hides the panels, and creates the SoluteSceneManager last, handing it
 * the controllers. From then on a press goes from the button to a controller method.
 */
#include "solitaire/scenes/SolitaireScene.h"

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuild.h"
#include "shell/GameSceneRegistry.h"
#include "shell/MainAll.h"
#include "solitaire/game/MapController.h"
#include "solitaire/game/Menus.h"
#include "solitaire/game/PlayGameController.h"
#include "solitaire/game/Popups.h"
#include "solitaire/game/SoluteSceneManager.h"
#include "solitaire/scenes/CardArt.h"
#include "solitaire/scenes/TableScene.h"

using namespace Platform;
using namespace Platform::UI;

namespace
{
// Positions here are offsets from the centre of the parent with y upwards, so on a full-canvas
// panel the edges lie at x -540 and 540 and at y -960 and 960.
constexpr Vector2 REFERENCE{1080.0f, 1920.0f};
constexpr float MATCH_WIDTH_AND_HEIGHT = 0.5f;
constexpr int CANVAS_ORDER = 0;
constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color FELT{0.04f, 0.3f, 0.16f, 1.0f};
constexpr Color BAR{0.02f, 0.16f, 0.09f, 0.92f};
// The play screen's bottom bar and the move, time and level texts above it.
constexpr float BAR_Y = -784.0f;
// The bar is 160 high, so its top edge is at -784 + 80 = -704. A label 60 high centred at -674
// reaches down to -674 - 30 = -704 and so rests on the bar without covering it.
constexpr float LABEL_Y = -674.0f;
constexpr Color BLUE{0.16f, 0.45f, 0.86f, 1.0f};
constexpr Color GOLD{0.96f, 0.72f, 0.15f, 1.0f};
constexpr Color RED{0.78f, 0.22f, 0.2f, 1.0f};
constexpr Color SLATE{0.2f, 0.23f, 0.33f, 1.0f};
constexpr Color DIM{0.0f, 0.0f, 0.0f, 0.55f};
constexpr int TITLE = 96;
constexpr int BODY = 48;
constexpr int BUTTON = 44;
constexpr int SMALL = 38;
constexpr float LEVEL_CELL = 170.0f;
// Button labels take the button's whole width.
constexpr float LABEL_MARGIN = 0.0f;

constexpr const char* TITLE_TEXT = "SOLITAIRE";
constexpr const char* LOADING_TEXT = "Loading...";

SceneObject* Rect(std::string_view name, Transform& parent, Vector2 at, Vector2 size)
{
    return MakeRect(parent, name, at, size);
}

Image* Box(std::string_view name, Transform& parent, Vector2 at, Vector2 size, Color color,
           bool target = false)
{
    // The flag is set in both cases, so a box is a raycast target only where the caller asks for
    // it: stars and marks stay out of the way of presses, while pop-up backdrops catch them.
    Image* image = MakePanel(parent, name, at, size, color);
    image->SetRaycastTarget(target);
    return image;
}

Text* Label(std::string_view name, Transform& parent, std::string_view text, int size, Vector2 at,
            Vector2 box, Color color = WHITE)
{
    return MakeLabel(parent, name, text, size, color, at, box);
}

// The handlers passed in capture raw controller pointers. The controller sits on the panel that
// holds the button, so a button must not be moved to a place where it outlives that panel.
Button* Press(std::string_view name, Transform& parent, std::string_view text, Vector2 at, Vector2 size,
              Color color, std::function<void()> onClick)
{
    Button* button = AddButton(*Rect(name, parent, at, size), text, color, WHITE, BUTTON, LABEL_MARGIN);
    button->onClick.Add(std::move(onClick));
    return button;
}

// A panel filling the canvas, with its group; `backdrop` fills it when not clear.
CanvasGroup* Group(std::string_view name, Transform& canvas, Color backdrop)
{
    SceneObject* object = Rect(name, canvas, {0.0f, 0.0f}, REFERENCE);
    // The play screen passes a backdrop with alpha 0 and so gets no panel image at all, which
    // leaves the table behind it visible. The other screens pass an opaque or dimmed colour.
    if (backdrop.a > 0.0f)
    {
        AddPanel(*object, backdrop);
    }
    return object->AddComponent<CanvasGroup>();
}

// Looked up at the time of the press instead of being captured, because Build creates the manager
// after the map that uses it. The result can be null, so the caller tests it.
SoluteSceneManager* Manager()
{
    return SoluteSceneManager::instance();
}

// --- The play screen ---------------------------------------------------------------------------

PlayGameController* BuildPlay(Transform& canvas, Camera* camera)
{
    // The controller is added before the widgets because the button handlers capture its pointer.
    // Its fields are filled at the end, once the widgets exist, and before Build calls
    // HidePlayGame.
    CanvasGroup* group = Group("PlayGame", canvas, {0.0f, 0.0f, 0.0f, 0.0f});
    Transform& t = group->GetTransform();
    PlayGameController* play = group->GetSceneObject().AddComponent<PlayGameController>();
    // The bar sits on the ad banner's top edge (a twentieth of the screen's height), so the banner
    // hides none of its buttons.
    Box("BottomBar", t, {0.0f, BAR_Y}, {1080.0f, 160.0f}, BAR, true);
    Text* move =
        Label("MoveText", t, PlayGameController::MoveTextFor(0), SMALL, {-330.0f, LABEL_Y}, {400.0f, 60.0f});
    Text* time =
        Label("TimeText", t, PlayGameController::TimeTextFor(0), SMALL, {330.0f, LABEL_Y}, {400.0f, 60.0f});
    Text* level = Label("LevelText", t, "", SMALL, {0.0f, LABEL_Y}, {300.0f, 60.0f});
    // Five buttons 196 wide at steps of 216 leave gaps of 20, and the outer ones end at 432 + 98 =
    // 530, just within the canvas edge at 540. A wider button or a sixth one needs a new step.
    const Vector2 size{196.0f, 130.0f};
    Button* newGame = Press(SolitaireScene::NEW_GAME_BUTTON, t, "New", {-432.0f, BAR_Y}, size, BLUE,
                            [play] { play->NewGame(); });
    Button* hint =
        Press(SolitaireScene::HINT_BUTTON, t, "Hint", {-216.0f, BAR_Y}, size, BLUE, [play] { play->Hint(); });
    Button* undo = Press(SolitaireScene::UNDO_BUTTON, t, PlayGameController::UNDO_LABEL, {0.0f, BAR_Y}, size,
                         BLUE, [play] { play->Undo(); });
    Button* setting = Press(SolitaireScene::SETTINGS_BUTTON, t, "Settings", {216.0f, BAR_Y}, size, SLATE,
                            [play] { play->OnSettingClick(); });
    Press(SolitaireScene::BACK_BUTTON, t, "Back", {432.0f, BAR_Y}, size, SLATE,
          [play] { play->OnButtonBackClick(); });

    // The dimmed box fills the canvas, takes raycasts and is made after the bar, so while active
    // it keeps presses from the buttons under it. Its frame, message and button are its children
    // and disappear with it when the object is deactivated.
    Image* lose = Box("LosePopUp", t, {0.0f, 0.0f}, REFERENCE, DIM, true);
    Box("Frame", lose->GetTransform(), {0.0f, 0.0f}, {800.0f, 480.0f}, SLATE, true);
    Label("Message", lose->GetTransform(), "No more moves", BODY, {0.0f, 90.0f}, {760.0f, 100.0f});
    Press("LoseNewGame", lose->GetTransform(), "New Game", {0.0f, -90.0f}, {420.0f, 140.0f}, BLUE,
          [play] { play->RunLose(); });
    lose->GetSceneObject().SetActive(false);

    Image* offer = Box("AutoWinPopUp", t, {0.0f, 0.0f}, REFERENCE, DIM, true);
    Box("Frame", offer->GetTransform(), {0.0f, 0.0f}, {820.0f, 480.0f}, SLATE, true);
    Label("Message", offer->GetTransform(), "Finish the game automatically?", BODY, {0.0f, 100.0f},
          {780.0f, 120.0f});
    Press(SolitaireScene::AUTO_YES_BUTTON, offer->GetTransform(), "Yes", {-170.0f, -90.0f}, {280.0f, 140.0f},
          BLUE, [play] { play->RunAutoWin(); });
    Press(SolitaireScene::AUTO_NO_BUTTON, offer->GetTransform(), "No", {170.0f, -90.0f}, {280.0f, 140.0f},
          SLATE, [play] { play->HideAutoPopUp(); });
    offer->GetSceneObject().SetActive(false);

    play->PlayGame = group;
    play->m_NewGame = newGame;
    play->m_Hint = hint;
    play->m_Undo = undo;
    play->m_Setting = setting;
    play->MoveText = move;
    play->TimeText = time;
    play->LevelText = level;
    // Press returns only the Button, so the label made inside it is found by searching its
    // children.
    play->UndoText = undo->GetSceneObject().GetComponentInChildren<Text>();
    play->LosePopUp = &lose->GetSceneObject();
    play->AutoWinPopUp = &offer->GetSceneObject();
    play->MainCamera = camera;
    return play;
}

// --- Menus -------------------------------------------------------------------------------------

SoluteHomeController* BuildHome(Transform& canvas, MainAll* shellHome)
{
    CanvasGroup* group = Group("Home", canvas, FELT);
    Transform& t = group->GetTransform();
    // The shell pointer is set as part of adding the component. The button fields have to wait,
    // since the buttons' handlers need the finished controller pointer first.
    SoluteHomeController* home = group->GetSceneObject().AddComponentWith<SoluteHomeController>(
        [shellHome](SoluteHomeController& h) { h.m_Home = shellHome; });
    Label("Title", t, TITLE_TEXT, TITLE, {0.0f, 620.0f}, {1000.0f, 160.0f});
    const Vector2 size{620.0f, 150.0f};
    home->m_Arcade = Press(SolitaireScene::ARCADE_BUTTON, t, "ARCADE", {0.0f, 300.0f}, size, GOLD,
                           [home] { home->OnButtonArcadeClick(); });
    home->m_Classis = Press(SolitaireScene::CLASSIC_BUTTON, t, "CLASSIC", {0.0f, 110.0f}, size, BLUE,
                            [home] { home->OnButtonClassisClick(); });
    home->m_More = Press("MoreButton", t, "MORE GAMES", {0.0f, -80.0f}, size, SLATE,
                         [home] { home->OnButtonMoreClick(); });
    Press("HomeSettingsButton", t, "SETTINGS", {0.0f, -270.0f}, size, SLATE,
          [home] { home->ButtonSettingClick(); });
    Press(SolitaireScene::HOME_BUTTON, t, "HOME", {-160.0f, -520.0f}, {300.0f, 140.0f}, RED,
          [home] { home->ButtonHomeClick(); });
    Press("QuitButton", t, "QUIT", {160.0f, -520.0f}, {300.0f, 140.0f}, SLATE,
          [home] { home->ButtonBackClick(); });
    home->Alpha = group;
    return home;
}

MainSettingController* BuildSettings(Transform& canvas)
{
    CanvasGroup* group = Group("MainSetting", canvas, FELT);
    Transform& t = group->GetTransform();
    MainSettingController* settings = group->GetSceneObject().AddComponent<MainSettingController>();
    Label("Title", t, "SETTINGS", TITLE, {0.0f, 700.0f}, {1000.0f, 160.0f});
    Label("SoundLabel", t, "Sound", BODY, {-200.0f, 450.0f}, {400.0f, 100.0f});
    // The button has no text because its picture shows the state: its Image goes to SoundBtn
    // below, along with one swatch for on and one for off.
    Button* sound = Press("SoundButton", t, "", {200.0f, 450.0f}, {160.0f, 120.0f}, WHITE,
                          [settings] { settings->OnSoundClick(); });
    Label("DrawLabel", t, "Draw", BODY, {-300.0f, 250.0f}, {300.0f, 100.0f});
    Button* one = Press("DrawOneButton", t, "1", {0.0f, 250.0f}, {160.0f, 120.0f}, WHITE,
                        [settings] { settings->ChangeDrawModeKlondike(1); });
    Button* three = Press("DrawThreeButton", t, "3", {250.0f, 250.0f}, {160.0f, 120.0f}, WHITE,
                          [settings] { settings->ChangeDrawModeKlondike(3); });
    const Vector2 size{620.0f, 140.0f};
    Press("CardBackButton", t, "CARD BACK", {0.0f, 30.0f}, size, BLUE,
          [settings] { settings->OnCardPackClick(); });
    Press("CardFaceButton", t, "CARD FACE", {0.0f, -150.0f}, size, BLUE,
          [settings] { settings->OnCardFaceClick(); });
    Press("BackgroundButton", t, "BACKGROUND", {0.0f, -330.0f}, size, BLUE,
          [settings] { settings->OnBackGroundClick(); });
    Press("SettingsBackButton", t, "BACK", {0.0f, -600.0f}, size, SLATE,
          [settings] { settings->OnBackClick(); });
    settings->MainSetting = group;
    settings->SoundBtn = sound->GetComponent<Image>();
    settings->SoundOn = CardArt::Swatch({0.3f, 0.85f, 0.4f, 1.0f});
    settings->SoundOff = CardArt::Swatch({0.55f, 0.55f, 0.58f, 1.0f});
    settings->OneDrawKlon = one->GetComponent<Image>();
    settings->ThreeDrawKlon = three->GetComponent<Image>();
    settings->Checked = CardArt::Swatch(GOLD);
    settings->Uncheck = CardArt::Swatch({0.55f, 0.55f, 0.58f, 1.0f});
    return settings;
}

// Builds one picker screen; Build uses it for card backs, card faces and backgrounds. It compiles
// only for a Picker with Sprites, TemplateItem, ParentItem, Group and OnBackClick, and an Item
// with CardBack and BlockCard, so renaming one of these in a single controller breaks that
// instance.
template <class Picker, class Item>
Picker* BuildPicker(Transform& canvas, std::string_view name, std::string_view title,
                    std::vector<SpriteRef> sprites)
{
    CanvasGroup* group = Group(name, canvas, FELT);
    Transform& t = group->GetTransform();
    Picker* picker = group->GetSceneObject().template AddComponent<Picker>();
    Label("Title", t, title, TITLE, {0.0f, 700.0f}, {1000.0f, 160.0f});
    SceneObject* parent = Rect("Items", t, {0.0f, 150.0f}, {1000.0f, 900.0f});
    // The item template: an image, a check mark under it, a button; copies are placed in a row.
    SceneObject* item = Rect("Item", parent->GetTransform(), {0.0f, 0.0f}, {200.0f, 280.0f});
    Image* image = item->AddComponentWith<Image>([](Image& i) { i.SetRaycastTarget(true); });
    // Half of the item's height is 140 and the mark's top edge is at -175 + 20 = -155, so the mark
    // hangs 15 below the picture.
    Image* mark = Box("Check", item->GetTransform(), {0.0f, -175.0f}, {120.0f, 40.0f}, GOLD);
    item->AddComponent<Button>();
    item->AddComponentWith<Item>(
        [&](Item& value)
        {
            value.CardBack = image;
            value.BlockCard = &mark->GetSceneObject();
        });
    // Inactive, so the template itself is not shown beside its copies.
    item->SetActive(false);
    Press("PickerBackButton", t, "BACK", {0.0f, -600.0f}, {620.0f, 140.0f}, SLATE,
          [picker] { picker->OnBackClick(); });
    picker->Sprites = std::move(sprites);
    picker->TemplateItem = item;
    picker->ParentItem = parent;
    picker->Group = group;
    return picker;
}

// --- Level map ---------------------------------------------------------------------------------

MapBoxController* BuildPage(Transform& viewport, std::string_view name)
{
    // A page is slightly smaller than the 800 x 1150 viewport, so at rest the mask cuts nothing
    // off its edges. It holds a single level tile, which becomes the template.
    SceneObject* page = Rect(name, viewport, {0.0f, 0.0f}, {780.0f, 1100.0f});
    MapBoxController* box = page->AddComponent<MapBoxController>();
    Text* number = Label("MapNumber", page->GetTransform(), "1", BODY, {0.0f, 500.0f}, {600.0f, 80.0f}, GOLD);
    SceneObject* grid = Rect("Levels", page->GetTransform(), {0.0f, -40.0f}, {760.0f, 900.0f});
    // The tile's centre is 1.5 steps of 170 * 1.1 = 187 left of the middle, at -280.5. With a
    // width of 156 its left edge is at -358.5, inside the grid's edge at -380.
    SceneObject* level = Rect("Level", grid->GetTransform(), {-1.5f * LEVEL_CELL * 1.1f, 380.0f},
                              {LEVEL_CELL - 14.0f, LEVEL_CELL - 14.0f});
    level->AddComponentWith<Image>(
        [](Image& i)
        {
            i.SetColor(BLUE);
            i.SetRaycastTarget(true);
        });
    LevelController* button = level->AddComponent<LevelController>();
    button->LevelText = Label("Number", level->GetTransform(), "1", BODY, {0.0f, 18.0f}, {150.0f, 80.0f});
    for (int s = 0; s < 3; ++s)
    {
        button->StarList.emplace_back(
            Box("Star", level->GetTransform(), {(s - 1) * 40.0f, -45.0f}, {30.0f, 30.0f}, GOLD));
    }
    // Covers the whole tile and is made after the number and the stars, so it lies over them. It
    // is not a raycast target, so a press goes to the tile's own image.
    button->Block =
        Box("Lock", level->GetTransform(), {0.0f, 0.0f}, {LEVEL_CELL - 14.0f, LEVEL_CELL - 14.0f}, WHITE);
    level->AddComponent<Button>()->onClick.AddPersistent(button, &LevelController::OnThisLevelClick);
    box->Template = level;
    box->Level = number;
    return box;
}

MapController* BuildMap(Transform& canvas)
{
    CanvasGroup* group = Group("Map", canvas, FELT);
    Transform& t = group->GetTransform();
    MapController* map = group->GetSceneObject().AddComponent<MapController>();
    Label("Title", t, "ARCADE", TITLE, {0.0f, 800.0f}, {1000.0f, 140.0f});
    Image* viewport = Box("Viewport", t, {0.0f, 50.0f}, {800.0f, 1150.0f}, {0.0f, 0.0f, 0.0f, 0.2f});
    // The mask cuts off whatever part of a page leaves the viewport during a slide. Both pages
    // start at its centre, one over the other.
    viewport->GetSceneObject().AddComponentWith<Mask>([](Mask& m) { m.SetShowMaskGraphic(true); });
    map->MapBox1 = BuildPage(viewport->GetTransform(), "MapBox1");
    map->MapBox2 = BuildPage(viewport->GetTransform(), "MapBox2");
    for (int dot = 0; dot < 5; ++dot)
    {
        // Each faint track dot is made just before the gold dot at the same place, so the gold one
        // lies over it. MiniMap receives only the gold dots, left to right from x -120 to 120, and
        // hiding one leaves its track visible.
        Box("DotTrack", t, {(dot - 2) * 60.0f, -580.0f}, {36.0f, 36.0f}, {1.0f, 1.0f, 1.0f, 0.3f});
        map->MiniMap.emplace_back(
            &Box("Dot", t, {(dot - 2) * 60.0f, -580.0f}, {36.0f, 36.0f}, GOLD)->GetSceneObject());
    }
    Press("MapPrevious", t, "<", {-440.0f, 50.0f}, {110.0f, 200.0f}, SLATE,
          [map]
          {
              // Pages count from 1, so the first page has no previous one. A press during a slide
              // is dropped, not queued, so this button cannot start a second slide while one is
              // running.
              if (map->CurrentPage() > 1 && !map->IsSliding())
              {
                  map->OnChangeMapClick(false);
              }
          });
    Press("MapNext", t, ">", {440.0f, 50.0f}, {110.0f, 200.0f}, SLATE,
          [map]
          {
              const SoluteSceneManager* manager = Manager();
              // With MapNumber 5, page 4 still moves on and page 5 does not. Without a manager the
              // last page is unknown, so the press does nothing.
              if (manager && map->CurrentPage() < manager->MapNumber && !map->IsSliding())
              {
                  map->OnChangeMapClick(true);
              }
          });
    Press(SolitaireScene::MAP_BACK_BUTTON, t, "BACK", {0.0f, -760.0f}, {620.0f, 140.0f}, SLATE,
          [map] { map->OnBackClick(); });
    map->Map = group;
    return map;
}

// --- Pop-ups and loading -----------------------------------------------------------------------

PopupController* BuildResult(Transform& canvas)
{
    CanvasGroup* group = Group("ResultPopup", canvas, DIM);
    Transform& t = group->GetTransform();
    PopupController* popup = group->GetSceneObject().AddComponent<PopupController>();
    Image* frame = Box("Panel", t, {0.0f, 0.0f}, {900.0f, 1000.0f}, SLATE, true);
    Transform& f = frame->GetTransform();
    Label("Title", f, "YOU WIN!", TITLE, {0.0f, 380.0f}, {860.0f, 140.0f}, GOLD);
    SceneObject* stars = Rect("Stars", f, {0.0f, 180.0f}, {700.0f, 200.0f});
    for (int s = 0; s < 3; ++s)
    {
        popup->Star[static_cast<std::size_t>(s)] =
            &Box("Star", stars->GetTransform(), {(s - 1) * 180.0f, 0.0f}, {140.0f, 140.0f}, GOLD)
                 ->GetSceneObject();
    }
    popup->Level = Label("Level", f, "", BODY, {0.0f, 40.0f}, {800.0f, 90.0f});
    SceneObject* top = Rect("TopScore", f, {0.0f, 130.0f}, {800.0f, 300.0f});
    for (int r = 0; r < 3; ++r)
    {
        // Inside a parent centred at 130, the rows land at 220, 130 and 40 in the frame. The stars
        // and the level label take the same room, so the score table overlaps them if both are
        // shown at once.
        popup->Top[static_cast<std::size_t>(r)] =
            Label("Top", top->GetTransform(), "TOP " + std::to_string(r + 1) + "   -", BODY,
                  {0.0f, 90.0f - r * 90.0f}, {800.0f, 80.0f});
    }
    popup->YourScore = Label("YourScore", f, "", BODY, {0.0f, -120.0f}, {800.0f, 90.0f}, GOLD);
    popup->Retry = Press("RetryButton", f, "Retry", {-200.0f, -350.0f}, {320.0f, 140.0f}, SLATE,
                         [popup] { popup->OnButtonRetryClick(); });
    Press(SolitaireScene::NEXT_BUTTON, f, "Next", {200.0f, -350.0f}, {320.0f, 140.0f}, BLUE,
          [popup] { popup->OnButtonNextClick(); });
    popup->Alpha = group;
    popup->Panel = &frame->GetSceneObject();
    popup->Stars = stars;
    popup->TopScore = top;
    return popup;
}

PopUpRateController* BuildRate(Transform& canvas)
{
    CanvasGroup* group = Group("RatePopup", canvas, DIM);
    Transform& t = group->GetTransform();
    PopUpRateController* rate = group->GetSceneObject().AddComponent<PopUpRateController>();
    // The frame is made before the message and the buttons, which are its siblings here, so it
    // lies behind them.
    Box("Frame", t, {0.0f, 0.0f}, {820.0f, 520.0f}, SLATE, true);
    Label("Message", t, "Enjoying the game? Rate us!", BODY, {0.0f, 120.0f}, {780.0f, 120.0f});
    Press("RateButton", t, "RATE", {-180.0f, -100.0f}, {300.0f, 140.0f}, GOLD,
          [rate] { rate->OnButtonRateClick(); });
    Press("NotNowButton", t, "NOT NOW", {180.0f, -100.0f}, {300.0f, 140.0f}, SLATE,
          [rate] { rate->OnButtonNotNowClick(); });
    rate->Alpha = group;
    return rate;
}

LoadingController* BuildLoading(Transform& canvas)
{
    CanvasGroup* group = Group("Loading", canvas, FELT);
    Label("Title", group->GetTransform(), TITLE_TEXT, TITLE, {0.0f, 200.0f}, {1000.0f, 160.0f});
    Label("Message", group->GetTransform(), LOADING_TEXT, BODY, {0.0f, 0.0f}, {1000.0f, 100.0f});
    // This panel has no button, so the player cannot leave it by a press; the controller has to
    // end it.
    LoadingController* loading = group->GetSceneObject().AddComponent<LoadingController>();
    loading->Loading = group;
    return loading;
}

MainMenuController* BuildSpareMenu(Transform& canvas)
{
    CanvasGroup* group = Group("HomeMenu", canvas, FELT);
    MainMenuController* menu = group->GetSceneObject().AddComponent<MainMenuController>();
    Press("StartButton", group->GetTransform(), "START", {0.0f, 100.0f}, {620.0f, 150.0f}, BLUE,
          [menu] { menu->OnStartGameClick(); });
    Press("SpareSettingsButton", group->GetTransform(), "SETTINGS", {0.0f, -100.0f}, {620.0f, 150.0f}, SLATE,
          [menu] { menu->OnSettingClick(); });
    menu->HomeMenu = group;
    return menu;
}
} // namespace

void SolitaireScene::Build()
{
    // Must run first, as it makes the camera object that the next line finds by name. The lookup's
    // result is used unchecked, so the table scene has to keep providing an object of that name
    // with a Camera.
    TableScene::Build();
    Camera* camera = SceneObject::Find(TableScene::CAMERA)->GetComponent<Camera>();
    MainAll* shellHome = SceneObject::Create("MainAll")->AddComponent<MainAll>();
    SceneObject::Create("SoundManager")->AddComponent<SoluteSoundManager>();

    SceneObject* canvasObject =
        MakeCanvasObject("SolitaireCanvas", REFERENCE, MATCH_WIDTH_AND_HEIGHT, CANVAS_ORDER);
    Transform& canvas = canvasObject->GetTransform();

    // The call order is also the order of the panels under the canvas, so later ones lie over
    // earlier ones: the result and rate pop-ups over the play screen, and the loading screen over
    // them all.
    PlayGameController* play = BuildPlay(canvas, camera);
    MainMenuController* spare = BuildSpareMenu(canvas);
    SoluteHomeController* home = BuildHome(canvas, shellHome);
    MapController* map = BuildMap(canvas);
    MainSettingController* settings = BuildSettings(canvas);
    auto* backs = BuildPicker<CardPackController, CardBackValue>(canvas, "CardBackPicker", "CARD BACK",
                                                                 CardArt::Backs());
    auto* faces = BuildPicker<CardFaceController, CardFaceValue>(canvas, "CardFacePicker", "CARD FACE",
                                                                 std::vector<SpriteRef>{CardArt::Face()});
    std::vector<SpriteRef> backgrounds;
    // The picker takes sprites, so each table colour becomes a swatch. The order is kept, so
    // sprite i stands for colour i.
    for (const Color& colour : CardArt::BackgroundColours())
    {
        backgrounds.push_back(CardArt::Swatch(colour));
    }
    auto* grounds = BuildPicker<BackGroundController, BackGroundValue>(canvas, "BackgroundPicker",
                                                                       "BACKGROUND", backgrounds);
    PopupController* result = BuildResult(canvas);
    PopUpRateController* rate = BuildRate(canvas);
    LoadingController* loading = BuildLoading(canvas);
    // The scene's first state: every panel hidden; the manager's start step shows the loading
    // screen, and the loading screen hands over to home.
    spare->HideHome();
    result->HidePopup();
    rate->HidePopUpRate();
    home->HideHome();
    map->HideMap();
    settings->HideMainSetting();
    // The three pickers have different types, so the element type is spelled out: each pointer
    // converts to the shared PickerController base, which a plain braced list could not deduce.
    for (PickerController* picker : std::initializer_list<PickerController*>{backs, faces, grounds})
    {
        picker->Hide();
    }
    play->HidePlayGame();

    // Last: its start-up runs once every other object exists.
    SceneObject::Create("SoluteSceneManager")
        ->AddComponentWith<SoluteSceneManager>(
            [&](SoluteSceneManager& manager)
            {
                // Filled while the component is being added, not afterwards, so the manager has
                // its controllers when its start-up runs. A new panel that the manager must reach
                // needs a line here, and a call above that hides it at the start.
                manager.HomeController = home;
                manager.MainSettingController = settings;
                manager.CardPackController = backs;
                manager.LoadingController = loading;
                manager.PlayGameController = play;
                manager.BackGroundController = grounds;
                manager.CardFaceController = faces;
                manager.MapController = map;
                manager.PopUpRateController = rate;
                manager.PopupController = result;
            });
}

void SolitaireScene::Register()
{
    // Stores only the address of Build under the scene's name; registering builds nothing by
    // itself.
    GameSceneRegistry::Register(SCENE_NAME, &SolitaireScene::Build);
}
