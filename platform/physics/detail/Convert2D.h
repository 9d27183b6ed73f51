/*
 * Vectors copy component by component with no change of units, and each body type has one Box2D
 * counterpart.
 */
#pragma once
// Conversions between the platform's 2D values and Box2D's.

#include <box2d/box2d.h>

#include "platform/math/Vector2.h"
#include "platform/physics/Rigidbody2D.h"

namespace Platform::Detail
{

inline b2Vec2 ToB2(Vector2 v)
{
    return {v.x, v.y};
}
inline Vector2 FromB2(b2Vec2 v)
{
    return {v.x, v.y};
}

inline b2BodyType ToB2(RigidbodyType2D type)
{
    switch (type)
    {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    // Dynamic lands here, as would a value outside the enum.
    default:
        return b2_dynamicBody;
    }
}

} // namespace Platform::Detail
