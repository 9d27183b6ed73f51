#pragma once
// Whether a component's object is gone once the next frame has carried out its deferred destroys.

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestScene.h"

namespace UniTesting
{

inline bool RemovedByNextFrame(const Platform::Component& component)
{
    const Platform::Handle<Platform::SceneObject> object = &component.GetSceneObject();
    Platform::Testing::StepFrames(1);
    return !object;
}

} // namespace UniTesting
