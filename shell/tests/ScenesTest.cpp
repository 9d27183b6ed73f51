/*
 * Checks the scenes the shell registers and the cubes its maze is made of. The launch table is the
 * yardstick: hub buttons and game scenes are compared with its entries, so a new entry is tested
 * without a new test. Scenes are entered through the loader and need a frame to be built; pressing
 * a button likewise requests a load that the following frames carry out. The cube tests work on
 * Primitives directly, without a scene of the shell.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "shell/LoadingBackMM.h"
#include "shell/hub/MazeGenerator.h"
#include "shell/hub/Primitives.h"
#include "shell/tests/ShellTesting.h"

using namespace Platform;
using namespace ShellTesting;

namespace
{
// Gives an empty string when the object or its text is missing, so a comparison with a title fails
// instead of crashing.
std::string LabelOf(const std::string& buttonName)
{
    SceneObject* object = SceneObject::Find(buttonName);
    UI::Text* text = object ? object->GetComponentInChildren<UI::Text>() : nullptr;
    return text ? text->GetText() : "";
}

// Compares whole texts, so a title inside a longer label does not count.
bool SceneShowsText(const std::string& wanted)
{
    for (UI::Text* text : SceneObject::FindObjectsOfType<UI::Text>())
    {
        if (text->GetText() == wanted)
        {
            return true;
        }
    }
    return false;
}

// Presses the button of each table entry in turn. The index changes within the press, the scene
// one frame later.
TEST(HubScene, EachButtonIsNamedForItsGameAndLaunchesItAlone)
{
    StartAtHub();
    for (const LaunchEntry& entry : MainAll::LaunchTable())
    {
        const std::string name = ShellScenes::HubButtonName(entry.index);
        // Looked up in each round, because the hub is built again after every game.
        UI::Button* button = ButtonNamed(name);
        ASSERT_NE(button, nullptr) << name;
        // One listener means the button launches its own game and nothing else.
        EXPECT_EQ(button->onClick.PersistentCount(), 1) << name;
        EXPECT_EQ(LabelOf(name), entry.title);
        button->Press();
        EXPECT_EQ(MainAll::_indexGame, entry.index);
        Runner::Step(1);
        EXPECT_EQ(ActiveScene(), entry.scene);
        // Back to the hub, since the game's scene has replaced the buttons the next round needs.
        Enter(MainAll::MAIN_MENU_SCENE);
    }
}

TEST(GameScenes, StandInsShowTheGameAndGoHome)
{
    ShellApp::RegisterScenes();
    Enter(ShellScenes::SPLASH_SCENE);
    for (const LaunchEntry& entry : MainAll::LaunchTable())
    {
        if (entry.index == MainAll::_PlayBallMaze)
        {
            // This game has a scene with a real maze, which has a test of its own below.
            continue;
        }
        // The scene is entered without a launcher, so the running game's index is set here.
        MainAll::_indexGame = entry.index;
        Enter(entry.scene);
        EXPECT_TRUE(SceneShowsText(entry.title)) << entry.scene;
        // These four indices must show the not-in-build text, the others the no-gameplay text.
        // Index 6, for example, expects NOT_IN_BUILD_TEXT.
        const bool elsewhere = entry.index == 5 || entry.index == 6 || entry.index == 12 || entry.index == 14;
        EXPECT_TRUE(
            SceneShowsText(elsewhere ? ShellScenes::NOT_IN_BUILD_TEXT : ShellScenes::NO_GAMEPLAY_TEXT))
            << entry.scene;
        UI::Button* home = ButtonNamed(ShellScenes::HOME_BUTTON);
        ASSERT_NE(home, nullptr) << entry.scene;
        EXPECT_EQ(home->onClick.PersistentCount(), 1);
        home->Press();
        Runner::Step(2);
        EXPECT_EQ(ActiveScene(), LoadingBackMM::SCENE_NAME) << entry.scene;
    }
}

TEST(GameScenes, AGameRegisteredFirstKeepsItsScene)
{
    // Must come before RegisterScenes: the first registration of a name wins, so the builder and
    // the build index 20 both have to survive.
    SceneManager::Register("_GameScene", 20, [] { SceneObject::Create("RealTileMaze"); });
    ShellApp::RegisterScenes();
    Enter("_GameScene");
    EXPECT_NE(SceneObject::Find("RealTileMaze"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 20);
}

TEST(BallMazeScene, BuildsAWalledMazeSeenFromAbove)
{
    ShellApp::RegisterScenes();
    Enter(ShellScenes::SPLASH_SCENE);
    Enter("BallMaze");
    MazeGenerator* maze = MazeGenerator::Instance();
    ASSERT_NE(maze, nullptr);
    EXPECT_EQ(maze->width, ShellScenes::BALL_MAZE_SIZE);
    int walls = 0;
    for (int x = 0; x < maze->width; ++x)
    {
        for (int y = 0; y < maze->height; ++y)
        {
            // Wall cells count 1 and open cells 0, so the sum is the number of cubes expected
            // under the maze.
            walls += maze->Maze(x, y);
        }
    }
    Transform& t = maze->GetTransform();
    ASSERT_EQ(t.ChildCount(), walls);
    SceneObject& cube = t.GetChild(0)->GetSceneObject();
    ASSERT_NE(cube.GetComponent<MeshFilter>(), nullptr);
    // Six faces with four corners each. Corners are not shared between faces, which lets each face
    // have its own normals.
    EXPECT_EQ(cube.GetComponent<MeshFilter>()->SharedMesh()->VertexCount(), 24);
    ASSERT_NE(cube.GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(cube.GetComponent<MeshRenderer>()->SharedMaterial()->Name(), ShellScenes::BALL_MAZE_BRICK);
    EXPECT_NE(cube.GetComponent<BoxCollider>(), nullptr);

    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The camera's forward direction is straight down, within a small rounding error.
    EXPECT_NEAR(camera->GetTransform().Forward().y, -1.0f, 1e-4f);
    ASSERT_NE(ButtonNamed(ShellScenes::HOME_BUTTON), nullptr);
    Press(ShellScenes::HOME_BUTTON);
    Runner::Step(2);
    EXPECT_EQ(ActiveScene(), LoadingBackMM::SCENE_NAME);
}

TEST(PrimitivesCube, UnitCubeMeshIsClosedAndCentred)
{
    const auto& mesh = Primitives::UnitCubeMesh();
    // Indices, not corners: 6 faces x 2 triangles x 3.
    EXPECT_EQ(mesh->Triangles().size(), 36u);
    EXPECT_EQ(mesh->GetBounds().Size(), (Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(mesh->GetBounds().center, (Vector3{0.0f, 0.0f, 0.0f}));
    // Each triangle turns clockwise seen from outside: its winding normal points away from the centre.
    const auto& v = mesh->Vertices();
    const auto& tri = mesh->Triangles();
    for (std::size_t i = 0; i < tri.size(); i += 3)
    {
        const Vector3 a = v[static_cast<std::size_t>(tri[i])];
        const Vector3 b = v[static_cast<std::size_t>(tri[i + 1])];
        const Vector3 c = v[static_cast<std::size_t>(tri[i + 2])];
        // Because the cube is centred on the origin, a triangle's midpoint also points outwards.
        // On the face at x = 0.5 the normal is (1, 0, 0) and the midpoint has x = 0.5, giving 0.5.
        // A triangle wound the other way gives -0.5 and fails.
        const Vector3 n = Vector3::Cross(b - a, c - a);
        EXPECT_GT(Vector3::Dot(n, (a + b + c) * (1.0f / 3.0f)), 0.0f) << "triangle " << i / 3;
    }
}

// A wrong material name must not leave the cube without a material: the name goes to the log and
// another material takes its place.
TEST(PrimitivesCube, UnknownMaterialIsLoggedAndTheCubeStillDrawn)
{
    LogCapture log;
    SceneObject* cube = Primitives::CreateCube("Cube", "No/Such/Material");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No/Such/Material"));
    ASSERT_NE(cube->GetComponent<MeshRenderer>()->SharedMaterial(), nullptr);
}
} // namespace
