/*
 * Assembles the game scene from ten part builders and joins them afterwards. Each builder creates
 * its own objects and stores in Parts only the handles that other parts need. Wire runs after the
 * last builder and sets the references between parts, which is what frees the builders from
 * depending on each other's order. A new reference between two parts therefore belongs in Wire,
 * not in a builder.
 */
#include "tile_maze/scenes/GameScene.h"

#include <utility>

#include "platform/camera/CameraDirector.h"
#include "platform/camera/CameraFraming.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "shell/GameSceneRegistry.h"
#include "tile_maze/WorldManager.h"
#include "tile_maze/data/DataManager.h"
#include "tile_maze/data/GameConfig.h"
#include "tile_maze/data/LevelCatalog.h"
#include "tile_maze/effects/VictoryEffects.h"
#include "tile_maze/gems/Gems.h"
#include "tile_maze/grid/GridBuilder.h"
#include "tile_maze/grid/GridHelper.h"
#include "tile_maze/grid/GridManager.h"
#include "tile_maze/grid/OrvnGrid.h"
#include "tile_maze/scenes/GameUi.h"
#include "tile_maze/scenes/MazeUi.h"
#include "tile_maze/scenes/Templates.h"
#include "tile_maze/scenes/TestScenes.h"
#include "tile_maze/themes/ThemeCatalog.h"

using namespace Platform;

namespace
{
constexpr Color BACKGROUND{0.12f, 0.13f, 0.18f, 1.0f};
// Used for both the camera and its rig, so the two begin in the same pose.
constexpr float CAMERA_HEIGHT = 35.0f;
constexpr float CAMERA_FIELD_OF_VIEW = 34.0f;
constexpr float CAMERA_FAR = 300.0f;
// A quarter turn about x points the view straight down.
const Quaternion LOOK_DOWN = Quaternion::Euler({90.0f, 0.0f, 0.0f});
constexpr int GAME_CANVAS_ORDER = 10;
// The vignette takes 5 and the flash 6, both under the game canvas at 10, so they cover the field
// but not the interface.
constexpr int VIGNETTE_ORDER = 5;
constexpr Color VIGNETTE_SHADE{0.0f, 0.0f, 0.0f, 1.0f};
constexpr const char* VICTORY_CLIP = "tile_maze/victory";
// Each entry becomes one particle system, named by the first value and tinted by the second.
constexpr std::pair<const char*, Color> CONFETTI[] = {{"Confetti Gold", {1.0f, 0.82f, 0.2f, 1.0f}},
                                                      {"Confetti Pink", {1.0f, 0.4f, 0.65f, 1.0f}}};

// What the parts made, for the references set once every part exists.
struct Parts
{
    Handle<CameraDistanceController> cameraDistance;
    Handle<VirtualCamera> virtualCamera;
    Handle<OrvnGrid> grid;
    Handle<GridHelper> helper;
    Handle<Transform> tilesRoot;
    Handle<GridBuilder> builder;
    Handle<GridManager> manager;
};

void BuildData(Parts&)
{
    // Both catalogs write into the manager inside the setup callback, so the levels and themes are
    // supplied together with the component.
    SceneObject::Create(DataManager::OBJECT_NAME)
        ->AddComponentWith<DataManager>(
            [](DataManager& data)
            {
                LevelCatalog::Shipped().ApplyTo(data);
                ThemeCatalog::Shipped().ApplyTo(data);
            });
}

void BuildConfig(Parts&)
{
    SceneObject::Create(GameConfig::OBJECT_NAME)->AddComponent<GameConfig>();
}

void BuildWorld(Parts&)
{
    SceneObject::Create(TileMazeScenes::WORLD_OBJECT)->AddComponent<WorldManager>();
}

void BuildGrid(Parts& parts)
{
    SceneObject* object = SceneObject::Create(TileMazeScenes::GRID_OBJECT);
    parts.grid = object->AddComponent<OrvnGrid>();
    // The helper must share the grid's object: TilePainter fetches it through the grid with
    // GetComponent and paints nothing if it is missing.
    parts.helper = object->AddComponent<GridHelper>();
    // The root is a child of the grid, so whatever is placed under it moves with the grid.
    parts.tilesRoot =
        &SceneObject::Create(TileMazeScenes::TILES_ROOT, &object->GetTransform())->GetTransform();
}

void BuildGridBuilder(Parts& parts)
{
    parts.builder = SceneObject::Create(TileMazeScenes::GRID_BUILDER_OBJECT)->AddComponent<GridBuilder>();
}

void BuildGridManager(Parts& parts)
{
    parts.manager = SceneObject::Create(TileMazeScenes::GRID_MANAGER_OBJECT)->AddComponent<GridManager>();
}

// The camera follows the rig, which frames the field from straight above at the distance its
// size asks for, with the field's y (world z) up the screen.
void BuildCamera(Parts& parts)
{
    SceneObject* object = SceneObject::Create(TileMazeScenes::CAMERA_OBJECT);
    // Marks this camera as the scene's main one for code that looks it up by tag.
    object->SetTag(Camera::MAIN_CAMERA_TAG);
    object->AddComponentWith<Camera>(
        [](Camera& camera)
        {
            camera.SetClearFlags(CameraClearFlags::SolidColor);
            camera.SetBackgroundColor(BACKGROUND);
            camera.SetFieldOfView(CAMERA_FIELD_OF_VIEW);
            camera.SetFarClipPlane(CAMERA_FAR);
        });
    object->AddComponent<CameraDirector>();
    object->GetTransform().SetPositionAndRotation({0.0f, CAMERA_HEIGHT, 0.0f}, LOOK_DOWN);

    SceneObject* rig = SceneObject::Create(TileMazeScenes::VIRTUAL_CAMERA_OBJECT);
    rig->GetTransform().SetPositionAndRotation({0.0f, CAMERA_HEIGHT, 0.0f}, LOOK_DOWN);
    parts.virtualCamera = rig->AddComponent<VirtualCamera>();
    // Zero damping, so the framing adds no lag when it follows its target.
    rig->AddComponentWith<CameraFraming>([](CameraFraming& framing) { framing.damping = {}; });
    parts.cameraDistance = rig->AddComponent<CameraDistanceController>();
}

void BuildCanvas(Parts&)
{
    // The canvas must exist before GameUi::Build, which finds it by name and uses the result
    // unchecked. Both calls stay in one part so that no build order can separate them.
    MazeUi::Canvas(TileMazeScenes::CANVAS_OBJECT, GAME_CANVAS_ORDER);
    GameUi::Build();
}

// A canvas of one colour over everything below its order, see-through and letting clicks pass
// until its fader shows it.
template <class Fader> void FadingCanvas(const char* name, int order, const char* panelName, Color colour)
{
    SceneObject* canvas = MazeUi::Canvas(name, order);
    UI::CanvasGroup* group = canvas->AddComponent<UI::CanvasGroup>();
    // Transparency alone would still let the canvas catch clicks, so blocking is switched off as
    // well.
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    MazeUi::Panel(*MazeUi::Fill(panelName, canvas->GetTransform()), colour)->SetRaycastTarget(false);
    // The fader gets the group and not the panel, so it fades the whole canvas while the panel
    // keeps its full colour.
    canvas->AddComponent<Fader>()->alpha = group;
}

void BuildEffects(Parts&)
{
    SceneObject* victory = SceneObject::Create(TileMazeScenes::VICTORY_OBJECT);
    victory->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    VictoryParticles* particles = victory->AddComponent<VictoryParticles>();
    // Adding an entry to CONFETTI is enough for another burst: the loop builds it and puts it in
    // the list the victory component holds.
    for (const auto& confetti : CONFETTI)
    {
        const Color colour = confetti.second;
        SceneObject* burst = SceneObject::Create(confetti.first, &victory->GetTransform());
        burst->AddComponentWith<ParticleSystem>(
            [colour](ParticleSystem& system)
            {
                system.Main().startColor = colour;
                system.Main().loop = false;
                system.Main().startLifetime = 1.5f;
                system.Main().startSpeed = 8.0f;
                system.Main().startSize = 0.35f;
                system.Main().gravityModifier = 0.5f;
                // No steady emission: a single burst of 40 at time 0 and no looping make a puff
                // that ends by itself. With a lifetime of 1.5 seconds its last particles are gone
                // soon after.
                system.Emission().rateOverTime = 0.0f;
                system.Emission().bursts = {{0.0f, 40}};
                system.Shape().angle = 40.0f;
            });
        // Kept inactive so that the confetti does not go off when the scene opens.
        burst->SetActive(false);
        particles->defaultVictoryParticles.push_back(burst);
    }
    particles->victorySound = TileMazeTemplates::Sound(VICTORY_CLIP, 1.0f);

    FadingCanvas<VignetteCanvas>(TileMazeScenes::VIGNETTE_OBJECT, VIGNETTE_ORDER, "Shade", VIGNETTE_SHADE);
    // One order above the vignette, so the flash also whitens the darkened edges.
    FadingCanvas<FlashCanvas>(TileMazeScenes::FLASH_OBJECT, VIGNETTE_ORDER + 1, "White", MazeUi::WHITE);
}

void BuildGemSpawner(Parts&)
{
    // The spawner gets the template's name and not an object, so the template has to be registered
    // under that name.
    SceneObject::Create(TileMazeScenes::GEM_SPAWNER_OBJECT)->AddComponent<GemSpawner>()->gemPrefab =
        TileMazeTemplates::GEM;
}

using PartBuilder = void (*)(Parts&);
// The position in this table is the part number used in USUAL_ORDER: 3 is the grid and 7 the
// canvas. A new builder needs a larger PART_COUNT and its number in the order.
constexpr PartBuilder PART_BUILDERS[TileMazeScenes::PART_COUNT] = {
    &BuildData,        &BuildConfig, &BuildWorld,  &BuildGrid,    &BuildGridBuilder,
    &BuildGridManager, &BuildCamera, &BuildCanvas, &BuildEffects, &BuildGemSpawner,
};

// Uses the stored handles without checks, so the grid, its builder, its manager and the camera
// must all have been built.
void Wire(const Parts& parts)
{
    parts.helper->grid = parts.grid;
    parts.grid->root = parts.tilesRoot;
    parts.grid->southBorderPrefabLight = TileMazeTemplates::SOUTH_BORDER;
    // The rig follows the grid's own transform, and the distance controller below drives the same
    // virtual camera.
    parts.virtualCamera->follow = &parts.grid->GetTransform();
    parts.cameraDistance->cameraTarget = parts.virtualCamera;
    parts.builder->grid = parts.grid;
    parts.manager->gridBuilder = parts.builder;
}
} // namespace

void TileMazeScenes::Register()
{
    // Only a callback is stored here; the objects are created when the scene is built.
    GameSceneRegistry::Register(WorldManager::GAME_SCENE, [] { BuildGameScene(USUAL_ORDER); });
    TestScenes::Register();
}

void TileMazeScenes::BuildGameScene(std::span<const int> order)
{
    // Comes before the parts, because some of them ask for templates by name, such as the victory
    // sound.
    TileMazeTemplates::RegisterAll();
    Parts parts;
    for (int part : order)
    {
        // The number indexes the table directly, so it must lie between 0 and 9. A repeated number
        // would create that part twice, and the later handles would replace the earlier ones.
        PART_BUILDERS[part](parts);
    }
    Wire(parts);
}
