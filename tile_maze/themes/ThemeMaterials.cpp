/*
 * Builds a scene's materials in one pass, set off by the grid's event. InitMaterials stores the
 * scheme, lets the virtual painting step read it, copies the light material and then fires its own
 * event. Templates are copied before they are tinted, so they keep their own colours.
 */
#include "tile_maze/themes/ThemeMaterials.h"

#include "platform/core/Log.h"
#include "tile_maze/WorldManager.h"
#include "tile_maze/grid/GridHelper.h"
#include "tile_maze/grid/OrvnGrid.h"
#include "tile_maze/themes/ColorSchemeManager.h"

using namespace Platform;

namespace
{
// A missing template still gives a usable material, made with the default shader.
std::shared_ptr<Material> CopyOf(const std::shared_ptr<Material>& source, const char* fallbackName)
{
    return source ? std::make_shared<Material>(*source)
                  : Material::Create(Material::DEFAULT_SHADER, fallbackName);
}
} // namespace

void ThemeMaterials::OnAwake()
{
    SceneSingleton::OnAwake();
    if (OrvnGrid* grid = SceneSingleton<OrvnGrid>::GetInstance())
    {
        grid->initEvent.AddListener(*this, &ThemeMaterials::InitMaterials);
    }
}

// Never null: no world and a level without a scheme both end in the fallback, so the painting
// steps use the scheme unchecked.
LevelColorSchemeRef ThemeMaterials::ColorScheme() const
{
    WorldManager* world = SceneSingleton<WorldManager>::GetInstance();
    LevelColorSchemeRef scheme = world ? world->LevelInfo().TargetColorScheme : nullptr;
    return scheme ? scheme : ColorSchemeManager::FallbackScheme();
}

void ThemeMaterials::InitMaterials()
{
    // Must come first, because PaintedColor and the overrides of InitPaintedMaterials read this
    // field.
    colorScheme = ColorScheme();
    BallColor = colorScheme->ballColor;
    ParticlesColor = colorScheme->particlesColor;
    InitPaintedMaterials();
    BlockTileMaterialLight = CopyOf(templateBlockTileLightMaterial, "Block light");
    // Fired last, since listeners such as SouthBorder take BlockTileMaterialLight at once.
    initEvent.Invoke();
}

std::shared_ptr<Material> ThemeMaterials::NewPaintedMaterial() const
{
    return CopyOf(templatePaintedTileMaterial, "Painted");
}

Color ThemeMaterials::PaintedColor(std::size_t index) const
{
    if (index < colorScheme->paintedColors.size())
    {
        return colorScheme->paintedColors[index];
    }
    Log::Error(FEW_COLOURS_ERROR + colorScheme->name);
    return FALLBACK_PAINT;
}

void ThemeMaterials::InitPaintedMaterials()
{
    std::shared_ptr<Material> material = NewPaintedMaterial();
    material->SetColor(COLOR, PaintedColor(0));
    paintedTileMaterials.push_back(std::move(material));
}

// A scheme without colours leaves the list empty here, whereas the base class still adds one
// material in the fallback paint.
void DiscoThemeMaterials::InitPaintedMaterials()
{
    for (const Color& colour : colorScheme->paintedColors)
    {
        std::shared_ptr<Material> material = NewPaintedMaterial();
        material->SetColor(COLOR, colour);
        paintedTileMaterials.push_back(std::move(material));
    }
}

void WormThemeMaterials::InitPaintedMaterials()
{
    std::shared_ptr<Material> material = NewPaintedMaterial();
    // The order is crossed: the first scheme colour goes to COLOR_2, the second to COLOR_1. With a
    // single colour, COLOR_1 gets the fallback paint.
    material->SetColor(COLOR_2, PaintedColor(0));
    material->SetColor(COLOR_1, PaintedColor(1));
    const OrvnGrid* grid = SceneSingleton<OrvnGrid>::GetInstance();
    const GridHelper* helper = grid ? grid->GetComponent<GridHelper>() : nullptr;
    const float lowest = helper ? helper->MinTileZ() : GridHelper::NO_TILE_MIN_Z;
    const float highest = helper ? helper->MaxTileZ() : GridHelper::NO_TILE_MAX_Z;
    // The band is drawn in by one unit at each end: tiles from 0 to 8 give a start of 1 and an end
    // of 7.
    material->SetFloat(FOG_START, lowest + 1.0f);
    material->SetFloat(FOG_END, highest - 1.0f);
    // The painter shows a material by its main colour: the first scheme colour.
    material->SetColor(COLOR, PaintedColor(0));
    paintedTileMaterials.push_back(std::move(material));
}
