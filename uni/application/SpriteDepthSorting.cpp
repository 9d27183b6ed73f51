/*
 * Turns z into a sorting order every frame, adding up depths along the chain of parent handles.
 * OnFrame only follows the chain and does not search for it, so a move in the hierarchy needs
 * NotifyUpdateParent.
 */
#include "uni/application/SpriteDepthSorting.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Renderer.h"

namespace UniApplication
{

namespace
{
int DepthOf(float z)
{
    return Platform::Mathf::RoundToInt(-z * SpriteDepthSorting::DEPTH_PRECISION);
}
} // namespace

// With a parent at world z 2 (-200), a local z of -0.05 (+5) and an offset of 1, the result is
// -194.
int SpriteDepthSorting::SortingDepth() const
{
    const Platform::Transform& t = GetTransform();
    int depth = 0;
    if (const SpriteDepthSorting* parent = spriteDepthSortingParent.Get())
    {
        // The parent handles must not form a ring: the recursion ends only at an object without a
        // parent.
        depth = parent->SortingDepth();
        if (useLocalZPosition)
        {
            depth += DepthOf(t.LocalPosition().z);
        }
    }
    else
    {
        depth = DepthOf(t.Position().z);
    }
    return depth + sortingDepthOffset;
}

void SpriteDepthSorting::NotifyUpdateParent()
{
    // The search starts one level up, so that it cannot find this component itself.
    const Platform::Transform* parent = GetTransform().Parent();
    spriteDepthSortingParent =
        parent ? parent->GetSceneObject().GetComponentInParent<SpriteDepthSorting>() : nullptr;
}

void SpriteDepthSorting::OnCreated()
{
    NotifyUpdateParent();
}

void SpriteDepthSorting::OnFrame()
{
    if (Platform::Renderer* renderer = GetComponent<Platform::Renderer>())
    {
        renderer->SetSortingOrder(SortingDepth());
    }
}

} // namespace UniApplication
