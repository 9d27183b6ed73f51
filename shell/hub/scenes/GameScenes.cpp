/*
 * Builds the scenes a game button leads to: a generic card for games without gameplay here, and
 * the ball maze. Both create a MainAll of their own, because the home button needs an object in
 * the scene to call. The card takes its title, number and colour from the launch table entry found
 * by scene name. The maze scene first registers its materials, then places camera, floor and ball
 * around the grid, and leaves the walls to the generator component.
 */
#include "shell/hub/scenes/ShellScenes.h"

#include <string>

#include "platform/core/Format.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/MainAll.h"
#include "shell/hub/MazeGenerator.h"
#include "shell/hub/Primitives.h"
#include "shell/hub/scenes/GamePalette.h"
#include "shell/hub/scenes/ShellUi.h"

using namespace Platform;
using namespace Platform::UI;

namespace
{
constexpr const char* HOME_LABEL = "HOME";
constexpr const char* GAME_INFO_PATTERN = "Game {0} of 15 - scene \"{1}\"";
constexpr const char* BALL_MAZE_TITLE = "BALL MAZE";
constexpr const char* BALL_MAZE_HINT = "Roll the ball out of the maze";
constexpr const char* BALL_MAZE_FLOOR = "BallMaze/Floor";
constexpr const char* BALL_MAZE_BALL = "BallMaze/Ball";

constexpr Color MAZE_BACKGROUND{0.07f, 0.08f, 0.12f, 1.0f};
constexpr Color BRICK_RED{0.72f, 0.30f, 0.22f, 1.0f};
constexpr Color FLOOR_SAND{0.86f, 0.80f, 0.62f, 1.0f};
constexpr Color BALL_YELLOW{1.0f, 0.85f, 0.10f, 1.0f};
constexpr float MAZE_CAMERA_HEIGHT = 40.0f;
// Half the view height: the 21-cell maze fits the width of a portrait screen with a margin.
constexpr float MAZE_CAMERA_SIZE = 20.0f;

// The path serves both as the material's name and as its key among the assets; cubes and the maze
// generator refer to the material by that key.
void RegisterMaterial(const char* path, Color color)
{
    auto material = Material::Create(Material::DEFAULT_SHADER, path);
    material->SetMainColor(color);
    Resources::RegisterAsset<Material>(path, material);
}

// Gives the button the object name by which the tour finds it, and ties it to the MainAll passed
// in, which therefore has to be created first.
void BuildHomeButton(Transform& canvas, MainAll& owner, Color color)
{
    ShellUi::MakeButton(ShellScenes::HOME_BUTTON, canvas, HOME_LABEL, {0.0f, -760.0f}, {460.0f, 160.0f},
                        color, ShellUi::WHITE, ShellUi::HEADING_SIZE)
        ->onClick.AddPersistent(&owner, &MainAll::BackMM);
}
} // namespace

void ShellScenes::BuildGameStandIn(const char* scene, bool builtElsewhere)
{
    const LaunchEntry* entry = MainAll::EntryForScene(scene);
    // A scene that is not in the table gets index 0, and with it the first game's colour and
    // number; its title is then the scene name itself.
    const int index = entry ? entry->index : 0;
    const Color color = GamePalette::ColorOf(index);
    ShellUi::MakeCamera(ShellUi::Darker(color, 0.35f));
    MainAll* owner = SceneObject::Create("MainAll")->AddComponent<MainAll>();
    SceneObject* canvas = ShellUi::MakeCanvas("GameCanvas", 0);
    Transform& t = canvas->GetTransform();
    Image* card =
        ShellUi::MakePanel("Card", t, {0.0f, 330.0f}, {960.0f, 700.0f}, ShellUi::Darker(color, 0.7f));
    Transform& c = card->GetTransform();
    ShellUi::MakeLabel("Title", c, entry ? entry->title : scene, 100, ShellUi::WHITE, {0.0f, 220.0f},
                       {920.0f, 180.0f});
    ShellUi::MakeLabel("Message", c, builtElsewhere ? NOT_IN_BUILD_TEXT : NO_GAMEPLAY_TEXT,
                       ShellUi::BODY_SIZE, ShellUi::WHITE, {0.0f, 10.0f}, {880.0f, 180.0f});
    // Launch indices start at 0 but are shown from 1, so index 4 reads as game 5 of 15.
    ShellUi::MakeLabel("Info", c, Format(GAME_INFO_PATTERN, {index + 1, scene}), ShellUi::SMALL_SIZE,
                       ShellUi::WHITE, {0.0f, -220.0f}, {880.0f, 70.0f});
    BuildHomeButton(t, *owner, ShellUi::HOME_BLUE);
}

void ShellScenes::BuildBallMaze()
{
    // Must precede the cubes below: an unregistered name would be logged and drawn in the default
    // grey.
    RegisterMaterial(BALL_MAZE_BRICK, BRICK_RED);
    RegisterMaterial(BALL_MAZE_FLOOR, FLOOR_SAND);
    RegisterMaterial(BALL_MAZE_BALL, BALL_YELLOW);

    // Cells are numbered 0 to 20, so the middle of the grid is (21 - 1) * 0.5 = 10 on both axes.
    const float centre = static_cast<float>(BALL_MAZE_SIZE - 1) * 0.5f;
    Camera* camera = ShellUi::MakeCamera(MAZE_BACKGROUND);
    // A half height of 20 shows 40 units from top to bottom. On a 9:16 screen that is 22.5 units
    // across, just over the 21 of the maze.
    camera->SetOrthographicSize(MAZE_CAMERA_SIZE);
    Transform& eye = camera->GetTransform();
    // With an orthographic view the height does not change the apparent size; it only has to keep
    // the camera above the maze.
    eye.SetPosition({centre, MAZE_CAMERA_HEIGHT, centre});
    // Looking straight down with the maze's y (world z) pointing up the screen.
    eye.LookAt({centre, 0.0f, centre}, Vector3::Forward());

    SceneObject* floor = Primitives::CreateCube("Floor", BALL_MAZE_FLOOR);
    // The slab is 0.2 thick, so its top lies at -0.6 + 0.1 = -0.5, level with the underside of a
    // unit cube centred at height 0. Scaled to 21 it spans -0.5 to 20.5, which covers the border
    // cells completely.
    floor->GetTransform().SetPosition({centre, -0.6f, centre});
    floor->GetTransform().SetLocalScale(
        {static_cast<float>(BALL_MAZE_SIZE), 0.2f, static_cast<float>(BALL_MAZE_SIZE)});
    SceneObject* ball = Primitives::CreateCube("Ball", BALL_MAZE_BALL);
    // Cell (1, 1) is where carving starts, so the ball begins in a corridor. At 0.6 wide it fits a
    // one-unit passage with 0.2 to spare on either side.
    ball->GetTransform().SetPosition({1.0f, 0.0f, 1.0f});
    ball->GetTransform().SetLocalScale({0.6f, 0.6f, 0.6f});

    SceneObject::Create("Maze")->AddComponentWith<MazeGenerator>(
        [](MazeGenerator& maze)
        {
            maze.width = BALL_MAZE_SIZE;
            maze.height = BALL_MAZE_SIZE;
            maze.brick = BALL_MAZE_BRICK;
        });

    MainAll* owner = SceneObject::Create("MainAll")->AddComponent<MainAll>();
    SceneObject* canvas = ShellUi::MakeCanvas("MazeCanvas", 0);
    Transform& t = canvas->GetTransform();
    ShellUi::MakeLabel("Title", t, BALL_MAZE_TITLE, ShellUi::TITLE_SIZE, ShellUi::WHITE, {0.0f, 800.0f},
                       {1000.0f, 140.0f});
    ShellUi::MakeLabel("Hint", t, BALL_MAZE_HINT, ShellUi::BODY_SIZE, ShellUi::WHITE, {0.0f, 700.0f},
                       {1000.0f, 70.0f});
    BuildHomeButton(t, *owner, ShellUi::HOME_BLUE);
}
