/*
 * Plays a cell's paint animation and puts the painted material on its renderer. Two signals drive
 * it: the tile's cover event starts the animation, and the TileView's painted event brings the
 * material. An event inside the animation then asks for the random recolour, which goes ahead only
 * in themes with several floor colours. On a won level the cell also works out a delay from its
 * grid position.
 */
#include "tile_maze/views/PaintedTileAnimatorController.h"

#include <algorithm>

#include "helpers/Extensions.h"
#include "platform/core/SceneObject.h"
#include "platform/render/AnimatorController.h"
#include "tile_maze/WorldManager.h"
#include "tile_maze/data/GameConfig.h"
#include "tile_maze/grid/Tile.h"
#include "tile_maze/themes/ThemeMaterials.h"
#include "tile_maze/views/ThemeOf.h"
#include "tile_maze/views/TileView.h"

using namespace Platform;

namespace
{
// A scene without a GameConfig counts as having block tiles off.
bool BlockTilesEnabled()
{
    const GameConfig* config = SceneSingleton<GameConfig>::GetInstance();
    return config && config->BlockTilesEnabled;
}
} // namespace

void PaintedTileAnimatorController::OnCreated()
{
    if (WorldManager* world = SceneSingleton<WorldManager>::GetInstance())
    {
        world->OnLevelEndEvent.Add(this, [this](bool won) { OnLevelEnd(won); });
    }
    // Both subscriptions hang on this handle, so the view and its tile must be assigned before
    // this component is created; without a view neither signal is heard.
    TileView* view = tileView.Get();
    Tile* tile = view ? view->tile.Get() : nullptr;
    if (tile)
    {
        tile->OnCoveredByPlayerEvent.Add(this, [this] { PlayPaintAnimation(); });
    }
    if (view)
    {
        view->onTilePaintedEvent.AddListener(this, [this](std::shared_ptr<Material> m) { OnTilePainted(m); });
    }
    // A tile painted before this point has already been covered, and the listener added above
    // would not hear of it, so the animation is started by hand.
    if (tile && tile->IsPainted())
    {
        PlayPaintAnimation();
    }
}

void PaintedTileAnimatorController::OnAnimationEvent(const AnimationEvent& event)
{
    if (event.functionName == SWAP_COLOR_EVENT)
    {
        Animator_SwapColorMaterial();
    }
}

// Plays the state on the first layer that has it and stops there; if no layer has it, the animator
// is enabled but nothing is played.
void PaintedTileAnimatorController::PlayState(std::string_view state)
{
    Animator* a = animator.Get();
    if (!a)
    {
        return;
    }
    a->SetEnabled(true);
    const int hash = AnimatorController::StringToHash(state);
    for (int layer = 0; layer < a->LayerCount(); ++layer)
    {
        if (a->HasState(layer, hash))
        {
            // The start time of 0 restarts the state from its beginning, so covering the cell
            // again replays it.
            a->Play(state, layer, 0.0f);
            return;
        }
    }
}

void PaintedTileAnimatorController::PlayPaintAnimation()
{
    if (!ActiveTheme()->PlayPaintAnimation)
    {
        return;
    }
    PlayState(PAINT_STATE);
    if (SceneObject* background = tileBackground.Get(); background && BlockTilesEnabled())
    {
        background->SetActive(true);
    }
}

void PaintedTileAnimatorController::OnTilePainted(const std::shared_ptr<Material>& material)
{
    // Clears any turn left on this transform before the painted material is shown.
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (Renderer* r = renderer.Get())
    {
        r->SetSharedMaterial(material);
    }
}

void PaintedTileAnimatorController::Animator_SwapColorMaterial()
{
    if (ActiveTheme()->MultipleFloorColors)
    {
        PaintInRandomColor();
    }
}

void PaintedTileAnimatorController::PaintInRandomColor()
{
    const ThemeMaterials* materials = SceneSingleton<ThemeMaterials>::GetInstance();
    Renderer* r = renderer.Get();
    // The colour list must be checked before the draw, as a random element needs at least one
    // entry.
    if (!materials || !materials->colorScheme || materials->colorScheme->paintedColors.empty() || !r)
    {
        return;
    }
    std::shared_ptr<Material> own = r->GetMaterial();
    own->SetColor(ThemeMaterials::COLOR, Extensions::GetRandomElement(materials->colorScheme->paintedColors));
    r->SetMaterial(own);
}

void PaintedTileAnimatorController::OnLevelEnd(bool won)
{
    const TileView* view = tileView.Get();
    const Tile* tile = view ? view->tile.Get() : nullptr;
    if (won && tile && GetSceneObject().IsActiveInHierarchy())
    {
        // The larger coordinate counts, so cells on the same square ring around the origin share a
        // delay: with LaunchDelay 0.2, cells (3, 5) and (5, 1) both get 1.0. A lost level leaves
        // the old value.
        m_victoryDelay = LaunchDelay * static_cast<float>(std::max(tile->X(), tile->Y()));
    }
}

void PaintedTileAnimatorController::PlayVictoryAnimation()
{
    if (Animator* a = animator.Get())
    {
        a->SetEnabled(true);
        a->SetBool(VICTORY_BOOL, true);
    }
    PlayState(VICTORY_STATE);
    if (SceneObject* background = tileBackground.Get(); background && BlockTilesEnabled())
    {
        background->SetActive(true);
    }
}
