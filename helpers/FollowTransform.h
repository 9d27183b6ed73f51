#pragma once
// Puts its object at the target's world position at first update and every frame.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Platform
{
class Transform;
}

class FollowTransform : public Platform::Behaviour
{
public:
    Platform::Handle<Platform::Transform> _target;

    void OnStarted() override { Follow(); }
    void OnFrame() override { Follow(); }

private:
    void Follow();
};
