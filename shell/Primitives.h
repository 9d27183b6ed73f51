#pragma once
// Ready-made scene objects the shell builds from code.

#include <string>
#include <string_view>

#include "platform/core/SceneObject.h"

namespace Primitives
{

// A unit cube at the origin; `material` names the material to give it (empty: the default one).
Platform::SceneObject* CreateCube(std::string_view name, const std::string& material);

} // namespace Primitives
