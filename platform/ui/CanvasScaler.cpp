/*
 * Turns the scaler's settings into a pixels-per-unit factor and has the canvas on the same object
 * lay itself out again when one that affects the factor is set.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace Platform::UI
{

void CanvasScaler::SetUiScaleMode(ScaleMode mode)
{
    m_scaleMode = mode;
    Changed();
}

void CanvasScaler::SetScaleFactor(float factor)
{
    m_scaleFactor = factor;
    Changed();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution)
{
    // Written as a negated test so that NaN is refused too; the old resolution then stays.
    if (!(resolution.x >= 1.0f && resolution.y >= 1.0f))
    {
        Log::Warning("Reference resolution " + std::to_string(resolution.x) + "x" +
                     std::to_string(resolution.y) + " refused.");
        return;
    }
    m_referenceResolution = resolution;
    Changed();
}

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    m_match = Mathf::Clamp01(match);
    Changed();
}

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const
{
    if (m_scaleMode == ScaleMode::ConstantPixelSize)
    {
        return m_scaleFactor;
    }
    // Keeps zero and negative sizes away from the logarithms.
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f)
    {
        return 1.0f;
    }
    // A 1600x600 screen against 800x600 gives logs 1 and 0, so match 0.5 yields 2^0.5, about 1.41.
    const float logWidth = std::log2(screenSize.x / m_referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / m_referenceResolution.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, m_match));
}

void CanvasScaler::Changed()
{
    if (Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled())
    {
        canvas->UpdateLayout();
    }
}

void CanvasScaler::OnEnabled()
{
    Changed();
}
void CanvasScaler::OnDisabled()
{
    Changed();
}

} // namespace Platform::UI
