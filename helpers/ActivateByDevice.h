#pragma once
// Shows one set of objects on tall screens and another on the others, when it starts.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

class ActivateByDevice : public Platform::Behaviour
{
public:
    // Designer values.
    std::vector<Platform::Handle<Platform::SceneObject>> normal;
    std::vector<Platform::Handle<Platform::SceneObject>> iphoneXGO;

protected:
    void OnStarted() override;
};
