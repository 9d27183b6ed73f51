#pragma once
// Puts the renderer on its object on a named sorting layer and order when created. Skipped while
// the game is paused.

#include <string>

#include "platform/core/Component.h"

namespace UniApplication
{

struct SortingLayerValues
{
    // Designer values.
    std::string sortingLayerName{"Default"};
    int orderInLayer{0};

    friend bool operator==(const SortingLayerValues&, const SortingLayerValues&) = default;
};

class SortingLayer : public Platform::Behaviour, public SortingLayerValues
{
public:
    SortingLayer() = default;
    SortingLayer(const SortingLayer& other) : Platform::Behaviour(other), SortingLayerValues(other) {}

    // Applies the values now; nothing without a renderer.
    void UpdateSortingLayer();

    void OnCreated() override;
};

} // namespace UniApplication
