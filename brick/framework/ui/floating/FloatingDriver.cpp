/*
 * Holds the parts of the driver that do not depend on its element type: making an element's
 * object, dropping an unusable one, and mapping a world point into the UI.
 */
#include "brick/framework/ui/floating/FloatingDriver.h"

#include <string>

#include "brick/framework/Log.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/framework/ui/floating/FloatingManager.h"
#include "platform/core/Resources.h"

namespace Qel::UI::Detail
{

namespace
{
constexpr std::string_view NO_TEMPLATE_ERROR = "No floating element template - path: ";
constexpr std::string_view LACKING_ERROR = "Floating element template lacks its component - ";
} // namespace

Platform::SceneObject* InstantiateFloating(const Platform::SceneObject* builtIn, std::string_view prefabPath,
                                           Platform::Transform* anchor)
{
    const Platform::SceneObject* tmpl = builtIn;
    if (!tmpl && Platform::Resources::HasTemplate(prefabPath))
    {
        tmpl = Platform::Resources::LoadTemplate(prefabPath);
    }
    if (!tmpl)
    {
        Log::Error(std::string(NO_TEMPLATE_ERROR) + std::string(prefabPath));
        return nullptr;
    }
    return Platform::SceneObject::Instantiate(*tmpl, anchor);
}

// The copy already stands under the anchor when its component is found missing, so it has to be
// destroyed here or it would stay there unpooled.
void DiscardFloating(Platform::SceneObject& copy, std::string_view typeName)
{
    Log::Error(std::string(LACKING_ERROR) + std::string(typeName));
    Platform::Object::Destroy(&copy);
}

// Uses the UI manager's camera, not the one FloatingManager holds. Zero also stands for a missing
// camera, so callers cannot tell that case from a real point at the origin.
Platform::Vector3 WorldToScreenPosition(Platform::Vector3 worldPosition)
{
    const Platform::Camera* main = FloatingManager::MainCamera();
    const Platform::Camera* ui = UIManager::Camera();
    if (!main || !ui)
    {
        return Platform::Vector3::Zero();
    }
    Platform::Vector3 viewport = main->WorldToViewportPoint(worldPosition);
    // A negative viewport z means the point is behind the main camera; (0.3, 0.6) then becomes
    // (-0.3, -0.6).
    if (viewport.z < 0.0f)
    {
        viewport.x = -viewport.x;
        viewport.y = -viewport.y;
    }
    Platform::Vector3 point = ui->ViewportToWorldPoint(viewport);
    point.z = 0.0f;
    return point;
}

} // namespace Qel::UI::Detail
