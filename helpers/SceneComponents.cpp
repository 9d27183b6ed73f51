/*
 * Callbacks of four small components that share no state: two change their transform every frame,
 * two act once on their own object at start.
 */
#include "helpers/DisableOnStart.h"
#include "helpers/Rotate.h"
#include "helpers/SelfDestroy.h"
#include "helpers/TranslateUp.h"

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void Rotate::OnFrame()
{
    // Speed times the frame's real seconds: -100 over 0.02 s turns -2 degrees.
    GetTransform().Rotate(
        Platform::Vector3(0.0f, 0.0f, loaderRotationSpeed * Platform::Time::UnscaledDeltaTime()),
        Platform::Space::Self);
}

void SelfDestroy::OnStarted()
{
    Platform::Object::Destroy(&GetSceneObject(), time);
}

void TranslateUp::OnFrame()
{
    Platform::Transform& t = GetTransform();
    t.SetPosition(t.Position() + t.Up() * moveUpPower);
}

void DisableOnStart::OnStarted()
{
    GetSceneObject().SetActive(false);
}
