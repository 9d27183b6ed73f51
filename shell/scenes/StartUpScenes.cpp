/*
 * Builds the splash and loading scenes in code, together with the service objects for ads,
 * promotions, rating and toasts. BuildSplash creates the logo screen and then calls
 * BuildServiceObjects; BuildLoading creates no services and hands its progress bar to Looogo.
 * Services with widgets get a canvas root, and the others a bare object. DontDestroyOnload is the
 * last component added to each service root, after the widgets and the main component are in
 * place.
 */
#include "shell/scenes/ShellScenes.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "shell/AdsAll.h"
#include "shell/AdsNetworkAdapter.h"
#include "shell/DontDestroyOnload.h"
#include "shell/InterMyAds.h"
#include "shell/Logo.h"
#include "shell/Looogo.h"
#include "shell/MyAds.h"
#include "shell/MyRate.h"
#include "shell/MyTipView.h"
#include "shell/scenes/ShellUi.h"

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

// The rating pop-up ranks above the promotion tiles and the toast above both. Scene canvases use 0
// and stay below the three.
constexpr int PROMOTION_ORDER = 50;
constexpr int RATE_ORDER = 70;
constexpr int TOAST_ORDER = 80;

// The facade and its network adapter live on the same object, with the facade added first.
void BuildAdsObject()
{
    SceneObject* object = SceneObject::Create(AdsAll::TYPE_NAME);
    object->AddComponent<AdsAll>();
    object->AddComponent<AdsNetworkAdapter>();
    object->AddComponent<DontDestroyOnload>();
}

// Builds a hidden promotion tile. The index is used for the name alone, so 2 would give "Slot2";
// the order in which the caller lists the tiles is separate from it.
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
    // Hidden until something activates it; the icon and name are complete by then, so activating
    // it shows a whole tile.
    object.SetActive(false);
    return Handle<SceneObject>(object);
}

void BuildPromotionObject()
{
    SceneObject* root = ShellUi::MakeCanvas(MyAds::TYPE_NAME, PROMOTION_ORDER);
    Transform& t = root->GetTransform();
    // The list order fixes each tile's position in the vector. Offsets run from an anchor that is
    // also the pivot, with y pointing up: the first tile sits 24 units in from the top right
    // corner, the second is centred 60 below the middle of the right edge, and the third spans
    // -485 to -715 from the centre.
    std::vector<Handle<SceneObject>> slots{
        BuildSlot(MyAds::_SHOW_TOP_RIGHT, t, ShellUi::TOP_RIGHT, {-24.0f, -24.0f}),
        BuildSlot(MyAds::_SHOW_MIDLE_RIGHT, t, ShellUi::MIDDLE_RIGHT, {-24.0f, -60.0f}),
        BuildSlot(MyAds::_SHOW_MIDLE_MAIN, t, ShellUi::CENTRE, {0.0f, -600.0f}),
    };
    // The list is a local captured by reference, so the lambda must run before this function
    // returns.
    root->AddComponentWith<MyAds>([&](MyAds& ads) { ads._WERE_APP_APPEAR = slots; });
    root->AddComponent<DontDestroyOnload>();
}

// This service has no canvas and no widgets, so a plain object with the component is enough.
void BuildFullScreenPromotionObject()
{
    SceneObject* root = SceneObject::Create(InterMyAds::TYPE_NAME);
    root->AddComponent<InterMyAds>();
    root->AddComponent<DontDestroyOnload>();
}

// Builds the rating pop-up. The backdrop is created before the panel so that the panel lies over
// it and its buttons can be reached.
void BuildRateObject()
{
    SceneObject* root = ShellUi::MakeCanvas(MyRate::TYPE_NAME, RATE_ORDER);
    Transform& t = root->GetTransform();
    // The backdrop catches every tap outside the panel.
    ShellUi::MakeFill("Backdrop", t)->AddComponentWith<Image>([](Image& i) { i.SetColor(ShellUi::DIM); });
    Image* panel = ShellUi::MakePanel("Panel", t, {0.0f, 0.0f}, {880.0f, 720.0f}, ShellUi::PANEL_SLATE);
    Transform& p = panel->GetTransform();
    ShellUi::MakeLabel("Title", p, RATE_TITLE, ShellUi::HEADING_SIZE, ShellUi::WHITE, {0.0f, 220.0f},
                       {820.0f, 110.0f});
    ShellUi::MakeLabel("Body", p, RATE_BODY, ShellUi::BODY_SIZE, ShellUi::WHITE, {0.0f, 60.0f},
                       {780.0f, 140.0f});
    // Added before the buttons, whose handlers bind to this pointer.
    MyRate* rate = root->AddComponent<MyRate>();
    // The pair covers -380 to -20 and 20 to 380, inside a panel that reaches 440 on both sides.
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
    // Neither the panel nor its label catches the pointer, so a visible toast does not block the
    // screen under it.
    panel->SetRaycastTarget(false);
    Text* text = ShellUi::MakeLabel("Text", panel->GetTransform(), "", ShellUi::BODY_SIZE, ShellUi::WHITE, {},
                                    {900.0f, 140.0f});
    // The component gets the label, which stays empty until a message is written to it.
    root->AddComponentWith<MyTipView>([text](MyTipView& toast) { toast.lblText = text; });
    root->AddComponent<DontDestroyOnload>();
}
} // namespace

// Makes fresh objects at each call and checks for no earlier ones, so calling it twice would leave
// two of each service.
void ShellScenes::BuildServiceObjects()
{
    BuildAdsObject();
    BuildPromotionObject();
    BuildFullScreenPromotionObject();
    BuildRateObject();
    BuildToastObject();
}

void ShellScenes::BuildSplash()
{
    ShellUi::MakeCamera(SPLASH_BACKGROUND);
    SceneObject* canvas = ShellUi::MakeCanvas("SplashCanvas", 0);
    Image* logo =
        ShellUi::MakePanel("Logo", canvas->GetTransform(), {0.0f, 80.0f}, {640.0f, 640.0f}, LOGO_ORANGE);
    // Placed relative to the logo panel, not the canvas: the title is 40 above the logo's centre,
    // which itself is 80 above the screen's.
    ShellUi::MakeLabel("Title", logo->GetTransform(), APP_TITLE, 120, ShellUi::WHITE, {0.0f, 40.0f},
                       {620.0f, 200.0f});
    ShellUi::MakeLabel("Tagline", logo->GetTransform(), APP_TAGLINE, ShellUi::BODY_SIZE, ShellUi::INK,
                       {0.0f, -160.0f}, {600.0f, 80.0f});
    // The component sits on a separate root that shares the name "Logo" with the picture.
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
    // Zero size here, because the scrollbar below is given this rect as its handle and drives it.
    Image* handle = ShellUi::MakePanel("Handle", track->GetTransform(), {}, {0.0f, 0.0f}, ShellUi::BAR_FILL);
    auto* bar = track->GetSceneObject().AddComponentWith<Scrollbar>(
        [handle](Scrollbar& scrollbar)
        {
            scrollbar.SetHandleRect(&RectOf(handle->GetSceneObject()));
            scrollbar.SetDirection(SliderDirection::LeftToRight);
            // Zero value and zero size make the bar start empty. It shows progress only, so
            // interaction is switched off.
            scrollbar.SetValue(0.0f);
            scrollbar.SetSize(0.0f);
            scrollbar.SetInteractable(false);
        });
    ShellUi::MakeLabel("Caption", t, LOADING_CAPTION, ShellUi::BODY_SIZE, ShellUi::WHITE, {0.0f, -180.0f},
                       {800.0f, 80.0f});
    // The scrollbar has to exist first, since its pointer is captured by value and stored in
    // _scroll.
    SceneObject::Create("Looogo")->AddComponentWith<Looogo>([bar](Looogo& loading)
                                                            { loading._scroll = bar; });
}
