#pragma once
// Destroys its object `time` seconds (game time) after its first update.

#include "platform/core/Component.h"

struct SelfDestroyValues
{
    float time{1.0f};

    friend bool operator==(const SelfDestroyValues&, const SelfDestroyValues&) = default;
};

class SelfDestroy : public Platform::Behaviour, public SelfDestroyValues
{
public:
    SelfDestroy() = default;
    SelfDestroy(const SelfDestroy& other) : Platform::Behaviour(other), SelfDestroyValues(other) {}

    void OnStarted() override;
};
