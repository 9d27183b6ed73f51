#pragma once
// Ties a UI group's opacity to a UI element's renderer alpha, after every frame's updates:
// group alpha = 1 - (1 - element alpha) x scale. Scale 1 follows the element, 0 stays opaque.

#include "platform/core/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace Skarn
{

struct LinkCanvasRendererAlphaToCanvasGroupAlphaValues
{
    // Its renderer tint's alpha is read.
    Platform::Handle<Platform::UI::Graphic> canvasFrom;
    Platform::Handle<Platform::UI::CanvasGroup> canvasGroupTo;
    float scale{1.0f};

    friend bool operator==(const LinkCanvasRendererAlphaToCanvasGroupAlphaValues&,
                           const LinkCanvasRendererAlphaToCanvasGroupAlphaValues&) = default;
};

class LinkCanvasRendererAlphaToCanvasGroupAlpha : public Platform::Behaviour,
                                                  public LinkCanvasRendererAlphaToCanvasGroupAlphaValues
{
public:
    LinkCanvasRendererAlphaToCanvasGroupAlpha() = default;
    LinkCanvasRendererAlphaToCanvasGroupAlpha(const LinkCanvasRendererAlphaToCanvasGroupAlpha& other)
        : Platform::Behaviour(other), LinkCanvasRendererAlphaToCanvasGroupAlphaValues(other)
    {
    }

    // Nothing while either end is missing.
    void UpdateLink();

    void OnLateFrame() override { UpdateLink(); }
};

} // namespace Skarn
