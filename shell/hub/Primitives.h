#pragma once
// Ready-made scene objects the shell builds from code.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/SceneObject.h"

namespace Platform
{
class Material;
class Mesh;
} // namespace Platform

namespace Primitives
{

// A unit cube at the origin: a mesh filter with the unit cube mesh, a mesh renderer and a 3D box
// collider. `material` names a registered material asset to draw it with (empty: a plain grey one;
// a name that is not registered is logged and the grey one used).
Platform::SceneObject* CreateCube(std::string_view name, const std::string& material);

// The shared unit cube mesh: 24 vertices (four per face, with normals and uvs), 12 triangles,
// centred on the origin with sides of 1.
const std::shared_ptr<Platform::Mesh>& UnitCubeMesh();

} // namespace Primitives
