/*
 * Takes one snapshot at creation and writes it back on every disable, so later deliberate moves
 * are undone too. The values are relative to the parent: after reparenting, the same offsets apply
 * under the new parent.
 */
#include "uni/animator/ResetTransformToInitialValuesOnDisable.h"

#include "platform/core/Transform.h"

namespace UniAnimator
{

void ResetTransformToInitialValuesOnDisable::OnCreated()
{
    const Platform::Transform& t = GetTransform();
    localPosition = t.LocalPosition();
    localRotation = t.LocalRotation();
    localScale = t.LocalScale();
}

void ResetTransformToInitialValuesOnDisable::OnDisabled()
{
    Platform::Transform& t = GetTransform();
    t.SetLocalPosition(localPosition);
    t.SetLocalRotation(localRotation);
    t.SetLocalScale(localScale);
}

} // namespace UniAnimator
