#include "tile_maze/scenes/GameScene.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "tile_maze/WorldManager.h"
#include "tile_maze/data/DataManager.h"
#include "tile_maze/data/GameConfig.h"
#include "tile_maze/data/LevelCatalog.h"
#include "tile_maze/grid/GridBuilder.h"
#include "tile_maze/grid/GridHelper.h"
#include "tile_maze/grid/GridManager.h"
#include "tile_maze/grid/OrvnGrid.h"
#include "tile_maze/scenes/Templates.h"
#include "tile_maze/themes/ThemeCatalog.h"

using namespace Platform;

namespace
{
constexpr Color BACKGROUND{0.12f, 0.13f, 0.18f, 1.0f};
constexpr float CAMERA_HEIGHT = 35.0f;
constexpr float CAMERA_FIELD_OF_VIEW = 34.0f;

// What the parts made, for the references set once every part exists.
struct Parts
{
    Handle<OrvnGrid> grid;
    Handle<GridHelper> helper;
    Handle<Transform> tilesRoot;
    Handle<GridBuilder> builder;
    Handle<GridManager> manager;
};

void BuildData(Parts&)
{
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
    parts.helper = object->AddComponent<GridHelper>();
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

void BuildCamera(Parts&)
{
    SceneObject* object = SceneObject::Create(TileMazeScenes::CAMERA_OBJECT);
    object->SetTag(Camera::MAIN_CAMERA_TAG);
    object->AddComponentWith<Camera>(
        [](Camera& camera)
        {
            camera.SetClearFlags(CameraClearFlags::SolidColor);
            camera.SetBackgroundColor(BACKGROUND);
            camera.SetFieldOfView(CAMERA_FIELD_OF_VIEW);
            camera.SetFarClipPlane(200.0f);
        });
    Transform& eye = object->GetTransform();
    eye.SetPosition({0.0f, CAMERA_HEIGHT, 0.0f});
    // Straight down, with the field's y (world z) up the screen.
    eye.LookAt({0.0f, 0.0f, 0.0f}, Vector3::Forward());
}

void BuildCanvas(Parts&)
{
    SceneObject* object = SceneObject::Create(TileMazeScenes::CANVAS_OBJECT);
    object->AddComponent<UI::Canvas>();
    object->AddComponent<UI::CanvasScaler>();
}

using PartBuilder = void (*)(Parts&);
constexpr PartBuilder PART_BUILDERS[TileMazeScenes::PART_COUNT] = {
    &BuildData,        &BuildConfig,      &BuildWorld,  &BuildGrid,
    &BuildGridBuilder, &BuildGridManager, &BuildCamera, &BuildCanvas,
};

void Wire(const Parts& parts)
{
    parts.helper->grid = parts.grid;
    parts.grid->root = parts.tilesRoot;
    parts.builder->grid = parts.grid;
    parts.manager->gridBuilder = parts.builder;
}
} // namespace

void TileMazeScenes::Register()
{
    SceneManager::Register(WorldManager::GAME_SCENE, GAME_SCENE_BUILD_INDEX,
                           [] { BuildGameScene(USUAL_ORDER); });
}

void TileMazeScenes::BuildGameScene(std::span<const int> order)
{
    TileMazeTemplates::RegisterAll();
    Parts parts;
    for (int part : order)
    {
        PART_BUILDERS[part](parts);
    }
    Wire(parts);
}
