#pragma once
// Destroys its object once its sound has had its length of real time. Sound runs on real time,
// so a one-shot lives as long as it is heard, whatever the time scale (at time scale 0 too).

#include "platform/core/Component.h"

class SoundLifetime : public Platform::Behaviour
{
public:
    // Designer value: real seconds from the first frame on.
    float seconds{0.0f};

protected:
    void OnFrame() override;

private:
    float m_elapsed{0.0f};
};
