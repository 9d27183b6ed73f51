#pragma once
// Puts the renderer on its object on a named sorting layer and order when created. Skipped while
// the game is paused.

#include <string>

#include "platform/core/Component.h"

namespace UniApplication
{

class SortingLayer : public Platform::Behaviour
{
public:
    // Designer values.
    std::string sortingLayerName{"Default"};
    int orderInLayer{0};

    // Applies the values now; nothing without a renderer.
    void UpdateSortingLayer();

    void OnCreated() override;
};

} // namespace UniApplication
