/*
 * Shows a look by switching two lists of scene objects, passing over empty handles.
 */
#include "uni/renderers/ButtonRenderer_ObjectActivation.h"

namespace UniButton
{

namespace
{
void SetActive(const std::vector<Platform::Handle<Platform::SceneObject>>& objects, bool active)
{
    for (const Platform::Handle<Platform::SceneObject>& object : objects)
    {
        if (object)
        {
            object->SetActive(active);
        }
    }
}
} // namespace

void ButtonRenderer_ObjectActivation::SetUp()
{
    // An object listed in both sets ends up active in either look, because switching on comes
    // last.
    SetActive(activateOnDown, false);
    SetActive(activateOnUp, true);
}

void ButtonRenderer_ObjectActivation::SetDown()
{
    SetActive(activateOnUp, false);
    SetActive(activateOnDown, true);
}

} // namespace UniButton
