#pragma once
// Lets the pointer through the graphics of its object: their raycast test rejects every point,
// so what lies beneath receives the events. While enabled it turns off the raycast target of the
// graphics on its object, and gives back what they had when it is disabled.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"

namespace Platform
{
class Camera;
namespace UI
{
class Graphic;
}
} // namespace Platform

class GraphicIgnoreRaycast : public Platform::Behaviour
{
public:
    // Every point is outside.
    bool IsRaycastLocationValid(Platform::Vector2 /*screenPoint*/,
                                const Platform::Camera* /*eventCamera*/) const
    {
        return false;
    }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Restore
    {
        Platform::Handle<Platform::UI::Graphic> graphic;
        bool raycastTarget;
    };
    std::vector<Restore> m_restore;
};
