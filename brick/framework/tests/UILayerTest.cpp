/*
 * Drives single layers through opening and closing in a loaded test scene and checks what can be
 * seen from outside: fade, slide, sounds, callbacks and the list of layer events. Layers are made
 * by UIManager from templates registered in SetUp, so registration has to come before Open. A
 * popup or tip with a canvas group takes time to close, while a HUD or a layer without a group
 * closes within the call. The message box tests build on the same fixture and follow arguments
 * from the static UIManager calls into the box's texts and button actions.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "brick/framework/tests/FrameworkTestSupport.h"
#include "brick/framework/tests/UiTestSupport.h"
#include "brick/framework/tween/ScaleTweener.h"
#include "platform/core/Time.h"

namespace
{
using BrickTests::Heard;
using BrickTests::LayerEvents;
using BrickTests::RegisterLayer;
using Platform::Testing::StepFrames;
using Platform::Testing::StepSeconds;
using Qel::UI::UILayer;
using Qel::UI::UIManager;
using Qel::UI::UIMessage;
using Strings = std::vector<std::string>;
using Type = UILayer::Type;

// For values at rest. Checks in the middle of a fade use the wider 0.02, since the frame that is
// read need not fall exactly on half time.
constexpr float TOLERANCE = 1e-4f;

class UILayerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The event list and the audio record are shared by all tests in the program, so what
        // earlier tests left there has to go before this one counts.
        LayerEvents().clear();
        Platform::SilentAudioBackend::Instance().Clear();
        RegisterLayer("Hud", {Type::Hud});
        RegisterLayer("Popup", {Type::Popup});
        RegisterLayer("Tip", {Type::Tip});
        // The last false leaves out the canvas group, which makes this popup open and close
        // without animation.
        RegisterLayer("Bare", {Type::Popup, false, false, false});
        RegisterLayer("Quit", {Type::Popup, true});
        BrickTests::RegisterMessageBox();
        BrickTests::AddSound();
        scene = BrickTests::LoadUiScene();
        manager = scene.manager;
        // The animations run on real time: a stopped game clock changes nothing.
        Platform::Time::SetTimeScale(0.0f);
    }

    BrickTests::UiScene scene;
    UIManager* manager{nullptr};
};

TEST_F(UILayerTest, PopupsAndTipsFadeInWhileRisingAndFadeOutWhileSinking)
{
    for (const char* name : {"Popup", "Tip"})
    {
        UILayer* layer = manager->Open(name);
        ASSERT_NE(layer, nullptr) << name;
        Platform::UI::CanvasGroup& group = *layer->GetCanvasGroup();
        const Platform::Transform& content = layer->GetTransform();
        EXPECT_EQ(group.Alpha(), 0.0f) << name;
        EXPECT_NEAR(content.LocalPosition().y, -30.0f, TOLERANCE) << name;

        // Half of a 0.8 s fade. Ease-out gives 1 - 0.5 * 0.5 = 0.75. The next step takes the total
        // to 0.85 s, just beyond the end.
        StepSeconds(0.4f);
        EXPECT_NEAR(group.Alpha(), 0.75f, 0.02f)
            << name << ": quadratic ease-out, three quarters at half time";
        StepSeconds(0.45f);
        EXPECT_NEAR(group.Alpha(), 1.0f, TOLERANCE) << name;
        EXPECT_NEAR(content.LocalPosition().y, 0.0f, TOLERANCE) << name;

        layer->Close();
        // Closing takes 0.3 s, so this is half time: ease-in has covered 0.5 * 0.5 = 0.25 of the
        // way, and the alpha is 1 - 0.25. The content is then somewhere between its resting place
        // and 20 units below.
        StepSeconds(0.15f);
        EXPECT_NEAR(group.Alpha(), 0.75f, 0.02f)
            << name << ": quadratic ease-in, a quarter gone at half time";
        EXPECT_LT(content.LocalPosition().y, 0.0f) << name;
        EXPECT_GT(content.LocalPosition().y, -20.0f) << name;
        EXPECT_EQ(LayerEvents().back(), std::string(name) + ".open") << "still closing";
        // At 0.35 s the fade is over. The check reads the event list and not the layer, because
        // the pointer must not be used once the layer has closed.
        StepSeconds(0.2f);
        EXPECT_EQ(LayerEvents().back(), std::string(name) + ".closed");
    }
}

TEST_F(UILayerTest, ClosingTwiceSoundsAndEndsOnce)
{
    UILayer* popup = manager->Open("Popup");
    // Lets the opening fade run out, so that the close starts from a layer at rest.
    StepSeconds(1.0f);
    EXPECT_EQ(Heard("dialog_open"), 1);
    popup->Close();
    // The second call finds the layer closing and does nothing: no second sound and no second
    // closed event.
    popup->Close();
    StepSeconds(0.5f);
    EXPECT_EQ(Heard("dialog_close"), 1);
    EXPECT_EQ(LayerEvents(), (Strings{"Popup.open", "Popup.closed"}));
}

TEST_F(UILayerTest, TheClosedCallbackFiresOnceWithTheLatestAction)
{
    UILayer* hud = manager->Open("Hud");
    Strings calls;
    hud->OnClosedCallback = [&] { calls.push_back("first"); };
    // Assigning replaces the earlier action instead of adding to it.
    hud->OnClosedCallback = [&] { calls.push_back("second"); };
    hud->Close();
    EXPECT_EQ(calls, (Strings{"second"})) << "a HUD ends closing at once";
    manager->Open("Hud");
    // The HUD object is kept and used again, so the old pointer is still good. A callback left
    // from the first close would add a second entry here.
    hud->Close();
    EXPECT_EQ(calls, (Strings{"second"})) << "cleared after firing";
}

TEST_F(UILayerTest, ALayerWithoutAGroupOpensInPlaceAndClosesAtOnce)
{
    UILayer* bare = manager->Open("Bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetTransform().LocalPosition().y, 0.0f) << "no slide without a fade";
    // The handle tells when the object is gone, which a raw pointer could not. The closed event
    // and the removal from the stack come at once, but the object is destroyed in the following
    // frame.
    const Platform::Handle<UILayer> handle(bare);
    bare->Close();
    EXPECT_EQ(LayerEvents(), (Strings{"Bare.open", "Bare.closed"}));
    EXPECT_TRUE(manager->PopupStack().empty());
    StepFrames(1);
    EXPECT_FALSE(handle);
}

TEST_F(UILayerTest, DefaultTweenersReplayFromTheirBeginningInTheAskedDirection)
{
    UILayer* popup = manager->Open("Popup");
    auto* tweener = Qel::Tween::Tweener::Begin<Qel::Tween::ScaleTweener>(popup->GetSceneObject(), 1.0f, 0.0f);
    ASSERT_NE(tweener, nullptr);
    // A factor in the middle makes both jumps visible: to 1 for the reverse run and to 0 for the
    // forward one.
    tweener->SetTweenFactor(0.5f);
    popup->m_defaultTweeners = {tweener};
    popup->PlayDefaultTweener(false);
    EXPECT_EQ(tweener->direction(), Qel::Tween::PlayDirection::Reverse);
    EXPECT_EQ(tweener->TweenFactor(), 1.0f) << "a reverse run starts from its end";
    popup->PlayDefaultTweener(true);
    EXPECT_EQ(tweener->direction(), Qel::Tween::PlayDirection::Forward);
    EXPECT_EQ(tweener->TweenFactor(), 0.0f);
}

// Message boxes: the argument arrays the manager builds and what the box does with them.
class MessageBoxTest : public UILayerTest
{
protected:
    void SetUp() override
    {
        // The texts are loaded before the scene, so they are there from the moment the manager
        // exists.
        BrickTests::LoadTexts(
            {{{"ok", "OK"}}, {{"title", "Title"}}, {{"body", "Body"}}, {{"yes", "Yes"}}, {{"no", "No"}}});
        UILayerTest::SetUp();
    }

    // Turns an argument array into strings that can be compared. A missing value, an action that
    // is set and an action that is empty get different marks, because the message box forms differ
    // in which of them they pass.
    static Strings Texts(const Qel::UI::Arguments& args)
    {
        Strings out;
        for (std::size_t i = 0; i < args.size(); ++i)
        {
            if (!args[i].has_value())
            {
                out.push_back("<none>");
            }
            else if (const auto* action = std::any_cast<Qel::UI::Action>(&args[i]))
            {
                out.push_back(*action ? "<action>" : "<empty action>");
            }
            else
            {
                out.push_back(Qel::UI::ArgumentText(args, i));
            }
        }
        return out;
    }
    static std::string Shown(const Platform::Handle<Platform::UI::Text>& label) { return label->GetText(); }
};

TEST_F(MessageBoxTest, EachFormBuildsItsArgumentsLocalisedOrAsGiven)
{
    const Qel::UI::Action act = [] {};
    struct Case
    {
        const char* form;
        std::function<UIMessage*()> open;
        Strings args;
    };
    // Arguments stand in the order caption, message, left action, left label, right action, right
    // label. Upper-case texts in the expected lists were looked up and lower-case ones passed as
    // given. MessageIndirect mixes the two: its caption is looked up and its message is not.
    const Case cases[] = {
        {"MessageBox(2)",
         [] { return UIManager::MessageBox("title", "body"); },
         {"Title", "Body", "<none>", "OK"}},
        {"MessageIndirect",
         [] { return UIManager::MessageIndirect("title", "body"); },
         {"Title", "body", "<none>", "OK"}},
        {"MessageBox(4)",
         [&] { return UIManager::MessageBox("title", "body", act, "yes"); },
         {"Title", "Body", "<action>", "Yes"}},
        {"MessageBoxIndirect(4)",
         [&] { return UIManager::MessageBoxIndirect("title", "body", act, "yes"); },
         {"title", "body", "<action>", "yes"}},
        {"MessageBox(6)",
         [&] { return UIManager::MessageBox("title", "body", act, "yes", nullptr, "no"); },
         {"Title", "Body", "<action>", "Yes", "<empty action>", "No"}},
        {"MessageBoxIndirect(6)",
         [&] { return UIManager::MessageBoxIndirect("title", "body", act, "yes", nullptr, "no"); },
         {"title", "body", "<action>", "yes", "<empty action>", "no"}},
    };
    for (const Case& c : cases)
    {
        UIMessage* box = c.open();
        ASSERT_NE(box, nullptr) << c.form;
        EXPECT_EQ(box->GetName(), "Message");
        EXPECT_EQ(Texts(box->GetArguments()), c.args) << c.form;
        EXPECT_EQ(Shown(box->m_captionText), c.args[0]) << c.form;
        EXPECT_EQ(Shown(box->m_messageText), c.args[1]) << c.form;
        EXPECT_EQ(Shown(box->m_leftButtonText), c.args[3]) << c.form;
        const bool two = c.args.size() == 6;
        EXPECT_EQ(box->m_rightButton->GetSceneObject().IsActiveSelf(), two) << c.form;
        if (two)
        {
            EXPECT_EQ(Shown(box->m_rightButtonText), c.args[5]) << c.form;
        }
        // The six forms share the layer name Message. Opening a name that is still open would
        // bring the old box back with its old arguments, so each box is closed, and its fade run
        // out, before the next.
        box->Close();
        StepSeconds(0.5f);
    }
}

TEST_F(MessageBoxTest, AOneButtonBoxWithoutACallbackOnlyCloses)
{
    UIMessage* box = UIManager::MessageBox("title", "body");
    StepSeconds(1.0f);
    box->m_leftButton->Press();
    EXPECT_TRUE(box->IsClosing());
    StepSeconds(0.5f);
    EXPECT_FALSE(manager->IsOpen("Message"));
    EXPECT_EQ(Heard("dialog_close"), 1) << "the own-close action finds the box closing";
}

TEST_F(MessageBoxTest, ATwoButtonBoxCallsTheChosenSideAfterStartingToClose)
{
    Strings calls;
    // Filled in after the box is made, which is early enough because the actions run when a button
    // is pressed and look it up then.
    Platform::Handle<UIMessage> seen;
    UIMessage* box = UIManager::MessageBox(
        "title", "body", [&] { calls.push_back(seen->IsClosing() ? "left while closing" : "left"); }, "yes",
        [&] { calls.push_back(seen->IsClosing() ? "right while closing" : "right"); }, "no");
    seen = box;
    StepSeconds(1.0f);
    // The second press comes while the box is closing and its action still runs. Both entries say
    // closing, so the box starts to close before it calls the action.
    box->m_rightButton->Press();
    box->m_leftButton->Press();
    EXPECT_EQ(calls, (Strings{"right while closing", "left while closing"}));
    StepSeconds(0.5f);
    EXPECT_FALSE(seen);
}

TEST_F(MessageBoxTest, WrongKindsShowEmptyTextsAndTheButtonCloses)
{
    // Four arguments select the one-button form, but no value has the kind its place asks for.
    // Numbers give empty texts instead of an exception.
    UIMessage* box = manager->Open<UIMessage>("Message", {7, 8.5f, std::string("not an action"), 9});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Shown(box->m_captionText), "");
    EXPECT_EQ(Shown(box->m_messageText), "");
    EXPECT_EQ(Shown(box->m_leftButtonText), "");
    EXPECT_FALSE(box->LeftAction()) << "a wrong-kind action counts as missing";
    box->m_leftButton->Press();
    EXPECT_TRUE(box->IsClosing());
}

TEST_F(MessageBoxTest, AnyOtherLengthShowsOnlyTheTexts)
{
    // Two arguments match neither the four-long nor the six-long form, so the box shows its texts
    // and sets no button action.
    UIMessage* box = manager->Open<UIMessage>("Message", {std::string("caption"), std::string("message")});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Shown(box->m_messageText), "message");
    EXPECT_FALSE(box->LeftAction());
    EXPECT_FALSE(box->RightAction());
}

} // namespace
