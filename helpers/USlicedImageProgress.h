#pragma once
// A progress bar that shows a share by the width of a stretched image.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

class USlicedImageProgress : public Platform::Behaviour
{
public:
    Platform::Handle<Platform::UI::RectTransform> progressTransform;
    float fullWidth{500.0f};

    // The bar's width over fullWidth; 0 without a bar.
    float FillAmount() const;
    // Width = fullWidth x value (not clamped), height kept.
    void SetFillAmount(float value);
};
