/*
 * Switches a cell between its wall and floor looks and announces its painted material. Setup has
 * two stages: OnStarted subscribes to the scene's events, and Init runs on the theme materials'
 * init event, sets the views and starts listening for covers. A cover runs from OnPainted through
 * PaintColorsFromList to Paint, which lets the first material through to the listeners of
 * onTilePaintedEvent. Wall cells also refresh their light block when dark mode changes.
 */
#include "tile_maze/views/TileView.h"

#include "helpers/Extensions.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteMask.h"
#include "tile_maze/WorldManager.h"
#include "tile_maze/data/DataManager.h"
#include "tile_maze/data/GameConfig.h"
#include "tile_maze/grid/Tile.h"
#include "tile_maze/player/OrvanaPlayerController.h"
#include "tile_maze/player/Player.h"
#include "tile_maze/themes/ThemeMaterials.h"
#include "tile_maze/views/AudioPlayerHelper.h"
#include "tile_maze/views/ThemeOf.h"

using namespace Platform;

namespace
{
void SetActive(const Handle<SceneObject>& object, bool active)
{
    if (SceneObject* o = object.Get())
    {
        o->SetActive(active);
    }
}
} // namespace

void TileView::OnStarted()
{
    PlayerAccount* account = SceneSingleton<PlayerAccount>::GetOrCreateInstance();
    _playerAccount = account;
    // UpdateMaterials can therefore run before Init, while _worldColorManager is still empty; it
    // then switches the light block's visibility and leaves the material alone.
    account->IsDarkModeOn().OnValueChangedEvent.Add(this, [this] { UpdateMaterials(); });
    if (ThemeMaterials* materials = SceneSingleton<ThemeMaterials>::GetInstance())
    {
        materials->initEvent.AddListener(*this, &TileView::Init);
    }
    if (WorldManager* world = SceneSingleton<WorldManager>::GetInstance())
    {
        world->OnLevelEndEvent.Add(this, [this](bool won) { OnLevelEnd(won); });
    }
    _playerController = SceneSingleton<Player>::GetOrCreateInstance()->controller();
    SetActive(paintedGridQuad, false);
}

void TileView::Init()
{
    // A second init event must not add a second cover listener. A missing tile returns before
    // _inited is set, so a later event can still finish the setup.
    if (_inited || !tile)
    {
        return;
    }
    _inited = true;
    _worldColorManager = SceneSingleton<ThemeMaterials>::GetInstance();
    // Exactly one of the two views is on: a free cell is floor, any other is a wall.
    SetActive(blockView, !tile->IsFree());
    SetActive(normalView, tile->IsFree());
    SetActive(tileBackground, false);
    if (_worldColorManager)
    {
        tile->OnCoveredByPlayerEvent.Add(this, [this] { OnPainted(); });
    }
    UpdateMaterials();
    // The cover of an already painted tile came before the listener was added, so its effects are
    // applied here.
    if (tile->IsPainted())
    {
        OnPainted();
    }
}

void TileView::UpdateMaterials()
{
    // Free cells have no light block, so this leaves floors alone.
    if (!tile || tile->IsFree() || !_playerAccount)
    {
        return;
    }
    const GameConfig* config = SceneSingleton<GameConfig>::GetInstance();
    if (!config || !config->BlockTilesEnabled)
    {
        SetActive(lightBlockView, false);
        return;
    }
    SetActive(lightBlockView, true);
    const ThemeMaterials* materials = _worldColorManager.Get();
    if (Renderer* renderer = blockTileLightRenderer.Get(); renderer && materials)
    {
        renderer->SetSharedMaterial(materials->BlockTileMaterialLight);
    }
}

void TileView::OnPainted()
{
    // This runs on each cover, but switching the objects on again changes nothing, and Paint
    // ignores repeats.
    SetActive(paintedGridQuad, true);
    if (const ThemeMaterials* materials = _worldColorManager.Get();
        materials && !materials->paintedTileMaterials.empty())
    {
        PaintColorsFromList(materials->paintedTileMaterials);
    }
    if (ParticleSystem* particles = paintedTilesParticles.Get())
    {
        particles->GetSceneObject().SetActive(true);
    }
}

void TileView::PaintColorsFromList(const std::vector<MaterialRef>& list)
{
    Paint(ActiveTheme()->MultipleFloorColors ? Extensions::GetRandomElement(list) : list.front());
}

void TileView::Paint(const MaterialRef& material)
{
    if (wasPainted)
    {
        return;
    }
    // Set before the event goes out, so a listener that leads back here cannot paint the cell
    // twice.
    wasPainted = true;
    if (paintSound)
    {
        AudioPlayerHelper::Play(paintSound);
    }
    onTilePaintedEvent.Invoke(material);
}

void TileView::OnLevelEnd(bool /*won*/)
{
    // The turn is cleared on a win and on a loss alike.
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (SpriteMask* mask = spriteMask.Get(); mask && ActiveTheme()->UseSpriteMaskOnVictory)
    {
        mask->GetSceneObject().SetActive(true);
        mask->SetEnabled(true);
    }
}
