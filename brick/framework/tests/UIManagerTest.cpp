/*
 * Tests the UI manager in a loaded scene: which layers exist, how popups stack, what the back key
 * does, and how the screen's shape sets up the canvas. A test calls Load first, opens layers by
 * name, steps frames, and then reads the manager, the scene's containers, the layer events or the
 * captured log. HUD layers are kept in storage when closed, while popups are destroyed after their
 * fade, so pointers to popups do not outlast a finished close. Load can be called again within a
 * test and replaces the scene and manager that the fixture points to.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "brick/framework/tests/FrameworkTestSupport.h"
#include "brick/framework/tests/UiTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputFeeder.h"
#include "platform/input/Screen.h"

namespace
{
using BrickTests::LayerEvents;
using BrickTests::LayerSpec;
using BrickTests::RegisterLayer;
using Platform::Testing::StepFrames;
using Platform::Testing::StepSeconds;
using Qel::UI::UILayer;
using Qel::UI::UIManager;
using Strings = std::vector<std::string>;
using Type = UILayer::Type;

// Builds the complete log line as the logger writes it at this level, so that a comparison covers
// the level as well as the words.
std::string Trace(std::string_view message)
{
    return BrickTests::BrickLine(Qel::Log::Level::Trace, message);
}

std::string Error(std::string_view message)
{
    return BrickTests::BrickLine(Qel::Log::Level::Error, message);
}

// Two frames: the key goes down in the first and up in the second.
void PressBack()
{
    Platform::InputFeeder::KeyPress(Platform::KeyCode::Escape);
    StepFrames(2);
}

// Names of the popup stack, bottom first.
Strings Stack(const UIManager& manager)
{
    // The manager holds handles, so an entry whose layer has been destroyed is shown as gone
    // instead of being followed.
    Strings names;
    for (const auto& layer : manager.PopupStack())
    {
        names.push_back(layer ? layer->GetName() : "<gone>");
    }
    return names;
}

// Children are listed in the order they are drawn, later ones on top, which lets a test compare
// drawing order with the stack.
Strings ChildNames(const Platform::UI::RectTransform& container)
{
    Strings names;
    const Platform::Transform& transform = container.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i)
    {
        names.push_back(transform.GetChild(i)->GetName());
    }
    return names;
}

// Gives -1 when there are no arguments. The cast throws on any other type, so tests that use this
// must open their layers with an int first.
int FirstArgument(const UILayer& layer)
{
    const auto& args = layer.GetArguments();
    return args.empty() ? -1 : std::any_cast<int>(args[0]);
}

class UIManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Set before a scene is loaded, so the lines logged during loading carry the test clock
        // too and can be compared whole.
        Qel::Log::SetClock(&BrickTests::ZeroClock);
        LayerEvents().clear();
        RegisterLayer("Hud", {Type::Hud});
        // The third value makes this HUD deal with the back key itself, and the second decides
        // whether the key may close the layer. Shop and Locked differ in that second value alone.
        RegisterLayer("Lobby", {Type::Hud, false, true});
        RegisterLayer("Shop", {Type::Popup, true});
        RegisterLayer("Inventory", {Type::Popup, true});
        RegisterLayer("Locked", {Type::Popup, false});
        RegisterLayer("Hint", {Type::Tip, true});
        RegisterLayer("Quit", {Type::Popup, true});
    }
    // Kept apart from SetUp so that a test can choose options, set the screen first, or load
    // several scenes in turn. Pointers taken from the scene before must not be used afterwards.
    void Load(const BrickTests::UiSceneOptions& options = {})
    {
        scene = BrickTests::LoadUiScene(options);
        manager = scene.manager;
        ASSERT_NE(manager, nullptr);
    }

    BrickTests::UiScene scene;
    UIManager* manager{nullptr};
    // Built with the fixture, before SetUp runs, so it also records what is logged while scenes
    // load. It keeps lines over several loads unless it is cleared.
    Platform::LogCapture capture;
};

TEST_F(UIManagerTest, AHudIsMadeOnceKeptWhenClosedAndOpenedAgainWithNewArguments)
{
    Load();
    UILayer* hud = manager->Open("Hud", {1});
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->GetName(), "Hud");
    EXPECT_EQ(hud->GetTransform().Parent(), &scene.hud->GetTransform());
    EXPECT_EQ(manager->CurrentHud(), hud);
    EXPECT_TRUE(manager->PopupStack().empty());
    EXPECT_FALSE(manager->IsOpen("Hud")) << "HUD layers never count as open";
    EXPECT_FALSE(manager->IsModalOpen());
    EXPECT_EQ(hud->GetCanvasGroup()->Alpha(), 1.0f) << "a HUD never fades";

    // A HUD does not fade, so the whole close is done when the call returns: it is inactive and
    // under storage without a frame having passed.
    hud->Close();
    EXPECT_FALSE(hud->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(hud->GetTransform().Parent(), &scene.storage->GetTransform()) << "parked";
    EXPECT_EQ(manager->CurrentHud(), hud) << "closing does not clear the current HUD";
    EXPECT_EQ(manager->Find("Hud"), hud) << "found while parked";

    StepFrames(2);
    UILayer* again = manager->Open("Hud", {2});
    EXPECT_EQ(again, hud) << "the same layer, not a new copy";
    EXPECT_TRUE(hud->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(hud->IsClosing());
    EXPECT_EQ(hud->GetTransform().Parent(), &scene.hud->GetTransform());
    EXPECT_EQ(FirstArgument(*hud), 2);
    EXPECT_EQ(LayerEvents(), (Strings{"Hud.open", "Hud.closed", "Hud.open"}));
    // A second copy would show up here as another child, even if the manager no longer knew of it.
    EXPECT_EQ(scene.hud->GetTransform().ChildCount(), 1);
}

TEST_F(UIManagerTest, OpeningAnOpenPopupBringsItToTheTopAndKeepsItsArguments)
{
    Load();
    UILayer* shop = manager->Open("Shop", {1});
    UILayer* inventory = manager->Open("Inventory", {2});
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(Stack(*manager), (Strings{"Shop", "Inventory"}));
    EXPECT_EQ(ChildNames(*scene.popup), (Strings{"Shop", "Inventory"}));

    // The new argument 3 is dropped: a popup that is already open is moved and not opened again,
    // so it keeps the 1 it was given first.
    EXPECT_EQ(manager->Open("Shop", {3}), shop);
    EXPECT_EQ(Stack(*manager), (Strings{"Inventory", "Shop"}));
    EXPECT_EQ(ChildNames(*scene.popup), (Strings{"Inventory", "Shop"})) << "drawing order follows the stack";
    EXPECT_EQ(FirstArgument(*shop), 1) << "the screen keeps its old arguments";
    EXPECT_EQ(LayerEvents(), (Strings{"Shop.open", "Inventory.open"})) << "Open is not run again";
    EXPECT_EQ(manager->Find("Inventory"), inventory);
    EXPECT_TRUE(manager->IsOpen("Inventory"));
}

TEST_F(UIManagerTest, AClosingPopupStaysModalOnTheStackUntilItsFadeEndsThenIsDestroyed)
{
    Load();
    UILayer* shop = manager->Open("Shop");
    // Taken before closing, because the pointer itself cannot tell later that the popup has been
    // destroyed.
    const Platform::Handle<UILayer> handle(shop);
    int closed = 0;
    shop->OnClosedCallback = [&] { ++closed; };
    // With the game clock stopped, a fade on game time would never end and the callback would
    // never come.
    Platform::Time::SetTimeScale(0.0f);
    shop->Close();

    EXPECT_TRUE(shop->IsClosing());
    EXPECT_TRUE(manager->IsModalOpen());
    EXPECT_TRUE(manager->IsOpen("Shop"));
    // Still inside the 0.3 s close fade. The next step brings the total to 0.35 s and ends it.
    StepSeconds(0.2f);
    EXPECT_EQ(closed, 0);
    StepSeconds(0.15f);
    EXPECT_EQ(closed, 1) << "the close fade runs on real time";
    EXPECT_TRUE(manager->PopupStack().empty());
    EXPECT_FALSE(manager->IsModalOpen());
    EXPECT_FALSE(handle) << "a popup is destroyed when it has closed";
    EXPECT_EQ(manager->Find("Shop"), nullptr);
}

TEST_F(UIManagerTest, OpeningAPopupWhileOneOfItsNameIsClosingOpensANewOne)
{
    Load();
    UILayer* closing = manager->Open("Shop", {1});
    const Platform::Handle<UILayer> old(closing);
    closing->Close();

    // Two layers named Shop now exist, one fading out and one new. The new one gets its own
    // arguments, and Find already answers with it.
    UILayer* fresh = manager->Open("Shop", {2});
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, closing) << "the closing layer is on its way out";
    EXPECT_FALSE(fresh->IsClosing());
    EXPECT_EQ(FirstArgument(*fresh), 2);
    EXPECT_EQ(manager->Find("Shop"), fresh);

    // The old layer's fade ends in this time. Its removal must go by the layer and not by the
    // name, or the new Shop would be taken off the stack as well.
    StepSeconds(0.5f);
    EXPECT_FALSE(old);
    const Platform::Handle<UILayer> live(fresh);
    ASSERT_TRUE(live) << "the new layer outlives the old one's close";
    EXPECT_EQ(Stack(*manager), (Strings{"Shop"}));
    EXPECT_EQ(manager->Find("Shop"), fresh);
}

TEST_F(UIManagerTest, TheBackKeyClosesOnlyATopPopupThatAllowsIt)
{
    Load();
    manager->Open("Shop");
    manager->Open("Locked");
    PressBack();
    EXPECT_EQ(Stack(*manager), (Strings{"Shop", "Locked"})) << "a locked top closes nothing below it";
    // The number in the trace is the height of the stack, here Shop and Locked.
    EXPECT_EQ(BrickTests::LinesWith(capture, {"Input escape", "lockedlayer"}),
              (Strings{Trace("Input escape: 2"), Trace("lockedlayer - Locked")}));

    manager->Open("Inventory");
    // Shop is still at the bottom of the stack, so this moves it up and gives Locked, Inventory,
    // Shop. That is why the events at the end hold a single Shop.open.
    manager->Open("Shop");
    PressBack();
    // The key press takes two frames, far less than the close fade, so the layer is still there to
    // be asked.
    EXPECT_TRUE(manager->Find("Shop")->IsClosing());
    // A second press during the fade finds the closing layer still on top: it is asked to close
    // again, which does nothing, and the open layer below it is left alone.
    capture.Clear();
    PressBack();
    EXPECT_EQ(BrickTests::LinesWith(capture, {"Input escape"}), (Strings{Trace("Input escape: 3")}));
    EXPECT_TRUE(manager->IsModalOpen());
    EXPECT_FALSE(manager->Find("Inventory")->IsClosing());
    StepSeconds(0.5f);
    EXPECT_EQ(Stack(*manager), (Strings{"Locked", "Inventory"}));
    EXPECT_EQ(LayerEvents(), (Strings{"Shop.open", "Locked.open", "Inventory.open", "Shop.closed"}));
}

TEST_F(UIManagerTest, TheBackKeyWithoutPopupsAsksTheHudAndOpensQuitWhenItDeclines)
{
    struct Case
    {
        const char* hud;
        Strings events;
        bool quitOpen;
    };
    // A HUD that declines the key is asked first and Quit opens after it. One that accepts keeps
    // Quit shut, and with no HUD Quit opens straight away.
    const Case cases[] = {
        {"Hud", {"Hud.open", "Hud.back", "Quit.open"}, true},
        {"Lobby", {"Lobby.open", "Lobby.back"}, false},
        {nullptr, {"Quit.open"}, true},
    };
    for (const Case& c : cases)
    {
        // A new scene for each case, so that the HUD or the Quit popup of the case before cannot
        // answer the key.
        Load();
        LayerEvents().clear();
        if (c.hud)
        {
            manager->Open(c.hud);
        }
        PressBack();
        EXPECT_EQ(LayerEvents(), c.events) << (c.hud ? c.hud : "no HUD");
        EXPECT_EQ(manager->IsOpen("Quit"), c.quitOpen) << (c.hud ? c.hud : "no HUD");
    }
    // The log is not cleared between cases, so a count of 1 shows that this trace came from the
    // first case alone.
    EXPECT_EQ(capture.Count(Trace("Backey process - hud: Hud")), 1);

    // Works on the scene of the last case, where Quit is open and on top of the stack.
    PressBack();
    EXPECT_TRUE(manager->Find("Quit")->IsClosing()) << "a second press closes the quit screen";
}

TEST_F(UIManagerTest, AMissingTemplateOpensNothingAndSaysSo)
{
    Load();
    manager->Open("Shop");
    EXPECT_EQ(manager->Open("Nowhere"), nullptr);
    // Two lines are expected: the failed template lookup under the path UI/ plus the name, then
    // the manager's own report with the bare name.
    EXPECT_EQ(BrickTests::LinesWith(capture, {"ui asset", "UI prefab"}),
              (Strings{Error("Could not find UI prefab - name: UI/Nowhere"),
                       Error("This is not a valid ui asset(Nowhere)")}));
    EXPECT_EQ(Stack(*manager), (Strings{"Shop"}));
}

TEST_F(UIManagerTest, ALayerOfTheWrongKindIsNotHandedOutButStaysOpen)
{
    Load();
    // The type is checked after the layer has been opened, so the caller gets null while Shop is
    // on the screen and on the stack.
    EXPECT_EQ(manager->Open<Qel::UI::UIMessage>("Shop"), nullptr);
    EXPECT_TRUE(manager->IsOpen("Shop"));
    EXPECT_EQ(manager->Find<Qel::UI::UIMessage>("Shop"), nullptr);
    // Asking for the type the layer really has finds it, so the null above came from the type and
    // not from the name.
    EXPECT_NE(manager->Find<BrickTests::ProbeLayer>("Shop"), nullptr);
}

TEST_F(UIManagerTest, RegisteringKeepsAnExistingLayerOnceAndWarnsAboutADuplicate)
{
    Load();
    auto* existing =
        Platform::UI::CreateUIObject("Side", &scene.hud->GetTransform())->AddComponent<UILayer>();
    auto* duplicate = Platform::UI::CreateUIObject("Side")->AddComponent<UILayer>();
    // Registering takes in a layer that was placed in the scene by hand and hides it until it is
    // opened. The duplicate is left as it was, still active, and the name keeps pointing to the
    // first.
    manager->Register(*existing);
    manager->Register(*duplicate);
    EXPECT_FALSE(existing->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(duplicate->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(manager->Find("Side"), existing);
    EXPECT_EQ(capture.Count("Aready registered UI Layer - Side"), 1);
}

TEST_F(UIManagerTest, TipsStackWithoutMakingTheUIModal)
{
    Load();
    manager->Open("Hint");
    EXPECT_TRUE(manager->IsOpen("Hint"));
    // A tip stands on the stack and counts as open, but it takes a popup to make the UI modal.
    EXPECT_FALSE(manager->IsModalOpen());
    manager->Open("Shop");
    EXPECT_TRUE(manager->IsModalOpen());
}

TEST_F(UIManagerTest, TheUIIsCoveredByAPopupEverywhereAndByATipOnlyWhereItCatchesThePointer)
{
    Load();
    Platform::InputFeeder::MouseMove({500.0f, 800.0f});
    // Pointer state is read after a frame, so each change to the pointer or the image is followed
    // by one step.
    StepFrames(1);
    EXPECT_FALSE(manager->IsCoveredUI()) << "nothing under the pointer";

    UILayer* hint = manager->Open("Hint");
    // A small image on the tip, away from the pointer.
    Platform::SceneObject* bubble = Platform::UI::CreateUIObject("Bubble", &hint->GetTransform());
    Platform::UI::RectTransform& rect = Platform::UI::RectOf(*bubble);
    // With anchors and pivot in the lower left corner, the position below is simply the distance
    // from that corner. The image starts as a square of 150 pixels at the corner, well away from
    // the pointer.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta({100.0f, 100.0f});
    bubble->AddComponent<Platform::UI::Image>();
    StepFrames(1);
    EXPECT_FALSE(manager->IsCoveredUI()) << "the tip does not cover the pointer";

    // Canvas units are 1.5 pixels (a 720-unit-wide reference on a 1080-pixel screen).
    rect.SetAnchoredPosition({300.0f, 500.0f});
    StepFrames(1);
    EXPECT_TRUE(manager->IsPointerOverUIObject());
    EXPECT_TRUE(manager->IsCoveredUI());
    ASSERT_FALSE(manager->GetRaycasts({500.0f, 800.0f}).empty());
    EXPECT_EQ(manager->GetRaycasts({500.0f, 800.0f}).front().Object(), bubble);

    // The image goes back to the corner, so what covers the pointer position now can only be the
    // popup.
    rect.SetAnchoredPosition({0.0f, 0.0f});
    manager->Open("Shop");
    StepFrames(1);
    EXPECT_TRUE(manager->IsCoveredUI()) << "a popup covers the UI wherever the pointer is";
}

TEST_F(UIManagerTest, TheLastFittingRatioConfigurationSetsTheScalerTheSafeAreaAndTheBottomBand)
{
    using Config = UIManager::RatioConfig;
    // The second value is the widest ratio a configuration is for. At 0.5625, narrow with 0.5 does
    // not fit, while phone with 0.6 and tablet with 0.8 do.
    const Config narrow{"narrow", 0.5f, 0, 0, 1.0f, 0.9f, false};
    const Config phone{"phone", 0.6f, 0, 0, 0.5f, 1.0f, true};
    const Config tablet{"tablet", 0.8f, 0, 0, 0.0f, 1.2f, false};
    struct Case
    {
        std::vector<Config> configs;
        const char* chosen;
    };
    // The screen is 1080 x 1920: a ratio of 0.5625.
    const Case cases[] = {
        {{tablet, phone}, "phone"},
        {{phone, tablet}, "tablet"},
        {{phone, narrow}, "phone"},
        {{narrow}, nullptr},
        {{}, nullptr},
    };
    // Set before the scenes are loaded, because the configuration is applied during loading. The
    // area leaves out 96 pixels at the top and at the bottom.
    Platform::Screen::SetSafeArea({0.0f, 96.0f, 1080.0f, 1728.0f});
    for (const Case& c : cases)
    {
        BrickTests::UiSceneOptions options;
        options.ratioConfigs = c.configs;
        Load(options);
        const Config* chosen = manager->CurrentRatioConfig();
        const Platform::UI::RectTransform& root = *scene.root;
        if (!c.chosen)
        {
            // Without a fitting configuration the safe area is not applied either: the root keeps
            // the full screen although a smaller area is set.
            EXPECT_EQ(chosen, nullptr);
            EXPECT_EQ(scene.scaler->MatchWidthOrHeight(), options.initialMatch) << "the scaler is untouched";
            EXPECT_EQ(root.AnchorMin(), Platform::Vector2(0.0f, 0.0f));
            EXPECT_EQ(root.AnchorMax(), Platform::Vector2(1.0f, 1.0f));
            EXPECT_EQ(root.OffsetMin(), Platform::Vector2(0.0f, 0.0f)) << "no bottom band";
            EXPECT_FALSE(manager->IsAvailableTopBanner());
            continue;
        }
        ASSERT_NE(chosen, nullptr) << c.chosen;
        EXPECT_EQ(chosen->m_comment, c.chosen);
        EXPECT_EQ(scene.scaler->MatchWidthOrHeight(), chosen->m_canvasScalerMatch) << c.chosen;
        // The anchors are the safe area as a share of the height: 96 / 1920 = 0.05 and (96 + 1728)
        // / 1920 = 0.95. The full width is safe, so the x anchors stay at 0 and 1.
        EXPECT_NEAR(root.AnchorMin().y, 0.05f, 1e-6f) << c.chosen;
        EXPECT_NEAR(root.AnchorMax().y, 0.95f, 1e-6f) << c.chosen;
        EXPECT_EQ(root.AnchorMin().x, 0.0f);
        EXPECT_EQ(root.AnchorMax().x, 1.0f);
        EXPECT_EQ(root.OffsetMin(), Platform::Vector2(0.0f, 120.0f)) << c.chosen;
        EXPECT_EQ(manager->IsAvailableTopBanner(), chosen->m_availableTopBanner);
    }
    // Five cases each load once and trace the ratio once. Phone is chosen in two of them, and
    // three cases apply a configuration, which makes 3 * 2 = 6 safe area lines.
    EXPECT_EQ(capture.Count(Trace("Camera aspect ratio: 0.5625")), 5);
    EXPECT_EQ(capture.Count(Trace("Update UI Scaler - phone")), 2);
    EXPECT_EQ(capture.Count(Trace("Safe Area: (x:0.00, y:96.00, width:1080.00, height:1728.00)")), 6)
        << "before and after, for each configuration applied";
}

TEST_F(UIManagerTest, AspectRatiosComeFromTheCameraAndTheScalersReference)
{
    Load();
    EXPECT_EQ(UIManager::Camera(), scene.camera) << "the scene's main camera";
    EXPECT_FLOAT_EQ(manager->AspectRatio(), 0.5625f);
    EXPECT_FLOAT_EQ(manager->ReferenceAspectRatio(), 0.5625f);
    // No frame is stepped after this, so the camera's ratio must be worked out when asked: 1200 /
    // 1600 = 0.75. The reference ratio belongs to the scaler and does not follow the screen.
    Platform::Screen::SetResolution(1200, 1600);
    EXPECT_FLOAT_EQ(manager->AspectRatio(), 0.75f);
    EXPECT_FLOAT_EQ(manager->ReferenceAspectRatio(), 0.5625f);
}

TEST_F(UIManagerTest, InitialisationStretchesTheContainersAndHidesTheCoverAndIndicators)
{
    Load();
    // Stretched containers have their anchors in the corners of the parent, so the layers inside
    // follow the root when the safe area or the resolution changes.
    for (const auto* container : {scene.hud.Get(), scene.popup.Get(), scene.storage.Get()})
    {
        EXPECT_EQ(container->AnchorMin(), Platform::Vector2(0.0f, 0.0f)) << container->GetName();
        EXPECT_EQ(container->AnchorMax(), Platform::Vector2(1.0f, 1.0f)) << container->GetName();
        EXPECT_EQ(container->OffsetMax(), Platform::Vector2(0.0f, 0.0f)) << container->GetName();
    }
    // Storage itself is inactive, so a layer parked under it is neither drawn nor updated.
    EXPECT_FALSE(scene.storage->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(scene.fade->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(scene.blank->IsActiveSelf());
    EXPECT_FALSE(scene.system->IsActiveSelf());
}

TEST_F(UIManagerTest, ProgressShowsTheBlankIndicatorWhenAskedAndPresentElseTheSystemOne)
{
    Load();
    manager->ShowProgress(true, true);
    EXPECT_TRUE(scene.blank->IsActiveSelf());
    EXPECT_FALSE(scene.system->IsActiveSelf());
    manager->ShowProgress(true, false);
    EXPECT_TRUE(scene.system->IsActiveSelf());

    BrickTests::UiSceneOptions noBlank;
    // Asking for the blank indicator in a scene that has none must show the system one instead of
    // nothing.
    noBlank.withBlankProgress = false;
    Load(noBlank);
    manager->ShowProgress(true, true);
    EXPECT_TRUE(scene.system->IsActiveSelf());

    BrickTests::UiSceneOptions none;
    none.withBlankProgress = false;
    none.withSystemProgress = false;
    Load(none);
    // With neither indicator in the scene, the call has only to return without failing, so nothing
    // is checked after it.
    manager->ShowProgress(true, true);
}

TEST_F(UIManagerTest, TheEndOfAScenesStartUpStepsHidesTheSystemIndicator)
{
    Load();
    manager->ShowProgress(true, false);
    // Outlives the scene step that fills it, and lets the test decide when that step is over.
    Qel::Sys::Sequencer::NextTriggerCallback next;
    Platform::SceneObject::Create("Later controller")
        ->AddComponentWith<BrickTests::SteppedScene>(
            [&](BrickTests::SteppedScene& s)
            {
                s.steps = {[&next](Qel::Sys::Sequencer&, Qel::Sys::Sequencer::NextTriggerCallback trigger)
                           {
                               // The step keeps the trigger and returns false, so the sequence
                               // waits until the trigger is called. Until then the start-up is
                               // unfinished and the indicator must stay.
                               next = std::move(trigger);
                               return false;
                           }};
            });
    StepFrames(2);
    ASSERT_TRUE(next) << "the step is running";
    EXPECT_TRUE(scene.system->IsActiveSelf());
    // Ends the one and only step, and with it the start-up. The frames after it give the sequence
    // time to notice and hide the indicator.
    next();
    StepFrames(2);
    EXPECT_FALSE(scene.system->IsActiveSelf());
}

TEST_F(UIManagerTest, WithoutACoverTheFadesCallTheirActionAtOnce)
{
    BrickTests::UiSceneOptions options;
    options.withFade = false;
    Load(options);
    int calls = 0;
    manager->FadeSet(1.0f);
    // The duration of one second is not waited for when there is no cover to fade. All three
    // actions have run by the time the calls return, so code that goes on from them is not held
    // up.
    manager->FadeIn(1.0f, [&] { ++calls; });
    manager->FadeOut(1.0f, [&] { ++calls; });
    manager->FadeCall([&] { ++calls; }, 1.0f);
    EXPECT_EQ(calls, 3);
    // An empty action has to be accepted on this path too, where it would otherwise be called
    // directly.
    manager->FadeIn(1.0f, nullptr);
}

TEST_F(UIManagerTest, TheCollectionRequestIsOnlyTraced)
{
    // A static call that needs no manager, so no scene is loaded here.
    UIManager::CollectUnreachableMemory();
    EXPECT_EQ(capture.Count(Trace("Full collection of unreachable memory asked for: nothing to collect")), 1);
}

} // namespace
