#pragma once
// A progress bar that shows a share by the width of a stretched image.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

struct USlicedImageProgressValues
{
    Platform::Handle<Platform::UI::RectTransform> progressTransform;
    float fullWidth{500.0f};

    friend bool operator==(const USlicedImageProgressValues&, const USlicedImageProgressValues&) = default;
};

class USlicedImageProgress : public Platform::Behaviour, public USlicedImageProgressValues
{
public:
    USlicedImageProgress() = default;
    USlicedImageProgress(const USlicedImageProgress& other)
        : Platform::Behaviour(other), USlicedImageProgressValues(other)
    {
    }

    // The bar's width over fullWidth; 0 without a bar.
    float FillAmount() const;
    // Width = fullWidth x value (not clamped), height kept.
    void SetFillAmount(float value);
};
