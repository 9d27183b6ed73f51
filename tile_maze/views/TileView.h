#pragma once
// A cell's look: wall or floor view, the light block material on walls with block tiles, and the
// painted material chosen once, when the cell is first covered after the theme materials exist.

#include <memory>

#include "helpers/TemplateEvent.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace Platform
{
class ParticleSystem;
class Renderer;
class SpriteMask;
} // namespace Platform
class OrvanaPlayerController;
class PlayerAccount;
class ThemeMaterials;
class Tile;

struct TileViewValues
{
    Platform::Handle<Tile> tile;
    Platform::Handle<Platform::SceneObject> tileBackground;
    Platform::Handle<Platform::SceneObject> blockView;
    Platform::Handle<Platform::SceneObject> lightBlockView;
    Platform::Handle<Platform::SceneObject> normalView;
    Platform::Handle<Platform::Renderer> blockTileLightRenderer;
    Platform::Handle<Platform::ParticleSystem> paintedTilesParticles;
    Platform::Handle<Platform::SceneObject> paintedGridQuad;
    Platform::Handle<Platform::SpriteMask> spriteMask;
    std::shared_ptr<const Platform::AudioClip> paintSound;

    friend bool operator==(const TileViewValues&, const TileViewValues&) = default;
};

class TileView : public Platform::Behaviour, public TileViewValues
{
public:
    using MaterialRef = std::shared_ptr<Platform::Material>;

    TileView() = default;
    TileView(const TileView& other) : Behaviour(other), TileViewValues(other) {}

    // Fired once, with the material chosen.
    TemplateEvent<MaterialRef> onTilePaintedEvent;

    void OnStarted() override;
    void UpdateMaterials();
    bool WasPainted() const { return wasPainted; }

private:
    void Init();
    void OnPainted();
    void PaintColorsFromList(const std::vector<MaterialRef>& list);
    void Paint(const MaterialRef& material);
    void OnLevelEnd(bool won);

    Platform::Handle<ThemeMaterials> _worldColorManager;
    Platform::Handle<PlayerAccount> _playerAccount;
    Platform::Handle<OrvanaPlayerController> _playerController;
    bool _inited{false};
    bool wasPainted{false};
};
