/*
 * Builds the intro scene and the main scene in code, object by object, and registers both builders
 * with the shell. Each builder first makes sure the services exist, then creates the camera and
 * canvas, then the pieces on it, and last the controller that receives pointers to them. In the
 * main scene a table of subscenes drives one loop that creates an object per entry and gives the
 * play modes the shared board. Because controllers are wired with pointers, whatever they point to
 * has to be created earlier in the same function.
 */
#include "brick/game/scenes/BrickScenes.h"

#include <array>

#include "brick/framework/ui/FadeImage.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/game/MainScene.h"
#include "brick/game/content/SoundClips.h"
#include "brick/game/play/ClassicPlaySubscene.h"
#include "brick/game/play/HyperPlaySubscene.h"
#include "brick/game/play/StagePlaySubscene.h"
#include "brick/game/scenes/BrickServices.h"
#include "brick/game/scenes/IntroScene.h"
#include "brick/game/scenes/IntroSubscene.h"
#include "brick/game/scenes/PlayFieldBuilder.h"
#include "brick/game/scenes/SubsceneManager.h"
#include "brick/game/screens/CommonScreens.h"
#include "brick/game/screens/GameScreens.h"
#include "brick/game/screens/LobbySubscene.h"
#include "brick/game/screens/PlayScreens.h"
#include "brick/game/screens/ScreenBuilder.h"
#include "brick/game/screens/StandInHud.h"
#include "brick/game/screens/UIIntro.h"
#include "brick/game/screens/UILobby.h"
#include "brick/game/screens/UIPlay.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuild.h"
#include "shell/GameSceneRegistry.h"
#include "shell/MainAll.h"

namespace Talvor
{

namespace
{
using Platform::SceneObject;
using Platform::Transform;
using Screens::ScreenBuilder;

// Both scenes give their camera this name.
constexpr const char* CAMERA = "Main Camera";
constexpr const char* RETURN_PATH = "MainAll";
constexpr const char* INTRO_CANVAS = "IntroCanvas";
constexpr const char* MAIN_CANVAS = "UI";
constexpr Platform::Color BACKGROUND{0.05f, 0.06f, 0.10f, 1.0f};
constexpr Platform::Color BAR_TRACK{0.12f, 0.14f, 0.22f, 1.0f};
constexpr Platform::Color BAR_FILL{0.27f, 0.80f, 0.45f, 1.0f};
constexpr const char* DEBUG_TEXT = "DEBUG";
constexpr const char* LOADING_TEXT = "0.0%";
constexpr const char* PROGRESS_TEXT = "...";
constexpr const char* START_SFX = "play_start";
// The camera sees 20 board units from top to bottom; the main canvas lies on the board's plane,
// so the HUD places the board by its own rectangle.
constexpr float CAMERA_SIZE = 10.0f;
// Used twice with opposite effect: the camera sits at z = -10 and the canvas plane lies 10 in
// front of it, which puts the canvas at z = 0. Changing only one of the uses would separate the
// two.
constexpr float CAMERA_DISTANCE = 10.0f;
// Every screen shape: the canvas follows width and height alike.
const Qel::UI::UIManager::RatioConfig PORTRAIT{"portrait", 100.0f, 0.0f, 0.0f, 0.5f, 1.0f, false};
// Above the HUD and popups: the fade cover and the progress indicators.
constexpr int MAIN_CANVAS_ORDER = 0;

// Gives each component type a plain function that fits the table's add pointer. T has to derive
// from Subscene for the returned pointer to convert.
template <class T> Subscene* Add(SceneObject& object)
{
    return object.AddComponent<T>();
}

// The mode is a template argument rather than a parameter, so every mode yields its own function
// with the signature the table expects, and the lambda needs no capture.
template <class T, Mirtle::Ovindo::Tarsk::LevelData::Mode M> Subscene* AddPlay(SceneObject& object)
{
    return object.AddComponentWith<T>(
        [](T& play)
        {
            play.m_playMode = M;
            play.m_startSfxClip = Content::SoundClip(START_SFX);
        });
}

using PlayMode = Mirtle::Ovindo::Tarsk::LevelData::Mode;

// The array size must match the number of rows: a larger size would leave rows with null pointers,
// which BuildSubscenes would then call through. The three play modes share one HUD layer and one
// music clip, and the hangar uses the base Subscene without a class of its own. Entries keep bare
// character pointers, so the names must be null-terminated and outlive the table.
const std::array<BrickScenes::SubsceneEntry, 6> SUBSCENES = {{
    {IntroSubscene::NAME.data(), UIIntro::LAYER_NAME.data(), BrickServices::TITLE_MUSIC, &Add<IntroSubscene>},
    {LobbySubscene::NAME.data(), UILobby::LAYER_NAME.data(), BrickServices::LOBBY_MUSIC, &Add<LobbySubscene>},
    {StagePlaySubscene::NAME.data(), UIPlay::LAYER_NAME.data(), BrickServices::PLAY_MUSIC,
     &AddPlay<StagePlaySubscene, PlayMode::Stage>},
    {ClassicPlaySubscene::NAME.data(), UIPlay::LAYER_NAME.data(), BrickServices::PLAY_MUSIC,
     &AddPlay<ClassicPlaySubscene, PlayMode::Classic>},
    {HyperPlaySubscene::NAME.data(), UIPlay::LAYER_NAME.data(), BrickServices::PLAY_MUSIC,
     &AddPlay<HyperPlaySubscene, PlayMode::Ball100>},
    {UILobby::HANGAR.data(), UIHangar::LAYER_NAME.data(), BrickServices::LOBBY_MUSIC, &Add<Subscene>},
}};

void MakeCamera()
{
    Platform::UI::MakeMainCamera(CAMERA, BACKGROUND);
}

// Makes a black sheet over the whole parent: anchors from 0 to 1 on both axes stretch it, with no
// size or offset added. It takes no raycasts, so the controls beneath it still receive input.
Platform::UI::Image* Cover(Transform& parent, std::string_view name)
{
    Platform::UI::Image* cover = ScreenBuilder::Panel(parent, name, {}, {}, Platform::Color::Black());
    Platform::UI::RectOf(cover->GetSceneObject()).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    cover->SetRaycastTarget(false);
    return cover;
}

// Creates one child object per table row and fills in the fields common to all subscenes. The
// board must already exist, as its pointer is stored here.
void BuildSubscenes(Transform& parent, BrickPlayBoard* board)
{
    for (const BrickScenes::SubsceneEntry& entry : SUBSCENES)
    {
        SceneObject* object = SceneObject::Create(entry.name, &parent);
        Subscene* subscene = entry.add(*object);
        subscene->m_name = entry.name;
        subscene->m_hudName = entry.hudName;
        subscene->m_bgmAudioClip = Content::SoundClip(entry.music);
        // Only subscenes derived from PlaySubscene have a board to set; for the lobby, intro and
        // hangar the cast gives null and the step is skipped.
        if (auto* play = dynamic_cast<PlaySubscene*>(subscene))
        {
            play->m_playBoard = board;
        }
        // Runs for each row, so the play HUD's name is passed three times.
        StandInHud::RegisterUnlessBuilt(entry.hudName);
    }
}
} // namespace

// The pointer leads into the constant table and needs no freeing; count receives the number of
// rows, which the caller needs to stay in bounds.
const BrickScenes::SubsceneEntry* BrickScenes::Subscenes(int& count)
{
    count = static_cast<int>(SUBSCENES.size());
    return SUBSCENES.data();
}

// Only hands over function pointers and templates. No scene object is created until the shell
// calls a builder.
void BrickScenes::Register()
{
    GameSceneRegistry::Register(IntroScene::SCENE_NAME, &BrickScenes::BuildIntroScene);
    GameSceneRegistry::Register(MainScene::SCENE_NAME, &BrickScenes::BuildMainScene);
    Screens::RegisterCommonScreens();
    Screens::RegisterGameScreens();
    Screens::RegisterPlayScreens();
}

void BrickScenes::BuildIntroScene()
{
    // Called by both builders, so neither scene depends on the other having been built first.
    BrickServices::EnsureCreated();
    MakeCamera();
    SceneObject* canvas = ScreenBuilder::Canvas(INTRO_CANVAS, 0);
    Transform& t = canvas->GetTransform();
    // The title is taken from the hub's launch table, so the intro and the hub show the same name.
    ScreenBuilder::Label(t, "Title", MainAll::LaunchTable()[MainAll::_PlayRunBreaker].title,
                         ScreenBuilder::TITLE, {0.0f, 420.0f}, {1000.0f, 200.0f}, ScreenBuilder::ACCENT);
    Platform::UI::Slider* slider =
        ScreenBuilder::Bar(t, "LoadingSlider", {0.0f, -300.0f}, {820.0f, 56.0f}, BAR_TRACK, BAR_FILL);
    Platform::UI::Text* text = ScreenBuilder::Label(t, "LoadingText", LOADING_TEXT, ScreenBuilder::BODY,
                                                    {0.0f, -400.0f}, {600.0f, 80.0f});
    SceneObject* atlas = ScreenBuilder::Rect(t, "AtlasWarmUp", {0.0f, 0.0f}, {1.0f, 1.0f});
    // The object stays inactive here; the intro controller gets a pointer to it and can use it
    // later.
    atlas->SetActive(false);
    Platform::UI::Image* cover = Cover(t, "Fade");
    SceneObject* controller = SceneObject::Create(IntroScene::TYPE_NAME);
    // The lambda captures the local pointers by reference, so the wiring belongs inside this call
    // while they are alive.
    controller->AddComponentWith<IntroScene>(
        [&](IntroScene& intro)
        {
            intro.m_loadingSlider = slider;
            intro.m_loadingText = text;
            intro.m_fadeImage = cover;
            intro.m_dummyForAtlas = atlas;
        });
    SceneObject::Create(RETURN_PATH)->AddComponent<MainAll>();
}

// Builds in order of dependency: camera, canvas and layers, UI manager, board, subscenes and
// finally the MainScene controller that ties them together.
void BrickScenes::BuildMainScene()
{
    BrickServices::EnsureCreated();
    Platform::Camera* camera = Platform::UI::MakeMainCamera(CAMERA, BACKGROUND);
    camera->SetOrthographicSize(CAMERA_SIZE);
    camera->GetTransform().SetPosition({0.0f, 0.0f, -CAMERA_DISTANCE});

    SceneObject* canvas = ScreenBuilder::Canvas(MAIN_CANVAS, MAIN_CANVAS_ORDER);
    // Camera mode needs all three settings together: the mode, the camera that draws the canvas
    // and the distance of its plane from that camera.
    if (auto* main = canvas->GetComponent<Platform::UI::Canvas>())
    {
        main->SetRenderMode(Platform::UI::RenderMode::ScreenSpaceCamera);
        main->SetWorldCamera(camera);
        main->SetPlaneDistance(CAMERA_DISTANCE);
    }
    // The layers hang under one full-size root rather than directly on the canvas, and the UI
    // manager receives that root as its root layer.
    Transform& root = ScreenBuilder::Fill(canvas->GetTransform(), "Root")->GetTransform();
    Platform::UI::RectTransform* hud = &Platform::UI::RectOf(*ScreenBuilder::Fill(root, "Hud"));
    Platform::UI::RectTransform* popup = &Platform::UI::RectOf(*ScreenBuilder::Fill(root, "Popup"));
    Platform::UI::RectTransform* storage = &Platform::UI::RectOf(*ScreenBuilder::Fill(root, "Storage"));
    SceneObject& developer = ScreenBuilder::Label(root, "DevIndicator", DEBUG_TEXT, ScreenBuilder::SMALL,
                                                  {0.0f, -40.0f}, {300.0f, 60.0f}, ScreenBuilder::ACCENT)
                                 ->GetSceneObject();
    SceneObject& blank = *ScreenBuilder::Fill(root, "BlankProgress");
    SceneObject& system = ScreenBuilder::Label(root, "SystemProgress", PROGRESS_TEXT, ScreenBuilder::BODY,
                                               {0.0f, 0.0f}, {600.0f, 100.0f})
                              ->GetSceneObject();
    Platform::UI::Image* cover = Cover(root, "Fade");
    // The fade component sits on the cover's own object, next to the image.
    auto* fade = cover->GetSceneObject().AddComponent<Qel::UI::FadeImage>();
    canvas->AddComponentWith<Qel::UI::UIManager>(
        [&](Qel::UI::UIManager& m)
        {
            m.m_rootLayer = &Platform::UI::RectOf(root.GetSceneObject());
            m.m_hudLayer = hud;
            m.m_popupLayer = popup;
            m.m_popupStorage = storage;
            m.m_blankProgressBar = &blank;
            m.m_systemProgressBar = &system;
            m.m_fadeController = fade;
            // One configuration replaces the whole list, so the manager has a single layout to
            // choose from.
            m.m_ratioConfigs = {PORTRAIT};
        });

    // Built before the subscenes, because the play modes store the board component it returns.
    const PlayField field = PlayFieldBuilder::Build();
    SceneObject* board = field.root;
    SceneObject* manager = SceneObject::Create(SubsceneManager::TYPE_NAME);
    auto* subscenes = manager->AddComponent<SubsceneManager>();
    BuildSubscenes(manager->GetTransform(), field.board);

    SceneObject::Create(MainScene::TYPE_NAME)
        ->AddComponentWith<MainScene>(
            [&](MainScene& scene)
            {
                // The controller gets the play field's root object, whereas the play subscenes
                // hold the board component.
                scene.m_playBoard = board;
                scene.m_subsceneManager = subscenes;
                scene.m_devIndicator = &developer;
            });
    SceneObject::Create(RETURN_PATH)->AddComponent<MainAll>();
}

} // namespace Talvor
