/*
 * Builds the splash and loading scenes in code, along with the service objects for ads,
 * promotions, rating and toasts. The splash lays out its logo and then builds the services through
 * BuildServiceObjects; the loading scene builds no services, just a progress bar handed to Looogo.
 * Each service builder follows the same path: create a root named after its component type, build
 * the widgets, add the component with pointers to the widgets it needs, connect the buttons, and
 * add DontDestroyOnload last. Components must exist before their buttons are connected, because a
 * click handler is bound to the component's pointer.
 */
#include "shell/hub/scenes/ShellScenes.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "shell/AdsAll.h"
#include "shell/AdsNetworkAdapter.h"
#include "shell/hub/DontDestroyOnload.h"
#include "shell/InterMyAds.h"
#include "shell/hub/Logo.h"
#include "shell/hub/Looogo.h"
#include "shell/MyAds.h"
#include "shell/MyRate.h"
#include "shell/MyTipView.h"
#include "shell/RemoveAdsByInstallGame.h"
#include "shell/hub/scenes/ShellUi.h"

using namespace Platform;
using namespace Platform::UI;

namespace
{
constexpr const char* APP_TITLE = "GAME HUB";
constexpr const char* APP_TAGLINE = "15 casual games";
constexpr const char* LOADING_CAPTION = "Loading...";
constexpr const char* SLOT_DEFAULT_NAME = "More Games";
constexpr const char* RATE_TITLE = "Enjoying Game Hub?";
constexpr const char* RATE_BODY = "Give us five stars in the store!";
constexpr const char* RATE_NOW = "RATE NOW";
constexpr const char* RATE_LATER = "LATER";

constexpr Color SPLASH_BACKGROUND{0.18f, 0.10f, 0.32f, 1.0f};
constexpr Color LOGO_ORANGE{0.98f, 0.55f, 0.20f, 1.0f};
constexpr Color LOADING_BACKGROUND{0.10f, 0.16f, 0.30f, 1.0f};
constexpr Color SLOT_YELLOW{0.99f, 0.82f, 0.25f, 1.0f};
constexpr Color ICON_PLACEHOLDER{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color LATER_GREY{0.45f, 0.48f, 0.55f, 1.0f};
constexpr Color TOAST_BACK{0.06f, 0.06f, 0.08f, 0.88f};

constexpr const char* PROMOTION_TAG = "Sponsored";
constexpr const char* PROMOTION_CALL = "Tap to get it";
constexpr const char* REMOVE_ADS_TITLE = "No more full-screen ads";
constexpr const char* REMOVE_ADS_BODY =
    "Install this game and play on without full-screen ads until you close the app.";
constexpr const char* REMOVE_ADS_INSTALL = "INSTALL";
constexpr const char* REMOVE_ADS_CHECK = "I HAVE IT";
constexpr Color PROMOTION_PANEL{0.97f, 0.96f, 0.92f, 1.0f};
constexpr Color CLOSE_GREY{0.30f, 0.32f, 0.38f, 1.0f};
constexpr Color BAR_GREEN{0.20f, 0.62f, 0.36f, 1.0f};

// The sorting orders rise from the promotion slots to the toast, so the toast ranks above the
// pop-ups. The splash and loading canvases use 0, which puts them below all of these. Keep the
// gaps in mind when adding a layer: a new pop-up needs a value under 80 to stay below the toast.
constexpr int PROMOTION_ORDER = 50;
constexpr int FULL_SCREEN_ORDER = 60;
constexpr int REMOVE_ADS_ORDER = 65;
constexpr int RATE_ORDER = 70;
constexpr int TOAST_ORDER = 80;

// A pop-up on its own canvas: a dim backdrop that catches every tap outside the panel, and the panel.
Image* MakePopup(SceneObject& canvas, Vector2 panelSize, Color panelColor)
{
    Transform& t = canvas.GetTransform();
    // The backdrop is made before the panel and so is the earlier sibling. With the order reversed
    // it would lie over the panel and take the taps meant for its buttons.
    ShellUi::MakeFill("Backdrop", t)->AddComponentWith<Image>([](Image& i) { i.SetColor(ShellUi::DIM); });
    return ShellUi::MakePanel("Panel", t, {0.0f, 0.0f}, panelSize, panelColor);
}

// Puts the ads facade and its network adapter on one object, the facade first. There is no canvas
// because this object has nothing of its own to draw.
void BuildAdsObject()
{
    SceneObject* object = SceneObject::Create(AdsAll::TYPE_NAME);
    object->AddComponent<AdsAll>();
    object->AddComponent<AdsNetworkAdapter>();
    object->AddComponent<DontDestroyOnload>();
}

// Builds one promotion tile and returns a handle to it. The index goes into the object's name and
// nowhere else, so the tile's place in the list is decided by the caller.
Handle<SceneObject> BuildSlot(int index, Transform& parent, Vector2 anchor, Vector2 position)
{
    Image* slot = ShellUi::MakePanel("Slot" + std::to_string(index), parent, position, {300.0f, 230.0f},
                                     SLOT_YELLOW, anchor);
    SceneObject& object = slot->GetSceneObject();
    object.AddComponent<Button>();
    // The slot's children: the icon first, then the name.
    ShellUi::MakePanel("Icon", object.GetTransform(), {0.0f, 30.0f}, {140.0f, 140.0f}, ICON_PLACEHOLDER);
    ShellUi::MakeLabel("Name", object.GetTransform(), SLOT_DEFAULT_NAME, ShellUi::SMALL_SIZE, ShellUi::INK,
                       {0.0f, -80.0f}, {290.0f, 56.0f});
    // The tile starts hidden, with its placeholder icon and default name already in place;
    // something else has to activate it before it can be seen or tapped.
    object.SetActive(false);
    return Handle<SceneObject>(object);
}

void BuildPromotionObject()
{
    SceneObject* root = ShellUi::MakeCanvas(MyAds::TYPE_NAME, PROMOTION_ORDER);
    Transform& t = root->GetTransform();
    // Vector positions come from the order of this list, which is also the order of creation.
    // Anchors double as pivots: the first tile's top right corner sits 24 units in from the canvas
    // corner. The second spans -135 to -365 from the middle height and the third -460 to -690,
    // which leaves 95 units between them.
    std::vector<Handle<SceneObject>> slots{
        BuildSlot(MyAds::_SHOW_TOP_RIGHT, t, ShellUi::TOP_RIGHT, {-24.0f, -24.0f}),
        BuildSlot(MyAds::_SHOW_MIDLE_RIGHT, t, ShellUi::MIDDLE_RIGHT, {-24.0f, -250.0f}),
        BuildSlot(MyAds::_SHOW_MIDLE_MAIN, t, ShellUi::CENTRE, {0.0f, -575.0f}),
    };
    // The lambda captures the local list by reference, so it has to run during this call and must
    // not be stored for later.
    MyAds* ads = root->AddComponentWith<MyAds>([&](MyAds& promotion) { promotion._WERE_APP_APPEAR = slots; });
    for (const Handle<SceneObject>& slot : slots)
    {
        // Connected after the component is added, since the handler needs its pointer. The three
        // tiles share one handler.
        slot->GetComponent<Button>()->onClick.AddPersistent(ads, &MyAds::ClickMyads);
    }
    root->AddComponent<DontDestroyOnload>();
}

// Builds the full-screen promotion as a pop-up whose picture, name, description and close label
// are filled in through InterMyAds. The widgets come first because the component's initialiser
// takes their pointers.
void BuildFullScreenPromotionObject()
{
    SceneObject* root = ShellUi::MakeCanvas(InterMyAds::TYPE_NAME, FULL_SCREEN_ORDER);
    Image* panel = MakePopup(*root, {900.0f, 1240.0f}, PROMOTION_PANEL);
    Transform& p = panel->GetTransform();
    ShellUi::MakeLabel("Sponsored", p, PROMOTION_TAG, ShellUi::SMALL_SIZE, ShellUi::INK, {-300.0f, 560.0f},
                       {260.0f, 60.0f});
    Image* icon = ShellUi::MakePanel("Icon", p, {0.0f, 180.0f}, {460.0f, 460.0f}, ICON_PLACEHOLDER);
    // Name and description start empty, while the tag and the call to action are fixed texts that
    // the component gets no pointer to.
    Text* name = ShellUi::MakeLabel("Name", p, "", ShellUi::TITLE_SIZE, ShellUi::INK, {0.0f, -150.0f},
                                    {860.0f, 140.0f});
    Text* description = ShellUi::MakeLabel("Description", p, "", ShellUi::BODY_SIZE, ShellUi::INK,
                                           {0.0f, -260.0f}, {820.0f, 80.0f});
    ShellUi::MakeLabel("Call", p, PROMOTION_CALL, ShellUi::BODY_SIZE, ShellUi::HOME_BLUE, {0.0f, -420.0f},
                       {820.0f, 80.0f});
    // Anchored to the panel's top right corner, 24 units in on both axes. The label starts as "3",
    // and the component receives that label rather than the button, so it can change the text.
    Button* close = ShellUi::MakeButton("Close", p, "3", {-24.0f, -24.0f}, {150.0f, 150.0f}, CLOSE_GREY,
                                        ShellUi::WHITE, ShellUi::HEADING_SIZE, ShellUi::TOP_RIGHT);
    InterMyAds* promotion = root->AddComponentWith<InterMyAds>(
        [&](InterMyAds& view)
        {
            view._iConGame = icon;
            view._name = name;
            view._des = description;
            view._BtClose = ShellUi::LabelOf(*close);
        });
    // The panel itself becomes a button, so a tap on its surface counts as a click on the
    // promotion. Labels on it do not catch the pointer, and the close button has its own handler.
    panel->GetSceneObject().AddComponent<Button>()->onClick.AddPersistent(promotion, &InterMyAds::ClickAds);
    close->onClick.AddPersistent(promotion, &InterMyAds::CloseAds);
    root->AddComponent<DontDestroyOnload>();
}

// Builds the offer to drop full-screen ads by installing a game: an icon that the component can
// replace, and three buttons that lead to EnterLink, CheckAppInstall and Close.
void BuildRemoveAdsObject()
{
    SceneObject* root = ShellUi::MakeCanvas(RemoveAdsByInstallGame::TYPE_NAME, REMOVE_ADS_ORDER);
    Image* panel = MakePopup(*root, {900.0f, 1100.0f}, ShellUi::PANEL_SLATE);
    Transform& p = panel->GetTransform();
    ShellUi::MakeLabel("Title", p, REMOVE_ADS_TITLE, ShellUi::HEADING_SIZE, ShellUi::WHITE, {0.0f, 450.0f},
                       {860.0f, 100.0f});
    ShellUi::MakeLabel("Body", p, REMOVE_ADS_BODY, ShellUi::BODY_SIZE, ShellUi::WHITE, {0.0f, 310.0f},
                       {820.0f, 160.0f});
    Image* icon = ShellUi::MakePanel("Icon", p, {0.0f, 60.0f}, {300.0f, 300.0f}, ICON_PLACEHOLDER);
    // The offer is added before the buttons because their handlers bind to its pointer. The icon
    // pointer is captured by value, so the lambda does not depend on this local variable.
    auto* offer = root->AddComponentWith<RemoveAdsByInstallGame>([icon](RemoveAdsByInstallGame& r)
                                                                 { r._IconGame = icon; });
    // The buttons are stacked tightly: Install spans -135 to -265, Check -285 to -415 and Close
    // -430 to -530, while the panel ends at -550. Making one taller means moving the others or
    // growing the panel.
    ShellUi::MakeButton("Install", p, REMOVE_ADS_INSTALL, {0.0f, -200.0f}, {560.0f, 130.0f},
                        ShellUi::RATE_GOLD, ShellUi::INK)
        ->onClick.AddPersistent(offer, &RemoveAdsByInstallGame::EnterLink);
    ShellUi::MakeButton("Check", p, REMOVE_ADS_CHECK, {0.0f, -350.0f}, {560.0f, 130.0f}, BAR_GREEN)
        ->onClick.AddPersistent(offer, &RemoveAdsByInstallGame::CheckAppInstall);
    ShellUi::MakeButton("Close", p, RATE_LATER, {0.0f, -480.0f}, {300.0f, 100.0f}, LATER_GREY)
        ->onClick.AddPersistent(offer, &RemoveAdsByInstallGame::Close);
    root->AddComponent<DontDestroyOnload>();
}

void BuildRateObject()
{
    SceneObject* root = ShellUi::MakeCanvas(MyRate::TYPE_NAME, RATE_ORDER);
    Image* panel = MakePopup(*root, {880.0f, 720.0f}, ShellUi::PANEL_SLATE);
    Transform& p = panel->GetTransform();
    ShellUi::MakeLabel("Title", p, RATE_TITLE, ShellUi::HEADING_SIZE, ShellUi::WHITE, {0.0f, 220.0f},
                       {820.0f, 110.0f});
    ShellUi::MakeLabel("Body", p, RATE_BODY, ShellUi::BODY_SIZE, ShellUi::WHITE, {0.0f, 60.0f},
                       {780.0f, 140.0f});
    // MyRate is given no widget pointers; the texts are fixed and the buttons reach it through
    // their handlers.
    MyRate* rate = root->AddComponent<MyRate>();
    // At 360 wide and centred on -200 and 200, the two buttons leave a gap of 40 units between
    // them.
    ShellUi::MakeButton("RateNow", p, RATE_NOW, {-200.0f, -200.0f}, {360.0f, 150.0f}, ShellUi::RATE_GOLD,
                        ShellUi::INK)
        ->onClick.AddPersistent(rate, &MyRate::Rate);
    ShellUi::MakeButton("Later", p, RATE_LATER, {200.0f, -200.0f}, {360.0f, 150.0f}, LATER_GREY)
        ->onClick.AddPersistent(rate, &MyRate::CloseRate);
    root->AddComponent<DontDestroyOnload>();
}

void BuildToastObject()
{
    SceneObject* root = ShellUi::MakeCanvas(MyTipView::TYPE_NAME, TOAST_ORDER);
    Image* panel =
        ShellUi::MakePanel("Toast", root->GetTransform(), {0.0f, -420.0f}, {940.0f, 150.0f}, TOAST_BACK);
    // The toast has no backdrop and its panel ignores the pointer, as its label does, so taps go
    // through to whatever lies beneath.
    panel->SetRaycastTarget(false);
    Text* text = ShellUi::MakeLabel("Text", panel->GetTransform(), "", ShellUi::BODY_SIZE, ShellUi::WHITE, {},
                                    {900.0f, 140.0f});
    // The label is empty until a message is set through lblText.
    root->AddComponentWith<MyTipView>([text](MyTipView& toast) { toast.lblText = text; });
    root->AddComponent<DontDestroyOnload>();
}
} // namespace

// Creates a new set of service objects without looking for an existing one, so a second call would
// duplicate them. BuildSplash is the caller here.
void ShellScenes::BuildServiceObjects()
{
    BuildAdsObject();
    BuildPromotionObject();
    BuildFullScreenPromotionObject();
    BuildRemoveAdsObject();
    BuildRateObject();
    BuildToastObject();
}

void ShellScenes::BuildSplash()
{
    ShellUi::MakeCamera(SPLASH_BACKGROUND);
    SceneObject* canvas = ShellUi::MakeCanvas("SplashCanvas", 0);
    Image* logo =
        ShellUi::MakePanel("Logo", canvas->GetTransform(), {0.0f, 80.0f}, {640.0f, 640.0f}, LOGO_ORANGE);
    // The title and tagline are children of the logo panel, so their offsets count from its centre
    // and they move with it.
    ShellUi::MakeLabel("Title", logo->GetTransform(), APP_TITLE, 120, ShellUi::WHITE, {0.0f, 40.0f},
                       {620.0f, 200.0f});
    ShellUi::MakeLabel("Tagline", logo->GetTransform(), APP_TAGLINE, ShellUi::BODY_SIZE, ShellUi::INK,
                       {0.0f, -160.0f}, {600.0f, 80.0f});
    // This is a second object called "Logo", a root that carries the component; the picture on the
    // canvas has the same name. A lookup by name could meet either.
    SceneObject::Create("Logo")->AddComponent<Logo>();
    BuildServiceObjects();
}

void ShellScenes::BuildLoading()
{
    ShellUi::MakeCamera(LOADING_BACKGROUND);
    SceneObject* canvas = ShellUi::MakeCanvas("LoadingCanvas", 0);
    Transform& t = canvas->GetTransform();
    ShellUi::MakeLabel("Title", t, APP_TITLE, 110, ShellUi::WHITE, {0.0f, 300.0f}, {1000.0f, 180.0f});
    Image* track = ShellUi::MakePanel("Bar", t, {0.0f, -60.0f}, {820.0f, 64.0f}, ShellUi::BAR_TRACK);
    // The handle has no size of its own. It is the filled part of the bar, and the scrollbar takes
    // control of its rect below.
    Image* handle = ShellUi::MakePanel("Handle", track->GetTransform(), {}, {0.0f, 0.0f}, ShellUi::BAR_FILL);
    auto* bar = track->GetSceneObject().AddComponentWith<Scrollbar>(
        [handle](Scrollbar& scrollbar)
        {
            scrollbar.SetHandleRect(&RectOf(handle->GetSceneObject()));
            scrollbar.SetDirection(SliderDirection::LeftToRight);
            // Value and size both start at zero, so the bar opens empty at its left end.
            // Interaction is off because the bar reports progress and must not be dragged.
            scrollbar.SetValue(0.0f);
            scrollbar.SetSize(0.0f);
            scrollbar.SetInteractable(false);
        });
    ShellUi::MakeLabel("Caption", t, LOADING_CAPTION, ShellUi::BODY_SIZE, ShellUi::WHITE, {0.0f, -180.0f},
                       {800.0f, 80.0f});
    // Made last because it needs the finished scrollbar, which it receives as _scroll.
    SceneObject::Create("Looogo")->AddComponentWith<Looogo>([bar](Looogo& loading)
                                                            { loading._scroll = bar; });
}
