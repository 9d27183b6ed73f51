/*
 * Passes the screen point to the UI rectangle without projecting it here.
 */
#include "uni/zones/TouchZone_RectTransform.h"

#include "platform/ui/RectTransform.h"

namespace UniButton
{

bool TouchZone_RectTransform::ContainsScreenPointThrough(Platform::Vector2 point,
                                                         const Platform::Camera& camera) const
{
    const Platform::UI::RectTransform* rect = rectTransform.Get();
    // != binds tighter than &&, so invertZone cannot turn a missing rectangle into a hit.
    return rect != nullptr && rect->ContainsScreenPoint(point, &camera) != invertZone;
}

} // namespace UniButton
