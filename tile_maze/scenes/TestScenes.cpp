/*
 * Builds the testers' scenes in code and registers each builder under its scene name. Each builder
 * makes a camera and a canvas first, then places widgets on that canvas and ends with a back
 * button. The test menu hands its widgets to a UTestMenu component, which holds what they do. The
 * other two scenes have no component of their own and connect their buttons straight to the haptic
 * helper.
 */
#include "tile_maze/scenes/TestScenes.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/GameSceneRegistry.h"
#include "tile_maze/WorldManager.h"
#include "tile_maze/debug/TestMenu.h"
#include "tile_maze/haptics/HapticFeedbackHelper.h"
#include "tile_maze/scenes/MazeUi.h"

using namespace Platform;
using namespace Platform::UI;

namespace
{
constexpr Color BACKGROUND{0.10f, 0.10f, 0.14f, 1.0f};
constexpr Color FIELD{0.92f, 0.92f, 0.95f, 1.0f};
constexpr Color BUTTON{0.25f, 0.42f, 0.80f, 1.0f};
constexpr Vector2 WIDE{700.0f, 120.0f};
constexpr int LABEL_SIZE = 44;
constexpr const char* BACK_LABEL = "BACK";

// The function has the same name as the Platform::Camera type and hides it here, so the type is
// written with its namespace. Camera::MAIN_CAMERA_TAG still works, because lookup of a name before
// :: ignores functions.
void Camera()
{
    SceneObject* object = SceneObject::Create("Main Camera");
    object->SetTag(Camera::MAIN_CAMERA_TAG);
    object->AddComponentWith<Platform::Camera>(
        [](Platform::Camera& camera)
        {
            camera.SetClearFlags(CameraClearFlags::SolidColor);
            camera.SetBackgroundColor(BACKGROUND);
            camera.SetOrthographic(true);
        });
}

// Makes a caption and, beside it at the same height, a box that takes typed text. Returns the
// input field so that the caller can store it in the menu's handle.
InputField* Field(const char* name, Transform& parent, const char* caption, float y)
{
    MazeUi::Label("Caption", parent, caption, LABEL_SIZE, MazeUi::WHITE, {-220.0f, y}, {500.0f, 100.0f});
    SceneObject* box = MazeUi::Rect(name, parent, {260.0f, y}, {300.0f, 100.0f});
    MazeUi::Panel(*box, FIELD);
    UI::Text* text =
        MazeUi::Label("Text", box->GetTransform(), "", LABEL_SIZE, MazeUi::INK, {}, {280.0f, 100.0f});
    InputField* field = box->AddComponent<InputField>();
    // The text is a child object of the box, so the field has to be told which text shows its
    // content.
    field->SetTextComponent(text);
    return field;
}

// The click handler keeps the bare pointer to the scene name, not a copy, so the name must live as
// long as the button. Callers pass class constants, which do.
UI::Button* Back(Transform& canvas, const char* scene)
{
    UI::Button* back =
        MazeUi::Button("BackButton", canvas, BACK_LABEL, {0.0f, 150.0f}, WIDE, BUTTON, {0.5f, 0.0f});
    back->onClick.Add([scene] { SceneManager::LoadScene(scene); });
    return back;
}

void BuildTestMenu()
{
    Camera();
    SceneObject* canvasObject = MazeUi::Canvas("TestMenuCanvas", 0);
    Transform& canvas = canvasObject->GetTransform();
    MazeUi::Label("Title", canvas, "TEST MENU", 80, MazeUi::WHITE, {0.0f, 760.0f}, {1000.0f, 140.0f});
    // The menu component is added before its widgets exist; its handles are filled in below as
    // each widget is made. A widget added here but not stored in a handle would be unknown to the
    // menu.
    UTestMenu* menu = canvasObject->AddComponent<UTestMenu>();
    menu->targetLevelInputField = Field(TestScenes::LEVEL_FIELD, canvas, "Level", 480.0f);
    menu->paintTileHapticPowerInputField =
        Field(TestScenes::PAINT_POWER_FIELD, canvas, "Paint haptic", 340.0f);
    menu->collisionHapticPowerInputField =
        Field(TestScenes::COLLISION_POWER_FIELD, canvas, "Collision haptic", 200.0f);
    SceneObject* toggleObject = MazeUi::Rect(TestScenes::PAINT_ANIMATION_TOGGLE, canvas, {0.0f, 60.0f}, WIDE);
    MazeUi::Panel(*toggleObject, BUTTON);
    MazeUi::Label("Label", toggleObject->GetTransform(), "Paint animation", LABEL_SIZE, MazeUi::WHITE, {},
                  WIDE);
    // The rectangle already carries its panel and label; the Toggle on the same object turns it
    // into a control.
    menu->paintTileAnimation = toggleObject->AddComponent<Toggle>();
    menu->startGameButton =
        MazeUi::Button(TestScenes::START_BUTTON, canvas, "START", {0.0f, -120.0f}, WIDE, BUTTON);
    menu->buttonResetAll =
        MazeUi::Button(TestScenes::RESET_BUTTON, canvas, "RESET ALL", {0.0f, -270.0f}, WIDE, BUTTON);
    menu->testVibroButton =
        MazeUi::Button("VibroTestButton", canvas, "VIBRATION TEST", {0.0f, -420.0f}, WIDE, BUTTON);
    // The menu's testTapticNew button leads to the scene built by BuildSampleUi, hence the
    // differing caption.
    menu->testTapticNew =
        MazeUi::Button("SampleUiButton", canvas, "SAMPLE UI", {0.0f, -570.0f}, WIDE, BUTTON);
    // The menu goes back to the game, while the two test scenes go back to the menu.
    Back(canvas, WorldManager::GAME_SCENE);
}

void BuildVibroTest()
{
    Camera();
    Transform& canvas = MazeUi::Canvas("VibroCanvas", 0)->GetTransform();
    MazeUi::Label("Title", canvas, "VIBRATION TEST", 80, MazeUi::WHITE, {0.0f, 700.0f}, {1000.0f, 140.0f});
    // Each label serves as both object name and caption. The handlers are plain function pointers,
    // so the table can be gone once the buttons are built.
    const struct
    {
        const char* label;
        void (*pulse)();
    } pulses[] = {{"LIGHT", &HapticFeedbackHelper::DoLight},
                  {"MEDIUM", &HapticFeedbackHelper::DoMedium},
                  {"HEAVY", &HapticFeedbackHelper::DoHeavy}};
    float y = 300.0f;
    for (const auto& p : pulses)
    {
        MazeUi::Button(p.label, canvas, p.label, {0.0f, y}, WIDE, BUTTON)->onClick.Add(p.pulse);
        // Rows step down by 170, giving y = 300, 130 and -40 for buttons 120 high, so 50 units
        // stay free between them.
        y -= 170.0f;
    }
    Back(canvas, UTestMenuButton::TEST_MENU_SCENE);
}

void BuildSampleUi()
{
    Camera();
    Transform& canvas = MazeUi::Canvas("SampleCanvas", 0)->GetTransform();
    MazeUi::Label("Title", canvas, "SAMPLE UI", 80, MazeUi::WHITE, {0.0f, 700.0f}, {1000.0f, 140.0f});
    MazeUi::Button("Pulse", canvas, "PULSE", {0.0f, 200.0f}, WIDE, BUTTON)
        ->onClick.Add(&HapticFeedbackHelper::DoLight);
    Back(canvas, UTestMenuButton::TEST_MENU_SCENE);
}
} // namespace

void TestScenes::Register()
{
    GameSceneRegistry::Register(UTestMenuButton::TEST_MENU_SCENE, &BuildTestMenu);
    // The two test scene names are ordinary members of the menu's values, so a temporary is made
    // to read their defaults. A menu set to other names would ask for scenes that are not
    // registered here.
    GameSceneRegistry::Register(UTestMenuValues{}.vibroTestSceneName, &BuildVibroTest);
    GameSceneRegistry::Register(UTestMenuValues{}.tapticNewTestSceneName, &BuildSampleUi);
}
