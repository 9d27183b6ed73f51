/*
 * Two small camera helpers: one keeps an orthographic camera's size in step with the screen
 * height, the other copies a target's position onto its own object.
 */
#include "helpers/FollowTransform.h"
#include "helpers/PixelArtCamera.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"

namespace
{
constexpr std::string_view NO_CAMERA = "PixelArtCamera: no camera on its object";
}

void PixelArtCamera::OnStarted()
{
    // A camera already assigned wins over the one on this object.
    if (!myCamera)
    {
        myCamera = GetSceneObject().GetComponent<Platform::Camera>();
    }
    if (!myCamera)
    {
        Platform::Log::Warning(NO_CAMERA);
        return;
    }
    myCamera->SetOrthographic(true);
}

void PixelArtCamera::OnFrame()
{
    if (Platform::Camera* camera = myCamera.Get(); camera && pixelBaseSize > 0.0f && scale > 0.0f)
    {
        // Worked out every frame, so a resized window is followed: height 1080, base size 100 and
        // scale 2 give 5.4.
        camera->SetOrthographicSize(static_cast<float>(Platform::Screen::Height()) / pixelBaseSize / scale);
    }
}

void FollowTransform::Follow()
{
    if (const Platform::Transform* target = _target.Get())
    {
        GetTransform().SetPosition(target->Position());
    }
}
