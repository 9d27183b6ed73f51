/*
 * Checks the reward widget by itself, then the reward screen that presents queued rewards one at a
 * time. Both fixtures load a screen world before a test. Widget tests build a RewardInfo in code
 * and read its texts, icon and frame back; screen tests register a template with a chosen number
 * of slots, open it through the UI manager with rewards as arguments, and then alternate stepping
 * time with pressing confirm. The order matters there, because a press counts only once the
 * running reveal has finished.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "brick/game/screens/RewardInfo.h"
#include "brick/game/screens/UIRewardMessage.h"
#include "brick/game/tests/ScreenTestSupport.h"
#include "platform/core/Resources.h"

namespace
{
using namespace BrickTests;
using Platform::Testing::StepSeconds;
using Talvor::RewardInfo;
using Talvor::UIRewardMessage;
using Talvor::Data::Reward;
using Talvor::Data::RewardType;

const Reward COINS_500{RewardType::GamePoint, "", 500};
// Large enough to need a group separator: 500 is written as "x 500", 1500 as "x 1,500".
const Reward COINS_1500{RewardType::GamePoint, "", 1500};
const Reward BOMBS_3{RewardType::Item, "item_bomb", 3};
const Reward STARS_2{RewardType::StarPoint, "", 2};

class RewardWidget : public testing::Test
{
protected:
    void SetUp() override { m_world = LoadScreenWorld(); }

    // Valid only after Widget has been called in the same test, since that call creates the
    // parent.
    static Platform::Transform& Parent() { return *m_parent; }

    ScreenWorld m_world;
    // Static, so it outlasts the fixture object that gtest makes for each test. TearDown clears
    // it, and the next test then creates a parent in its own world instead of reusing a pointer
    // from the previous one.
    static inline Platform::Transform* m_parent{nullptr};

    RewardInfo* Widget(RewardWidgetSpec spec)
    {
        if (!m_parent)
        {
            m_parent = &Platform::UI::CreateUIObject("Widgets")->GetTransform();
        }
        return AddRewardWidget(*m_parent, "Reward", spec);
    }
    void TearDown() override { m_parent = nullptr; }
};

std::string TextOf(const Platform::Handle<Platform::UI::Text>& text)
{
    return text ? text->GetText() : "<none>";
}

TEST_F(RewardWidget, WritesNameAndAmountByKindAndWidgets)
{
    struct Case
    {
        const char* what;
        Reward reward;
        bool countText;
        const char* name;
        const char* count;
        bool groupShown;
    };
    // Without a count text the amount has to go into the name text. Coins then drop their name and
    // hide the frame ("x 500"), while an item keeps its name, appends the amount ("Name of
    // item_bomb x 3") and leaves the frame shown.
    const Case cases[] = {
        {"coins with both texts", COINS_500, true, "Coins", "x 500", true},
        {"coins with a name text only", COINS_500, false, "x 500", "<none>", false},
        {"group separator", COINS_1500, true, "Coins", "x 1,500", true},
        {"group separator, name only", COINS_1500, false, "x 1,500", "<none>", false},
        {"item with both texts", BOMBS_3, true, "Name of item_bomb", "x 3", true},
        {"item with a name text only", BOMBS_3, false, "Name of item_bomb x 3", "<none>", true},
        {"star points with both texts", STARS_2, true, "", "x 2", true},
    };
    for (const Case& c : cases)
    {
        RewardInfo* widget = Widget({.count = c.countText});
        widget->SetReward(c.reward);
        EXPECT_EQ(TextOf(widget->m_nameText), c.name) << c.what;
        EXPECT_EQ(TextOf(widget->m_countText), c.count) << c.what;
        EXPECT_EQ(widget->m_countGroup->IsActiveSelf(), c.groupShown) << c.what;
    }
}

TEST_F(RewardWidget, ShowsTheIconOfTheKindOrItem)
{
    // One widget takes both rewards, so the second SetReward has to replace the coin sprite and
    // not merely fill an empty image.
    RewardInfo* widget = Widget({});
    widget->SetReward(COINS_500);
    ASSERT_TRUE(widget->m_iconImage->GetSprite());
    EXPECT_EQ(widget->m_iconImage->GetSprite()->Name(), "GamePoint");
    widget->SetReward(BOMBS_3);
    EXPECT_EQ(widget->m_iconImage->GetSprite()->Name(), "icon_bomb");
}

TEST_F(RewardWidget, CoinsWithoutAnyTextWriteNothingAndKeepTheFrame)
{
    // The spec still creates the amount frame, so its state can be read although there is no text.
    // It stays active here, unlike in the name-only coin case, where it is hidden.
    RewardInfo* widget = Widget({.name = false, .count = false});
    widget->SetReward(COINS_500);
    EXPECT_TRUE(widget->m_countGroup->IsActiveSelf());
}

TEST_F(RewardWidget, WithoutARewardTheTextsStay)
{
    RewardInfo* widget = Widget({});
    widget->m_nameText->SetText("before");
    // SetReward has not been called, so both refreshes run with no reward to write and must leave
    // the text set by hand.
    widget->UpdataData();
    widget->OnUpdateText();
    EXPECT_EQ(widget->m_nameText->GetText(), "before");
}

TEST_F(RewardWidget, ItsButtonCallsTheCollectCallback)
{
    RewardInfo* widget = Widget({});
    widget->GetSceneObject().AddComponent<Platform::UI::Button>();
    // The button is taken when the widget is created: a copy of the object finds it.
    Platform::SceneObject* copy = Platform::SceneObject::Instantiate(widget->GetSceneObject(), &Parent());
    auto* copied = copy->GetComponent<RewardInfo>();
    RewardInfo* collected = nullptr;
    copied->OnCollectCallback = [&](RewardInfo& info) { collected = &info; };
    copy->GetComponent<Platform::UI::Button>()->Press();
    // Comparing with the copy shows that the callback receives the widget whose button was
    // pressed, not the one it was copied from.
    EXPECT_EQ(collected, copied);
}

// "RewardMessage" with `slots` slots, a confirm button and a description.
void RegisterRewardMessage(int slots)
{
    // The factory runs later, when the screen is opened, so it captures the slot count by value.
    Platform::Resources::RegisterTemplate(
        "UI/RewardMessage",
        [slots]
        {
            Platform::SceneObject* root = Platform::UI::CreateUIObject("RewardMessage");
            root->AddComponent<Platform::UI::CanvasGroup>();
            Platform::Transform& t = root->GetTransform();
            std::vector<Platform::Handle<RewardInfo>> infos;
            for (int i = 0; i < slots; ++i)
            {
                // Each slot gets its own canvas group, because Alpha reads the fade from the
                // slot's object.
                infos.emplace_back(AddRewardWidget(t, "Slot" + std::to_string(i), {.canvasGroup = true}));
            }
            auto* confirm = Platform::UI::CreateUIObject("Confirm", &t)->AddComponent<Platform::UI::Button>();
            Platform::UI::Text* desc = AddLabel("Desc", t);
            auto* layer = root->AddComponentWith<UIRewardMessage>(
                [&](UIRewardMessage& m)
                {
                    m.m_rewardInfos = infos;
                    m.m_confirmButton = confirm;
                    m.m_descText = desc;
                });
            // The listener needs the layer's address, so it is attached after the layer has been
            // added, although the button was created earlier.
            confirm->onClick.AddPersistent(layer, &UIRewardMessage::OnConfirm);
            return root;
        });
}

class RewardMessage : public testing::Test
{
protected:
    void SetUp() override { m_world = LoadScreenWorld(); }

    UIRewardMessage* Open(int slots, const Qel::UI::Arguments& args)
    {
        // Registration comes first, so that the template exists when the manager opens the screen
        // by name.
        RegisterRewardMessage(slots);
        return m_world.ui.manager->Open<UIRewardMessage>("RewardMessage", args);
    }

    static float Alpha(const UIRewardMessage& message, int slot)
    {
        return message.m_rewardInfos[slot]
            ->GetSceneObject()
            .GetComponent<Platform::UI::CanvasGroup>()
            ->Alpha();
    }
    static std::optional<Reward> Shown(const UIRewardMessage& message, int slot)
    {
        return message.m_rewardInfos[slot]->Reward();
    }
    // Presses the button instead of calling OnConfirm, so the listener attached in the template is
    // exercised too.
    static void Confirm(UIRewardMessage& message) { message.m_confirmButton->Press(); }

    ScreenWorld m_world;
};

TEST_F(RewardMessage, RevealsOneRewardPerConfirmAndClosesAfterTheLast)
{
    // A handle and not a raw pointer, because the last expectation asks whether the screen still
    // exists after its destruction.
    Platform::Handle<UIRewardMessage> message = Open(2, {COINS_500, BOMBS_3});
    EXPECT_TRUE(message->IsLocked());
    StepSeconds(0.2f);
    EXPECT_FALSE(message->CurrentReward()) << "nothing before 0.25 s";
    // 0.3 s in total, just past the 0.25 s delay. The first reveal is running and holds the lock
    // until about 1.25 s.
    StepSeconds(0.1f);
    EXPECT_EQ(message->CurrentReward(), COINS_500);
    EXPECT_EQ(Shown(*message, 0), COINS_500);
    EXPECT_TRUE(message->IsLocked());

    // Two presses while locked: if either counted, the bomb would leave the queue and the count
    // below would no longer be 1.
    Confirm(*message);
    Confirm(*message);
    StepSeconds(0.5f);
    EXPECT_EQ(message->CurrentReward(), COINS_500) << "confirms during a reveal are ignored";
    EXPECT_EQ(message->Queued(), 1u);

    StepSeconds(0.5f); // 1.3 s: the reveal's second has passed
    EXPECT_FALSE(message->IsLocked());
    EXPECT_NEAR(Alpha(*message, 0), 1.0f, 1e-4f);
    // The opening delay does not apply to later rewards: the second one is current right after the
    // press, with no time stepped.
    Confirm(*message);
    EXPECT_EQ(message->CurrentReward(), BOMBS_3);
    EXPECT_EQ(Shown(*message, 1), BOMBS_3);
    EXPECT_EQ(message->m_descText->GetText(), "About item_bomb");
    // Slightly more than the one second of a reveal, so that the fades have reached their end
    // values.
    StepSeconds(1.05f);
    EXPECT_NEAR(Alpha(*message, 0), 0.0f, 1e-4f) << "the first slot has left";
    EXPECT_NEAR(message->m_rewardInfos[0]->GetTransform().LocalPosition().y, 30.0f, 1e-3f);
    EXPECT_NEAR(Alpha(*message, 1), 1.0f, 1e-4f);

    // The queue is empty and the lock has been released, so this press closes the screen instead
    // of revealing.
    Confirm(*message);
    EXPECT_TRUE(message->IsClosing());
    StepSeconds(1.0f);
    EXPECT_FALSE(message) << "closed and destroyed";
}

TEST_F(RewardMessage, TheRingWrapsAroundItsSlots)
{
    const Reward third{RewardType::GamePoint, "", 7};
    UIRewardMessage* message = Open(2, {COINS_500, BOMBS_3, third});
    // 0.25 s of delay plus one second of reveal, with a small margin. The later wait is 1.05 s
    // because only the reveal has to pass.
    StepSeconds(1.3f);
    Confirm(*message);
    StepSeconds(1.05f);
    Confirm(*message);
    // With two slots the rewards go to slots 0, 1 and 0 again, so the third replaces the coins
    // while the bombs stay in slot 1. The index has already moved on to 1, past the slot just
    // filled.
    EXPECT_EQ(Shown(*message, 0), third);
    EXPECT_EQ(Shown(*message, 1), BOMBS_3);
    EXPECT_EQ(message->SlotIndex(), 1);
}

TEST_F(RewardMessage, ArgumentForms)
{
    struct Case
    {
        const char* what;
        Qel::UI::Arguments args;
        std::size_t queuedAtOpen;
    };
    const Case cases[] = {
        {"one array of rewards", {std::vector<Reward>{COINS_500, BOMBS_3, STARS_2}}, 3},
        {"one reward per argument", {COINS_500, BOMBS_3}, 2},
        {"an empty array", {std::vector<Reward>{}}, 0},
    };
    for (const Case& c : cases)
    {
        UIRewardMessage* message = Open(2, c.args);
        // Read before any time is stepped, so the first reveal has not yet taken a reward from the
        // queue.
        EXPECT_EQ(message->Queued(), c.queuedAtOpen) << c.what;
        // Each screen is closed and given half a second before the next case opens another under
        // the same name.
        message->Close();
        StepSeconds(0.5f);
    }
}

TEST_F(RewardMessage, AnEmptyArrayClosesAtTheFirstReveal)
{
    Platform::Handle<UIRewardMessage> message = Open(2, {std::vector<Reward>{}});
    StepSeconds(0.3f);
    // At 0.3 s the screen may be closing or already destroyed. The handle is tested first, so a
    // destroyed screen is not dereferenced.
    EXPECT_TRUE(!message || message->IsClosing());
}

TEST_F(RewardMessage, ANonRewardArgumentEndsThePresentation)
{
    UIRewardMessage* message = Open(2, {COINS_500, std::string("oops"), BOMBS_3});
    StepSeconds(1.3f);
    // The coins are already shown, leaving the string and the bombs queued. This press takes the
    // string, which ends the presentation with one entry left.
    Confirm(*message);
    EXPECT_TRUE(message->IsClosing());
    EXPECT_EQ(message->Queued(), 1u) << "the reward after it is not shown";
}

TEST_F(RewardMessage, TheBackKeyIsRefusedDuringARevealAndClosesAfterIt)
{
    Platform::LogCapture capture;
    Platform::Handle<UIRewardMessage> message = Open(2, {COINS_500, BOMBS_3});
    // Inside the first reveal, which runs from 0.25 s to about 1.25 s, so the layer is locked.
    StepSeconds(0.4f);
    PressBackKey();
    EXPECT_FALSE(message->IsClosing());
    EXPECT_EQ(LinesWith(capture, {"lockedlayer"}),
              (std::vector<std::string>{TraceLine("lockedlayer - RewardMessage")}));
    // Brings the total past 1.4 s, after the lock is released. The bombs are still queued, so an
    // empty queue is not what allows the close.
    StepSeconds(1.0f);
    PressBackKey();
    EXPECT_TRUE(!message || message->IsClosing())
        << "unlocked: the back key closes with rewards still queued";
}

} // namespace
