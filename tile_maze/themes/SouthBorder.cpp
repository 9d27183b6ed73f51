/*
 * Registers with the theme materials' event at start and, when that fires, gives each renderer
 * still present the same material object, not a copy.
 */
#include "tile_maze/themes/SouthBorder.h"

#include "tile_maze/themes/ThemeMaterials.h"

using namespace Platform;

void SouthBorder::OnStarted()
{
    // Without theme materials in the scene nothing is registered and the renderers keep what they
    // have.
    if (ThemeMaterials* materials = SceneSingleton<ThemeMaterials>::GetInstance())
    {
        materials->initEvent.AddListener(*this, &SouthBorder::Init);
    }
}

void SouthBorder::Init()
{
    const ThemeMaterials* materials = SceneSingleton<ThemeMaterials>::GetInstance();
    if (!materials)
    {
        return;
    }
    for (const Handle<Renderer>& renderer : renderers)
    {
        if (renderer)
        {
            renderer->SetSharedMaterial(materials->BlockTileMaterialLight);
        }
    }
}
