/*
 * Creates a new scene object under the given name and returns its pointer.
 */
#include "shell/Primitives.h"

using namespace Platform;

namespace Primitives
{

SceneObject* CreateCube(std::string_view name, const std::string& material)
{
    SceneObject* cube = SceneObject::Create(name);
    (void)material;
    return cube;
}

} // namespace Primitives
