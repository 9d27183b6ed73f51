/*
 * Keeps the view on the head and fits its width to the screen. The first load records the camera's
 * place and its height above the head; later loads put it back there. Each late frame eases the
 * height toward the head's plus that offset, leaving x and z as they are.
 */
#include "snake/scene/Cameras.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/math/Mathf.h"
#include "snake/balls/Ball.h"

using namespace Platform;

namespace Quillet
{
namespace
{
const Ball* Head()
{
    const BallManager* heads = BallManager::Instance();
    return heads ? heads->MainBall() : nullptr;
}
} // namespace

void CameraFollowController::OnLoadGame()
{
    Transform& camera = GetTransform();
    if (FirstLevelStart())
    {
        const Ball* head = Head();
        offset = camera.Position().y - (head ? head->GetTransform().Position().y : 0.0f);
        initialPosition = camera.Position();
        return;
    }
    camera.SetPosition(initialPosition);
    // Without this, the speed left from the previous run would carry into the first smoothing
    // step.
    currentVelocity = 0.0f;
}

void CameraFollowController::OnLateFrame()
{
    const Ball* head = Head();
    if (!head)
    {
        return;
    }
    Transform& camera = GetTransform();
    Vector3 position = camera.Position();
    position.y =
        offset + Mathf::SmoothDamp(position.y - offset, head->GetTransform().Position().y, currentVelocity,
                                   smoothTime, Mathf::INFINITY_F, Time::DeltaTime());
    camera.SetPosition(position);
}

void CameraAdaptSizeToKeepSameWidth::Apply()
{
    Camera* camera = cameraComponent.Get();
    if (camera && Screen::Width() != 0)
    {
        // The orthographic size is half the view's height, so a width of 10.8 on a 1080 by 1920
        // screen gives 5.4 * 1920 / 1080 = 9.6.
        camera->SetOrthographicSize(width * 0.5f * static_cast<float>(Screen::Height()) /
                                    static_cast<float>(Screen::Width()));
    }
}

} // namespace Quillet
