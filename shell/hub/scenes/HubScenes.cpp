/*
 * Builds the hub menu and the screen shown on the way back to it. Both follow the same pattern:
 * the component that handles the presses is created first, then the canvas, then the controls with
 * their click handlers bound to that component. The game buttons come entirely from the launch
 * table, which supplies title, position, colour and handler for each index. The return screen has
 * a progress bar and a status text, which are handed to its component once they exist.
 */
#include "shell/hub/scenes/ShellScenes.h"

#include "platform/core/Format.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/LoadingBackMM.h"
#include "shell/MainAll.h"
#include "shell/hub/MoreGame.h"
#include "shell/RemoveAdsByInstallGame.h"
#include "shell/hub/scenes/GamePalette.h"
#include "shell/hub/scenes/ShellUi.h"

using namespace Platform;
using namespace Platform::UI;

namespace
{
constexpr const char* HUB_TITLE = "GAME HUB";
constexpr const char* HUB_SUBTITLE = "Tap a game to play";
constexpr const char* RATE_LABEL = "RATE US";
constexpr const char* SOCIAL_LABEL = "FOLLOW US";
constexpr const char* HUB_BUTTON_PATTERN = "Game{0:00}";
constexpr const char* RETURN_TITLE = "Back to the hub";

constexpr const char* MORE_GAMES_LABEL = "MORE GAMES";
constexpr const char* NO_ADS_LABEL = "NO ADS";
constexpr Vector2 TOP_LEFT{0.0f, 1.0f};
constexpr Color MORE_TEAL{0.10f, 0.55f, 0.55f, 1.0f};
constexpr Color NO_ADS_RED{0.80f, 0.22f, 0.22f, 1.0f};
constexpr Color HUB_BACKGROUND{0.09f, 0.11f, 0.19f, 1.0f};
constexpr Color RETURN_BACKGROUND{0.12f, 0.20f, 0.28f, 1.0f};

constexpr int COLUMNS = 3;
constexpr Vector2 HUB_BUTTON_SIZE{320.0f, 200.0f};
constexpr float COLUMN_STEP = 345.0f;
constexpr float ROW_STEP = 215.0f;
constexpr float FIRST_ROW_Y = 520.0f;
} // namespace

// Index 4 gives "Game04". The tour looks buttons up through this same function, so the menu and
// the tour stay in step when the pattern changes.
std::string ShellScenes::HubButtonName(int index)
{
    return Format(HUB_BUTTON_PATTERN, {index});
}

void ShellScenes::BuildMainMenu()
{
    ShellUi::MakeCamera(HUB_BACKGROUND);
    MainAll* hub = SceneObject::Create("MainAll")->AddComponent<MainAll>();
    SceneObject* canvas = ShellUi::MakeCanvas("HubCanvas", 0);
    Transform& t = canvas->GetTransform();
    ShellUi::MakeLabel("Title", t, HUB_TITLE, 110, ShellUi::WHITE, {0.0f, 770.0f}, {1000.0f, 150.0f});
    ShellUi::MakeLabel("Subtitle", t, HUB_SUBTITLE, ShellUi::BODY_SIZE, ShellUi::WHITE, {0.0f, 655.0f},
                       {1000.0f, 70.0f});
    // The offset is measured from the top right corner, so negative values move the button
    // inwards. The handler component sits on the canvas and goes away with it.
    ShellUi::MakeButton(MORE_GAMES_BUTTON, t, MORE_GAMES_LABEL, {-24.0f, -24.0f}, {300.0f, 96.0f}, MORE_TEAL,
                        ShellUi::WHITE, ShellUi::SMALL_SIZE, ShellUi::TOP_RIGHT)
        ->onClick.AddPersistent(canvas->AddComponent<MoreGame>(), &MoreGame::RemoveAds);
    // The remove-ads offer lives with the kept services; the hub only opens it.
    if (RemoveAdsByInstallGame* offer = RemoveAdsByInstallGame::_current.Get())
    {
        ShellUi::MakeButton(NO_ADS_BUTTON, t, NO_ADS_LABEL, {24.0f, -24.0f}, {260.0f, 96.0f}, NO_ADS_RED,
                            ShellUi::WHITE, ShellUi::SMALL_SIZE, TOP_LEFT)
            ->onClick.AddPersistent(offer, &RemoveAdsByInstallGame::Show);
    }
    for (const LaunchEntry& entry : MainAll::LaunchTable())
    {
        // Fills rows of three from the left. Index 7 falls in column 1 of row 2, at x = 0 and y =
        // 520 - 2 * 215 = 90; index 14 falls in column 2 of row 4, at x = 345 and y = -340. With
        // buttons of 320 by 200 the steps leave gaps of 25 across and 15 down.
        const int column = entry.index % COLUMNS;
        const int row = entry.index / COLUMNS;
        const Vector2 position{(static_cast<float>(column) - 1.0f) * COLUMN_STEP,
                               FIRST_ROW_Y - static_cast<float>(row) * ROW_STEP};
        Button* button = ShellUi::MakeButton(HubButtonName(entry.index), t, entry.title, position,
                                             HUB_BUTTON_SIZE, GamePalette::ColorOf(entry.index));
        // The handler is a member function stored in the table entry and called on this scene's
        // MainAll, so a new game needs a table entry and no change here.
        button->onClick.AddPersistent(hub, entry.launcher);
    }
    ShellUi::MakeButton(RATE_BUTTON, t, RATE_LABEL, {-260.0f, -790.0f}, {420.0f, 130.0f}, ShellUi::RATE_GOLD,
                        ShellUi::INK)
        ->onClick.AddPersistent(hub, &MainAll::Rating);
    ShellUi::MakeButton(SOCIAL_BUTTON, t, SOCIAL_LABEL, {260.0f, -790.0f}, {420.0f, 130.0f},
                        ShellUi::SOCIAL_PINK)
        ->onClick.AddPersistent(hub, &MainAll::OpenSocialPage);
}

void ShellScenes::BuildLoadingBackMM()
{
    ShellUi::MakeCamera(RETURN_BACKGROUND);
    // Created ahead of the controls because the tap area and the rate button need it as the target
    // of their clicks.
    auto* screen = SceneObject::Create("ReturnScreen")->AddComponent<LoadingBackMM>();
    SceneObject* canvas = ShellUi::MakeCanvas("ReturnCanvas", 0);
    Transform& t = canvas->GetTransform();
    // First child, so every other control sits above the tap area.
    SceneObject* tapArea = ShellUi::MakeFill(TAP_AREA, t);
    tapArea->AddComponentWith<Image>([](Image& i) { i.SetColor(ShellUi::CLEAR); });
    tapArea->AddComponent<Button>()->onClick.AddPersistent(screen, &LoadingBackMM::Close);
    ShellUi::MakeLabel("Title", t, RETURN_TITLE, ShellUi::TITLE_SIZE, ShellUi::WHITE, {0.0f, 380.0f},
                       {1000.0f, 160.0f});
    Image* track = ShellUi::MakePanel("Slider", t, {0.0f, 40.0f}, {820.0f, 64.0f}, ShellUi::BAR_TRACK);
    SceneObject* fillArea = ShellUi::MakeFill("Fill Area", track->GetTransform());
    // Position and size are left at zero because the slider takes over this rectangle as its fill
    // below.
    Image* fill = ShellUi::MakePanel("Fill", fillArea->GetTransform(), {}, {}, ShellUi::BAR_FILL);
    RectTransform& fillRect = RectOf(fill->GetSceneObject());
    // A pivot at the middle of the left edge makes the bar extend to the right when its width
    // grows.
    fillRect.SetPivot({0.0f, 0.5f});
    Slider* slider = track->GetSceneObject().AddComponentWith<Slider>(
        [&fillRect](Slider& s)
        {
            s.SetFillRect(&fillRect);
            // The bar only displays progress, so the player must not be able to drag it.
            s.SetInteractable(false);
            // Starts the bar empty without raising a change event.
            s.SetValueWithoutNotify(0.0f);
        });
    Text* status = ShellUi::MakeLabel("Status", t, LoadingBackMM::LOADING_TEXT, ShellUi::HEADING_SIZE,
                                      ShellUi::WHITE, {0.0f, -120.0f}, {1000.0f, 100.0f});
    ShellUi::MakeButton(RATE_BUTTON, t, RATE_LABEL, {0.0f, -520.0f}, {460.0f, 140.0f}, ShellUi::RATE_GOLD,
                        ShellUi::INK)
        ->onClick.AddPersistent(screen, &LoadingBackMM::Rate);
    // Handed over last, because both controls are created after the component. Until these two
    // lines have run, its code cannot count on either of them.
    screen->_slide = slider;
    screen->_loading = status;
}
