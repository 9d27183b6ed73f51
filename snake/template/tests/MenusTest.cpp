/*
 * Exercises the small menus around the game: the rating pop-up with its stars, the placements that
 * report a game over to the ads and rate managers, the options menu and an idle animation. Scenes
 * are wired by creating a component and then handing its pointer to the one that needs it, so
 * creation order matters. Actions go through toggles, buttons, events and game calls, and frames
 * are stepped where a delay has to pass. Results are read from component fields, activator indexes
 * and the managers' static functions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "shell/AdsAll.h"
#include "snake/template/ContinueManager.h"
#include "snake/template/Game.h"
#include "snake/template/simple/OptionsMenu.h"
#include "snake/template/simple/Placements.h"
#include "snake/template/simple/RatePopUp.h"
#include "snake/template/tests/TemplateScene.h"
#include "uni/ads/AdsManager.h"
#include "uni/rate/SnakeRateManager.h"

using namespace GameFramework;
using namespace GameFramework::SimpleGame;
using namespace GameFramework::SimpleGame::Rate;
using namespace SnakeTesting;
using Platform::Handle;
using Platform::SceneObject;
using Platform::Testing::LoadScene;
using Platform::Testing::StepFrames;

namespace
{
constexpr const char* SCENE = "Menus";

UniActivation::Activator* MakeActivator(const char* name)
{
    return SceneObject::Create(name)->AddComponentWith<UniActivation::Activator>(
        [](UniActivation::Activator& a) { a.activationGroups.resize(2); });
}

struct RateFixture : ::testing::Test
{
    RatePopUp* popUp{nullptr};
    Stars* stars{nullptr};
    std::vector<Platform::UI::Toggle*> toggles;
    CloseRatePopUp* closer{nullptr};
    Platform::UI::Button* closeButton{nullptr};
    UniRate::SnakeRateManager* rate{nullptr};
    int rateEnds{0};

    void Build()
    {
        LoadScene(
            SCENE,
            [&]
            {
                rate = SceneObject::Create("Rate")->AddComponent<UniRate::SnakeRateManager>();
                UniActivation::Activator* activator = MakeActivator("PopUpParts");
                popUp = SceneObject::Create("PopUp")->AddComponentWith<RatePopUp>(
                    [&](RatePopUp& p) { p.activator = activator; });
                SceneObject::Create("Opener")->AddComponentWith<OpenRatePopUp>([&](OpenRatePopUp& o)
                                                                               { o.popUp = popUp; });
                stars =
                    SceneObject::Create("Stars")->AddComponentWith<Stars>([&](Stars& s) { s.popUp = popUp; });
                // Star i + 1 sits at index i in both lists. Star and its SelectStarButton refer to
                // each other, so the button's link is set in its setup callback and the star's
                // link afterwards, once the button exists.
                for (int i = 0; i < 5; ++i)
                {
                    SceneObject* object = SceneObject::Create("Star" + std::to_string(i + 1));
                    toggles.push_back(object->AddComponent<Platform::UI::Toggle>());
                    Star* star = object->AddComponentWith<Star>([&](Star& s) { s.stars = stars; });
                    star->selectStarButton = object->AddComponentWith<SelectStarButton>(
                        [&](SelectStarButton& b) { b.star = star; });
                    stars->stars.push_back(star);
                }
                SceneObject* close = SceneObject::Create("Close");
                closeButton = close->AddComponent<Platform::UI::Button>();
                closer = close->AddComponentWith<CloseRatePopUp>([&](CloseRatePopUp& c) { c.popUp = popUp; });
            });
        UniRate::SnakeRateManager::afterRateOpportunity.Add([this] { ++rateEnds; });
    }
    std::vector<bool> Lit() const
    {
        std::vector<bool> lit;
        for (const Platform::UI::Toggle* t : toggles)
        {
            lit.push_back(t->IsOn());
        }
        return lit;
    }
};

TEST_F(RateFixture, PopUpStartsClosedAndOpensWhenTheManagerAsks)
{
    Build();
    EXPECT_FALSE(popUp->IsOpen());
    UniRate::SnakeRateManager::onAskToRate.Invoke();
    EXPECT_TRUE(popUp->IsOpen());
    EXPECT_EQ(popUp->activator->SelectedIndex(), 1);
}

// chosen counts from 1. The cases put the border between 3 stars, which only closes the pop-up,
// and 4, which opens the store page and marks the game as rated.
struct StarCase
{
    int chosen;
    std::vector<bool> lit;
    bool opensStore;
};

class StarChoice : public RateFixture, public ::testing::WithParamInterface<StarCase>
{
};

TEST_P(StarChoice, LightsUpToTheChoiceAndClosesHalfASecondLater)
{
    const StarCase c = GetParam();
    Build();
    popUp->Open();
    // Star 4 is toggles[3]. Only this one toggle is switched, and the lower ones light up as a
    // result.
    toggles[static_cast<std::size_t>(c.chosen - 1)]->SetIsOn(true);
    EXPECT_EQ(Lit(), c.lit);
    EXPECT_EQ(stars->selectStarsCount, c.chosen);
    // 0.4 s, then 0.6 s: the checks sit on both sides of the half second, so float rounding at
    // exactly 0.5 cannot decide them.
    StepFrames(4, 0.1f);
    EXPECT_TRUE(popUp->IsOpen()) << "not before 0.5 s";
    StepFrames(2, 0.1f);
    EXPECT_FALSE(popUp->IsOpen());
    EXPECT_EQ(rateEnds, 1);
    // Compares two booleans, so the same line also proves that a low choice did not open the
    // store.
    EXPECT_EQ(Platform::Application::LastOpenedUrl() == UniRate::SnakeRateManager::StorePageUrl(),
              c.opensStore);
    EXPECT_EQ(UniRate::SnakeRateManager::AlreadyRated(), c.opensStore);
}

INSTANTIATE_TEST_SUITE_P(Cases, StarChoice,
                         ::testing::Values(StarCase{4, {true, true, true, true, false}, true},
                                           StarCase{5, {true, true, true, true, true}, true},
                                           StarCase{3, {true, true, true, false, false}, false},
                                           StarCase{1, {true, false, false, false, false}, false}));

// Picks 2 stars and then 5. Had the second choice counted, the game would be marked as rated.
TEST_F(RateFixture, SecondChoiceBeforeTheValidationIsIgnored)
{
    Build();
    popUp->Open();
    toggles[1]->SetIsOn(true);
    toggles[4]->SetIsOn(true);
    EXPECT_EQ(stars->selectStarsCount, 2);
    StepFrames(10, 0.1f);
    EXPECT_FALSE(popUp->IsOpen());
    EXPECT_FALSE(UniRate::SnakeRateManager::AlreadyRated());
    EXPECT_EQ(rateEnds, 1);
}

// Five stars would open the store, but the manager is destroyed immediately, not at the end of a
// frame, so it is gone before the choice is made. The pop-up has to close without it.
TEST_F(RateFixture, ChoiceWithoutARateManagerOnlyCloses)
{
    Build();
    Platform::Object::DestroyImmediate(&rate->GetSceneObject());
    popUp->Open();
    toggles[4]->SetIsOn(true);
    StepFrames(10, 0.1f);
    EXPECT_FALSE(popUp->IsOpen());
    EXPECT_TRUE(Platform::Application::LastOpenedUrl().empty());
}

TEST_F(RateFixture, CloseButtonWorksOnlyFromTwoSecondsAfterItIsShown)
{
    Build();
    popUp->Open();
    // Switching the closer off and on starts its two-second wait at this point. The press after 19
    // frames, at 1.9 s, is ignored; the one at 2.1 s closes the pop-up and raises the end of the
    // rate opportunity once.
    closer->SetEnabled(false);
    closer->SetEnabled(true);
    StepFrames(19, 0.1f);
    closeButton->Press();
    EXPECT_TRUE(popUp->IsOpen()) << "1.9 s";
    StepFrames(2, 0.1f);
    closeButton->Press();
    EXPECT_FALSE(popUp->IsOpen());
    EXPECT_EQ(rateEnds, 1);
}

// A facade whose own gate never opens: its count is what the ads manager handed on.
struct PlacementFixture : ::testing::Test
{
    // The flags decide which managers the placements can find. The game and ContinueManager are
    // present in either case, because the confirmed placements depend on the game over being
    // confirmed.
    void Build(bool withAds, bool withRate)
    {
        LoadScene(SCENE,
                  [=]
                  {
                      SceneObject::Create("AdsAll")->AddComponentWith<AdsAll>(
                          [](AdsAll& a) { a.interstitialFrequency = 1000000; });
                      MakeGame(EGameRestartMode::ManagedRestart);
                      SceneObject::Create("Continue")->AddComponent<ContinueManager>();
                      if (withAds)
                      {
                          SceneObject::Create("AdsManager")
                              ->AddComponentWith<UniAds::AdsManager>([](UniAds::AdsManager& m)
                                                                     { m.debug_testInterstitial = true; });
                      }
                      if (withRate)
                      {
                          SceneObject::Create("Rate")->AddComponent<UniRate::SnakeRateManager>();
                      }
                      SceneObject* placements = SceneObject::Create("Placements");
                      placements->AddComponent<Ads::InterstitialPlacementAtGameOver>();
                      placements->AddComponent<Ads::InterstitialPlacementOnGameOverConfirmed>();
                      placements->AddComponent<RateOpportunityOnGameOverConfirmed>();
                  });
    }
    static int Handed() { return AdsAll::Instance->interstitialOpportunityCount; }
};

// The count of 2 is one interstitial opportunity from the game over and one from its confirmation;
// the rate manager hears only of the confirmation, hence 1.
TEST_F(PlacementFixture, GameOverAndItsConfirmationReachTheAdsManagerAndTheRateManager)
{
    Build(true, true);
    Game::Instance()->GameStart();
    Game::Instance()->GameOver();
    // No video is ready (no network here), so the game over is confirmed at once.
    EXPECT_EQ(Handed(), 2);
    EXPECT_EQ(UniRate::SnakeRateManager::OpportunityCount(), 1);
}

TEST_F(PlacementFixture, WithoutTheManagersNothingIsReported)
{
    Build(false, false);
    Game::Instance()->GameStart();
    Game::Instance()->GameOver();
    // 400 frames of 0.02 s make 8 s. With no ads manager a five-second countdown runs first, so
    // without this wait the game over would still be unconfirmed and the zeros would prove little.
    StepFrames(400, 0.02f);
    EXPECT_EQ(Handed(), 0);
    EXPECT_EQ(UniRate::SnakeRateManager::OpportunityCount(), 0);
}

// open is set to true beforehand to show that enabling the menu closes it whatever the field held.
// Deactivating the object closes an open menu as well.
TEST(OptionsMenuTest, ClosedWhenEnabledAndToggledByItsButton)
{
    OptionsMenu* menu = nullptr;
    Platform::UI::Button* button = nullptr;
    LoadScene(SCENE,
              [&]
              {
                  UniActivation::Activator* activator = MakeActivator("MenuParts");
                  menu = SceneObject::Create("Menu")->AddComponentWith<OptionsMenu>(
                      [&](OptionsMenu& m)
                      {
                          m.activator = activator;
                          m.open = true;
                      });
                  SceneObject* object = SceneObject::Create("OpenMenu");
                  button = object->AddComponent<Platform::UI::Button>();
                  object->AddComponentWith<OpenOptionsMenu>([&](OpenOptionsMenu& o)
                                                            { o.optionsMenu = menu; });
              });
    EXPECT_FALSE(menu->open);
    button->Press();
    EXPECT_TRUE(menu->open);
    EXPECT_EQ(menu->activator->SelectedIndex(), 1);
    button->Press();
    EXPECT_FALSE(menu->open);
    menu->Open();
    menu->GetSceneObject().SetActive(false);
    EXPECT_FALSE(menu->open);
}

TEST(IdleJiggle, FiresAfterOneSecondThenAfterThree)
{
    using namespace Platform;
    // Idle loops until the jiggle trigger is set, which is left to ShopButton_IdleState. Jiggle
    // plays its 0.1 s once and returns to Idle at the end, as exit time 1.0 is the full length of
    // the clip.
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("jiggle", AnimatorParameterType::Trigger);
    AnimatorLayer& layer = controller->AddLayer();
    layer.AddState("Idle", 1.0f, true);
    layer.AddState("Jiggle", 0.1f, false);
    layer.FindState("Idle")->AddBehaviour<ShopButton_IdleState>();
    layer.FindState("Idle")->AddTransition("Jiggle").When(AnimatorConditionMode::If, "jiggle");
    layer.FindState("Jiggle")->AddTransition("Idle").ExitTime(1.0f);
    Animator* animator = nullptr;
    LoadScene(SCENE, [&] { animator = SceneObject::Create("Shop")->AddComponent<Animator>(); });
    animator->SetController(controller);
    // How long each stay in the idle state lasted.
    std::vector<float> idles;
    float enteredAt = 0.0f;
    float time = 0.0f;
    bool wasIdle = true;
    // Up to 1000 steps of 0.01 s, or 10 s. Three stays need about 1 + 0.1 + 3 + 0.1 + 3 = 7.2 s,
    // so the limit is reached only when a jiggle fails to come.
    for (int i = 0; i < 1000 && idles.size() < 3; ++i)
    {
        StepFrames(1, 0.01f);
        time += 0.01f;
        const bool idle = animator->GetCurrentStateInfo(0).IsName("Idle");
        // Acts on a change between two frames. Leaving at about 1.0 s records 1.0 - 0; returning
        // at 1.1 s sets enteredAt, and leaving at 4.1 s records 3.0.
        if (wasIdle && !idle)
        {
            idles.push_back(time - enteredAt);
        }
        if (!wasIdle && idle)
        {
            enteredAt = time;
        }
        wasIdle = idle;
    }
    ASSERT_EQ(idles.size(), 3u);
    EXPECT_NEAR(idles[0], 1.0f, 0.05f);
    EXPECT_NEAR(idles[1], 3.0f, 0.05f);
    EXPECT_NEAR(idles[2], 3.0f, 0.05f);
}

} // namespace
