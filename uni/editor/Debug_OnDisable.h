#pragma once
// Writes a log line each time its component is disabled, to trace deactivation in a scene.

#include "platform/core/Component.h"

namespace UniEditor
{

class Debug_OnDisable : public Platform::Behaviour
{
public:
    void OnDisabled() override;
};

} // namespace UniEditor
