#pragma once
// Draw order from depth: the renderer on its object gets, every frame, a sorting order from its z
// (a smaller z draws on top), in hundredths of a unit. Under another depth-sorted object it takes
// that object's order plus its own local z's, so a group sorts as one with its parts ordered
// inside it.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace UniApplication
{

class SpriteDepthSorting;

struct SpriteDepthSortingValues
{
    // Designer values.
    int sortingDepthOffset{0};
    bool useLocalZPosition{true};
    // The nearest depth-sorted object above it, found when created.
    Platform::Handle<SpriteDepthSorting> spriteDepthSortingParent;

    friend bool operator==(const SpriteDepthSortingValues&, const SpriteDepthSortingValues&) = default;
};

class SpriteDepthSorting : public Platform::Behaviour, public SpriteDepthSortingValues
{
public:
    SpriteDepthSorting() = default;
    SpriteDepthSorting(const SpriteDepthSorting& other)
        : Platform::Behaviour(other), SpriteDepthSortingValues(other)
    {
    }
    static constexpr float DEPTH_PRECISION = 100.0f;

    // Without a parent: -(world z) x 100, rounded; with one: the parent's depth, plus -(local z)
    // x 100 rounded when `useLocalZPosition`. Plus the offset either way.
    int SortingDepth() const;
    void ForceSetParent(SpriteDepthSorting* parent) { spriteDepthSortingParent = parent; }
    // Finds the parent again (after the hierarchy changed).
    void NotifyUpdateParent();

    void OnCreated() override;
    void OnFrame() override;
};

} // namespace UniApplication
