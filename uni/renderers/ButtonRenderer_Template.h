#pragma once
// A starting point for new kinds: shows nothing.

#include "uni/renderers/ButtonRenderer.h"

namespace UniButton
{

class ButtonRenderer_Template : public ButtonRenderer
{
public:
    void SetUp() override {}
    void SetDown() override {}
};

} // namespace UniButton
