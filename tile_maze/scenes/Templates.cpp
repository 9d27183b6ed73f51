#include "tile_maze/scenes/Templates.h"

#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tile_maze/grid/Tile.h"
#include "tile_maze/player/OrvanaPlayerController.h"
#include "tile_maze/player/Player.h"
#include "tile_maze/player/TilePainter.h"
#include "tile_maze/scenes/Shapes.h"

using namespace Platform;

namespace
{
constexpr Color WALL_COLOUR{0.22f, 0.24f, 0.32f, 1.0f};
constexpr Color FLOOR_COLOUR{0.93f, 0.93f, 0.95f, 1.0f};
constexpr Color BALL_COLOUR{0.95f, 0.75f, 0.75f, 1.0f};
constexpr float WALL_HEIGHT = 0.6f;
constexpr float BALL_SIZE = 0.8f;

SceneObject* MeshObject(const char* name, Transform* parent, const std::shared_ptr<Mesh>& mesh,
                        std::shared_ptr<Material> material)
{
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

SceneObject* BuildTile()
{
    SceneObject* tile = SceneObject::Create("Tile");
    tile->AddComponent<Tile>();
    SceneObject* block =
        MeshObject("Block", &tile->GetTransform(), Shapes::Box(), Shapes::Plain("Wall", WALL_COLOUR));
    block->GetTransform().SetLocalPosition({0.0f, WALL_HEIGHT * 0.5f, 0.0f});
    block->GetTransform().SetLocalScale({1.0f, WALL_HEIGHT, 1.0f});
    MeshObject("Normal", &tile->GetTransform(), Shapes::Square(), Shapes::Plain("Floor", FLOOR_COLOUR));
    return tile;
}

SceneObject* BuildBall()
{
    SceneObject* ball = SceneObject::Create("Ball");
    Player* player = ball->AddComponent<Player>();
    OrvanaPlayerController* controller = ball->AddComponent<OrvanaPlayerController>();
    controller->player = player;
    ball->AddComponent<TilePainter>()->playerController = controller;
    SceneObject* scale = SceneObject::Create("Scale", &ball->GetTransform());
    SceneObject* mesh =
        MeshObject("Mesh", &scale->GetTransform(), Shapes::Ball(), Shapes::Plain("Ball", BALL_COLOUR));
    mesh->GetTransform().SetLocalPosition({0.0f, BALL_SIZE * 0.5f, 0.0f});
    mesh->GetTransform().SetLocalScale({BALL_SIZE, BALL_SIZE, BALL_SIZE});
    return ball;
}
} // namespace

void TileMazeTemplates::RegisterAll()
{
    Resources::RegisterTemplate(TILE, &BuildTile);
    Resources::RegisterTemplate(BALL, &BuildBall);
}
