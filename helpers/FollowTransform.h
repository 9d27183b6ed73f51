#pragma once
// Puts its object at the target's world position at first update and every frame.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Platform
{
class Transform;
}

struct FollowTransformValues
{
    Platform::Handle<Platform::Transform> _target;

    friend bool operator==(const FollowTransformValues&, const FollowTransformValues&) = default;
};

class FollowTransform : public Platform::Behaviour, public FollowTransformValues
{
public:
    FollowTransform() = default;
    FollowTransform(const FollowTransform& other) : Platform::Behaviour(other), FollowTransformValues(other)
    {
    }

    void OnStarted() override { Follow(); }
    void OnFrame() override { Follow(); }

private:
    void Follow();
};
