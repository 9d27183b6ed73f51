/*
 * Shows, paints and animates the worm's waves on a cell. TileWaveManager listens to the worm and
 * to its cell's TileView: it hides the waves when a slide starts, shows them on the cell where the
 * slide ends, and gives them the painted material. Each TileWave plays its own animation and
 * decides at its end whether to vanish or to go on with a slow swell.
 */
#include "tile_maze/views/TileWave.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "tile_maze/data/GameConfig.h"
#include "tile_maze/grid/Tile.h"
#include "tile_maze/player/Player.h"
#include "tile_maze/views/TileView.h"
#include "tile_maze/views/WormPlayerView.h"

using namespace Platform;

namespace
{
constexpr float FULL_WEIGHT = 100.0f;
} // namespace

void TileWave::OnCreated()
{
    _renderer = GetComponent<SkinnedMeshRenderer>();
}

void TileWave::OnAnimationEvent(const AnimationEvent& event)
{
    if (event.functionName == COMPLETE_EVENT)
    {
        OnComplete();
    }
}

void TileWave::OnComplete()
{
    const TileView* view = GetSceneObject().GetComponentInParent<TileView>(true);
    const Player* player =
        SceneSingleton<Player>::HasInstance() ? SceneSingleton<Player>::GetInstance() : nullptr;
    // A finished wave stays only if the player stands on its own cell; otherwise, or when the view
    // or player is missing, it switches itself off.
    if (!view || !player || view->tile.Get() != player->CurrentTile())
    {
        GetSceneObject().SetActive(false);
        return;
    }
    _slowAnimated = true;
}

void TileWave::OnFrame()
{
    SkinnedMeshRenderer* renderer = _renderer.Get();
    if (!_slowAnimated || !renderer)
    {
        return;
    }
    const GameConfig* config = SceneSingleton<GameConfig>::GetInstance();
    // Without a config in the scene the speed comes from the defaults in GameConfigValues.
    const float speed = config ? config->slowWaveSpeed : GameConfigValues{}.slowWaveSpeed;
    // PingPong runs from 0 to 1 and back: when time times speed is 1.3 it gives 0.7, so the weight
    // is 70. The phase comes from the shared game time, so waves swelling together move in step.
    renderer->SetBlendShapeWeight(
        0, Mathf::Lerp(0.0f, FULL_WEIGHT, Mathf::PingPong(Time::GameTime() * speed, 1.0f)));
}

void TileWave::ToggleWave(bool on)
{
    GetSceneObject().SetActive(on);
}

void TileWaveManager::OnStarted()
{
    if (TileView* view = tileView.Get())
    {
        view->onTilePaintedEvent.AddListener(this,
                                             [this](std::shared_ptr<Material> m) { OnPlayerPainted(m); });
    }
    // Without a worm in the scene the waves can still be painted, but this manager neither shows
    // nor hides them.
    if (WormPlayerView* worm = SceneSingleton<WormPlayerView>::GetInstance())
    {
        worm->handleMovementEndedEvent.AddListener(this, [this](Tile* end) { HandleMovementEnded(end); });
        worm->handleMovementStartedEvent.Add(this, [this] { HandleMovementStarted(); });
    }
}

void TileWaveManager::SetWavesActive(bool active)
{
    for (const Handle<Renderer>& renderer : waveRenderers)
    {
        if (renderer)
        {
            renderer->GetSceneObject().SetActive(active);
        }
    }
}

void TileWaveManager::HandleMovementStarted()
{
    SetWavesActive(false);
}

void TileWaveManager::HandleMovementEnded(Tile* endTile)
{
    const TileView* view = tileView.Get();
    // Every manager hears every stop, so each compares the end tile with its own; a null end tile
    // shows nothing.
    if (view && endTile && endTile == view->tile.Get())
    {
        SetWavesActive(true);
    }
}

void TileWaveManager::OnPlayerPainted(const std::shared_ptr<Material>& material)
{
    // A manager that is inactive in the scene when its cell is painted leaves its waves' material
    // as it was.
    if (!GetSceneObject().IsActiveInHierarchy())
    {
        return;
    }
    for (const Handle<Renderer>& renderer : waveRenderers)
    {
        if (renderer)
        {
            renderer->SetSharedMaterial(material);
        }
    }
}
