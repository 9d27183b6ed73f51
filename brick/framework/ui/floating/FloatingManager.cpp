/*
 * Static access to the living manager's cameras; null means no manager or no camera set, so
 * callers must check.
 */
#include "brick/framework/ui/floating/FloatingManager.h"

namespace Qel::UI
{

Platform::Camera* FloatingManager::MainCamera()
{
    FloatingManager* manager = Instance();
    return manager ? manager->m_mainCamera.Get() : nullptr;
}

Platform::Camera* FloatingManager::UICamera()
{
    FloatingManager* manager = Instance();
    return manager ? manager->m_uiCamera.Get() : nullptr;
}

} // namespace Qel::UI
