/*
 * Runs a SubsceneManager over three probe children and checks how subscenes are registered,
 * switched, faded and sequenced. The probes write into the same event list in which the HUD
 * layers' opening and closing appear, so one comparison can prove the order across both. The
 * fixture registers the layers and builds the children before it initializes the manager; a test
 * then activates a name, steps frames or seconds, and reads the events, the current name or the
 * cover's opacity. The last test builds its own tree because it needs two clashing names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brick/framework/tests/FrameworkTestSupport.h"
#include "brick/framework/tests/UiTestSupport.h"
#include "brick/game/scenes/Subscene.h"
#include "brick/game/scenes/SubsceneManager.h"
#include "platform/core/Log.h"
#include "platform/testing/TestScene.h"

namespace
{
using BrickTests::LayerEvents;
using Platform::Testing::StepFrames;
using Platform::Testing::StepSeconds;
using Qel::UI::UILayer;
using Talvor::Subscene;
using Talvor::SubsceneManager;
using Strings = std::vector<std::string>;

// Writes what happens to it into the layer events, with what it finds of the others.
class ProbeSubscene : public Subscene
{
public:
    // Steps to register at each activation: true finishes at once, false waits for its trigger.
    std::vector<bool> steps;
    // Continuation of the latest step that returned false. It is empty until such a step has run,
    // so a test may call it only after that.
    Qel::Sys::Sequencer::NextTriggerCallback pending;

    void OnActive(const Qel::UI::Arguments& args) override
    {
        // Logged before the base call, so this entry comes ahead of whatever the base call adds to
        // the list.
        LayerEvents().push_back(m_name + ".active others:" + std::to_string(ActiveSiblings()));
        Subscene::OnActive(args);
        for (bool done : steps)
        {
            // The flag is captured by value because a step can run after the loop variable is
            // gone.
            RegisterSequencer(
                [this, done](Qel::Sys::Sequencer&, Qel::Sys::Sequencer::NextTriggerCallback next)
                {
                    LayerEvents().push_back(m_name + ".step");
                    if (!done)
                    {
                        // A step that returns false holds the sequence until this callback is
                        // called, so it has to be kept beyond the step.
                        pending = std::move(next);
                    }
                    return done;
                });
        }
    }
    void OnInactive() override
    {
        // The base class leaves first, so the entry shows the HUD as it stands afterwards:
        // "parked" means the layer still exists but its object is inactive.
        Subscene::OnInactive();
        const UILayer* hud = Hud();
        LayerEvents().push_back(m_name + ".inactive hud:" +
                                (!hud                                   ? "none"
                                 : hud->GetSceneObject().IsActiveSelf() ? "shown"
                                                                        : "parked"));
    }
    void OnEndSequenceProcessor() override
    {
        Subscene::OnEndSequenceProcessor();
        LayerEvents().push_back(m_name + ".end");
    }

private:
    // Counts the parent's other active children, or 0 without a parent. If Lobby were still active
    // when StagePlay came, this would give 1 instead of the expected 0.
    int ActiveSiblings() const
    {
        int active = 0;
        const Platform::Transform* parent = GetTransform().Parent();
        for (int i = 0; parent && i < parent->ChildCount(); ++i)
        {
            const Platform::SceneObject& sibling = parent->GetChild(i)->GetSceneObject();
            // Siblings are told apart by address, not by name. The whole && condition selects 1 or
            // 0.
            active += &sibling != &GetSceneObject() && sibling.IsActiveSelf() ? 1 : 0;
        }
        return active;
    }
};

class SubsceneTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Qel::Log::SetClock(&BrickTests::ZeroClock);
        // The list is shared by all tests, so entries left by an earlier one would break the exact
        // comparisons.
        LayerEvents().clear();
        for (const char* hud : {"LobbyHud", "PlayHud"})
        {
            BrickTests::RegisterLayer(hud, {UILayer::Type::Hud});
        }
        ui = BrickTests::LoadUiScene();
        Platform::SceneObject* root = Platform::SceneObject::Create("Subscenes");
        // The tests index the probes in this order: 0 is Lobby, 1 is StagePlay, 2 is Hangar.
        for (const auto& [name, hud] :
             {std::pair{"Lobby", "LobbyHud"}, std::pair{"StagePlay", "PlayHud"}, std::pair{"Hangar", ""}})
        {
            auto* probe =
                Platform::SceneObject::Create(name, &root->GetTransform())->AddComponent<ProbeSubscene>();
            probe->m_name = name;
            probe->m_hudName = hud;
            probes.push_back(probe);
        }
        // Added once the children exist and carry their names, since Initialize registers the
        // children it finds.
        manager = root->AddComponent<SubsceneManager>();
        manager->Initialize();
        StepFrames(1);
    }

    // Gives an empty text when nothing is current, so a comparison with a name fails instead of
    // following a null pointer.
    std::string Current() const { return manager->Current() ? manager->Current()->m_name : ""; }

    BrickTests::UiScene ui;
    SubsceneManager* manager{nullptr};
    std::vector<ProbeSubscene*> probes;
};

TEST_F(SubsceneTest, RegistersEveryChildInactiveAndFindsItIgnoringCase)
{
    EXPECT_EQ(manager->RegisteredCount(), 3);
    for (ProbeSubscene* probe : probes)
    {
        EXPECT_FALSE(probe->GetSceneObject().IsActiveSelf()) << probe->m_name;
        EXPECT_EQ(probe->Manager(), manager);
    }
    EXPECT_EQ(manager->FindScene("stageplay"), probes[1]);
    EXPECT_EQ(manager->FindScene("STAGEPLAY"), probes[1]);
    // The beginning of "StagePlay" does not match: a lookup needs the whole name.
    EXPECT_EQ(manager->FindScene("Stage"), nullptr);
    EXPECT_EQ(manager->Current(), nullptr);
}

TEST_F(SubsceneTest, SwitchesIgnoringCaseAndRefusesTheActiveOneAndUnknownNames)
{
    manager->Activate("lobby", 0.0f, {});
    EXPECT_EQ(Current(), "Lobby");
    EXPECT_TRUE(probes[0]->GetSceneObject().IsActiveSelf());

    // Capturing starts after the first switch, so only the two refusals below are looked at. Each
    // message repeats the name as the caller spelled it, hence "LOBBY" and not "Lobby".
    Platform::LogCapture log;
    manager->Activate("LOBBY", 0.0f, {});
    manager->Activate("Nowhere", 0.0f, {});
    EXPECT_EQ(BrickTests::LinesWith(log, {"Already", "Not registered"}),
              (Strings{BrickTests::BrickLine(Qel::Log::Level::Error, "Already activated scene - LOBBY"),
                       BrickTests::BrickLine(Qel::Log::Level::Error, "Not registered subscene - Nowhere")}));
    EXPECT_EQ(Current(), "Lobby");
    EXPECT_TRUE(probes[0]->GetSceneObject().IsActiveSelf());

    manager->Activate("StagePlay", 0.0f, {3, std::string("Stage")});
    EXPECT_EQ(Current(), "StagePlay");
    // Stops the test before the indexing below if the arguments did not arrive. The two values
    // passed give size 2, with the int 3 at index 0.
    ASSERT_EQ(probes[1]->GetArgs().size(), 2u);
    EXPECT_EQ(std::any_cast<int>(probes[1]->GetArgs()[0]), 3);
    EXPECT_FALSE(probes[0]->GetSceneObject().IsActiveSelf());
}

TEST_F(SubsceneTest, TheOldHudClosesAndTheOldObjectGoesBeforeTheNewOnesCome)
{
    manager->Activate("Lobby", 0.0f, {});
    StepFrames(1);
    LayerEvents().clear();
    manager->Activate("StagePlay", 0.0f, {});
    // No frame is stepped after Activate: with a fade of 0 the whole switch is done when the call
    // returns.
    EXPECT_EQ(LayerEvents(), (Strings{"LobbyHud.closed", "Lobby.inactive hud:parked",
                                      "StagePlay.active others:0", "PlayHud.open"}));
    EXPECT_EQ(ui.manager->CurrentHud(), probes[1]->Hud());
}

TEST_F(SubsceneTest, AFadedSwitchHappensUnderTheCoverAndARefusedOneStillFades)
{
    manager->Activate("Lobby", 0.0f, {});
    Qel::UI::FadeImage* cover = ui.fade.Get();
    ASSERT_TRUE(cover);

    manager->Activate("StagePlay", 0.5f, {});
    // With a fade of 0.5 the old subscene is still current after 0.5 s, under a nearly opaque
    // cover. The switch has happened by 0.6 s, and one more second clears the cover.
    StepSeconds(0.5f);
    EXPECT_EQ(Current(), "Lobby") << "the switch waits for the cover";
    EXPECT_GT(cover->OpacityFactor(), 0.9f);
    StepSeconds(0.1f);
    EXPECT_EQ(Current(), "StagePlay");
    StepSeconds(1.0f);
    EXPECT_EQ(cover->OpacityFactor(), 0.0f);

    Platform::LogCapture log;
    manager->Activate("Nowhere", 0.4f, {});
    StepSeconds(0.3f);
    EXPECT_GT(cover->OpacityFactor(), 0.5f) << "refused, yet the screen is covered";
    StepSeconds(0.2f);
    EXPECT_TRUE(log.Contains("Not registered subscene - Nowhere"));
    EXPECT_EQ(Current(), "StagePlay");
    StepSeconds(1.0f);
    EXPECT_EQ(cover->OpacityFactor(), 0.0f);
}

TEST_F(SubsceneTest, StartUpStepsRunAfterActivationAndEndOnce)
{
    // The first step finishes at once and the second waits, so the sequence is still running when
    // Activate returns.
    probes[1]->steps = {true, false};
    probes[2]->steps = {};
    manager->Activate("StagePlay", 0.0f, {});
    EXPECT_EQ(LayerEvents().back(), "StagePlay.step");
    EXPECT_TRUE(probes[1]->IsSequenceRunning());
    // While steps are pending, the sequencer lives in a child object of the subscene; the child
    // count is checked before child 0 is read. Once the sequence ends that child is gone again.
    const Platform::SceneObject* holder = probes[1]->GetSceneObject().GetTransform().ChildCount() > 0
                                              ? &probes[1]->GetTransform().GetChild(0)->GetSceneObject()
                                              : nullptr;
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->GetName(), Qel::Sys::Sequencer::OBJECT_NAME);
    StepFrames(3);
    EXPECT_NE(LayerEvents().back(), "StagePlay.end") << "the second step holds the sequence";
    probes[1]->pending();
    StepFrames(2);
    EXPECT_EQ(LayerEvents().back(), "StagePlay.end");
    EXPECT_FALSE(probes[1]->IsSequenceRunning());
    EXPECT_EQ(probes[1]->GetTransform().ChildCount(), 0);

    // Without steps there is no end call.
    LayerEvents().clear();
    manager->Activate("Hangar", 0.0f, {});
    StepFrames(3);
    for (const std::string& event : LayerEvents())
    {
        EXPECT_NE(event, "Hangar.end");
    }
}

TEST_F(SubsceneTest, LeavingDropsTheStepsOfAnUnfinishedSequence)
{
    probes[1]->steps = {false};
    manager->Activate("StagePlay", 0.0f, {});
    manager->Activate("Lobby", 0.0f, {});
    // Gives a leftover sequence time to show itself. If one survived, the second activation would
    // log an extra step or miss its end.
    StepSeconds(1.0f);
    EXPECT_FALSE(probes[1]->IsSequenceRunning());
    probes[1]->steps = {true};
    LayerEvents().clear();
    manager->Activate("StagePlay", 0.0f, {});
    StepFrames(2);
    // One step of this activation only, then the end.
    EXPECT_EQ(LayerEvents(),
              (Strings{"LobbyHud.closed", "Lobby.inactive hud:parked", "StagePlay.active others:0",
                       "PlayHud.open", "StagePlay.step", "StagePlay.end"}));
}

TEST(SubsceneNames, ASecondSubsceneOfATakenNameIsRefused)
{
    Platform::SceneObject* root = Platform::SceneObject::Create("Subscenes");
    for (const char* name : {"Lobby", "LOBBY"})
    {
        Platform::SceneObject::Create(name, &root->GetTransform())->AddComponent<Subscene>()->m_name = name;
    }
    auto* manager = root->AddComponent<SubsceneManager>();
    Platform::LogCapture log;
    manager->Initialize();
    // Names that differ only in case clash and the first child keeps the name. The refused one is
    // named in the log and still made inactive, so it does not stay visible beside the registered
    // ones.
    EXPECT_EQ(manager->RegisteredCount(), 1);
    EXPECT_TRUE(log.Contains("LOBBY"));
    EXPECT_FALSE(root->GetTransform().GetChild(1)->GetSceneObject().IsActiveSelf());
}

} // namespace
