#pragma once
// Sizes its orthographic camera so that one world unit covers pixelBaseSize x scale screen
// pixels: orthographic size = screen height / pixelBaseSize / scale, kept up every frame.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"

struct PixelArtCameraValues
{
    float pixelBaseSize{64.0f};
    float scale{2.0f};
    // Found on this object at first update when empty.
    Platform::Handle<Platform::Camera> myCamera;

    friend bool operator==(const PixelArtCameraValues&, const PixelArtCameraValues&) = default;
};

class PixelArtCamera : public Platform::Behaviour, public PixelArtCameraValues
{
public:
    PixelArtCamera() = default;
    PixelArtCamera(const PixelArtCamera& other) : Platform::Behaviour(other), PixelArtCameraValues(other) {}

    void OnStarted() override;
    void OnFrame() override;
};
