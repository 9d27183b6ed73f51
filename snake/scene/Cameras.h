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

struct CameraFollowControllerValues
{
    float smoothTime{0.5f};
    // Declared by the design; never read.
    Platform::Handle<Ball> ball;

    friend bool operator==(const CameraFollowControllerValues&,
                           const CameraFollowControllerValues&) = default;
};

class CameraFollowController : public GameFramework::GameBehaviour, public CameraFollowControllerValues
{
public:
    float currentVelocity{0.0f};
    // Camera height minus head height, taken at the scene's first load.
    float offset{0.0f};
    Platform::Vector3 initialPosition{};

    CameraFollowController() = default;
    CameraFollowController(const CameraFollowController& other)
        : GameBehaviour(other), CameraFollowControllerValues(other)
    {
    }

    void OnLateFrame() override;

protected:
    void OnLoadGame() override;
};

struct CameraAdaptSizeToKeepSameWidthValues
{
    Platform::Handle<Platform::Camera> cameraComponent;
    // World units across the view.
    float width{10.8f};

    friend bool operator==(const CameraAdaptSizeToKeepSameWidthValues&,
                           const CameraAdaptSizeToKeepSameWidthValues&) = default;
};

class CameraAdaptSizeToKeepSameWidth : public Platform::Behaviour, public CameraAdaptSizeToKeepSameWidthValues
{
public:
    CameraAdaptSizeToKeepSameWidth() = default;
    CameraAdaptSizeToKeepSameWidth(const CameraAdaptSizeToKeepSameWidth& other)
        : Behaviour(other), CameraAdaptSizeToKeepSameWidthValues(other)
    {
    }

    void Apply();
    void OnLateFrame() override { Apply(); }
};

} // namespace Quillet

class SkyView : public Platform::Behaviour
{
};
