/*
 * Sizes a raw image's rect to the part of its texture that the UV rect spans.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/RectTransform.h"

namespace Platform::UI
{

void RawImage::SetNativeSize()
{
    if (!m_texture)
    {
        return;
    }
    RectTransform& rect = GetRectTransform();
    rect.SetAnchorMax(rect.AnchorMin());
    // A texture 256 pixels wide with a UV width of 0.5 gives 128.
    rect.SetSizeDelta({static_cast<float>(m_texture->Width()) * m_uvRect.width,
                       static_cast<float>(m_texture->Height()) * m_uvRect.height});
}

} // namespace Platform::UI
