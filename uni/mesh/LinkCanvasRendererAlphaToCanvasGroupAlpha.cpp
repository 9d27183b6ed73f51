/*
 * Writes the group's alpha from the element's: 0.2 at scale 0.5 gives 1 - 0.8 x 0.5 = 0.6.
 */
#include "uni/mesh/LinkCanvasRendererAlphaToCanvasGroupAlpha.h"

namespace Skarn
{

void LinkCanvasRendererAlphaToCanvasGroupAlpha::UpdateLink()
{
    if (canvasFrom && canvasGroupTo)
    {
        canvasGroupTo->SetAlpha(1.0f - (1.0f - canvasFrom->CanvasTint().a) * scale);
    }
}

} // namespace Skarn
