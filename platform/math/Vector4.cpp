/*
 * Forwards stepping and projection to the VectorOps templates, which measure over all four
 * components, w included.
 */
#include "platform/math/Vector4.h"

#include "platform/math/VectorOps.h"

namespace Platform
{

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta)
{
    return VectorOps::MoveTowards(current, target, maxDistanceDelta);
}

Vector4 Vector4::Project(Vector4 v, Vector4 onNormal)
{
    return VectorOps::Project(v, onNormal);
}

} // namespace Platform
