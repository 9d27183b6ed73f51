#pragma once
// Drifts its object along its own up axis by moveUpPower world units every frame (per frame, not
// per second).

#include "platform/core/Component.h"

struct TranslateUpValues
{
    float moveUpPower{0.1f};

    friend bool operator==(const TranslateUpValues&, const TranslateUpValues&) = default;
};

class TranslateUp : public Platform::Behaviour, public TranslateUpValues
{
public:
    TranslateUp() = default;
    TranslateUp(const TranslateUp& other) : Platform::Behaviour(other), TranslateUpValues(other) {}

    void OnFrame() override;
};
