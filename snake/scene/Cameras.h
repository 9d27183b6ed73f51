#pragma once
// The snake scene's view: the camera follows the head vertically with a smoothed lag, and is sized
// so that the field shows the same world width whatever the screen's shape. The sky marks the
// background.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "snake/template/GameBehaviour.h"

namespace Quillet
{

class Ball;

class CameraFollowController : public GameFramework::GameBehaviour
{
public:
    float smoothTime{0.5f};
    // Declared by the design; never read.
    Platform::Handle<Ball> ball;
    float currentVelocity{0.0f};
    // Camera height minus head height, taken at the scene's first load.
    float offset{0.0f};
    Platform::Vector3 initialPosition{};

    CameraFollowController() = default;
    CameraFollowController(const CameraFollowController& other)
        : GameBehaviour(other), smoothTime(other.smoothTime)
    {
    }

    void OnLateFrame() override;

protected:
    void OnLoadGame() override;
};

class CameraAdaptSizeToKeepSameWidth : public Platform::Behaviour
{
public:
    Platform::Handle<Platform::Camera> cameraComponent;
    // World units across the view.
    float width{10.8f};

    void Apply();
    void OnLateFrame() override { Apply(); }
};

} // namespace Quillet

class SkyView : public Platform::Behaviour
{
};
