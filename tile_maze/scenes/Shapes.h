#pragma once
// The meshes the game's templates draw with, built once per run and shared: a box, a flat square
// lying in the ground plane, and a ball.

#include <memory>

namespace Platform
{
class Material;
class Mesh;
struct Color;
} // namespace Platform

namespace Shapes
{
// Sides of 1, centred on the origin.
const std::shared_ptr<Platform::Mesh>& Box();
// 1 by 1 in x and z, facing up, at y = 0.
const std::shared_ptr<Platform::Mesh>& Square();
// Diameter 1.
const std::shared_ptr<Platform::Mesh>& Ball();
// A plain coloured material.
std::shared_ptr<Platform::Material> Plain(const char* name, const Platform::Color& color);
} // namespace Shapes
