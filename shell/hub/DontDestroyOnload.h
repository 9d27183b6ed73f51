#pragma once
// Keeps its object across scene loads from its creation on.

#include "platform/core/Component.h"

class DontDestroyOnload : public Platform::Behaviour
{
public:
    void OnCreated() override;
};
