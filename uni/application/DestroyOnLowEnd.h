#pragma once
// Removes its object when created on a low-end device.

#include "platform/core/Component.h"

namespace UniApplication
{

class DestroyOnLowEnd : public Platform::Behaviour
{
public:
    void OnCreated() override;
};

} // namespace UniApplication
