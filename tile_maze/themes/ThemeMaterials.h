#pragma once
// The materials of one game scene, built once the grid exists from the level's colour scheme: the
// painted materials the tiles take (how many and with which properties depends on the class) and
// the light block material every wall's light view, south border and the victory fade share. Its
// latch tells the views when the materials are ready.

#include <memory>
#include <vector>

#include "helpers/FireEvent.h"
#include "helpers/SceneSingleton.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "tile_maze/themes/LevelColorScheme.h"

struct ThemeMaterialsValues
{
    Platform::Color uiColorLight{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color uiColorDark{0.1f, 0.1f, 0.12f, 1.0f};
    std::shared_ptr<Platform::Material> templateBlockTileLightMaterial;
    std::shared_ptr<Platform::Material> templatePaintedTileMaterial;

    friend bool operator==(const ThemeMaterialsValues&, const ThemeMaterialsValues&) = default;
};

class ThemeMaterials : public SceneSingleton<ThemeMaterials>, public ThemeMaterialsValues
{
public:
    static constexpr const char* TYPE_FULL_NAME = "ThemeMaterials";
    static constexpr const char* COLOR = "_Color";
    // What a painted material shows when the scheme has too few colours for the class.
    static constexpr Platform::Color FALLBACK_PAINT{0.98f, 0.55f, 0.35f, 1.0f};
    static constexpr const char* FEW_COLOURS_ERROR = "The colour scheme has too few painted colours: ";

    ThemeMaterials() = default;
    ThemeMaterials(const ThemeMaterials& other) : SceneSingleton(other), ThemeMaterialsValues(other) {}

    // The level's scheme, from the world's level record.
    LevelColorSchemeRef ColorScheme() const;
    void InitMaterials();

    Platform::Color BallColor{0.95f, 0.75f, 0.75f, 1.0f};
    Platform::Color ParticlesColor{0.95f, 0.75f, 0.75f, 1.0f};
    LevelColorSchemeRef colorScheme;
    // The theme materials latch.
    FireEvent initEvent;
    std::vector<std::shared_ptr<Platform::Material>> paintedTileMaterials;
    std::shared_ptr<Platform::Material> BlockTileMaterialLight;

protected:
    void OnAwake() override;
    virtual void InitPaintedMaterials();
    // A new copy of the painted template.
    std::shared_ptr<Platform::Material> NewPaintedMaterial() const;
    // The scheme's colour at `index`, or the fallback (logged) when it has fewer.
    Platform::Color PaintedColor(std::size_t index) const;
};

// One painted material per colour of the scheme, in its order.
class DiscoThemeMaterials : public ThemeMaterials
{
public:
    DiscoThemeMaterials() = default;
    DiscoThemeMaterials(const DiscoThemeMaterials& other) : ThemeMaterials(other) {}

protected:
    void InitPaintedMaterials() override;
};

// One material with two colours and a fog band over the field's depth.
class WormThemeMaterials : public ThemeMaterials
{
public:
    static constexpr const char* COLOR_1 = "_Color1";
    static constexpr const char* COLOR_2 = "_Color2";
    static constexpr const char* FOG_START = "_FogStart";
    static constexpr const char* FOG_END = "_FogEnd";

    WormThemeMaterials() = default;
    WormThemeMaterials(const WormThemeMaterials& other) : ThemeMaterials(other) {}

protected:
    void InitPaintedMaterials() override;
};
