#pragma once
// The worm theme's waves on a cell: hidden while the worm moves, shown on the cell where it stops,
// painted with the cell's material; a wave under the resting worm keeps rising and falling.

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/AnimationEvent.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

class Tile;
class TileView;

struct TileWaveValues
{
    float animSpeed{0.2f};
    int loopCount{2};

    friend bool operator==(const TileWaveValues&, const TileWaveValues&) = default;
};

class TileWave : public Platform::Behaviour, public Platform::AnimationEventReceiver, public TileWaveValues
{
public:
    static constexpr const char* COMPLETE_EVENT = "OnComplete";

    TileWave() = default;
    TileWave(const TileWave& other) : Behaviour(other), TileWaveValues(other) {}

    void OnCreated() override;
    void OnFrame() override;
    void OnAnimationEvent(const Platform::AnimationEvent& event) override;

    // Called by the wave's animation when it ends.
    void OnComplete();
    void ToggleWave(bool on);
    void Animate() {}
    bool IsSlowAnimated() const { return _slowAnimated; }

private:
    Platform::Handle<Platform::SkinnedMeshRenderer> _renderer;
    bool _slowAnimated{false};
};

struct TileWaveManagerValues
{
    Platform::Handle<TileView> tileView;
    std::vector<Platform::Handle<Platform::Renderer>> waveRenderers;

    friend bool operator==(const TileWaveManagerValues&, const TileWaveManagerValues&) = default;
};

class TileWaveManager : public Platform::Behaviour, public TileWaveManagerValues
{
public:
    TileWaveManager() = default;
    TileWaveManager(const TileWaveManager& other) : Behaviour(other), TileWaveManagerValues(other) {}

    void OnStarted() override;
    void HandleMovementStarted();
    void HandleMovementEnded(Tile* endTile);
    void OnPlayerPainted(const std::shared_ptr<Platform::Material>& material);

private:
    void SetWavesActive(bool active);
};
