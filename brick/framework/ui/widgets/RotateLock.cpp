/*
 * Overwrites the world rotation in the late pass, after ordinary updates may have turned it.
 */
#include "brick/framework/ui/widgets/RotateLock.h"

#include "platform/core/Transform.h"

namespace Qel::UI::Helper
{

void RotateLock::OnLateFrame()
{
    GetTransform().SetRotation(Platform::Quaternion::Identity());
}

} // namespace Qel::UI::Helper
