/*
 * Hands a layer name and order to the renderer from OnCreated; if the pause skipped that, nothing
 * here tries again, and UpdateSortingLayer must be called for the values to apply.
 */
#include "uni/application/SortingLayer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "uni/time/UniTime.h"

namespace UniApplication
{

void SortingLayer::UpdateSortingLayer()
{
    if (Platform::Renderer* renderer = GetComponent<Platform::Renderer>())
    {
        renderer->SetSortingLayerName(sortingLayerName);
        renderer->SetSortingOrder(orderInLayer);
    }
}

void SortingLayer::OnCreated()
{
    if (!UniTime::UniTime::Paused())
    {
        UpdateSortingLayer();
    }
}

} // namespace UniApplication
