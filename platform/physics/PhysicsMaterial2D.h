#pragma once
// Surface values shared by any number of 2D colliders. Colliders read the values every physics step,
// so a change reaches every collider that holds the material.

#include <memory>
#include <string>

namespace Platform
{

struct PhysicsMaterial2D
{
    std::string name;
    // Coulomb friction; two surfaces combine as the square root of the product.
    float friction{0.4f};
    // Restitution, 0 (no bounce) to 1 (fully elastic); two surfaces combine as the larger.
    float bounciness{0.0f};

    static std::shared_ptr<PhysicsMaterial2D> Create(std::string name, float friction, float bounciness)
    {
        auto material = std::make_shared<PhysicsMaterial2D>();
        material->name = std::move(name);
        material->friction = friction;
        material->bounciness = bounciness;
        return material;
    }
};

} // namespace Platform
