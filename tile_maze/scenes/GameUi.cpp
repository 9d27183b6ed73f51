/*
 * Builds the game's interface in code under the canvas that already exists. The small helpers make
 * haptic buttons, toggles and hidden pop-ups; Build places them and then hands the resulting
 * handles to the components that run the screens. Creation order is also stacking order: the
 * victory screen comes first and lies lowest, the heads-up controls follow, and the pop-ups come
 * last and cover them. The components on the canvas are filled at the end, when everything they
 * refer to exists.
 */
#include "tile_maze/scenes/GameUi.h"

#include <memory>
#include <string>

#include "helpers/UToggleButton.h"
#include "platform/core/SceneObject.h"
#include "platform/render/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/MainAll.h"
#include "tile_maze/debug/TestMenu.h"
#include "tile_maze/haptics/UHapticOnClick.h"
#include "tile_maze/points/Points.h"
#include "tile_maze/scenes/GameScene.h"
#include "tile_maze/scenes/MazeUi.h"
#include "tile_maze/screens/Popups.h"
#include "tile_maze/screens/Screens.h"
#include "tile_maze/themes/ThemeCatalog.h"

using namespace Platform;
using namespace Platform::UI;

namespace
{
// Anchors are fractions of the parent, from (0, 0) at the bottom left to (1, 1) at the top right.
// Offsets are added to them, so elements at the top or right use negative values to move inwards.
constexpr Vector2 TOP_LEFT{0.0f, 1.0f};
constexpr Vector2 TOP{0.5f, 1.0f};
constexpr Vector2 TOP_RIGHT{1.0f, 1.0f};
constexpr Vector2 BOTTOM{0.5f, 0.0f};
constexpr Vector2 BOTTOM_LEFT{0.0f, 0.0f};
constexpr Vector2 BOTTOM_RIGHT{1.0f, 0.0f};
constexpr Vector2 SMALL_BUTTON{220.0f, 110.0f};
constexpr Vector2 WIDE_BUTTON{600.0f, 130.0f};
constexpr Color HOME_BLUE{0.16f, 0.45f, 0.86f, 1.0f};
constexpr Color SETTINGS_GREY{0.30f, 0.33f, 0.44f, 1.0f};
constexpr Color SKIP_PURPLE{0.55f, 0.32f, 0.85f, 1.0f};
constexpr Color CLOSE_RED{0.82f, 0.30f, 0.30f, 1.0f};
constexpr Color PANEL{0.17f, 0.19f, 0.27f, 1.0f};
constexpr Color MARKER_RED{0.95f, 0.25f, 0.25f, 1.0f};
constexpr Color DEBUG_GREY{0.35f, 0.35f, 0.35f, 0.8f};
constexpr Color SELECTED_GOLD{0.98f, 0.80f, 0.25f, 1.0f};
// Fully transparent: the image is not seen but can still receive taps.
constexpr Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
constexpr int CAPTION_SIZE = 64;
constexpr int TITLE_SIZE = 80;
constexpr int BODY_SIZE = 44;
constexpr int SMALL_SIZE = 34;
// Length of the opening animation, and also the moment of its finishing event.
constexpr float POPUP_SECONDS = 0.25f;
constexpr const char* VICTORY_PROMPT = "Tap to continue";
constexpr const char* TUTORIAL_HINT = "Swipe to roll the ball and paint every tile";
constexpr const char* HOME_LABEL = "HOME";
constexpr const char* SETTINGS_LABEL = "SETTINGS";
constexpr const char* SKIP_LABEL = "SKIP LEVEL (VIDEO)";
constexpr const char* THEMES_LABEL = "THEMES";
constexpr const char* CLOSE_LABEL = "CLOSE";
constexpr const char* RATE_LABEL = "RATE US";
constexpr const char* SOUND_CAPTION = "Sound";
constexpr const char* VIBRATION_CAPTION = "Vibration";
constexpr const char* DARK_MODE_CAPTION = "Dark mode";

std::shared_ptr<const AnimatorController> PopupAnimation()
{
    auto controller = std::make_shared<AnimatorController>("Popup");
    AnimatorLayer& layer = controller->AddLayer();
    layer.AddState("Idle");
    layer.AddState(UAnimatedPopup::DISPLAY_STATE, POPUP_SECONDS)
        .AddEvent(POPUP_SECONDS, UAnimatedPopup::DISPLAY_FINISHED_EVENT);
    return controller;
}

// Buttons in this interface are made here and not directly through MazeUi, so that each gets its
// click haptics. The position is an offset from the anchor, which is the parent's centre unless
// given.
UI::Button* HapticButton(std::string_view name, Transform& parent, std::string_view label, Vector2 at,
                         Vector2 size, Color colour, Vector2 anchor = {0.5f, 0.5f})
{
    UI::Button* button = MazeUi::Button(name, parent, label, at, size, colour, anchor);
    button->GetSceneObject().AddComponent<UHapticOnClick>();
    return button;
}

// A full-screen shade with a panel in the middle; the pop-up starts hidden.
template <class Popup>
Popup* MakePopup(std::string_view name, Transform& canvas, Vector2 size, std::string_view title)
{
    // The shade fills the canvas and is the parent of the panel, so hiding this one object hides
    // the whole pop-up.
    SceneObject* popup = MazeUi::Fill(name, canvas);
    MazeUi::Panel(*popup, MazeUi::SHADE);
    // The name "Panel" matters: Build looks this child up by it to add contents and uses the
    // result unchecked.
    SceneObject* panel = MazeUi::Rect("Panel", popup->GetTransform(), {}, size);
    MazeUi::Panel(*panel, PANEL);
    // Positions follow from the panel's size: for a height of 1100 the title sits at 550 - 90 =
    // 460 and the close button at -550 + 100 = -450.
    MazeUi::Label("Title", panel->GetTransform(), title, TITLE_SIZE, MazeUi::WHITE,
                  {0.0f, size.y * 0.5f - 90.0f}, {size.x, 120.0f});
    popup->AddComponent<Animator>()->SetController(PopupAnimation());
    Popup* component = popup->AddComponent<Popup>();
    UI::Button* close = HapticButton(GameUi::CLOSE_BUTTON, panel->GetTransform(), CLOSE_LABEL,
                                     {0.0f, -size.y * 0.5f + 100.0f}, WIDE_BUTTON, CLOSE_RED);
    // The popup type must offer this list; the template works for any component that has it.
    component->closePopupButton = {close};
    // Hidden last, once the contents are in place. The returned component can still be filled
    // while the object is inactive.
    popup->SetActive(false);
    return component;
}

// The button, the toggle and the indicator share one object; the caption is used both for the
// button's first label and as the indicator's text.
UToggleButton* MakeToggle(std::string_view name, Transform& parent, std::string_view caption, float y)
{
    UI::Button* button = HapticButton(name, parent, caption, {0.0f, y}, WIDE_BUTTON, SETTINGS_GREY);
    SceneObject& object = button->GetSceneObject();
    UToggleButton* toggle = object.AddComponent<UToggleButton>();
    toggle->button = button;
    toggle->targetImage = object.GetComponent<Image>();
    UToggleIndicator* indicator = object.AddComponent<UToggleIndicator>();
    indicator->toggle = toggle;
    // The label is a child of the button, so it is searched for below the object, inactive
    // children included.
    indicator->label = object.GetComponentInChildren<UI::Text>(true);
    indicator->caption = caption;
    return toggle;
}

UVictory* BuildVictory(Transform& canvas)
{
    SceneObject* screen = MazeUi::Fill(GameUi::VICTORY_SCREEN, canvas);
    // The clear image gives the full-screen object something to catch taps with, while the field
    // stays visible behind it.
    MazeUi::Panel(*screen, CLEAR);
    UI::Text* text = MazeUi::Label(GameUi::VICTORY_TEXT, screen->GetTransform(), "", TITLE_SIZE,
                                   MazeUi::WHITE, {0.0f, 420.0f}, {1000.0f, 200.0f});
    UI::Text* prompt = MazeUi::Label(GameUi::TAP_TO_CONTINUE, screen->GetTransform(), VICTORY_PROMPT,
                                     BODY_SIZE, MazeUi::WHITE, {0.0f, -560.0f}, {1000.0f, 120.0f});
    // The prompt starts hidden, and its object is handed over as the restart root so that the
    // victory component can show it.
    prompt->GetSceneObject().SetActive(false);
    UVictory* victory = screen->AddComponent<UVictory>();
    victory->text = text;
    victory->restartButtonRoot = &prompt->GetSceneObject();
    return victory;
}
} // namespace

void GameUi::Build()
{
    // The canvas has to be in the scene already; its transform is taken without a check.
    SceneObject* canvasObject = SceneObject::Find(TileMazeScenes::CANVAS_OBJECT);
    Transform& canvas = canvasObject->GetTransform();
    MainAll* home = SceneObject::Create("MainAll")->AddComponent<MainAll>();
    // The points manager is made before the combo manager, whose OnAwake looks it up once and
    // keeps the handle.
    SceneObject::Create("GamePoints")->AddComponent<GamePointsManager>();
    SceneObject::Create("Combo")->AddComponent<ComboManager>();

    // The victory screen lies under the buttons, so it only takes taps that reach no button.
    UVictory* victory = BuildVictory(canvas);

    UI::Button* homeButton =
        HapticButton(HOME_BUTTON, canvas, HOME_LABEL, {140.0f, -90.0f}, SMALL_BUTTON, HOME_BLUE, TOP_LEFT);
    // The button calls straight into the MainAll object created above, so that object must outlive
    // it.
    homeButton->onClick.AddPersistent(home, &MainAll::BackMM);
    UI::Text* caption = MazeUi::Label(LEVEL_CAPTION, canvas, "", CAPTION_SIZE, MazeUi::WHITE, {0.0f, -90.0f},
                                      {520.0f, 120.0f}, TOP);
    // The component writes into the label it sits on; the caption is created empty for it to fill.
    caption->GetSceneObject().AddComponent<UCurrentLevel>()->scoreText = caption;
    caption->GetSceneObject().AddComponent<UColorizer>();
    UI::Text* points = MazeUi::Label("Points", canvas, "0", SMALL_SIZE, MazeUi::WHITE, {0.0f, -175.0f},
                                     {400.0f, 60.0f}, TOP);
    UGamePoints* pointsView = points->GetSceneObject().AddComponent<UGamePoints>();
    pointsView->targetText = points;
    // The caption is its own anchor, so popups appear as its children, right on the total.
    pointsView->pointsSpawnAnchor = &points->GetTransform();
    UI::Text* perfect =
        MazeUi::Label("Perfect", canvas, "", BODY_SIZE, MazeUi::WHITE, {0.0f, -250.0f}, {600.0f, 80.0f}, TOP);
    perfect->GetSceneObject().AddComponent<UPerfect>()->messageText = perfect;
    UI::Button* settingsButton = HapticButton(SETTINGS_BUTTON, canvas, SETTINGS_LABEL, {-160.0f, -90.0f},
                                              {280.0f, 110.0f}, SETTINGS_GREY, TOP_RIGHT);

    UI::Button* skip =
        HapticButton(SKIP_BUTTON, canvas, SKIP_LABEL, {0.0f, 150.0f}, WIDE_BUTTON, SKIP_PURPLE, BOTTOM);
    UI::Text* tutorial = MazeUi::Label(TUTORIAL, canvas, TUTORIAL_HINT, BODY_SIZE, MazeUi::WHITE,
                                       {0.0f, 330.0f}, {1000.0f, 120.0f}, BOTTOM);
    UI::Button* testMenu = HapticButton(TEST_MENU_BUTTON, canvas, "TEST", {120.0f, 60.0f}, {200.0f, 90.0f},
                                        DEBUG_GREY, BOTTOM_LEFT);
    // The two debug buttons get no click handler here; each passes itself to the component on its
    // object.
    testMenu->GetSceneObject().AddComponent<UTestMenuButton>()->button = testMenu;
    UI::Button* win =
        HapticButton(WIN_BUTTON, canvas, "WIN", {-120.0f, 60.0f}, {200.0f, 90.0f}, DEBUG_GREY, BOTTOM_RIGHT);
    win->GetSceneObject().AddComponent<UDebugNextLevel>()->button = win;

    // Settings: three stored toggles and the way to the themes.
    UAnimatedPopup* settings =
        MakePopup<UAnimatedPopup>(SETTINGS_POPUP, canvas, {900.0f, 1100.0f}, SETTINGS_LABEL);
    Transform& panel = *settings->GetTransform().Find("Panel");
    // Rows are 160 apart: the toggles at 260, 100 and -60, then the themes button at -220. The
    // close button at -450 leaves room for one more row.
    UToggleButton* sound = MakeToggle(SOUND_TOGGLE, panel, SOUND_CAPTION, 260.0f);
    UToggleButton* vibration = MakeToggle(VIBRATION_TOGGLE, panel, VIBRATION_CAPTION, 100.0f);
    UToggleButton* dark = MakeToggle(DARK_MODE_TOGGLE, panel, DARK_MODE_CAPTION, -60.0f);
    UI::Button* themesButton =
        HapticButton(THEMES_BUTTON, panel, THEMES_LABEL, {0.0f, -220.0f}, WIDE_BUTTON, HOME_BLUE);
    // The marker is a child of the themes button, set 30 inwards from its top right corner.
    SceneObject* marker = MazeUi::Rect(THEMES_MARKER, themesButton->GetTransform(), {-30.0f, -30.0f},
                                       {44.0f, 44.0f}, TOP_RIGHT);
    // Taking no raycasts, the marker lets taps through to the button under it.
    MazeUi::Panel(*marker, MARKER_RED)->SetRaycastTarget(false);

    // Themes: one select button per shipped theme.
    UThemesScreen* themes = MakePopup<UThemesScreen>(THEMES_POPUP, canvas, {900.0f, 1200.0f}, THEMES_LABEL);
    Transform& themesPanel = *themes->GetTransform().Find("Panel");
    // Rows run downwards from here in steps of 160: 330, 170, 10, -150, -310. Five fit above the
    // close button, which sits at -500 in this panel; a sixth at -470 would lie on it.
    float y = 330.0f;
    for (const ThemeRef& theme : ThemeCatalog::Shipped().themes)
    {
        // The theme's id serves both as the visible label and, after the prefix, as the object's
        // name, so ids need to differ for the buttons to be found by name.
        UI::Button* button = HapticButton(THEME_BUTTON_PREFIX + theme->id, themesPanel, theme->id, {0.0f, y},
                                          WIDE_BUTTON, SETTINGS_GREY);
        SceneObject* selected =
            MazeUi::Rect("Selected", button->GetTransform(), {-40.0f, 0.0f}, {36.0f, 36.0f}, {1.0f, 0.5f});
        USelectThemeButton* select = button->GetSceneObject().AddComponent<USelectThemeButton>();
        // The select button holds the theme itself, together with the two images it works with:
        // its background and the gold square at its right edge.
        select->targetTheme = theme;
        select->mainImage = button->GetSceneObject().GetComponent<Image>();
        select->selectedImage = MazeUi::Panel(*selected, SELECTED_GOLD);
        // The screen's list keeps the catalog's order, the same as the rows on the panel.
        themes->selectThemeButtons.push_back(select);
        y -= 160.0f;
    }

    // The store-review pop-up (its contents are the game's own).
    UAnimatedPopup* ratePopup = MakePopup<UAnimatedPopup>("RatePopup", canvas, {900.0f, 700.0f}, RATE_LABEL);
    UI::Button* review = HapticButton("ReviewButton", *ratePopup->GetTransform().Find("Panel"), RATE_LABEL,
                                      {0.0f, 40.0f}, WIDE_BUTTON, SELECTED_GOLD);

    // The controlling components sit on the canvas and not on the pop-ups, because those start
    // inactive.
    UGameScreen* gameScreen = canvasObject->AddComponent<UGameScreen>();
    gameScreen->skipButton = skip;
    URate* rate = canvasObject->AddComponent<URate>();
    rate->androidRatePopup = ratePopup;
    rate->androidReviewButton = review;
    USettings* setup = canvasObject->AddComponent<USettings>();
    // The settings component receives every control of both pop-ups, so a new toggle has to be
    // made above and handed over here.
    setup->themesAttentionMarker = marker;
    setup->settingsButton = settingsButton;
    setup->sfxButton = sound;
    setup->vibroButton = vibration;
    setup->darkModeButton = dark;
    setup->themesButton = themesButton;
    setup->settingsPopup = settings;
    setup->themesPopup = themes;
    canvasObject->AddComponent<UTutorial>()->tutorialRoot = &tutorial->GetSceneObject();
    canvasObject->AddComponent<UBackButtonHandler>();
    // Set at the end because the victory screen is created first, before these three objects
    // exist. The home button, the level caption and the points are not in the list and stay on
    // screen.
    victory->deactivateOnVictory = {&skip->GetSceneObject(), &tutorial->GetSceneObject(),
                                    &settingsButton->GetSceneObject()};
}
