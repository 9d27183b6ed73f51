/*
 * Checks how a ball flies, bounces, damages bricks, drops and changes size, using a real play
 * field. Most tests put one ball in play through LooseBall and hand it contacts directly, so the
 * order of contacts is exactly what the test writes. Contact order matters because the ball
 * remembers what it touched: its first contact and a repeat of the same collider are treated
 * differently. The last test launches a whole volley through the launcher and lets the physics run
 * until the board leaves its start state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "brick/framework/pool/ObjectPoolManager.h"
#include "brick/game/cells/Destroyable.h"
#include "brick/game/config/BrickLayers.h"
#include "brick/game/tests/PlayFieldTestSupport.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace
{
using namespace BrickGameTests;
using Platform::Testing::StepFrames;
using Platform::Testing::StepSeconds;
using Talvor::Ball;

// A ball of the field's template, in play on the field's board, counting its drops.
struct LooseBall
{
    Ball* ball{nullptr};
    int drops{0};
    Platform::Vector3 droppedAt{};

    // Needs a scene whose field is already built, because the ball is attached to the scene's
    // board. The drop callback captures this, so the object must stay where it was constructed for
    // as long as the ball may report a drop.
    explicit LooseBall(FieldScene& scene, Ball::Ability ability = Ball::Ability::None, int value = 0)
    {
        ball = Qel::ObjectPoolManager::InstantiateWithPool<Ball>(Talvor::PlayFieldBuilder::BallTemplate());
        ball->AttachTo(*scene.board, true, false);
        ball->onDropped = [this](Ball&, Platform::Vector3 at)
        {
            ++drops;
            droppedAt = at;
        };
        ball->Activate({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, ability, value);
        // The ball takes its speed in the step after it is activated. Stepping here keeps that
        // from overwriting a velocity which a test sets straight after construction.
        StepFrames(1, Platform::Time::FixedDeltaTime());
    }
    Platform::Rigidbody2D& Body() const { return *ball->GetComponent<Platform::Rigidbody2D>(); }
    // A contact beginning with the collider, at the point, as the physics step reports it.
    void Touch(const Platform::Collider2D& collider, Platform::Vector2 point = {})
    {
        Platform::Collision2D contact;
        contact.collider = const_cast<Platform::Collider2D*>(&collider);
        contact.contactCount = 1;
        contact.contacts[0].point = point;
        static_cast<Platform::Behaviour&>(*ball).OnCollisionEnter2D(contact);
    }
};

// Neither the lookup nor the component is checked for null, so the field must have been built
// before this is called.
const Platform::Collider2D& ColliderOf(std::string_view name)
{
    return *Platform::SceneObject::Find(name)->GetComponent<Platform::Collider2D>();
}

TEST(Ball, FiredBallsFlyAtThirteenAlongTheirAngle)
{
    FieldScene scene;
    scene.Play({EMPTY_ROW}, 1);
    for (float angle : {0.0f, 30.0f, -60.0f})
    {
        LooseBall loose(scene);
        // Activates the ball again over the constructor's upright shot, this time with the angle
        // under test. The step that follows is needed before the velocity can be read.
        loose.ball->Activate({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, angle}, Ball::Ability::None, 0);
        StepFrames(1, Platform::Time::FixedDeltaTime());
        const Platform::Vector2 v = loose.Body().Velocity();
        const float radians = angle * Platform::Mathf::DEG2RAD;
        // The angle is in degrees, with zero pointing straight up and positive angles leaning
        // left. At 30 the velocity is (-6.5, 11.26), and at -60 it is (11.26, 6.5).
        EXPECT_NEAR(v.x, -std::sin(radians) * 13.0f, 1e-3f) << angle;
        EXPECT_NEAR(v.y, std::cos(radians) * 13.0f, 1e-3f) << angle;
    }
}

TEST(Ball, ContactRules)
{
    FieldScene scene;
    // Rows are given from the top down, so the brick with durability 10 is at column 0, row 1, and
    // the last string is row 0.
    scene.Play({"1:10 . . . . . . . .", EMPTY_ROW}, 1);
    const Platform::Collider2D& bottom = ColliderOf("BottomLine");
    const Platform::Collider2D& wall = ColliderOf("LeftWall");
    const Platform::Collider2D& top = ColliderOf("TopWall");

    {
        SCOPED_TRACE("the first contact after firing does not drop");
        LooseBall loose(scene);
        loose.Touch(bottom, {1.0f, -5.5f});
        EXPECT_EQ(loose.drops, 0);
        EXPECT_EQ(loose.ball->BounceCount(), 1);
        // The wall separates the two bottom contacts, so the second one is neither the ball's
        // first contact nor a repeat of the same collider.
        loose.Touch(wall);
        loose.Touch(bottom, {1.0f, -5.5f});
        EXPECT_EQ(loose.drops, 1);
        EXPECT_EQ(loose.droppedAt, Platform::Vector3(1.0f, -5.5f, 0.0f));
        EXPECT_EQ(loose.ball->GetTransform().Position(), Platform::Vector3(1.0f, -5.5f, 0.0f));
    }
    {
        SCOPED_TRACE("a reflect ball bounces off the bottom once");
        LooseBall loose(scene, Ball::Ability::Reflect, 1);
        // Uses up the exemption of the first contact, so that the bottom contact below really
        // spends the ability. Its value goes from 1 to 0, and the next time the ball reaches the
        // bottom it drops.
        loose.Touch(wall);
        loose.Touch(bottom);
        EXPECT_EQ(loose.drops, 0);
        EXPECT_EQ(loose.ball->AbilityValue(), 0);
        loose.Touch(top);
        loose.Touch(bottom);
        EXPECT_EQ(loose.drops, 1);
    }
    {
        SCOPED_TRACE("a wall bounce too close to an axis is pushed off it");
        struct Case
        {
            Platform::Vector2 velocity;
            // Multiplied by 13 to get the expected velocity. For (12.99, 0.1) the y share is about
            // 0.0077, which is raised to 0.02, giving a y of 0.26. A component of exactly zero is
            // pushed to the positive side, while a small negative one stays negative. The last
            // case is divided by 13 so that the multiplication gives 6.5 back.
            Platform::Vector2 direction;
        };
        const Case cases[] = {
            {{12.99f, 0.1f}, Platform::Vector2(0.99980f, 0.02f).Normalized()},
            {{0.0f, 13.0f}, Platform::Vector2(0.02f, 1.0f).Normalized()},
            {{-0.1f, -13.0f}, Platform::Vector2(-0.02f, -1.0f).Normalized()},
            // Far from the axes the wall leaves the velocity alone, its speed included.
            {{6.5f, 6.5f}, Platform::Vector2(6.5f, 6.5f) / 13.0f},
        };
        for (const Case& c : cases)
        {
            LooseBall loose(scene);
            loose.Body().SetVelocity(c.velocity);
            loose.Touch(wall);
            const Platform::Vector2 v = loose.Body().Velocity();
            EXPECT_NEAR(v.x, c.direction.x * 13.0f, 2e-3f) << c.velocity.x << ", " << c.velocity.y;
            EXPECT_NEAR(v.y, c.direction.y * 13.0f, 2e-3f) << c.velocity.x << ", " << c.velocity.y;
        }
    }
    {
        SCOPED_TRACE("power balls, and a repeated contact deals nothing");
        Talvor::Destroyable* brick = scene.board->GetDestroyable(0, 1);
        ASSERT_NE(brick, nullptr);
        const Platform::Collider2D& collider = *brick->GetComponent<Platform::Collider2D>();
        // A value of 1 adds to the normal power of 1, so the first hit takes the brick from 10 to
        // 8. The repeated contact still counts as a bounce although it does no damage.
        LooseBall power(scene, Ball::Ability::PowerUp, 1);
        EXPECT_EQ(power.ball->Power(), 2);
        power.Touch(collider);
        EXPECT_EQ(brick->CurDurability(), 8);
        power.Touch(collider);
        EXPECT_EQ(brick->CurDurability(), 8);
        EXPECT_EQ(power.ball->BounceCount(), 2);
        // The last collider is remembered per ball, so this one damages the brick at once even
        // though the power ball touched it just before.
        LooseBall plain(scene);
        plain.Touch(collider);
        EXPECT_EQ(brick->CurDurability(), 7);
        // Anything else in between, and the brick is hit again.
        plain.Touch(wall);
        plain.Touch(collider);
        EXPECT_EQ(brick->CurDurability(), 6);
    }
    {
        SCOPED_TRACE("a slow contact is brought back to speed");
        LooseBall loose(scene);
        loose.Body().SetVelocity({3.0f, 4.0f});
        Platform::SceneObject* block = Platform::SceneObject::Create("Block");
        // The layer is what marks this bare block as a cell for the ball. The speed goes from 5 to
        // 13 here, whereas the wall case above left a speed of about 9.19 unchanged.
        block->SetLayer(Talvor::Layers::CELL);
        loose.Touch(*block->AddComponent<Platform::BoxCollider2D>());
        EXPECT_NEAR(loose.Body().Velocity().Magnitude(), 13.0f, 1e-3f);
    }
}

TEST(Ball, SizeAbilitiesScaleThePictureAndTheCollider)
{
    FieldScene scene;
    scene.Play({EMPTY_ROW}, 1);
    LooseBall loose(scene);
    const Platform::Vector3 normal = loose.ball->m_defScale;
    const auto* collider = loose.ball->GetComponent<Platform::CircleCollider2D>();
    const Platform::Transform& picture = loose.ball->m_renderer->GetTransform();
    // The value is a percentage of the normal size: 150 turns the radius of 0.17 into 0.255.
    loose.ball->SetAbility(Ball::Ability::SizeUp, 150);
    EXPECT_NEAR(collider->Radius(), 0.255f, 1e-6f);
    EXPECT_NEAR(picture.LocalScale().x, normal.x * 1.5f, 1e-6f);
    // Applied while the ball is still enlarged, to show that sizes do not build on each other.
    // Half of the normal 0.17 is 0.085; half of the enlarged radius would be 0.1275.
    loose.ball->SetAbility(Ball::Ability::SizeDown, 50);
    EXPECT_NEAR(collider->Radius(), 0.085f, 1e-6f);
    EXPECT_NEAR(picture.LocalScale().x, normal.x * 0.5f, 1e-6f);
    loose.ball->ResetAbility();
    EXPECT_NEAR(collider->Radius(), 0.17f, 1e-6f);
    EXPECT_EQ(loose.ball->CurAbility(), Ball::Ability::None);
    EXPECT_EQ(loose.ball->Power(), 1);
}

TEST(Ball, AVolleyInAnEmptyWalledBoardComesBackAtFullSpeed)
{
    FieldScene scene;
    scene.Play({EMPTY_ROW, EMPTY_ROW}, 20);
    scene.Launch(33.0f);
    int steps = 0;
    int checked = 0;
    // The step limit ends the loop if a ball never comes back, and the check after the loop then
    // reports it as a failure.
    while (scene.board->IsState(Talvor::BrickPlayBoard::STATE_START) && steps < 3000)
    {
        // Read before the step, so that balls fired during the step can be told apart by their
        // index and left out of the speed check.
        const int firedBefore = scene.launcher->FiredBallCount();
        StepFrames(1, Platform::Time::FixedDeltaTime());
        ++steps;
        const auto& balls = scene.launcher->ActiveBalls();
        for (int i = 0; i < static_cast<int>(balls.size()); ++i)
        {
            const Ball* ball = balls[static_cast<std::size_t>(i)].Get();
            // A ball fired in this step takes its speed in the next one.
            if (!ball || !ball->IsActive || i >= firedBefore)
            {
                continue;
            }
            const float speed = ball->GetComponent<Platform::Rigidbody2D>()->Velocity().Magnitude();
            EXPECT_NEAR(speed, 13.0f, 0.05f) << "ball " << i << " at step " << steps;
            ++checked;
        }
    }
    EXPECT_LT(steps, 3000);
    // Without this the test would pass even if no ball had been measured.
    EXPECT_GT(checked, 1000);
    // Every ball came back: nothing in flight, the volley settled, and the empty level is won.
    for (const auto& handle : scene.launcher->ActiveBalls())
    {
        EXPECT_FALSE(handle->IsActive);
    }
    EXPECT_EQ(scene.launcher->MaxBall(), 20);
    StepSeconds(0.5f);
    EXPECT_EQ(scene.board->CurStateName(), Talvor::BrickPlayBoard::STATE_WAIT);
}

} // namespace
