#pragma once
// Sets the scale factor of the canvas on its object. With ScaleWithScreenSize the canvas keeps
// its reference resolution's layout: the factor blends the width and height ratios of the screen
// to the reference in log space, match 0 following the width and 1 the height:
//   factor = 2 ^ Lerp(log2(screenW / refW), log2(screenH / refH), match)

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/math/Math.h"

namespace Platform::UI
{

enum class ScaleMode
{
    ConstantPixelSize,
    ScaleWithScreenSize,
};

struct CanvasScalerValues
{
    ScaleMode m_scaleMode{ScaleMode::ConstantPixelSize};
    float m_scaleFactor{1.0f};
    Vector2 m_referenceResolution{800.0f, 600.0f};
    float m_match{0.0f};
    float m_referencePixelsPerUnit{100.0f};

    friend bool operator==(const CanvasScalerValues&, const CanvasScalerValues&) = default;
};

class CanvasScaler final : public Behaviour, private CanvasScalerValues
{
public:
    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler& other) : Behaviour(other), CanvasScalerValues(other) {}
    ScaleMode UiScaleMode() const { return m_scaleMode; }
    void SetUiScaleMode(ScaleMode mode);
    // ConstantPixelSize: the factor itself.
    float ScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float factor);
    Vector2 ReferenceResolution() const { return m_referenceResolution; }
    // Sizes below one pixel are refused (logged).
    void SetReferenceResolution(Vector2 resolution);
    float MatchWidthOrHeight() const { return m_match; }
    // Kept within 0..1.
    void SetMatchWidthOrHeight(float match);
    float ReferencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { m_referencePixelsPerUnit = value; }

    // The factor for a screen of this size.
    float ComputeScaleFactor(Vector2 screenSize) const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Changed();

    friend struct Platform::DesignerAccess;
};

} // namespace Platform::UI
