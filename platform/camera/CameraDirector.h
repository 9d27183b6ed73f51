#pragma once
// Put beside a Camera. In the late-frame phase (targets move in frame hooks) it updates the live
// virtual camera, the enabled one with the highest priority, and gives its own transform that
// camera's pose. A change of live camera is a cut: the new one jumps to its goals. Without a live
// virtual camera the transform is left alone.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Platform
{

class VirtualCamera;

class CameraDirector final : public Behaviour
{
public:
    // The virtual camera whose pose was applied last frame (empty before the first).
    VirtualCamera* ActiveVirtualCamera() const { return m_active.Get(); }

    void OnLateFrame() override;

private:
    Handle<VirtualCamera> m_active;
};

} // namespace Platform
