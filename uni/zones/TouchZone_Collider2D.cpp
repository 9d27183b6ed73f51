/*
 * Answers the test in two steps: the screen point is projected onto the plane of the collider's
 * object, then the collider is asked about the projected point.
 */
#include "uni/zones/TouchZone_Collider2D.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "uni/geometry/Space2DUtility.h"

namespace UniButton
{

bool TouchZone_Collider2D::ContainsScreenPointThrough(Platform::Vector2 point,
                                                      const Platform::Camera& camera) const
{
    const Platform::Collider2D* collider = collider2DComponent.Get();
    if (collider == nullptr)
    {
        return false;
    }
    Platform::Vector2 projected;
    if (!UniUtilities::Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(collider->GetTransform(),
                                                                                camera, point, projected))
    {
        return false;
    }
    // Comparing with != flips the answer when invertZone is set: an overlap gives true != true,
    // which is false.
    return collider->OverlapPoint(projected) != invertZone;
}

} // namespace UniButton
