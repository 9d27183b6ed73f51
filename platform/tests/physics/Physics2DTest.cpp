/*
 * Runs the simulated world step by step and checks contacts, triggers, body motion and the link
 * between bodies and transforms. A typical test builds objects, attaches a PhysicsRecorder that
 * counts the callbacks, calls Steps and then reads the recorder and the body. Fifty steps make one
 * second, so an undisturbed body moves by velocity times steps times 0.02. Gravity, the layer
 * matrix and the object set are shared by the whole runtime, so a loop that needs a fresh world
 * for each case resets it and then sets gravity again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/testing/AllocationCounter.h"
#include "platform/testing/Precondition.h"
#include "platform/tests/physics/PhysicsTesting.h"

using namespace Platform;
using namespace Platform::Testing;

namespace
{
// Turns gravity off before the test body, so balls fly straight and positions can be worked out by
// hand. Tests about falling set gravity themselves, after this has run.
class Physics2DWorld : public testing::Test
{
protected:
    void SetUp() override { Physics2D::SetGravity({0.0f, 0.0f}); }
};
} // namespace

TEST_F(Physics2DWorld, ElasticBallKeepsItsSpeedOffAWall)
{
    struct Case
    {
        Vector2 velocity;
        Vector2 afterBounce; // direction after the wall
    };
    // The wall reverses x and leaves y alone. For (4, 3) the speed is 5, so the direction
    // afterwards is (-4, 3) / 5 = (-0.8, 0.6).
    const Case cases[] = {
        {{5.0f, 0.0f}, {-1.0f, 0.0f}},
        {{4.0f, 3.0f}, {-0.8f, 0.6f}},
        {{13.0f, -0.5f}, {-13.0f / std::sqrt(169.25f), -0.5f / std::sqrt(169.25f)}},
    };
    for (const Case& c : cases)
    {
        Runtime::ResetForTests();
        // SetUp ran once for the whole test, not once per case, so gravity has to be zeroed again
        // after the reset.
        Physics2D::SetGravity({0.0f, 0.0f});
        // The height of 40 keeps the slanted shots on the wall. Its face is at x = 2.5, so a ball
        // of radius 0.25 turns round with its centre near 2.25.
        MakeBox("wall", {3.0f, 0.0f}, {1.0f, 40.0f});
        SceneObject* ball = MakeBall("ball", {0.0f, 0.0f}, 0.25f, c.velocity);
        auto* recorder = ball->AddComponent<PhysicsRecorder>();
        Steps(60);
        ASSERT_EQ(recorder->collisions.enter, 1) << c.velocity.x;
        const Vector2 v = ball->GetComponent<Rigidbody2D>()->Velocity();
        // The tolerance is one percent of the speed, so slow and fast cases are judged alike.
        EXPECT_NEAR(v.Magnitude(), c.velocity.Magnitude(), 0.01f * c.velocity.Magnitude());
        EXPECT_NEAR(v.Normalized().x, c.afterBounce.x, 1e-3f);
        EXPECT_NEAR(v.Normalized().y, c.afterBounce.y, 1e-3f);
        // Seen from the ball the normal points from the wall towards it.
        ASSERT_FALSE(recorder->enterNormals.empty());
        EXPECT_NEAR(recorder->enterNormals[0].x, -1.0f, 1e-4f);
        // The transform follows the body.
        EXPECT_LT(Position2D(*ball).x, 2.75f);
        // Exact equality is meant here: the transform takes over the body's position as it is
        // after a step.
        EXPECT_EQ(Position2D(*ball), ball->GetComponent<Rigidbody2D>()->Position());
    }
}

TEST_F(Physics2DWorld, TriggerReportsEnterOnceAndExitOnceOnBothSides)
{
    SceneObject* zone = MakeBox("zone", {2.0f, 0.0f}, {1.0f, 1.0f});
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* zoneRecorder = zone->AddComponent<PhysicsRecorder>();
    SceneObject* ball = MakeBall("ball", {0.0f, 0.0f}, 0.2f, {4.0f, 0.0f});
    auto* ballRecorder = ball->AddComponent<PhysicsRecorder>();
    // Half a second at speed 4 puts the ball at x = 2, the middle of the zone. After the next 75
    // steps it is at x = 8, well outside.
    Steps(25);
    EXPECT_TRUE(ball->GetComponent<CircleCollider2D>()->IsTouching(*zone->GetComponent<BoxCollider2D>()));
    // The mask selects layers of the other collider, here the zone's, not the ball's own.
    EXPECT_TRUE(ball->GetComponent<CircleCollider2D>()->IsTouchingLayers(1 << 0));
    EXPECT_FALSE(ball->GetComponent<CircleCollider2D>()->IsTouchingLayers(1 << 4));
    Steps(75);
    EXPECT_FALSE(ball->GetComponent<CircleCollider2D>()->IsTouching(*zone->GetComponent<BoxCollider2D>()));
    for (const PhysicsRecorder* r : {zoneRecorder, ballRecorder})
    {
        EXPECT_EQ(r->triggers.enter, 1);
        EXPECT_EQ(r->triggers.exit, 1);
        // The overlap lasts from x = 1.3 to 2.7, about 0.35 seconds or 17 steps, so a limit of 5
        // leaves ample room.
        EXPECT_GT(r->triggers.stay, 5);
        EXPECT_EQ(r->collisions.enter, 0);
    }
    // The list holds enters by name and exits with a prefix. Stays are left out, which keeps it at
    // two entries.
    EXPECT_EQ(zoneRecorder->others, (std::vector<std::string>{"ball", "exit:ball"}));
    // A trigger pushes nothing.
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->Velocity().x, 4.0f, 1e-4f);
}

TEST_F(Physics2DWorld, SharedMaterialChangesReachEveryColliderThatHoldsIt)
{
    const auto material = PhysicsMaterial2D::Create("dull", 0.0f, 0.0f);
    SceneObject* wall = MakeBox("wall", {2.0f, 0.0f}, {0.5f, 4.0f});
    wall->GetComponent<BoxCollider2D>()->SetSharedMaterial(material);
    SceneObject* ball = MakeBall("ball", {0.0f, 0.0f}, 0.2f, {5.0f, 0.0f});
    ball->GetComponent<CircleCollider2D>()->SetSharedMaterial(material);
    EXPECT_EQ(ball->GetComponent<CircleCollider2D>()->Bounciness(), 0.0f);
    // Changed after both colliders have taken the material and before the first step. The bounce
    // below shows that the value is looked up through the shared object, not fixed at assignment.
    material->bounciness = 1.0f;
    // The ball touches at x = 1.55 after about 16 steps, so 30 steps include the bounce.
    Steps(30);
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->Velocity().x, -5.0f, 0.05f);
    EXPECT_EQ(ball->GetComponent<CircleCollider2D>()->Bounciness(), 1.0f);
}

TEST_F(Physics2DWorld, LayerMatrixFiltersCollisions)
{
    struct Case
    {
        int ballLayer;
        int wallLayer;
        bool ignoreZeroWithZero; // the hub preset of one game
        bool bounces;
    };
    // Ignoring layer 0 against itself must leave both 0 with 1 and 1 with 1 colliding. The first
    // two rows differ just in the switch.
    const Case cases[] = {
        {0, 0, false, true},
        {0, 0, true, false},
        {0, 1, true, true},
        {1, 1, true, true},
    };
    for (const Case& c : cases)
    {
        Runtime::ResetForTests();
        Physics2D::SetGravity({0.0f, 0.0f});
        Physics2D::IgnoreLayerCollision(0, 0, c.ignoreZeroWithZero);
        EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(0, 0), c.ignoreZeroWithZero);
        MakeBox("wall", {2.0f, 0.0f}, {0.5f, 4.0f}, c.wallLayer);
        SceneObject* ball = MakeBall("ball", {0.0f, 0.0f}, 0.2f, {5.0f, 0.0f}, c.ballLayer);
        auto* recorder = ball->AddComponent<PhysicsRecorder>();
        // One second is enough either to bounce at x = 1.55 or to pass through the wall and end
        // near x = 5.
        Steps(50);
        EXPECT_EQ(recorder->collisions.enter, c.bounces ? 1 : 0) << c.ballLayer << c.wallLayer;
        EXPECT_EQ(ball->GetComponent<Rigidbody2D>()->Velocity().x < 0.0f, c.bounces);
    }
}

TEST_F(Physics2DWorld, MatrixChangeEndsContactsFromTheNextStep)
{
    // The floor and the ball both drop their material so that the ball settles. One that kept
    // bouncing would count several enters and have no resting height.
    MakeBox("floor", {0.0f, -1.0f}, {10.0f, 1.0f})->GetComponent<BoxCollider2D>()->SetSharedMaterial(nullptr);
    Physics2D::SetGravity({0.0f, -9.81f});
    SceneObject* crate = MakeBall("crate", {0.0f, 0.0f}, 0.3f, {});
    crate->GetComponent<CircleCollider2D>()->SetSharedMaterial(nullptr);
    crate->GetComponent<Rigidbody2D>()->SetGravityScale(1.0f);
    auto* recorder = crate->AddComponent<PhysicsRecorder>();
    // The gap to the floor is 0.2, a fall of about 10 steps. The rest of the second lets the ball
    // come to rest.
    Steps(50);
    ASSERT_EQ(recorder->collisions.enter, 1);
    const float resting = Position2D(*crate).y;
    Physics2D::IgnoreLayerCollision(0, 0);
    // Free fall for 0.4 seconds covers about 0.8, so a drop of more than 0.5 shows that the floor
    // no longer holds the ball.
    Steps(20);
    EXPECT_EQ(recorder->collisions.exit, 1);
    EXPECT_LT(Position2D(*crate).y, resting - 0.5f);
}

TEST_F(Physics2DWorld, DestroyingObjectsInsideCollisionCallbacksIsSafe)
{
    // Two balls reach each brick in the same step; the first callback destroys the brick at once.
    std::vector<SceneObject*> balls;
    for (int row = 0; row < 3; ++row)
    {
        const float y = static_cast<float>(row) * 2.0f;
        // Rows are 2 apart and the balls of a pair 0.6 apart with a radius of 0.2, so no ball
        // touches another ball or a neighbouring brick.
        SceneObject* brick = MakeBox("brick" + std::to_string(row), {3.0f, y}, {1.0f, 1.0f});
        auto* brickRecorder = brick->AddComponent<PhysicsRecorder>();
        // The brick disappears while contacts of the same step may still be waiting for their
        // callbacks, so delivery must cope with pairs whose object has gone.
        brickRecorder->onCollisionEnter = [brick](const Collision2D&) { Object::DestroyImmediate(brick); };
        for (const float dy : {-0.3f, 0.3f})
        {
            balls.push_back(MakeBall("ball", {0.0f, y + dy}, 0.2f, {6.0f, 0.0f}));
            balls.back()->AddComponent<PhysicsRecorder>();
        }
    }
    // A ball that destroys itself (deferred) when it hits the wall behind.
    MakeBox("wall", {-3.0f, -4.0f}, {1.0f, 1.0f});
    SceneObject* kamikaze = MakeBall("kamikaze", {0.0f, -4.0f}, 0.2f, {-6.0f, 0.0f});
    auto* kamikazeRecorder = kamikaze->AddComponent<PhysicsRecorder>();
    kamikazeRecorder->onCollisionEnter = [kamikaze](const Collision2D&) { Object::Destroy(kamikaze); };
    // The balls arrive at x = 2.3 after about 20 steps, which leaves as many again for the exits
    // to be delivered.
    Steps(40);
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(SceneObject::Find("brick" + std::to_string(row)), nullptr);
    }
    EXPECT_EQ(SceneObject::Find("kamikaze"), nullptr);
    for (SceneObject* ball : balls)
    {
        const auto* recorder = ball->GetComponent<PhysicsRecorder>();
        // Each ball bounced, heard of the brick at most once and was told when it went away.
        EXPECT_LT(ball->GetComponent<Rigidbody2D>()->Velocity().x, 0.0f);
        EXPECT_LE(recorder->collisions.enter, 1);
        EXPECT_EQ(recorder->collisions.exit, recorder->collisions.enter);
    }
}

TEST_F(Physics2DWorld, ObjectPendingDestroyGetsNoFurtherCallbacks)
{
    SceneObject* zone = MakeBox("zone", {0.0f, 0.0f}, {4.0f, 4.0f});
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* zoneRecorder = zone->AddComponent<PhysicsRecorder>();
    // Destroy is deferred, so the zone still exists while the other ball's enter is delivered.
    // With an immediate destroy that ball might never hear of the zone.
    zoneRecorder->onTriggerEnter = [zone](Collider2D&) { Object::Destroy(zone); };
    // The balls are 1 apart with a radius of 0.2, so the zone is the only thing either can touch.
    SceneObject* first = MakeBall("first", {-0.5f, 0.0f}, 0.2f, {});
    SceneObject* second = MakeBall("second", {0.5f, 0.0f}, 0.2f, {});
    auto* firstRecorder = first->AddComponent<PhysicsRecorder>();
    auto* secondRecorder = second->AddComponent<PhysicsRecorder>();
    Steps(3);
    // The zone heard of one ball, then was on its way out; both balls heard of the zone, and of it
    // going away.
    EXPECT_EQ(SceneObject::Find("zone"), nullptr);
    EXPECT_EQ(firstRecorder->triggers.enter + secondRecorder->triggers.enter, 2);
    EXPECT_EQ(firstRecorder->triggers.exit + secondRecorder->triggers.exit, 2);
}

TEST_F(Physics2DWorld, DisablingOrHidingAColliderThatTouchesSendsExit)
{
    SceneObject* zone = MakeBox("zone", {0.0f, 0.0f}, {2.0f, 2.0f});
    auto* trigger = zone->GetComponent<BoxCollider2D>();
    trigger->SetIsTrigger(true);
    auto* zoneRecorder = zone->AddComponent<PhysicsRecorder>();
    SceneObject* ball = MakeBall("ball", {0.0f, 0.0f}, 0.2f, {});
    auto* recorder = ball->AddComponent<PhysicsRecorder>();
    Steps(2);
    ASSERT_EQ(recorder->triggers.enter, 1);
    // Between frames (test code) the exit waits for the next step.
    trigger->SetEnabled(false);
    EXPECT_EQ(recorder->triggers.exit, 0);
    Steps(1);
    EXPECT_EQ(recorder->triggers.exit, 1);
    // Enabling the collider again starts a new overlap, so both sides get a second enter although
    // nothing has moved.
    trigger->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(recorder->triggers.enter, 2);
    EXPECT_EQ(zoneRecorder->triggers.enter, 2);
    // Inside a frame it comes at once: hiding the ball's object ends its overlaps.
    struct Hider : Behaviour
    {
        Handle<SceneObject> target;
        void OnFrame() override
        {
            if (target)
            {
                target->SetActive(false);
            }
        }
    };
    SceneObject::Create("hider")->AddComponent<Hider>()->target = ball;
    // One millisecond is far below the 0.02 second step, so the exit checked next must come from
    // the hiding itself and not from the simulation.
    Runner::Step(1, 0.001f); // a frame without a physics step
    EXPECT_EQ(zoneRecorder->triggers.exit, 2);
    EXPECT_EQ(recorder->triggers.exit, 1); // the hidden ball's own behaviours are off
    EXPECT_FALSE(ball->GetComponent<CircleCollider2D>()->IsInWorld());
    // The one collider left at the origin is the zone, as the hidden ball is out of the world.
    EXPECT_EQ(Physics2D::OverlapPointAll({0.0f, 0.0f}).size(), 1u);
}

TEST_F(Physics2DWorld, TransformsAndBodiesStayInStep)
{
    SceneObject* wall = MakeBox("wall", {5.0f, 0.0f}, {1.0f, 4.0f});
    // A move from code reaches the body before the next query and step.
    wall->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    // The face is now at 2 - 0.5 = 1.5. No step lies between the move and the query, so the query
    // itself has to bring the body up to date.
    EXPECT_NEAR(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}).distance, 1.5f, 1e-5f);
    wall->GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f}); // now 4 wide and 1 high
    // Lying on its side the wall spans x 0 to 4. The ray starts at -1 so that it does not begin on
    // the surface.
    EXPECT_NEAR(Physics2D::Raycast({-1.0f, 0.0f}, {1.0f, 0.0f}).distance, 1.0f, 1e-5f);
    wall->GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    // The scale widens the collider as well: 2 wide around x = 2 puts the face at x = 1.
    wall->GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    EXPECT_NEAR(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}).distance, 1.0f, 1e-5f);

    // A dynamic body writes its position and rotation back, keeping z; a teleport moves it.
    SceneObject* ball = MakeBall("ball", {-3.0f, 5.0f}, 0.2f, {1.0f, 0.0f});
    // Physics has no z, so 7 is given here to show that writing back x and y does not reset it.
    ball->GetTransform().SetPosition({-3.0f, 5.0f, 7.0f});
    ball->GetComponent<Rigidbody2D>()->SetAngularVelocity(90.0f);
    Steps(50);
    const Vector3 p = ball->GetTransform().Position();
    EXPECT_NEAR(p.x, -2.0f, 1e-3f);
    EXPECT_NEAR(p.z, 7.0f, 1e-6f);
    // 90 degrees per second for a second, less the default angular drag.
    EXPECT_NEAR(ball->GetTransform().EulerAngles().z, 87.8f, 0.3f);
    ball->GetTransform().SetPosition({10.0f, 10.0f, 7.0f});
    Steps(1);
    // A teleport keeps the velocity: 10 plus one step at speed 1 gives 10.02.
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->Position().x, 10.02f, 1e-3f);
    // A hidden object takes no part.
    wall->SetActive(false);
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}));
    wall->SetActive(true);
    EXPECT_TRUE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}));
}

TEST_F(Physics2DWorld, ChildCollidersMoveWithTheirRigidbody)
{
    SceneObject* body = SceneObject::Create("body");
    auto* rigidbody = body->AddComponent<Rigidbody2D>();
    rigidbody->SetGravityScale(0.0f);
    // The arm has no Rigidbody2D of its own, so its collider joins the body of its parent and
    // becomes part of that body's shape.
    SceneObject* arm = SceneObject::Create("arm", &body->GetTransform());
    arm->GetTransform().SetLocalPosition({2.0f, 0.0f, 0.0f});
    auto* box = arm->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->AttachedRigidbody(), rigidbody);
    EXPECT_EQ(rigidbody->AttachedColliderCount(), 1);
    rigidbody->SetVelocity({0.0f, 1.0f});
    Steps(50);
    EXPECT_NEAR(arm->GetTransform().Position().y, 1.0f, 1e-3f);
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 1.0f}), box);
    // Moving the child on its body reshapes the body's fixture.
    arm->GetTransform().SetLocalPosition({-2.0f, 0.0f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({-2.0f, 1.0f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 1.0f}), nullptr);
    // Taken out of the body, the collider becomes static where it is.
    arm->GetTransform().SetParent(nullptr);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    // Ten steps at speed 5 lift the body by 1. The released collider must stay behind at (-2, 1).
    rigidbody->SetVelocity({0.0f, 5.0f});
    Steps(10);
    EXPECT_EQ(Physics2D::OverlapPoint({-2.0f, 1.0f}), box);
}

TEST_F(Physics2DWorld, ColliderAddedBeforeItsRigidbodyAndBodyRemovedAtOnce)
{
    // The fixture switched gravity off, and this test needs a falling ball.
    Physics2D::SetGravity(Physics2D::DefaultGravity());
    SceneObject* ball = SceneObject::Create("ball");
    // With no rigidbody present the collider enters the world at once as a static one. The body
    // added below has to take it over instead of leaving a second, static shape behind.
    auto* circle = ball->AddComponent<CircleCollider2D>();
    EXPECT_TRUE(circle->IsInWorld());
    EXPECT_EQ(circle->AttachedRigidbody(), nullptr);
    auto* body = ball->AddComponent<Rigidbody2D>();
    EXPECT_EQ(circle->AttachedRigidbody(), body);
    Steps(50);
    // One second of fall covers about 4.9, so -4 is passed with some margin.
    EXPECT_LT(Position2D(*ball).y, -4.0f);
    // The snake's head loses its body at once and its collider turns static where it is.
    Object::DestroyImmediate(body);
    EXPECT_EQ(circle->AttachedRigidbody(), nullptr);
    const float y = Position2D(*ball).y;
    Steps(10);
    // Compared exactly, since nothing may move a static collider, not even by a rounding error.
    EXPECT_EQ(Position2D(*ball).y, y);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, y}), circle);
}

TEST_F(Physics2DWorld, CopiesMakeBodiesOfTheirOwn)
{
    SceneObject* original = MakeBall("ball", {0.0f, 0.0f}, 0.5f, {1.0f, 0.0f});
    original->GetComponent<Rigidbody2D>()->SetMass(3.0f);
    // The copy is placed 5 higher, out of the original's way. Settings such as mass are copied,
    // but the motion is not.
    SceneObject* copy =
        SceneObject::Instantiate(*original, Vector3{0.0f, 5.0f, 0.0f}, Quaternion::Identity());
    auto* copyBody = copy->GetComponent<Rigidbody2D>();
    ASSERT_NE(copyBody, nullptr);
    EXPECT_TRUE(copyBody->IsInWorld());
    EXPECT_EQ(copy->GetComponent<CircleCollider2D>()->AttachedRigidbody(), copyBody);
    EXPECT_NEAR(copyBody->Mass(), 3.0f, 1e-5f);
    EXPECT_EQ(copyBody->Velocity(), Vector2::Zero()); // a copy starts at rest
    copyBody->SetVelocity({0.0f, 1.0f});
    // The two move along different axes, so a body shared by mistake would show in either
    // position: the original ends at x = 1 and y = 0, the copy at y = 6.
    Steps(50);
    EXPECT_NEAR(Position2D(*original).x, 1.0f, 1e-3f);
    EXPECT_NEAR(Position2D(*original).y, 0.0f, 1e-5f);
    EXPECT_NEAR(Position2D(*copy).y, 6.0f, 1e-3f);
}

TEST_F(Physics2DWorld, HitFromBelowReportsUpwardNormalsOnEnterAndStay)
{
    // The snake's head climbs into a block: the block sees normals from the ball into it (up).
    SceneObject* block = MakeBox("block", {0.0f, 2.0f}, {1.8f, 1.0f});
    // Without its material the block does not throw the ball back, which would break the lasting
    // contact that the stay callbacks need.
    block->GetComponent<BoxCollider2D>()->SetSharedMaterial(nullptr);
    auto* blockRecorder = block->AddComponent<PhysicsRecorder>();
    // Sets the upward speed anew for every physics step, so the ball keeps pressing after the
    // block has stopped it.
    struct Climber : Behaviour
    {
        void OnPhysicsStep() override { GetComponent<Rigidbody2D>()->SetVelocity({0.0f, 5.0f}); }
    };
    SceneObject* head = MakeBall("head", {0.0f, 0.0f}, 0.3f, {});
    head->AddComponent<Climber>();
    head->GetComponent<CircleCollider2D>()->SetSharedMaterial(nullptr);
    // Contact comes at y = 1.5 - 0.3 = 1.2 after about 12 steps, leaving some 18 for stays.
    Steps(30);
    ASSERT_EQ(blockRecorder->collisions.enter, 1);
    EXPECT_GT(blockRecorder->collisions.stay, 5);
    // The recorder sits on the block, so its normals point from the ball towards the block. In the
    // wall test it sits on the ball, which is why the normal there points away from the wall.
    for (const auto* normals : {&blockRecorder->enterNormals, &blockRecorder->stayNormals})
    {
        ASSERT_FALSE(normals->empty());
        for (const Vector2 n : *normals)
        {
            EXPECT_GT(n.y, 0.99f);
        }
    }
}

TEST_F(Physics2DWorld, EdgePointsFromCodeWithRepeatedPoints)
{
    // A sampled curve repeats the point where two segments meet.
    SceneObject* ground = SceneObject::Create("ground");
    auto* edge = ground->AddComponent<EdgeCollider2D>();
    // Repeated points are accepted and still counted, hence the count of five below, though two of
    // the segments have no length.
    EXPECT_TRUE(edge->SetPoints({{-5.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {5.0f, 0.0f}, {5.0f, 0.0f}}));
    {
        // The inner scope limits the capture to this one refused call. A refusal leaves the
        // earlier points in place, as the count afterwards shows.
        LogCapture log;
        EXPECT_FALSE(edge->SetPoints({{1.0f, 1.0f}}));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "at least two"));
    }
    EXPECT_EQ(edge->PointCount(), 5);
    SceneObject* ball = MakeBall("ball", {-1.0f, 2.0f}, 0.25f, {0.0f, -4.0f});
    auto* recorder = ball->AddComponent<PhysicsRecorder>();
    // The ball meets the line with its centre at y = 0.25 after about 22 steps and has time to
    // bounce clear.
    Steps(40);
    EXPECT_EQ(recorder->collisions.enter, 1);
    EXPECT_GT(ball->GetComponent<Rigidbody2D>()->Velocity().y, 3.9f);
    // The line is two-sided and takes a radius.
    EXPECT_NEAR(Physics2D::Raycast({2.0f, -3.0f}, {0.0f, 1.0f}).distance, 3.0f, 1e-5f);
    // The radius thickens the line to 0.5 on either side, so 0.4 above it is inside and 0.6 is
    // outside.
    edge->SetEdgeRadius(0.5f);
    EXPECT_TRUE(edge->OverlapPoint({2.0f, 0.4f}));
    EXPECT_FALSE(edge->OverlapPoint({2.0f, 0.6f}));
}

TEST_F(Physics2DWorld, ConcavePolygonIsCutIntoPieces)
{
    SceneObject* object = SceneObject::Create("L");
    auto* polygon = object->AddComponent<PolygonCollider2D>();
    // The outline is an L with arms 1 thick. The point (2, 2) lies in the notch, inside the
    // bounding box but outside the shape, so a test against the box alone would fail.
    ASSERT_TRUE(polygon->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}));
    struct Case
    {
        Vector2 point;
        bool inside;
    };
    for (const Case& c : {Case{{0.5f, 2.5f}, true}, Case{{2.5f, 0.5f}, true}, Case{{2.0f, 2.0f}, false},
                          Case{{-0.1f, 1.0f}, false}})
    {
        EXPECT_EQ(polygon->OverlapPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
    // One hit per collider whatever the number of pieces.
    EXPECT_EQ(Physics2D::RaycastAll({-1.0f, 0.5f}, {1.0f, 0.0f}).size(), 1u);
    const Bounds bounds = polygon->GetBounds();
    EXPECT_EQ(bounds.Min(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(bounds.Max(), Vector3(3.0f, 3.0f, 0.0f));
}

TEST_F(Physics2DWorld, KinematicMoveAndSleep)
{
    SceneObject* paddle = MakeBox("paddle", {0.0f, 0.0f}, {2.0f, 0.5f});
    auto* body = paddle->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    // Only records the target; the next step carries the body there. Its velocity is back at zero
    // afterwards, so it does not drift on.
    body->MovePosition({1.0f, 0.5f});
    Steps(1);
    EXPECT_NEAR(body->Position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(Position2D(*paddle).y, 0.5f, 1e-5f);
    EXPECT_EQ(body->Velocity(), Vector2::Zero());

    SceneObject* ball = MakeBall("ball", {0.0f, 5.0f}, 0.2f, {0.0f, 13.0f});
    auto* ballBody = ball->GetComponent<Rigidbody2D>();
    EXPECT_TRUE(ballBody->IsAwake());
    // Sleeping also drops the velocity, so the ball would stay at rest even if something woke it.
    ballBody->Sleep();
    EXPECT_FALSE(ballBody->IsAwake());
    EXPECT_EQ(ballBody->Velocity(), Vector2::Zero());
    Steps(5);
    EXPECT_NEAR(Position2D(*ball).y, 5.0f, 1e-6f);
    ballBody->SetVelocity({0.0f, 13.0f}); // wakes it
    EXPECT_TRUE(ballBody->IsAwake());
    Steps(1);
    // One step at speed 13 covers 0.26.
    EXPECT_NEAR(Position2D(*ball).y, 5.26f, 1e-4f);
}

TEST_F(Physics2DWorld, ConstraintsAndMass)
{
    Physics2D::SetGravity(Physics2D::DefaultGravity());
    SceneObject* ball = MakeBall("ball", {0.0f, 0.0f}, 0.5f, {3.0f, 0.0f});
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetGravityScale(1.0f);
    // Set before the spin below, and the ball already has an x speed of 3, so the checks cover
    // motion given before and after freezing. Y stays free and falls about 1.2 in half a second.
    body->SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    body->SetAngularVelocity(100.0f);
    Steps(25);
    EXPECT_NEAR(Position2D(*ball).x, 0.0f, 1e-6f);
    EXPECT_LT(Position2D(*ball).y, -1.0f);
    EXPECT_EQ(body->AngularVelocity(), 0.0f);
    // Mass as set, or from the area and density.
    EXPECT_NEAR(body->Mass(), 1.0f, 1e-6f);
    // The area of a circle of radius 0.5 is pi x 0.25, about 0.785, which is the mass at density
    // 1. Doubling the density doubles it, and neither change needs a step to show.
    body->SetUseAutoMass(true);
    EXPECT_NEAR(body->Mass(), Mathf::PI * 0.25f, 1e-4f);
    ball->GetComponent<CircleCollider2D>()->SetDensity(2.0f);
    EXPECT_NEAR(body->Mass(), Mathf::PI * 0.5f, 1e-4f);
}

TEST_F(Physics2DWorld, BadValuesAreRefusedWithALogLine)
{
    SceneObject* ball = MakeBall("ball", {0.0f, 0.0f}, 0.5f, {1.0f, 0.0f});
    auto* body = ball->GetComponent<Rigidbody2D>();
    LogCapture log;
    body->SetVelocity({std::nanf(""), 0.0f});
    body->AddForce({Mathf::INFINITY_F, 0.0f});
    // One line for the velocity and one for the force. Both calls are dropped whole, so the old
    // velocity stands.
    EXPECT_EQ(log.Count("must be finite"), 2);
    EXPECT_EQ(body->Velocity(), Vector2(1.0f, 0.0f));
    // A transform set to NaN leaves the body where it was and says so once.
    ball->GetTransform().SetPosition({std::nanf(""), 0.0f, 0.0f});
    // Three steps with the bad transform still give a single message, and the body keeps moving: 3
    // x 0.02 = 0.06.
    Steps(3);
    EXPECT_EQ(log.Count("not a number"), 1);
    EXPECT_NEAR(body->Position().x, 0.06f, 1e-4f);
    // Layers are bits of a 32-bit mask, so 40 has no place in the matrix and the call is reported
    // as an error.
    Physics2D::IgnoreLayerCollision(40, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "0..31"));
}

TEST_F(Physics2DWorld, StepFromInsideACallbackStopsDebugBuildsAndIsSkipped)
{
    SceneObject* wall = MakeBox("wall", {2.0f, 0.0f}, {0.5f, 4.0f});
    auto* recorder = wall->AddComponent<PhysicsRecorder>();
    SceneObject* ball = MakeBall("ball", {0.0f, 0.0f}, 0.2f, {6.0f, 0.0f});
    // The two start out different, so the equality check at the end fails if the callback never
    // ran.
    Vector2 before{-1.0f, -1.0f};
    Vector2 after{-2.0f, -2.0f};
    recorder->onCollisionEnter = [&](const Collision2D&)
    {
        before = Position2D(*ball);
        Physics2D::Simulate(STEP);
        after = Position2D(*ball);
    };
    EXPECT_PRECONDITION_BROKEN(Steps(30), "cannot run inside another step");
    // Where a broken precondition stops the run there is nothing left to check. Elsewhere the
    // inner call must have been skipped, leaving the ball where it was.
    if (!PRECONDITIONS_STOP)
    {
        EXPECT_EQ(recorder->collisions.enter, 1);
        EXPECT_EQ(after, before);
    }
}

// Uses plain TEST because the fixture would overwrite the default gravity that is checked first.
TEST(Physics2DSettings, DefaultsAndIterations)
{
    EXPECT_EQ(Physics2D::Gravity(), Vector2(0.0f, -9.81f));
    EXPECT_TRUE(Physics2D::QueriesHitTriggers());
    EXPECT_TRUE(Physics2D::QueriesStartInColliders());
    EXPECT_EQ(Physics2D::VelocityIterations(), 8);
    EXPECT_EQ(Physics2D::PositionIterations(), 3);
    for (int a = 0; a < Physics2D::LAYER_COUNT; ++a)
    {
        // As a signed int, -1 has all 32 bits set: the layer collides with every other and with
        // itself.
        EXPECT_EQ(Physics2D::GetLayerCollisionMask(a), -1);
    }
    // Clears one bit in the row of layer 3. The matrix is symmetric, so asking from layer 5 gives
    // the same answer, while layer 4 is unaffected.
    Physics2D::SetLayerCollisionMask(3, ~(1 << 5));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(5, 3));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));
}

TEST_F(Physics2DWorld, ACollidersTouchingPairsFollowOthersLeavingInAnyOrder)
{
    // Four balls resting in one trigger, each on a layer of its own; they leave from the middle,
    // then the front, then the back of the zone's list of pairs.
    SceneObject* zone = MakeBox("zone", {0.0f, 0.0f}, {4.0f, 4.0f});
    auto* zoneBox = zone->GetComponent<BoxCollider2D>();
    zoneBox->SetIsTrigger(true);
    std::vector<SceneObject*> balls;
    for (int i = 0; i < 4; ++i)
    {
        // The centres are 1 apart with a radius of 0.3, so the balls touch the zone but not each
        // other. Layers 3 to 6 let a mask tell them apart.
        balls.push_back(MakeBall("ball" + std::to_string(i), {-1.5f + static_cast<float>(i), 0.0f}, 0.3f,
                                 {0.0f, 0.0f}, 3 + i));
    }
    Steps(2);
    const auto touching = [&](int i)
    { return balls[static_cast<std::size_t>(i)]->GetComponent<CircleCollider2D>()->IsTouching(*zoneBox); };
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_TRUE(touching(i)) << i;
    }
    struct Leave
    {
        int ball;
        std::vector<int> staying;
    };
    // Each row names the ball that leaves and those still inside. The world carries over from row
    // to row, so the order matters.
    for (const Leave& leave : {Leave{2, {0, 1, 3}}, Leave{0, {1, 3}}, Leave{3, {1}}, Leave{1, {}}})
    {
        balls[static_cast<std::size_t>(leave.ball)]->SetActive(false);
        // Hiding happens between frames here, so the step is needed before the pair is gone.
        Steps(1);
        int layers = 0;
        for (const int i : leave.staying)
        {
            EXPECT_TRUE(touching(i)) << "ball " << i << " after ball " << leave.ball << " left";
            layers |= 1 << (3 + i);
        }
        // When the last ball has left, the mask is 0 and the answer has to be false.
        EXPECT_EQ(zoneBox->IsTouchingLayers(layers), !leave.staying.empty());
        EXPECT_FALSE(zoneBox->IsTouchingLayers(1 << (3 + leave.ball))) << "ball " << leave.ball;
    }
}

TEST_F(Physics2DWorld, SteadyStepsAllocateNothing)
{
    // Balls bouncing in a closed box: contacts begin and end every few steps.
    MakeBox("left", {-3.5f, 0.0f}, {1.0f, 8.0f});
    MakeBox("right", {3.5f, 0.0f}, {1.0f, 8.0f});
    MakeBox("top", {0.0f, 3.5f}, {8.0f, 1.0f});
    MakeBox("bottom", {0.0f, -3.5f}, {8.0f, 1.0f});
    // Start places and speeds differ from ball to ball, so they scatter and contacts do not fall
    // into one repeating rhythm.
    for (int i = 0; i < 20; ++i)
    {
        const float x = -2.0f + 0.2f * static_cast<float>(i);
        MakeBall("ball", {x, 0.1f * static_cast<float>(i % 5)}, 0.15f, {3.0f + x, 4.0f - x});
    }
    // Warm-up: in these first four seconds buffers may still grow to the size the scene needs.
    // Counting from the start would include that growth.
    Steps(200);
    const long before = Testing::AllocationCount();
    // Four more seconds of the same traffic must then get by with the memory already held. A
    // single allocation per new contact would show up here.
    Steps(200);
    EXPECT_EQ(Testing::AllocationCount() - before, 0);
}
