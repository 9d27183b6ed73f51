/*
 * Places gems on the field and handles their pickup. When the grid reports its set-up, GemSpawner
 * puts a gem on the tiles that ask for one. A trigger contact then leads GemCollector to the Gem,
 * which plays its sound, tells its listeners and destroys its object. The collector keeps the
 * running count, and the gem uses it for the pitch.
 */
#include "tile_maze/gems/Gems.h"

#include "helpers/Extensions.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "tile_maze/data/GameConfig.h"
#include "tile_maze/grid/OrvnGrid.h"
#include "tile_maze/grid/Tile.h"
#include "tile_maze/haptics/HapticFeedbackHelper.h"
#include "tile_maze/views/AudioPlayerHelper.h"

using namespace Platform;

// The count excludes this gem, so the first one plays at pitch 1 and the third at 1 plus two
// steps.
void Gem::CollectGem(int totalCollectedGems)
{
    if (!gemTakenSound.empty())
    {
        if (AudioSource* source = AudioPlayerHelper::Play(Extensions::GetRandomElement(gemTakenSound)))
        {
            source->SetPitch(1.0f + gemPitchStep * static_cast<float>(totalCollectedGems));
            source->SetVolume(gemTakenVolume);
        }
    }
    // Listeners run before the object is destroyed, so they can still use the gem.
    onCollectedEvent.Invoke();
    Object::Destroy(&GetSceneObject());
}

void GemCollector::OnTriggerEnter(Collider& other)
{
    // The tag is compared first, so other colliders are dismissed without a component lookup.
    if (!other.CompareTag(Gem::TAG))
    {
        return;
    }
    if (Gem* gem = other.GetComponent<Gem>())
    {
        CollectGem(*gem);
    }
}

void GemCollector::CollectGem(Gem& gem)
{
    HapticFeedbackHelper::DoLight();
    // The total is passed before it is raised, which makes the first gem number 0.
    gem.CollectGem(m_total);
    ++m_total;
}

void GemSpawner::OnStarted()
{
    OrvnGrid* grid = SceneSingleton<OrvnGrid>::GetInstance();
    _grid = grid;
    if (grid)
    {
        grid->initEvent.AddListener(*this, &GemSpawner::Init);
    }
}

void GemSpawner::Init()
{
    // The switch is read at each set-up of the grid, so a change to GemEnabled applies from the
    // next one.
    const GameConfig* config = SceneSingleton<GameConfig>::GetInstance();
    OrvnGrid* grid = _grid.Get();
    if (!config || !config->GemEnabled || !grid)
    {
        return;
    }
    for (int x = 0; x < grid->fieldSizeX; ++x)
    {
        for (int y = 0; y < grid->fieldSizeY; ++y)
        {
            // A position without a tile is skipped.
            if (Tile* tile = grid->TileAt(x, y); tile && tile->SpawnWithGem())
            {
                SpawnGem(*tile);
            }
        }
    }
}

void GemSpawner::SpawnGem(Tile& tile)
{
    const SceneObject* source = Resources::LoadTemplate(gemPrefab);
    if (!source)
    {
        return;
    }
    const Transform& at = tile.GetTransform();
    // The gem takes the tile's place and rotation but becomes a child of the spawner, not of the
    // tile.
    SceneObject* gem = SceneObject::Instantiate(*source, at.Position(), at.Rotation());
    gem->GetTransform().SetParent(&GetTransform(), true);
}

void GemView::OnStarted()
{
    if (Gem* g = gem.Get())
    {
        // The view learns of the pickup through the event, so Gem needs no knowledge of it.
        g->onCollectedEvent.Add(this, [this] { OnGemCollected(); });
    }
}
