/*
 * Tests how bricks fade, move and rotate by placing them in a small scene, stepping simulated time
 * and comparing colours, offsets and angles with values worked out by hand. WithMotor and
 * WithRotator describe the bricks, and Travel steps a motor while checking its bounds. Each test
 * works in fresh scenes, and those that compare random directions seed the global generator first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "brick/game/actions/Fader.h"
#include "brick/game/actions/Motor.h"
#include "brick/game/actions/Rotator.h"
#include "brick/game/config/BrickLayers.h"
#include "brick/game/tests/CellTestSupport.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider2D.h"

namespace
{
using namespace BrickGameTests;
using Platform::Testing::StepFrames;
using Platform::Testing::StepSeconds;
using Talvor::Action::Fader;
using Talvor::Action::Motor;
using Talvor::Action::MotorDirection;
using Talvor::Action::Rotator;
using Talvor::Action::RotatorDirection;

Talvor::CellSpec WithMotor(MotorDirection direction, int range, bool startToRightOrDown = true)
{
    Talvor::CellSpec spec = CellScene::Brick();
    // Direction, range and starting side all go into the name, so specs that differ in them have
    // different names.
    spec.name = "Motor" + std::to_string(static_cast<int>(direction)) + "_" + std::to_string(range) +
                (startToRightOrDown ? "a" : "b");
    Talvor::ActionSpec motor;
    motor.direction = direction;
    motor.range = range;
    motor.startToRightOrDown = startToRightOrDown;
    // Equal limits leave a single possible speed setting, so the expected times can be calculated.
    motor.minSpeed = 1.0f;
    motor.maxSpeed = 1.0f;
    spec.actions = {motor};
    return spec;
}

TEST(Fader, ASmoothStepReachesHalfwayAtHalfTime)
{
    CellScene scene;
    auto* cell = scene.Place<Talvor::Destroyable>(CellScene::Brick());
    Fader* fader = cell->GetFader();
    ASSERT_NE(fader, nullptr);
    int calls = 0;
    fader->FadeIn(0.5f, [&calls] { ++calls; });
    // The fade sets its starting value at once: alpha is 0 before a frame has run.
    EXPECT_FLOAT_EQ(cell->m_renderer->GetColor().a, 0.0f);
    // Steps of 0.01 s make 25 frames of this wait, so the sample falls on half time, where 3 *
    // 0.25 - 2 * 0.125 = 0.5.
    StepSeconds(0.25f, 1.0f / 100.0f);
    EXPECT_NEAR(cell->m_renderer->GetColor().a, 0.5f, 1e-3f);
    // The durability text has to fade along with the brick's picture.
    EXPECT_NEAR(cell->m_durabilityText->GetColor().a, 0.5f, 1e-3f);
    EXPECT_EQ(calls, 0);
    // At a tenth of the way the smooth step is 3t^2 - 2t^3 = 0.028.
    fader->FadeIn(0.5f, [&calls] { ++calls; });
    StepSeconds(0.05f, 1.0f / 100.0f);
    EXPECT_NEAR(cell->m_renderer->GetColor().a, 0.028f, 2e-3f);
    StepSeconds(0.5f, 1.0f / 100.0f);
    EXPECT_FLOAT_EQ(cell->m_renderer->GetColor().a, 1.0f);
    // One call and not two: the second FadeIn replaced the first at half time, and the callback of
    // the replaced fade must not run.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(fader->IsEnabled());
    // More time after the end shows that the callback is not repeated.
    StepSeconds(0.5f);
    EXPECT_EQ(calls, 1);
    // Fading out goes from 1 to 0.
    fader->FadeOut(0.5f, nullptr);
    // The curve is symmetric, so fading out also passes 0.5 at half time. The empty callback must
    // be accepted.
    StepSeconds(0.25f, 1.0f / 100.0f);
    EXPECT_NEAR(cell->m_renderer->GetColor().a, 0.5f, 1e-3f);
}

// The extremes of the offset along the axis over `seconds`.
std::pair<float, float> Travel(Motor& motor, float seconds, bool horizontal = true)
{
    // Both begin at 0, the rest position, so a one-way motor reports 0 for the side it does not
    // enter.
    float low = 0.0f, high = 0.0f;
    const int frames = static_cast<int>(seconds * 60.0f);
    for (int i = 0; i < frames; ++i)
    {
        StepFrames(1);
        const float along = horizontal ? motor.Offset().x : motor.Offset().y;
        low = std::min(low, along);
        high = std::max(high, along);
        // Checked in every frame and more tightly than the final extremes, so a brief overshoot is
        // caught where it happens.
        EXPECT_GE(along, motor.RangeMin() - 1e-5f);
        EXPECT_LE(along, motor.RangeMax() + 1e-5f);
    }
    return {low, high};
}

TEST(Motor, RangesOfEachKind)
{
    struct Case
    {
        MotorDirection direction;
        int range;
        bool startToRightOrDown;
        float min, max;
    };
    // For a one-way horizontal motor the flag picks the side: true gives 0 to 2, false -2 to 0.
    // The last two rows differ on a range of 0: a horizontal motor stays put, while a vertical one
    // moves as if the range were 1.
    const Case cases[] = {
        {MotorDirection::Horizontal, 2, true, -2, 2},
        {MotorDirection::Horizontal, 2, false, -2, 2},
        {MotorDirection::OnewayHorizontal, 2, true, 0, 2},
        {MotorDirection::OnewayHorizontal, 2, false, -2, 0},
        {MotorDirection::Vertical, 1, false, -1, 1},
        {MotorDirection::OnewayVertical, 1, false, 0, 1},
        {MotorDirection::Horizontal, 0, true, 0, 0},
        {MotorDirection::Vertical, 0, false, -1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.direction) << " range " << c.range);
        CellScene scene;
        auto* cell =
            scene.Spawn<Talvor::Destroyable>(WithMotor(c.direction, c.range, c.startToRightOrDown), 4, 9);
        Motor* motor = cell->GetMotor();
        ASSERT_NE(motor, nullptr);
        EXPECT_TRUE(motor->IsRunning());
        EXPECT_FLOAT_EQ(motor->RangeMin(), c.min);
        EXPECT_FLOAT_EQ(motor->RangeMax(), c.max);
        const bool horizontal =
            c.direction == MotorDirection::Horizontal || c.direction == MotorDirection::OnewayHorizontal;
        // Long enough to reach both ends: at 0.2 units/s^2 the first 2 units take about 4.5 s and
        // the 4 units back a little over 6 s, roughly 11 s together.
        const auto [low, high] = Travel(*motor, 24.0f, horizontal);
        EXPECT_NEAR(low, c.min, 1e-4f);
        EXPECT_NEAR(high, c.max, 1e-4f);
        const Platform::Vector3 rest = motor->m_deployedPosition;
        // The offset is relative to the deployed position, so the two together must give the
        // cell's actual place.
        EXPECT_NEAR(cell->GetTransform().LocalPosition().x, rest.x + motor->Offset().x, 1e-5f);
        EXPECT_EQ(scene.board->failed, 0);
    }
}

TEST(Motor, EveryLegStartsFromRestAndAccelerates)
{
    CellScene scene;
    auto* cell = scene.Spawn<Talvor::Destroyable>(WithMotor(MotorDirection::Horizontal, 2), 4, 9);
    Motor* motor = cell->GetMotor();
    StepSeconds(1.0f);
    // From rest at 0.2 units/s^2, one second gives a speed of 0.2 and a distance of 0.5 * 0.2 * 1
    // = 0.1.
    EXPECT_NEAR(motor->CurrentSpeed(), 0.2f, 0.01f);
    EXPECT_NEAR(motor->Offset().x, 0.1f, 0.01f);
    // 2 units at 0.2 units/s^2 take sqrt(20) s; the turn starts the next leg at rest.
    float previous = motor->Offset().x;
    bool turned = false;
    // The turn is due about 3.5 s after the second already stepped, near frame 208; 400 frames
    // leave room and still end the loop if it never comes.
    for (int i = 0; i < 400 && !turned; ++i)
    {
        StepFrames(1);
        // The motor starts to the right, so the first smaller offset marks the way back.
        turned = motor->Offset().x < previous;
        previous = motor->Offset().x;
    }
    EXPECT_TRUE(turned);
    // One frame into the new leg the speed is about 0.2 / 60 = 0.003; carried over from the last
    // leg it would be near 0.9.
    EXPECT_LT(motor->CurrentSpeed(), 0.01f);
}

TEST(Motor, AMotorStopsAndFailsTheLevelWithinHalfAUnitOfTheBottomLine)
{
    CellScene scene;
    Platform::SceneObject* bottom = Platform::SceneObject::Create("Bottom");
    bottom->SetLayer(Talvor::Layers::BOTTOM);
    bottom->GetTransform().SetPosition({0.0f, -1.7f, 0.0f});
    bottom->AddComponent<Platform::BoxCollider2D>()->SetSize({9.0f, 1.0f});
    // A range of 1 would take the cell down to -1, beyond the -0.7 where it must stop, so the line
    // takes effect before the motor would turn.
    auto* cell = scene.Spawn<Talvor::Destroyable>(WithMotor(MotorDirection::Vertical, 1), 4, 5);
    Motor* motor = cell->GetMotor();
    ASSERT_FLOAT_EQ(cell->GetTransform().Position().y, 0.0f);
    // The cell starts downwards and covers 0.7 units in about 2.6 s. The remaining time shows that
    // the failure is reported once and not in every frame.
    StepSeconds(8.0f);
    EXPECT_EQ(scene.board->failed, 1);
    EXPECT_FALSE(motor->IsRunning());
    // The top of the bottom line is at -1.2: the cell stopped half a unit above it.
    EXPECT_NEAR(cell->GetTransform().Position().y, -0.7f, 0.03f);
    // The same motor far from the line turns around instead.
    CellScene other;
    auto* high = other.Spawn<Talvor::Destroyable>(WithMotor(MotorDirection::Vertical, 1), 4, 9);
    StepSeconds(8.0f);
    EXPECT_EQ(other.board->failed, 0);
    EXPECT_TRUE(high->GetMotor()->IsRunning());
}

TEST(Motor, TheMotionComesBackOnReset)
{
    CellScene scene;
    auto* cell = scene.Spawn<Talvor::Destroyable>(WithMotor(MotorDirection::Horizontal, 2), 4, 9);
    Motor* motor = cell->GetMotor();
    StepSeconds(2.0f);
    // Stored in the middle of the first leg, at an offset and a speed of about 0.4 each.
    cell->StoreCurrentState();
    const Platform::Vector3 offset = motor->Offset();
    const float speed = motor->CurrentSpeed();
    // Five seconds in, the motor has already turned at about 4.5 s, so the reset has to bring back
    // a state from the previous leg.
    StepSeconds(3.0f);
    cell->ResetoreState();
    EXPECT_EQ(motor->Offset(), offset);
    EXPECT_FLOAT_EQ(motor->CurrentSpeed(), speed);
    // After a scroll the rest position is one row lower.
    const float restY = motor->m_deployedPosition.y;
    cell->ScrollDown();
    // Gives the scroll time to finish before the new rest position is read.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(motor->m_deployedPosition.y, restY - 1.0f);
    EXPECT_TRUE(motor->IsRunning());
}

Talvor::CellSpec WithRotator(RotatorDirection direction, float speed)
{
    Talvor::CellSpec spec = CellScene::Brick();
    spec.name = "Rotator" + std::to_string(static_cast<int>(direction));
    Talvor::ActionSpec rotator;
    rotator.kind = Talvor::ActionKind::Rotator;
    rotator.rotation = direction;
    rotator.speed = speed;
    spec.actions = {rotator};
    return spec;
}

TEST(Rotator, ARandomRotatorTurnsCounterClockwiseInFiftyOneOfAHundred)
{
    CellScene scene;
    auto* cell = scene.Spawn<Talvor::Destroyable>(WithRotator(RotatorDirection::Random, 90.0f));
    Rotator* rotator = cell->GetComponent<Rotator>();
    Platform::Random::InitState(20240601);
    int ccw = 0;
    const int runs = 4000;
    for (int i = 0; i < runs; ++i)
    {
        // Switching off and on makes the rotator choose its direction again, so each pass of the
        // loop is one draw.
        rotator->SetEnabled(false);
        rotator->SetEnabled(true);
        ccw += rotator->DirectionFactor() > 0.0f ? 1 : 0;
    }
    // The share of 4000 draws has a standard deviation of about 0.008, so the tolerance is roughly
    // three of them. It is too wide to tell 0.51 from 0.50.
    EXPECT_NEAR(static_cast<double>(ccw) / runs, 0.51, 0.025);
    // The same seed gives the same directions.
    Platform::Random::InitState(7);
    std::vector<float> first;
    for (int i = 0; i < 20; ++i)
    {
        rotator->SetEnabled(false);
        rotator->SetEnabled(true);
        first.push_back(rotator->DirectionFactor());
    }
    // Returns the generator to the same starting point; without this the second series would
    // continue from the first.
    Platform::Random::InitState(7);
    for (int i = 0; i < 20; ++i)
    {
        rotator->SetEnabled(false);
        rotator->SetEnabled(true);
        EXPECT_EQ(rotator->DirectionFactor(), first[static_cast<std::size_t>(i)]);
    }
}

TEST(Rotator, FixedDirectionsSpinAtTheirRateAndRestartFromZero)
{
    for (auto [direction, sign] :
         {std::pair{RotatorDirection::CCW, 1.0f}, std::pair{RotatorDirection::CW, -1.0f}})
    {
        CellScene scene;
        auto* cell = scene.Spawn<Talvor::Destroyable>(WithRotator(direction, 90.0f));
        Rotator* rotator = cell->GetComponent<Rotator>();
        StepSeconds(1.0f);
        // Counter-clockwise is positive. One frame at 90 degrees a second turns 1.5 degrees, so
        // the tolerance allows for about one frame more or less.
        EXPECT_NEAR(rotator->Angle(), 90.0f * sign, 2.0f);
        cell->StoreCurrentState();
        // Reactivating starts the angle from zero, which makes sure that the value after the reset
        // comes from the stored state and not from the running rotation.
        cell->Inactivate();
        cell->Activate();
        EXPECT_EQ(rotator->Angle(), 0.0f);
        cell->ResetoreState();
        EXPECT_NEAR(rotator->Angle(), 90.0f * sign, 2.0f);
    }
}

} // namespace
