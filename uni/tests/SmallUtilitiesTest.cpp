/*
 * Checks small helpers and UI components against fixed expectations. The angle, axis and random
 * tests call static functions with plain values; the random one also carries a list and an index
 * from call to call, since the walk keeps its state there. The UI tests build scene objects, put
 * the control on before the component that follows it, then drive the control and read what the
 * counting subclasses recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "uni/ui/CanvasRendererSlave.h"
#include "uni/ui/MenuButton.h"
#include "uni/ui/ToggleButton.h"
#include "uni/utilities/Angle2DUtility.h"
#include "uni/utilities/RandomUtility.h"
#include "uni/utilities/_3DSpaceUtility.h"

using namespace UniUtilities;
using Platform::SceneObject;

namespace
{

TEST(AngleUtilityTest, AnglesWrapIntoPlusMinus180)
{
    struct Case
    {
        float angle;
        float expected;
    };
    // Whole turns are taken off or added: 540 - 360 = 180 and -725 + 720 = -5. Both ends of the
    // range are kept as they come, so 180 and -180 each keep their sign.
    const std::vector<Case> cases = {
        {190.0f, -170.0f}, {-190.0f, 170.0f}, {180.0f, 180.0f}, {-180.0f, -180.0f},
        {0.0f, 0.0f},      {540.0f, 180.0f},  {-725.0f, -5.0f}, {359.0f, -1.0f},
    };
    for (const Case& c : cases)
    {
        EXPECT_FLOAT_EQ(Angle2DUtility::ExpressAngleBetween180AndMinus180(c.angle), c.expected) << c.angle;
    }
}

TEST(AngleUtilityTest, SignedDistancesAreNotWrappedAgain)
{
    // The result is second minus first, -170 - 170 = -340, and not the short way round, which
    // would be 20.
    EXPECT_FLOAT_EQ(Angle2DUtility::DistanceBetweenAngleSigned(170.0f, -170.0f), -340.0f);
    // The inputs are wrapped before the subtraction: 370 becomes 10, and 10 - 10 = 0.
    EXPECT_FLOAT_EQ(Angle2DUtility::DistanceBetweenAngleSigned(10.0f, 370.0f), 0.0f);
    EXPECT_NEAR(Angle2DUtility::DistanceBetweenAngleSigned(Platform::Vector2{1.0f, 0.0f},
                                                           Platform::Vector2{0.0f, 1.0f}),
                90.0f, 1e-4f);
    EXPECT_NEAR(Angle2DUtility::Angle({-1.0f, -1.0f}), -135.0f, 1e-4f);
}

TEST(AxisUtilityTest, AxesByIndexAndName)
{
    const Platform::Vector3 v{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(_3DSpaceUtility::GetAxisValue(v, E3DSpaceAxis::X), 1.0f);
    EXPECT_EQ(_3DSpaceUtility::GetAxisValue(v, E3DSpaceAxis::Y), 2.0f);
    EXPECT_EQ(_3DSpaceUtility::GetAxisValue(v, 2), 3.0f);
    // Indices outside 0 to 2 give 0 instead of failing, so a caller cannot tell a bad index from a
    // zero component.
    EXPECT_EQ(_3DSpaceUtility::GetAxisValue(v, 3), 0.0f);
    EXPECT_EQ(_3DSpaceUtility::GetAxisValue(v, -1), 0.0f);
}

TEST(RandomUtilityTest, AShuffledWalkGivesEachElementOncePerPass)
{
    std::vector<int> list = {1, 2, 3, 4, 5};
    // The walk starts from -1, before the first element, and list and index must both outlive the
    // passes.
    int index = -1;
    for (int pass = 0; pass < 20; ++pass)
    {
        // A multiset keeps duplicates, so a pass such as 1, 1, 3, 4, 5 fails the comparison.
        std::multiset<int> seen;
        for (int i = 0; i < 5; ++i)
        {
            seen.insert(RandomUtility::NextShuffled(list, index));
        }
        EXPECT_EQ(seen, (std::multiset<int>{1, 2, 3, 4, 5}));
    }
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));

    // With nothing to pick, the call returns a default-constructed value and leaves the index
    // alone.
    std::vector<std::string> empty;
    index = 0;
    EXPECT_EQ(RandomUtility::NextShuffled(empty, index), "");
    EXPECT_EQ(index, 0);

    std::vector<int> one = {7};
    RandomUtility::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    // Index 3 is past the end of a one-element list, so the walk restarts at 0.
    index = 3;
    RandomUtility::ShuffleAndRepeatIfIndexOutOfRange(one, index);
    EXPECT_EQ(index, 0);
}

// Counts what the bases pass on.
struct CountingMenuButton : UniUI::MenuButton
{
    int clicks{0};
    void OnClick() override { ++clicks; }
};
struct CountingToggleButton : UniUI::ToggleButton
{
    std::vector<bool> values;
    bool awake{false};
    void OnValueChange(bool value) override { values.push_back(value); }
    // Records whether the control can already be reached while the component awakes.
    void OnAwake() override { awake = Button() != nullptr; }
};

TEST(UIBaseTest, MenuAndToggleButtonsFollowTheControlsOnTheirObject)
{
    SceneObject* menuObject = SceneObject::Create("Menu");
    auto* uiButton = menuObject->AddComponent<Platform::UI::Button>();
    auto* menu = menuObject->AddComponent<CountingMenuButton>();
    uiButton->Press();
    uiButton->Press();
    EXPECT_EQ(menu->clicks, 2);

    SceneObject* toggleObject = SceneObject::Create("Toggle");
    auto* toggle = toggleObject->AddComponent<Platform::UI::Toggle>();
    auto* follower = toggleObject->AddComponent<CountingToggleButton>();
    EXPECT_TRUE(follower->awake);
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    // Two entries only: the state the toggle had when the follower was added is not reported.
    EXPECT_EQ(follower->values, (std::vector<bool>{false, true}));

    // Removed, they hear nothing more.
    Platform::Object::DestroyImmediate(menu);
    // Both pointers are dead from here on, so the calls below can only show that the controls run
    // without their followers.
    Platform::Object::DestroyImmediate(follower);
    uiButton->Press();
    toggle->SetIsOn(false);

    // Without a control they are simply idle.
    EXPECT_FALSE(SceneObject::Create("Lonely")->AddComponent<CountingToggleButton>()->awake);
}

TEST(UIBaseTest, ASlaveElementTakesItsMastersTintEachFrame)
{
    auto* master = SceneObject::Create("Master")->AddComponent<Platform::UI::Image>();
    SceneObject* slaveObject = SceneObject::Create("Slave");
    auto* slave = slaveObject->AddComponent<Platform::UI::Image>();
    slaveObject->AddComponentWith<UniUI::CanvasRendererSlave>([&](UniUI::CanvasRendererSlave& s)
                                                              { s.master = master; });
    master->SetCanvasTint({0.5f, 0.25f, 1.0f, 0.75f});
    // The tint is copied while a frame runs, so the slave is read only after one step.
    Platform::Testing::StepFrames(1);
    EXPECT_EQ(slave->CanvasTint(), (Platform::Color{0.5f, 0.25f, 1.0f, 0.75f}));
}

} // namespace
