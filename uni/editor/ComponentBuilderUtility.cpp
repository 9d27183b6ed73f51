#include "uni/editor/ComponentBuilderUtility.h"

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace UniEditor
{

void ComponentBuilderUtility::PlaceUnder(Platform::Transform& child, Platform::Transform& parent)
{
    child.SetParent(&parent, false);
    child.SetLocalPosition(Platform::Vector3::Zero());
    child.SetLocalRotation(Platform::Quaternion::Identity());
    child.SetLocalScale(Platform::Vector3::One());
}

} // namespace UniEditor
