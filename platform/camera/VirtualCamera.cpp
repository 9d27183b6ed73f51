/*
 * Keeps a process-wide list of enabled cameras from which the live one is picked, and turns a
 * camera's stages into a pose. Enabling and disabling edit the list, and its readers drop dead
 * handles before using it. An update passes one pose through the stages in turn, each changing
 * what the previous left, and writes the transform once at the end. The stage list is gathered
 * lazily, when the dirty flag is set.
 */
#include "platform/camera/VirtualCamera.h"

#include <algorithm>

#include "platform/core/ResetHook.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Platform
{

namespace
{
struct VirtualCameraRegistry
{
    // In the order the cameras were enabled.
    std::vector<Handle<VirtualCamera>> enabled;
    int nextEnableOrder{0};
};

VirtualCameraRegistry& Registry()
{
    static VirtualCameraRegistry s_registry;
    // Built on the first call only, so the reset is handed over once however often Registry()
    // runs.
    static const ResetHook s_hooked{[]
                                    {
                                        s_registry.enabled.clear();
                                        s_registry.nextEnableOrder = 0;
                                    }};
    return s_registry;
}

// Live() dereferences the handles unchecked, so it has to run this first.
void Prune()
{
    std::erase_if(Registry().enabled, [](const Handle<VirtualCamera>& c) { return !c; });
}
} // namespace

void VirtualCamera::UpdatePipeline()
{
    m_pipeline.clear();
    const std::vector<CameraStage*> stages = GetSceneObject().GetComponents<CameraStage>();
    // One pass per kind, keeping component order within a kind: Aim1, Body1, Body2 becomes Body1,
    // Body2, Aim1.
    for (CameraStageKind kind : {CameraStageKind::Body, CameraStageKind::Aim})
    {
        for (CameraStage* stage : stages)
        {
            if (stage->Kind() == kind)
            {
                m_pipeline.emplace_back(stage);
            }
        }
    }
    m_pipelineDirty = false;
}

const std::vector<Handle<CameraStage>>& VirtualCamera::Pipeline()
{
    if (m_pipelineDirty)
    {
        UpdatePipeline();
    }
    return m_pipeline;
}

void VirtualCamera::UpdateCameraState(float deltaTime)
{
    const long long frame = Time::FrameCount();
    if (frame == m_lastUpdateFrame)
    {
        return;
    }
    // Marked before the stages run, so a stage that calls back into this method returns at once.
    m_lastUpdateFrame = frame;

    CameraPose pose = State();
    const float delta = m_snap ? -1.0f : deltaTime;
    // Cleared before the loop, so a snap requested by a stage holds for the next update. A delta
    // of -1 is what tells the stages to jump.
    m_snap = false;
    for (const Handle<CameraStage>& stage : Pipeline())
    {
        // Disabled stages stay in the pipeline and are skipped here; a handle may also have lost
        // its stage since the gathering.
        if (CameraStage* s = stage.Get(); s && s->IsEnabled())
        {
            s->Mutate(*this, pose, delta);
        }
    }
    GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
}

CameraPose VirtualCamera::State() const
{
    const Transform& t = GetTransform();
    return {t.Position(), t.Rotation()};
}

VirtualCamera* VirtualCamera::Live()
{
    Prune();
    VirtualCamera* best = nullptr;
    for (const Handle<VirtualCamera>& handle : Registry().enabled)
    {
        VirtualCamera* camera = handle.Get();
        // With priority/order pairs 10/1, 10/3 and 5/4 the second wins: it ties with the first but
        // was enabled later, and the third's order doesn't count.
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->m_enableOrder > best->m_enableOrder))
        {
            best = camera;
        }
    }
    return best;
}

int VirtualCamera::EnabledCount()
{
    Prune();
    return static_cast<int>(Registry().enabled.size());
}

void VirtualCamera::OnCreated()
{
    m_pipelineDirty = true;
}

void VirtualCamera::OnEnabled()
{
    VirtualCameraRegistry& registry = Registry();
    // Taken anew on each enabling, so switching a camera off and on moves it ahead of its equals.
    m_enableOrder = ++registry.nextEnableOrder;
    m_snap = true;
    // A second entry for the same camera would make EnabledCount() too high.
    if (std::find(registry.enabled.begin(), registry.enabled.end(), Handle<VirtualCamera>(this)) ==
        registry.enabled.end())
    {
        registry.enabled.emplace_back(this);
    }
}

void VirtualCamera::OnDisabled()
{
    std::erase(Registry().enabled, Handle<VirtualCamera>(this));
}

} // namespace Platform
