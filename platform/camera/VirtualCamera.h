#pragma once
// A virtual camera: a rig object whose pose its pipeline of stages (follow, framing, look-at,
// components on the same object) computes each frame. It does not draw; a CameraDirector on a
// real camera copies the pose of the live virtual camera, the enabled one with the highest
// priority (on equal priorities the one enabled last). Stages read their targets in the
// late-frame phase, so targets that move in frame hooks are seen where they are this frame.
//
//   SceneObject* rig = SceneObject::Create("Rig");
//   VirtualCamera* vcam = rig->AddComponentWith<VirtualCamera>([&](VirtualCamera& v) { v.follow = player; });
//   rig->AddComponent<CameraFraming>()->SetCameraDistance(30.0f);
//   mainCameraObject->AddComponent<CameraDirector>();

#include <vector>

#include "platform/camera/CameraStage.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Platform
{

class Transform;

struct VirtualCameraValues
{
    static constexpr int DEFAULT_PRIORITY = 10;
    // Designer values.
    int priority{DEFAULT_PRIORITY};
    // The transform the body stages keep the camera near.
    Handle<Transform> follow;
    // The transform the aim stages turn the camera to.
    Handle<Transform> lookAt;

    friend bool operator==(const VirtualCameraValues&, const VirtualCameraValues&) = default;
};

class VirtualCamera final : public Behaviour, public VirtualCameraValues
{
public:
    VirtualCamera() = default;
    // Settings only: a copy gathers its own pipeline and starts with a jump.
    VirtualCamera(const VirtualCamera& other) : Behaviour(other), VirtualCameraValues(other) {}

    // Gathers the stage components of this object again (a stage added or removed since is
    // taken in). Stages do this themselves when created or destroyed.
    void UpdatePipeline();
    void InvalidatePipeline() { m_pipelineDirty = true; }
    // Body stages first, then aim stages.
    const std::vector<Handle<CameraStage>>& Pipeline();
    // The first stage of type T in the pipeline; nullptr when it has none.
    template <class T> T* GetPipelineComponent()
    {
        for (const Handle<CameraStage>& stage : Pipeline())
        {
            if (T* typed = dynamic_cast<T*>(stage.Get()))
            {
                return typed;
            }
        }
        return nullptr;
    }

    // Runs the pipeline once for this frame and writes the pose to this object's transform; a
    // second call in the same frame does nothing. The first update after enabling (or after
    // SnapNextUpdate) jumps to the goals without damping.
    void UpdateCameraState(float deltaTime);
    void SnapNextUpdate() { m_snap = true; }
    CameraPose State() const;

    // The live virtual camera, or nullptr when none is enabled.
    static VirtualCamera* Live();
    static int EnabledCount();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::vector<Handle<CameraStage>> m_pipeline;
    bool m_pipelineDirty{true};
    bool m_snap{true};
    long long m_lastUpdateFrame{-1};
    int m_enableOrder{0};
};

} // namespace Platform
