#pragma once
// Scenes for the geometry tests: a square screen of 1024 pixels and a camera at z = -10 looking
// along +z. The orthographic one shows one world unit per pixel with the origin at the screen's
// centre, so screen points map to world points exactly.

#include "platform/core/SceneObject.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"

namespace UniTests
{

constexpr int SCREEN_SIZE = 1024;
constexpr float SCREEN_CENTER = 512.0f;

inline Platform::Camera& MakePixelCamera(bool orthographic = true)
{
    Platform::Screen::SetResolution(SCREEN_SIZE, SCREEN_SIZE);
    Platform::SceneObject* object = Platform::SceneObject::Create("Main Camera");
    object->SetTag(Platform::Camera::MAIN_CAMERA_TAG);
    object->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    Platform::Camera* camera = object->AddComponent<Platform::Camera>();
    camera->SetOrthographic(orthographic);
    camera->SetOrthographicSize(SCREEN_CENTER);
    return *camera;
}

inline Platform::Transform& MakeTransform(Platform::Vector3 position,
                                          Platform::Vector3 scale = Platform::Vector3::One(),
                                          Platform::Quaternion rotation = Platform::Quaternion::Identity())
{
    Platform::Transform& t = Platform::SceneObject::Create("Shape")->GetTransform();
    t.SetPosition(position);
    t.SetLocalScale(scale);
    t.SetRotation(rotation);
    return t;
}

// Turns forward onto +x exactly (a third of a turn about (1, 1, 1)), so the object's XY plane
// contains the camera's line of sight. A quarter turn about y would leave its forward a rounding
// error off the axis.
constexpr Platform::Quaternion EDGE_ON{0.5f, 0.5f, 0.5f, 0.5f};

} // namespace UniTests
