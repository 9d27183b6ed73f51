#pragma once
// The splash, the first scene of the build: moves on to the build's second scene after 4 s.

#include "platform/core/Component.h"

class Logo : public Platform::Behaviour
{
public:
    static constexpr float SPLASH_SECONDS = 4.0f;
    static constexpr int NEXT_BUILD_INDEX = 1;

    float _time{0.0f};

    void OnFrame() override;
};
