/*
 * Splits each behaviour into a plain Values struct with its settings and a class that adds the
 * run-time state. The copy constructors pass on only the Behaviour and Values parts, so a copied
 * component has the same settings but starts with its private members at their defaults. A new
 * setting therefore belongs in the Values struct, where copying and comparison pick it up without
 * further code.
 */
#pragma once
// What a won level shows: the win sound and pulse, the victory particles and the theme's extra
// effects, and for themes with a colour animation the light block material fading to the level's
// background, a darker vignette; a one-shot flash; and the camera distance set from the field size.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"

class DataManager;
class OrvnGrid;
class ThemeMaterials;

// Equality compares the sound by pointer, not by content: two separately loaded copies of one clip
// count as different.
struct VictoryParticlesValues
{
    std::shared_ptr<const Platform::AudioClip> victorySound;
    Platform::Ease easeType{Platform::Ease::InCirc};
    float fadeTime{1.0f};
    std::vector<Platform::Handle<Platform::SceneObject>> defaultVictoryParticles;

    friend bool operator==(const VictoryParticlesValues&, const VictoryParticlesValues&) = default;
};

class VictoryParticles : public Platform::Behaviour, public VictoryParticlesValues
{
public:
    VictoryParticles() = default;
    // The fade state is left out on purpose of the initializer list: a copy made during a fade
    // starts with IsAnimatingColor false and no link to the materials until its own OnStarted.
    VictoryParticles(const VictoryParticles& other) : Behaviour(other), VictoryParticlesValues(other) {}

    void OnStarted() override;
    void OnFrame() override;
    // True from the start of the colour fade until its last colour has been written to the
    // material.
    bool IsAnimatingColor() const { return _isAnimatingColor; }

private:
    void OnLevelEnd(bool victory);
    void FadeShader();
    void WriteColor();

    // The colour the tween is at; it is the only link between the tween and WriteColor.
    Platform::Color _actualColor{};
    // Set anew at the start of a fade, so it means nothing before the first one.
    Platform::Color endColor{};
    bool _isAnimatingColor{false};
    Platform::Handle<ThemeMaterials> worldColorManager;
};

// Shared by the vignette and the flash, so that one fade helper can serve both. The target alpha
// is not part of it, as the two differ there.
struct FadingCanvasValues
{
    Platform::Ease easeType{Platform::Ease::InCirc};
    float fadeTime{1.0f};
    Platform::Handle<Platform::UI::CanvasGroup> alpha;

    friend bool operator==(const FadingCanvasValues&, const FadingCanvasValues&) = default;
};

struct VignetteCanvasValues : FadingCanvasValues
{
    // The alpha the vignette fades to and then keeps; nothing here fades it back.
    float EndAlpha{0.5f};

    // The defaulted comparison covers the inherited fade settings as well as EndAlpha.
    friend bool operator==(const VignetteCanvasValues&, const VignetteCanvasValues&) = default;
};

class VignetteCanvas : public Platform::Behaviour, public VignetteCanvasValues
{
public:
    VignetteCanvas() = default;
    VignetteCanvas(const VignetteCanvas& other) : Behaviour(other), VignetteCanvasValues(other) {}

    void OnStarted() override;
    void StartFade(bool won);
};

struct FlashCanvasValues : FadingCanvasValues
{
    // The alpha at the moment of the flash, from which it fades to 0.
    float StartAlpha{0.5f};

    friend bool operator==(const FlashCanvasValues&, const FlashCanvasValues&) = default;
};

class FlashCanvas : public Platform::Behaviour, public FlashCanvasValues
{
public:
    FlashCanvas() = default;
    FlashCanvas(const FlashCanvas& other) : Behaviour(other), FlashCanvasValues(other) {}

    void OnStarted() override {}
    void OnFeverFire();
};

struct CameraDistanceControllerValues
{
    Platform::Handle<Platform::VirtualCamera> cameraTarget;
    // The lower limit of the distance, whatever the field size.
    float minDistance{35.0f};
    // Distance per column, scaled by the screen ratio; yCoef is the distance per row and is not
    // scaled.
    float xCoef{3.5f};
    float yCoef{3.0f};

    friend bool operator==(const CameraDistanceControllerValues&,
                           const CameraDistanceControllerValues&) = default;
};

class CameraDistanceController : public Platform::Behaviour, public CameraDistanceControllerValues
{
public:
    CameraDistanceController() = default;
    CameraDistanceController(const CameraDistanceController& other)
        : Behaviour(other), CameraDistanceControllerValues(other)
    {
    }

    void OnStarted() override;
    // Takes no arguments so that it can serve as the listener for the grid's initEvent.
    void Init() { SetupCameraDistance(); }
    void SetupCameraDistance();
    // max(minDistance, xCoef * ratio * width, yCoef * height).
    float DistanceFor(float ratio, int width, int height) const;

private:
    // Filled in OnStarted; while it is empty, SetupCameraDistance leaves the camera alone.
    Platform::Handle<OrvnGrid> _grid;
};
