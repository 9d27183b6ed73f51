#pragma once
// Writes a log line each time its component is enabled, to trace activation in a scene.

#include "platform/core/Component.h"

namespace UniEditor
{

class Debug_OnEnable : public Platform::Behaviour
{
public:
    void OnEnabled() override;
};

} // namespace UniEditor
