#pragma once
// A border piece of the field: its renderers take the shared light block material once the theme
// materials exist.

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Renderer.h"

struct SouthBorderValues
{
    std::vector<Platform::Handle<Platform::Renderer>> renderers;

    friend bool operator==(const SouthBorderValues&, const SouthBorderValues&) = default;
};

class SouthBorder : public Platform::Behaviour, public SouthBorderValues
{
public:
    SouthBorder() = default;
    SouthBorder(const SouthBorder& other) : Behaviour(other), SouthBorderValues(other) {}

    void OnStarted() override;
    void Init();
};
