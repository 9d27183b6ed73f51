/*
 * Checks that 3D and 2D colliders both take pointer events through the camera. The test turns
 * world positions into screen points with the camera itself, so it does not depend on the screen
 * size. It then asks the event system what lies under a point, and also sends a tap through the
 * input feeder to see the click arrive.
 */
#include <gtest/gtest.h>

#include "platform/input/InputFeeder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/tests/physics/PhysicsTesting.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"

using namespace Platform;
using namespace Platform::Testing;

namespace
{
class Clickable : public Behaviour, public UI::IPointerClickHandler
{
public:
    int clicks{0};
    void OnPointerClick(UI::PointerEventData&) override { ++clicks; }
};

// Looks along z from -10. Being orthographic, its rays are parallel, so a screen point covers the
// same x and y at any depth.
Camera* MakeCamera()
{
    SceneObject* object = SceneObject::Create("camera");
    object->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = object->AddComponent<Camera>();
    camera->SetOrthographic(true);
    return camera;
}

// Keeps the order in which the event system returns the hits and drops those that do not come from
// the world, such as UI elements.
std::vector<std::string> WorldHits(Vector2 screen)
{
    std::vector<UI::RaycastResult> hits;
    UI::EventSystem::RaycastAll(screen, hits);
    std::vector<std::string> names;
    for (const UI::RaycastResult& hit : hits)
    {
        if (hit.module == UI::RaycastModule::World)
        {
            names.push_back(hit.Object()->GetName());
        }
    }
    return names;
}
} // namespace

TEST(PhysicsPointer, CollidersUnderTheCameraRayTakePointerEvents)
{
    Camera* camera = MakeCamera();
    // A 3D touch area over the board and a 2D ball in front of it.
    SceneObject* area = SceneObject::Create("area");
    area->SetLayer(8);
    area->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    // Ten units wide, the area lies under both test points, x = 2 and x = -2.
    area->AddComponent<BoxCollider>()->SetSize({10.0f, 10.0f, 0.1f});
    SceneObject* ball = MakeBall("ball", {2.0f, 0.0f}, 0.5f, {});
    auto* clickable = ball->AddComponent<Clickable>();
    const Vector3 onBall = camera->WorldToScreenPoint({2.0f, 0.0f, 0.0f});
    const Vector3 offBall = camera->WorldToScreenPoint({-2.0f, 0.0f, 0.0f});

    // The ball at z = 0 is nearer to the camera than the area, whose front is at z = 0.95, so it
    // comes first.
    EXPECT_EQ(WorldHits({onBall.x, onBall.y}), (std::vector<std::string>{"ball", "area"}));
    EXPECT_EQ(WorldHits({offBall.x, offBall.y}), (std::vector<std::string>{"area"}));
    InputFeeder::Tap(0, {onBall.x, onBall.y});
    Runner::Step(2);
    // The area lies under the same point, but the ball in front gets the click, and one tap must
    // count once.
    EXPECT_EQ(clickable->clicks, 1);

    // Layers the camera does not see are left out.
    camera->SetCullingMask(1 << 8);
    // Only layer 8, the area's, is still seen. The ball on layer 0 drops out, although it is still
    // in front.
    EXPECT_EQ(WorldHits({onBall.x, onBall.y}), (std::vector<std::string>{"area"}));
}
