/*
 * Checks the screen cover that UIManager fades, by stepping real time in small frames and reading
 * the cover's opacity, visibility and callbacks. Each test starts from a freshly loaded UI scene
 * and drives the cover through the manager's FadeSet, FadeIn, FadeOut and FadeCall. Two clocks
 * matter: the cross-fade follows real time, while the wait before the callback follows game time,
 * so a changed time scale pulls them apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brick/framework/tests/UiTestSupport.h"
#include "platform/core/Time.h"

namespace
{
using Platform::Testing::StepSeconds;
using Qel::UI::FadeImage;
using Strings = std::vector<std::string>;

// Binary fractions keep the clocks exact.
constexpr float FRAME = 1.0f / 64.0f;
// Slightly more than one frame of a one-second fade, which moves the opacity by 1/64, about 0.016.
constexpr float TOLERANCE = 0.02f;

class FadeImageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        scene = BrickTests::LoadUiScene();
        manager = scene.manager;
        cover = scene.fade.Get();
    }
    bool Shown() const { return cover->GetSceneObject().IsActiveSelf(); }
    // Takes real seconds: at a time scale of 0.5, Run(1.0f) moves game time by only half a second.
    void Run(float realSeconds) { StepSeconds(realSeconds, FRAME); }

    BrickTests::UiScene scene;
    Qel::UI::UIManager* manager{nullptr};
    FadeImage* cover{nullptr};
};

TEST_F(FadeImageTest, FadeSetSetsTheAlphaAndShowsTheCoverOnlyAboveZero)
{
    manager->FadeSet(0.4f);
    EXPECT_TRUE(Shown());
    const Platform::Color color = cover->TargetImage()->GetColor();
    EXPECT_EQ(color, Platform::Color(0.0f, 0.0f, 0.0f, 0.4f)) << "the colour keeps its red, green and blue";
    manager->FadeSet(0.0f);
    EXPECT_FALSE(Shown());
}

TEST_F(FadeImageTest, BothDirectionsCrossFadeOnRealTimeAndActAfterTheWaitOnGameTime)
{
    // Half speed: the cross-fade takes 1 s of real time, the wait after it 1.05 s of game time.
    Platform::Time::SetTimeScale(0.5f);
    manager->FadeSet(1.0f);
    Strings calls;
    manager->FadeIn(1.0f, [&] { calls.push_back("uncovered"); });
    Run(0.5f);
    EXPECT_NEAR(cover->OpacityFactor(), 0.5f, TOLERANCE);
    Run(0.5f);
    EXPECT_NEAR(cover->OpacityFactor(), 0.0f, TOLERANCE);
    EXPECT_TRUE(calls.empty()) << "the wait counts game time";
    EXPECT_TRUE(Shown());
    // Two real seconds after the call only 1.0 s of game time has passed, short of 1.05. The next
    // quarter second brings it to 1.125 and the callback runs, so the wait is measured from the
    // call itself.
    Run(1.0f);
    EXPECT_TRUE(calls.empty());
    Run(0.25f);
    EXPECT_EQ(calls, (Strings{"uncovered"}));
    EXPECT_EQ(cover->OpacityFactor(), 0.0f);
    EXPECT_FALSE(Shown()) << "an uncovered cover is hidden";

    manager->FadeOut(1.0f, [&] { calls.push_back("covered"); });
    EXPECT_TRUE(Shown());
    Run(0.5f);
    EXPECT_NEAR(cover->OpacityFactor(), 0.5f, TOLERANCE);
    // The same timing as for FadeIn: 2.0 s of real time is still too early, 2.25 s is enough.
    Run(1.5f);
    EXPECT_EQ(calls.size(), 1u);
    Run(0.25f);
    EXPECT_EQ(calls, (Strings{"uncovered", "covered"}));
    EXPECT_EQ(cover->OpacityFactor(), 1.0f);
    EXPECT_TRUE(Shown()) << "a full cover stays";
}

TEST_F(FadeImageTest, FadeCallActsWhileFullyCoveredThenUncoversAndHides)
{
    manager->FadeSet(1.0f);
    // A value no opacity can take, so it also tells whether the action has run.
    float factorAtAction = -1.0f;
    manager->FadeCall([&] { factorAtAction = cover->OpacityFactor(); }, 0.5f);
    EXPECT_EQ(cover->OpacityFactor(), 0.0f) << "starts from clear";
    Run(0.25f);
    EXPECT_NEAR(cover->OpacityFactor(), 0.5f, TOLERANCE);
    // Brings the total to 0.53 s, just short of 0.5 + 0.05; the next 0.04 s makes 0.57 and passes
    // it.
    Run(0.28f);
    EXPECT_EQ(factorAtAction, -1.0f) << "the action waits 0.05 s past the cross-fade";
    Run(0.04f);
    EXPECT_EQ(factorAtAction, 1.0f);
    EXPECT_EQ(cover->OpacityFactor(), 1.0f) << "still covered just after the action";
    Run(0.3f);
    EXPECT_LT(cover->OpacityFactor(), 0.75f);
    EXPECT_TRUE(Shown());
    Run(0.35f);
    EXPECT_EQ(cover->OpacityFactor(), 0.0f);
    EXPECT_FALSE(Shown());
}

TEST_F(FadeImageTest, TheCoverIsTheFirstFadeImageBelowTheManagerWhenNoneIsSet)
{
    EXPECT_EQ(manager->m_fadeController.Get(), cover);
}

} // namespace
