#pragma once
// The splash, the first scene of the build: moves on to the build's second scene after 4 s.

#include "platform/core/Component.h"

struct LogoValues
{
    float _time{0.0f};

    friend bool operator==(const LogoValues&, const LogoValues&) = default;
};

class Logo : public Platform::Behaviour, public LogoValues
{
public:
    Logo() = default;
    Logo(const Logo& other) : Platform::Behaviour(other), LogoValues(other) {}
    static constexpr float SPLASH_SECONDS = 4.0f;
    static constexpr int NEXT_BUILD_INDEX = 1;

    void OnFrame() override;
};
