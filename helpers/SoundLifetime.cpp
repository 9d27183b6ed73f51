/*
 * Sums unscaled frame deltas and, at the limit, destroys the whole object, not just this
 * component.
 */
#include "helpers/SoundLifetime.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void SoundLifetime::OnFrame()
{
    m_elapsed += Platform::Time::UnscaledDeltaTime();
    if (m_elapsed >= seconds)
    {
        Platform::Object::Destroy(&GetSceneObject());
    }
}
