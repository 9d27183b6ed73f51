#pragma once
// Destroys its object once its sound has had its length of real time. Sound runs on real time,
// so a one-shot lives as long as it is heard, whatever the time scale (at time scale 0 too).

#include "platform/core/Component.h"

struct SoundLifetimeValues
{
    // Designer value: real seconds from the first frame on.
    float seconds{0.0f};

    friend bool operator==(const SoundLifetimeValues&, const SoundLifetimeValues&) = default;
};

class SoundLifetime : public Platform::Behaviour, public SoundLifetimeValues
{
public:
    SoundLifetime() = default;
    SoundLifetime(const SoundLifetime& other) : Platform::Behaviour(other), SoundLifetimeValues(other) {}

protected:
    void OnFrame() override;

private:
    float m_elapsed{0.0f};
};
