/*
 * Tests the 3D half of the physics engine through its public calls: ray queries, trigger
 * callbacks, layer filters, gravity and the shapes kept for colliders. A test places named
 * objects, changes them through transforms, setters or settings, advances with Steps, and then
 * reads a PhysicsRecorder's counts or a body's motion. The ray queries come straight after the
 * objects are placed, with no step in between. Scene objects live in the runtime and not in the
 * test, so the test that rebuilds its scene in a loop resets the runtime at the start of each
 * pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tests/physics/PhysicsTesting.h"

using namespace Platform;
using namespace Platform::Testing;

namespace
{
// The size is the full edge length, not half of it: size 2 at z = 5 spans z 4 to 6. No Rigidbody
// is added, so the box moves only when a test changes its transform.
SceneObject* MakeBox3D(const std::string& name, Vector3 position, Vector3 size, int layer = 0)
{
    SceneObject* object = SceneObject::Create(name);
    object->SetLayer(layer);
    object->GetTransform().SetPosition(position);
    object->AddComponent<BoxCollider>()->SetSize(size);
    return object;
}

// The trigger flag is set before any step runs, so the sphere is not seen as solid first.
SceneObject* MakeSphere(const std::string& name, Vector3 position, float radius, bool trigger = false)
{
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    auto* sphere = object->AddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(trigger);
    return object;
}
} // namespace

TEST(Physics3D, RayAgainstBoxAndSphere)
{
    MakeSphere("sphere", {0.0f, 0.0f, 10.0f}, 1.0f);
    MakeBox3D("box", {0.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f});
    RaycastHit hit;
    // The sphere is created first but lies behind the box, so the nearest hit has to win, not the
    // oldest object. The box's near face is at 5 - 1 = 4.
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_EQ(hit.collider->GetName(), "box");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    EXPECT_EQ(hit.normal, Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(hit.point, Vector3(0.0f, 0.0f, 4.0f));
    EXPECT_EQ(hit.GetTransform(), &hit.collider->GetTransform());

    const std::vector<RaycastHit> all = Physics::RaycastAll(Ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}));
    // Hits come back sorted by distance: the box at 4, then the sphere at 10 - 1 = 9.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider->GetName(), "sphere");
    EXPECT_NEAR(all[1].distance, 9.0f, 1e-5f);

    struct Case
    {
        Ray ray;
        float maxDistance;
        int mask;
        // Null means the ray must hit nothing.
        const char* expected;
    };
    // The first ray ends at 3, short of the box face at 4, and the second asks only for layer 4,
    // where neither object was put. The third drops from y = 3 at z = 10, past the box, which ends
    // at z = 6. The fourth shows that a ray does not hit the box it starts in.
    const Case cases[] = {
        {Ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}), 3.0f, Physics::ALL_LAYERS, nullptr},
        {Ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}), 100.0f, 1 << 4, nullptr},
        {Ray({0.0f, 3.0f, 10.0f}, {0.0f, -1.0f, 0.0f}), 100.0f, Physics::ALL_LAYERS, "sphere"},
        {Ray({0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 1.0f}), 100.0f, Physics::ALL_LAYERS,
         "sphere"}, // starts in the box
        {Ray({5.0f, 0.0f, 5.0f}, {-1.0f, 0.0f, 0.0f}), 100.0f, Physics::ALL_LAYERS, "box"},
    };
    for (const Case& c : cases)
    {
        RaycastHit found;
        const bool any = Physics::Raycast(c.ray, found, c.maxDistance, c.mask);
        // The collider is read only after a hit. A miss becomes the word "none" on both sides, so
        // one comparison covers both outcomes.
        EXPECT_EQ(any ? found.collider->GetName() : "none", c.expected ? c.expected : "none");
    }

    // A turned box is an oriented box.
    SceneObject* turned = MakeBox3D("turned", {0.0f, 0.0f, -5.0f}, {2.0f, 2.0f, 2.0f});
    turned->GetTransform().SetEulerAngles({0.0f, 45.0f, 0.0f});
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, hit));
    // Turned by 45 degrees, the cube points an edge at the ray. Half its diagonal is the square
    // root of 2, so the hit is at about 3.586; ignoring the turn would give 4.
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(2.0f), 1e-4f);
}

TEST(Physics3D, TriggerEntryOnceWhenAColliderPassesThrough)
{
    // The tile maze's gem: a trigger the ball's collider runs through, moved by its transform.
    struct Case
    {
        bool boxTrigger;
        float yaw;
    };
    // The passes use a sphere trigger, a box trigger and a box trigger turned about y, so
    // different shape pairs must give the same callbacks.
    for (const Case c : {Case{false, 0.0f}, Case{true, 0.0f}, Case{true, 45.0f}})
    {
        // Without the reset, the gem and ball of the last pass would still be in the scene and add
        // callbacks of their own.
        Runtime::ResetForTests();
        SceneObject* gem = c.boxTrigger ? MakeBox3D("gem", {1.5f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f})
                                        : MakeSphere("gem", {1.5f, 0.0f, 0.0f}, 0.25f, true);
        gem->GetTransform().SetEulerAngles({0.0f, c.yaw, 0.0f});
        if (c.boxTrigger)
        {
            gem->GetComponent<BoxCollider>()->SetIsTrigger(true);
        }
        gem->SetTag("Gem");
        SceneObject* ball = MakeSphere("ball", {0.0f, 0.0f, 0.0f}, 0.3f);
        auto* ballRecorder = ball->AddComponent<PhysicsRecorder>();
        auto* gemRecorder = gem->AddComponent<PhysicsRecorder>();
        int tagged = 0;
        ballRecorder->onTriggerEnter3D = [&tagged](Collider& other)
        { tagged += other.CompareTag("Gem") ? 1 : 0; };
        // The ball's centre goes from 0 to 3 in steps of 0.1. With the sphere gem the two overlap
        // while the centres are less than 0.25 + 0.3 = 0.55 apart, so from x = 1.0 to 2.0: one
        // enter, several stays and one exit.
        for (int i = 0; i < 30; ++i)
        {
            ball->GetTransform().Translate({0.1f, 0.0f, 0.0f});
            Steps(1);
        }
        EXPECT_EQ(ballRecorder->triggers3D.enter, 1);
        EXPECT_EQ(ballRecorder->triggers3D.exit, 1);
        EXPECT_GT(ballRecorder->triggers3D.stay, 0);
        // Trigger stays are counted but not named, so the list has two entries however many steps
        // the overlap lasted.
        EXPECT_EQ(gemRecorder->others, (std::vector<std::string>{"ball", "exit:ball"}));
        EXPECT_EQ(tagged, 1);
        // The reaction holds a reference to this pass's counter, while the ball lives on in the
        // runtime. It is cleared before the counter goes out of scope.
        ballRecorder->onTriggerEnter3D = nullptr;
    }
}

TEST(Physics3D, DestroyedTriggerSendsExitAndLayersFilter)
{
    SceneObject* gem = MakeSphere("gem", {0.0f, 0.0f, 0.0f}, 1.0f, true);
    auto* gemRecorder = gem->AddComponent<PhysicsRecorder>();
    SceneObject* ball = MakeSphere("ball", {0.5f, 0.0f, 0.0f}, 0.3f);
    auto* ballRecorder = ball->AddComponent<PhysicsRecorder>();
    // The gem removes itself when collected.
    gemRecorder->onTriggerEnter3D = [gem](Collider&) { Object::Destroy(gem); };
    // The two overlap from the start, so the enter comes first and the gem asks for its own
    // destruction inside that callback. The ball must still hear one exit, although it never moved
    // away.
    Steps(3);
    EXPECT_EQ(ballRecorder->triggers3D.enter, 1);
    EXPECT_EQ(ballRecorder->triggers3D.exit, 1);
    EXPECT_EQ(SceneObject::Find("gem"), nullptr);

    SceneObject* other = MakeSphere("other", {0.0f, 0.0f, 0.0f}, 1.0f, true);
    other->SetLayer(5);
    // Set before any step sees the new sphere, so its overlap with the ball never begins. The pair
    // has no order: it is set as (0, 5) and read as (5, 0).
    Physics::IgnoreLayerCollision(0, 5);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(5, 0));
    Steps(3);
    EXPECT_EQ(ballRecorder->triggers3D.enter, 1);
    Physics::IgnoreLayerCollision(0, 5, false);
    Steps(1);
    // Nothing has moved since, so lifting the filter alone must turn the standing overlap into a
    // new enter.
    EXPECT_EQ(ballRecorder->triggers3D.enter, 2);
}

TEST(Physics3D, BodiesFallWithTheGlobalGravity)
{
    EXPECT_EQ(Physics::Gravity(), Vector3(0.0f, -9.81f, 0.0f));
    SceneObject* falling = MakeSphere("falling", {0.0f, 10.0f, 0.0f}, 0.5f);
    auto* body = falling->AddComponent<Rigidbody>();
    SceneObject* held = MakeSphere("held", {3.0f, 10.0f, 0.0f}, 0.5f);
    held->AddComponent<Rigidbody>()->SetIsKinematic(true);
    // Fifty steps of 0.02 s make one second.
    Steps(50);
    EXPECT_NEAR(body->Velocity().y, -9.81f, 1e-3f);
    // Each step updates the velocity before the position, so the drop is 9.81 * 0.02 * 0.02 * (1 +
    // 2 + ... + 50) = 9.81 * 0.51, about 5.003. That is the 1.02 in the formula; the exact curve
    // would give 4.905, outside the tolerance.
    EXPECT_NEAR(falling->GetTransform().Position().y, 10.0f - 0.5f * 9.81f * 1.02f, 0.01f);
    EXPECT_EQ(held->GetTransform().Position().y, 10.0f);
    // A launch preset multiplies gravity tenfold.
    PhysicsSettings preset = PhysicsSettings::Current();
    // The other settings keep their current values, so the step length is unchanged and the next
    // fifty steps are again one second.
    preset.gravity3D = {0.0f, -98.1f, 0.0f};
    PhysicsSettings::Apply(preset);
    // Starting again from rest makes the next second show the new gravity alone: -98.1 and not
    // about -107.9.
    body->SetVelocity({});
    Steps(50);
    EXPECT_NEAR(body->Velocity().y, -98.1f, 1e-2f);
    // The change is added straight to the velocity: -98.1 + 98.1 = 0. Gravity goes off before the
    // step, which would otherwise add -1.962.
    body->AddForce({0.0f, 98.1f, 0.0f}, ForceMode::VelocityChange);
    body->SetUseGravity(false);
    Steps(1);
    EXPECT_NEAR(body->Velocity().y, 0.0f, 1e-3f);
}

TEST(Physics3D, KeptShapesFollowEveryChangeOfTheirPlaceSizeAndTriggerFlag)
{
    // A trigger still once stepped: each change below moves a collider into or out of it, and the
    // change must be seen even though nothing else moved.
    SceneObject* gem = MakeSphere("gem", {0.0f, 0.0f, 0.0f}, 0.5f, true);
    auto* recorder = gem->AddComponent<PhysicsRecorder>();
    SceneObject* holder = SceneObject::Create("holder");
    SceneObject* block = MakeBox3D("block", {3.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    block->GetTransform().SetParent(&holder->GetTransform(), true);
    auto* box = block->GetComponent<BoxCollider>();
    Steps(2);
    // The gem reaches x = 0.5 and the block starts at x = 2.5, so they begin 2 apart.
    ASSERT_EQ(recorder->triggers3D.enter, 0);

    struct Change
    {
        const char* what;
        std::function<void()> apply;
        // Whether the block and the gem count as a trigger pair once the change is made.
        bool overlapping;
    };
    // The changes build on one another and must run in this order, since each starts from the
    // state the last one left and flips the overlap. The last three act on the gem: a radius of
    // 2.6 reaches the block's face at 2.5, and then the trigger flag alone ends the overlap and
    // starts it again.
    const std::vector<Change> changes{
        {"its parent moves it in",
         [&] {
             // The block's centre goes to 3 - 2.5 = 0.5, so it spans x 0 to 1, although its own
             // local position is unchanged.
             holder->GetTransform().SetPosition({-2.5f, 0.0f, 0.0f});
         },
         true},
        {"its parent moves it out",
         [&] {
             holder->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
         },
         false},
        {"it is scaled up",
         [&] {
             // Seven times as wide, the block spans x -0.5 to 6.5 and covers the gem.
             block->GetTransform().SetLocalScale({7.0f, 1.0f, 1.0f});
         },
         true},
        {"it is scaled back",
         [&] {
             block->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
         },
         false},
        {"it grows",
         [&] {
             box->SetSize({7.0f, 1.0f, 1.0f});
         },
         true},
        {"it turns away",
         [&] {
             // A quarter turn about z stands the long side upright: the block spans only x 2.5 to
             // 3.5 again.
             block->GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});
         },
         false},
        {"it turns back",
         [&] {
             block->GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
         },
         true},
        {"it shrinks",
         [&] {
             box->SetSize({1.0f, 1.0f, 1.0f});
         },
         false},
        {"its centre moves in",
         [&] {
             // The centre is an offset from the object, which stays at x = 3, so the shape lands
             // on the gem at 0.
             box->SetCenter({-3.0f, 0.0f, 0.0f});
         },
         true},
        {"its centre moves back",
         [&] {
             box->SetCenter({0.0f, 0.0f, 0.0f});
         },
         false},
        {"the trigger grows", [&] { gem->GetComponent<SphereCollider>()->SetRadius(2.6f); }, true},
        {"the trigger stops being one", [&] { gem->GetComponent<SphereCollider>()->SetIsTrigger(false); },
         false},
        {"the trigger is one again", [&] { gem->GetComponent<SphereCollider>()->SetIsTrigger(true); }, true},
    };
    int enters = 0;
    int exits = 0;
    for (const Change& change : changes)
    {
        change.apply();
        Steps(1);
        // As the overlap flips with each change, one callback is due per step. Comparing running
        // totals also catches an extra or repeated one. The list ends at 7 enters and 6 exits.
        enters += change.overlapping ? 1 : 0;
        exits += change.overlapping ? 0 : 1;
        EXPECT_EQ(recorder->triggers3D.enter, enters) << change.what;
        EXPECT_EQ(recorder->triggers3D.exit, exits) << change.what;
    }
}

TEST(Physics3D, ABoxBecomingATriggerOverAnotherEntersIt)
{
    // Neither is a trigger at first: nothing is searched, nothing is heard.
    SceneObject* zone = MakeBox3D("zone", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    // The crate spans x 0 to 1, inside the zone's -1 to 1, so the overlap is there before either
    // box is a trigger.
    SceneObject* crate = MakeBox3D("crate", {0.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    auto* recorder = crate->AddComponent<PhysicsRecorder>();
    Steps(3);
    EXPECT_EQ(recorder->triggers3D.enter, 0);
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Steps(1);
    EXPECT_EQ(recorder->triggers3D.enter, 1);
    // Disabling the collider must end the overlap with an exit, just as moving it away would.
    zone->GetComponent<BoxCollider>()->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(recorder->triggers3D.exit, 1);

    // A trigger made while its object was inactive counts once the object is active.
    SceneObject* late = SceneObject::Create("late");
    // The object is switched off before it gets its collider, so the trigger flag is set while the
    // collider is inactive.
    late->SetActive(false);
    late->AddComponent<SphereCollider>()->SetIsTrigger(true);
    late->SetActive(true);
    Steps(1);
    // The zone's collider is still disabled, so this second enter can only come from the late
    // sphere.
    EXPECT_EQ(recorder->triggers3D.enter, 2);
}
