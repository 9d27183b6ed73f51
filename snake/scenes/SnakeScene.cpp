/*
 * Assembles the playable snake scene from nothing but code and one loaded tuning. Build creates
 * the game and its managers first, then the sound voices, the field with its pools, snake and
 * camera, the steering controls and last the interface. Parts are wired by raw pointers set in the
 * callbacks given to AddComponentWith, so whatever a callback captures has to exist before the
 * component that uses it. Panels that come and go are listed in activation groups, whose position
 * in the list matters.
 */
#include "snake/scenes/SnakeScene.h"

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuild.h"
#include "shell/GameSceneRegistry.h"
#include "shell/MainAll.h"
#include "snake/balls/Ball.h"
#include "snake/field/BlockColorManager.h"
#include "snake/field/Factories.h"
#include "snake/field/Spawner.h"
#include "snake/movement/BallMovementManager.h"
#include "snake/movement/GameStick.h"
#include "snake/scene/Cameras.h"
#include "snake/scene/SoundSnake.h"
#include "snake/scenes/SnakeModels.h"
#include "snake/scenes/SnakeTuning.h"
#include "snake/template/ContinueManager.h"
#include "snake/template/ContinueUi.h"
#include "snake/template/Counters.h"
#include "snake/template/Game.h"
#include "snake/template/GameScreenButton.h"
#include "snake/template/ScoreManager.h"
#include "snake/template/simple/Placements.h"
#include "snake/template/simple/RatePopUp.h"
#include "uni/activation/Activator.h"
#include "uni/ads/AdsManager.h"
#include "uni/button/Button.h"
#include "uni/rate/SnakeRateManager.h"
#include "uni/touch/TouchButtonController.h"

using namespace Platform;
using namespace Platform::UI;
using namespace GameFramework;
namespace Rate = GameFramework::SimpleGame::Rate;

namespace Quillet
{
namespace
{
constexpr const char* TAP_TO_START = "TAP TO START";
constexpr const char* DRAG_HINT = "Drag left and right to steer";
constexpr const char* GAME_OVER = "GAME OVER";
constexpr const char* TAP_TO_RESTART = "TAP TO RESTART";
constexpr const char* CONTINUE_QUESTION = "CONTINUE?";
constexpr const char* CONTINUE_LABEL = "WATCH A VIDEO";
constexpr const char* HOME_LABEL = "HOME";
constexpr const char* BEST_LABEL = "BEST";
constexpr const char* RATE_TITLE = "Enjoying the game? Rate it!";
constexpr const char* CLOSE_LABEL = "LATER";
constexpr const char* HIT_CLIP = "snake_hit";
constexpr const char* PICK_UP_CLIP = "snake_pickup";

// The interface is laid out on a portrait reference, scaled to follow width and height alike.
constexpr Vector2 CANVAS_REFERENCE{1080.0f, 1920.0f};
constexpr float MATCH_WIDTH_AND_HEIGHT = 0.5f;
// Button labels take the button's whole width.
constexpr float LABEL_MARGIN = 0.0f;
constexpr Color SKY{0.08f, 0.09f, 0.16f, 1.0f};
constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
// Translucent, so the field still shows behind the game over panel and the rate pop-up.
constexpr Color SHADE{0.0f, 0.0f, 0.0f, 0.55f};
// Fully transparent: the screen-wide tap area carries an Image but must not cover the view.
constexpr Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color HOME_BLUE{0.16f, 0.45f, 0.86f, 1.0f};
constexpr Color CONTINUE_GREEN{0.18f, 0.70f, 0.35f, 1.0f};
constexpr Color PANEL{0.16f, 0.18f, 0.28f, 0.95f};
constexpr Color STAR_OFF{0.35f, 0.36f, 0.44f, 1.0f};
constexpr Color STAR_ON{1.0f, 0.80f, 0.18f, 1.0f};
constexpr Color COUNTER_COLOR{1.0f, 1.0f, 1.0f, 1.0f};

// Where the head starts, and the camera above it: the head sits in the lower quarter of the view.
constexpr Vector3 SNAKE_START{0.0f, 0.0f, 0.0f};
// With the size of 9.6 set in BuildField the view first spans y from 5 - 9.6 = -4.6 to 14.6, so a
// head at 0 stands 4.6 / 19.2, about 24%, up from the bottom edge.
constexpr Vector3 CAMERA_START{0.0f, 5.0f, -10.0f};
// Cancels the camera's z: a child at local z 10 under a camera at z -10 lies at z 0, the plane of
// the snake. Change it together with CAMERA_START.
constexpr float CAMERA_DEPTH = 10.0f;
constexpr int BALL_POOL = 40;
constexpr int BLOCK_POOL = 40;
// Shared by four pools: ball effects, block effects, bars and ball items.
constexpr int SMALL_POOL = 12;
// The star row is centred with a fixed 2.0 in BuildRatePopUp, which is (5 - 1) / 2, so another
// count needs another centre there.
constexpr int STAR_COUNT = 5;

// Puts an Activator on `owner` with one group for each inner list, in the order given. Callers
// rely on that order, since a group is known by its position. The callback reads `groups` by
// reference, so it has to run before this call returns.
UniActivation::Activator* ActivatorOf(SceneObject& owner,
                                      std::initializer_list<std::vector<SceneObject*>> groups)
{
    return owner.AddComponentWith<UniActivation::Activator>(
        [&](UniActivation::Activator& a)
        {
            for (const std::vector<SceneObject*>& objects : groups)
            {
                UniActivation::ActivationGroup group;
                for (SceneObject* object : objects)
                {
                    group.sceneObjects.push_back(object);
                }
                // An empty list still adds a group. That keeps the later groups at their
                // positions, as in {{}, {root}}, where root stays in group 1.
                a.activationGroups.push_back(group);
            }
        });
}

// Makes one inactive model object for each sound under the SoundSnake object and hands the models,
// not the audio sources, to the component.
void BuildSound()
{
    SceneObject* object = SceneObject::Create("SoundSnake");
    auto voice = [object](const char* name, const char* clip, float seconds)
    {
        SceneObject* model = SceneObject::Create(name, &object->GetTransform());
        // Switched off before the source is added, so the model itself stays silent and serves
        // only as a pattern.
        model->SetActive(false);
        model->AddComponentWith<AudioSource>(
            [&](AudioSource& s)
            {
                s.SetClip(AudioClip::Create(clip, seconds));
                s.SetPlayOnAwake(false);
            });
        return model;
    };
    SceneObject* hit = voice("HitVoice", HIT_CLIP, 0.15f);
    SceneObject* pickUp = voice("PickUpVoice", PICK_UP_CLIP, 0.2f);
    object->AddComponentWith<SoundSnake>(
        [&](SoundSnake& s)
        {
            // The order fixes the positions: the hit voice is 0 and the pick-up voice is 1. Add
            // new voices at the end to leave these where they are.
            s.SoundFXMulty.push_back(hit);
            s.SoundFXMulty.push_back(pickUp);
        });
}

// Fills the world side of the scene. The factories go under one Pools object, while the things
// they hand out go under separate roots by kind. The snake, its counter, the camera and the
// spawner follow in an order in which each can point to the one before.
void BuildField(const SnakeTuning& tuning)
{
    Transform& pools = SceneObject::Create("Pools")->GetTransform();
    Transform& balls = SceneObject::Create("Balls")->GetTransform();
    Transform& blocks = SceneObject::Create("Blocks")->GetTransform();
    Transform& bars = SceneObject::Create("Bars")->GetTransform();
    Transform& items = SceneObject::Create("BallItems")->GetTransform();
    Transform& effects = SceneObject::Create("Effects")->GetTransform();
    SnakeModels::Balls(&pools, &balls, BALL_POOL);
    // Ball and block effects share the one Effects root, though each kind has a pool of its own.
    SnakeModels::BallEffects(&pools, &effects, SMALL_POOL);
    SnakeModels::Blocks(&pools, &blocks, BLOCK_POOL);
    SnakeModels::BlockEffects(&pools, &effects, SMALL_POOL);
    SnakeModels::Bars(&pools, &bars, SMALL_POOL);
    SnakeModels::BallItems(&pools, &items, SMALL_POOL);

    // The snake registers with the game before the camera, so the head exists when the camera
    // takes its first reference.
    SceneObject* snakeObject = SceneObject::Create("BallSnake");
    snakeObject->GetTransform().SetPosition(SNAKE_START);
    // Only the BallSnakeValues part of the component is assigned, so the tuning replaces the tuned
    // numbers and leaves the rest of the component's state alone. The managers below are filled
    // the same way.
    BallSnake* snake = snakeObject->AddComponentWith<BallSnake>(
        [&](BallSnake& s) { ValuesOf<BallSnakeValues>(s) = tuning.snake; });
    // The counter is an object of its own rather than a child of the snake; it knows the snake
    // only through the pointer set below.
    SceneObject* counter = SceneObject::Create("BallCounter");
    SceneObject* counterText = SceneObject::Create("Count", &counter->GetTransform());
    // The text sits 0.35 + 0.45 = 0.8 units above the counter's origin, so it clears the ball by
    // 0.45 and moves with BALL_RADIUS.
    counterText->GetTransform().SetLocalPosition({0.0f, SnakeModels::BALL_RADIUS + 0.45f, 0.0f});
    TextMesh* count = counterText->AddComponentWith<TextMesh>(
        [](TextMesh& t)
        {
            t.SetFontSize(6);
            t.SetColor(COUNTER_COLOR);
            t.SetAnchor(TextMeshAnchor::MiddleCenter);
            t.SetSortingOrder(4);
        });
    counter->AddComponentWith<BallSnake_BallCounter>(
        [&](BallSnake_BallCounter& c)
        {
            c.ballSnake = snake;
            c.valueTextComponent = count;
        });

    SceneObject* cameraObject = SceneObject::Create(SnakeScene::CAMERA);
    cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
    cameraObject->GetTransform().SetPosition(CAMERA_START);
    Camera* camera = cameraObject->AddComponentWith<Camera>(
        [](Camera& c)
        {
            c.SetClearFlags(CameraClearFlags::SolidColor);
            c.SetBackgroundColor(SKY);
            c.SetOrthographic(true);
            // Half of the view's height, so 19.2 units from bottom to top. This is the starting
            // size; the width-keeping component added next holds the same camera.
            c.SetOrthographicSize(9.6f);
        });
    cameraObject->AddComponentWith<CameraAdaptSizeToKeepSameWidth>([camera](CameraAdaptSizeToKeepSameWidth& a)
                                                                   { a.cameraComponent = camera; });
    cameraObject->AddComponent<CameraFollowController>();
    // The spawner rides with the view, so its window is the view.
    SceneObject* spawner = SceneObject::Create("Spawner", &cameraObject->GetTransform());
    // A local position, so the spawner keeps this offset from the camera wherever the camera goes.
    spawner->GetTransform().SetLocalPosition({0.0f, 0.0f, CAMERA_DEPTH});
    spawner->AddComponentWith<Spawner>([&](Spawner& s) { ValuesOf<SpawnerValues>(s) = tuning.spawner; });
    SceneObject::Create("Sky")->AddComponent<SkyView>();
}

// Puts the whole steering chain on one object: the button feeds the touch controller, and both
// GameStick and GameSwipe read that same controller. Both are added whatever the tuning says, so
// nothing here chooses between stick and swipe.
void BuildControls()
{
    SceneObject* stick = SceneObject::Create("Stick");
    UniButton::Button* button = stick->AddComponent<UniButton::Button>();
    UniButton::TouchButtonController* controller = stick->AddComponentWith<UniButton::TouchButtonController>(
        [button](UniButton::TouchButtonController& c)
        {
            c.controlledButton = button;
            c.touchUsageMode = UniButton::ETouchUsageMode::DontUseTouchExclusively;
        });
    stick->AddComponentWith<GameStick>([controller](GameStick& s) { s.touchButtonController = controller; });
    stick->AddComponentWith<GameSwipe>([controller](GameSwipe& s) { s.touchButtonController = controller; });
}

// Builds the rating pop-up closed. The visible part hangs under `root`, while the components that
// open it and switch it live on a separate holder outside the canvas, so hiding `root` does not
// switch them off too.
void BuildRatePopUp(Transform& canvas)
{
    SceneObject* root = MakeFill(canvas, "RatePopUp");
    root->AddComponentWith<Image>([](Image& i) { i.SetColor(SHADE); });
    Image* panel = MakePanel(root->GetTransform(), "Panel", {0.0f, 0.0f}, {900.0f, 560.0f}, PANEL);
    Transform& p = panel->GetTransform();
    MakeLabel(p, "Title", RATE_TITLE, 52, WHITE, {0.0f, 170.0f}, {860.0f, 120.0f});
    SceneObject* holder = SceneObject::Create("PopUpHolder");
    // Group 0 is empty and group 1 holds the pop-up, so choosing between them closes or opens it.
    UniActivation::Activator* parts = ActivatorOf(*holder, {{}, {root}});
    Rate::RatePopUp* popUp =
        holder->AddComponentWith<Rate::RatePopUp>([parts](Rate::RatePopUp& pop) { pop.activator = parts; });
    holder->AddComponentWith<Rate::OpenRatePopUp>([popUp](Rate::OpenRatePopUp& o) { o.popUp = popUp; });
    SceneObject* starsObject = MakeRect(p, "Stars", {0.0f, 10.0f}, {860.0f, 150.0f});
    Rate::Stars* stars =
        starsObject->AddComponentWith<Rate::Stars>([popUp](Rate::Stars& s) { s.popUp = popUp; });
    for (int i = 0; i < STAR_COUNT; ++i)
    {
        // Centres the row on the panel: the stars stand at x -320, -160, 0, 160 and 320. At 130
        // wide they leave gaps of 30 and span 770 of the 860 available.
        const float x = (static_cast<float>(i) - 2.0f) * 160.0f;
        Image* back = MakePanel(starsObject->GetTransform(), "Star" + std::to_string(i + 1), {x, 0.0f},
                                {130.0f, 130.0f}, STAR_OFF);
        Image* lit = MakePanel(back->GetTransform(), "Lit", {0.0f, 0.0f}, {110.0f, 110.0f}, STAR_ON);
        // The lit image covers most of its star, so it must let taps through to the object that
        // holds the toggle.
        lit->SetRaycastTarget(false);
        SceneObject& starObject = back->GetSceneObject();
        starObject.AddComponentWith<Toggle>(
            [lit](Toggle& t)
            {
                t.SetCheckGraphic(lit);
                // Every star starts unlit, and setting it without notifying keeps the build from
                // looking like a player's choice.
                t.SetIsOnWithoutNotify(false);
            });
        Rate::Star* star =
            starObject.AddComponentWith<Rate::Star>([stars](Rate::Star& s) { s.stars = stars; });
        // Star and button point to each other, so this takes two steps: the button receives the
        // finished star, then its own pointer is stored back in the star.
        star->selectStarButton = starObject.AddComponentWith<Rate::SelectStarButton>(
            [star](Rate::SelectStarButton& b) { b.star = star; });
        // Added from left to right, so position i in the list is the object named "Star" with i +
        // 1.
        stars->stars.push_back(star);
    }
    UI::Button* close = AddButton(*MakeRect(p, "CloseRate", {0.0f, -190.0f}, {360.0f, 110.0f}), CLOSE_LABEL,
                                  HOME_BLUE, WHITE, 44, LABEL_MARGIN);
    close->GetSceneObject().AddComponentWith<Rate::CloseRatePopUp>([popUp](Rate::CloseRatePopUp& c)
                                                                   { c.popUp = popUp; });
    // Closed last, once every part has been built and wired.
    root->SetActive(false);
}

// Lays out the canvas and connects each text or panel to the component that drives it. Those
// components sit on objects outside the canvas, so they keep running while the panel they serve is
// hidden. `returnPath` takes the home button's click.
void BuildInterface(MainAll& returnPath)
{
    SceneObject* canvasObject = MakeCanvasObject("SnakeCanvas", CANVAS_REFERENCE, MATCH_WIDTH_AND_HEIGHT, 0);
    Transform& canvas = canvasObject->GetTransform();

    // Made before the canvas's other children, so the buttons come after it in sibling order and
    // are not buried under an area that fills the screen.
    SceneObject* tapArea = MakeFill(canvas, SnakeScene::SCREEN_BUTTON);
    tapArea->AddComponentWith<Image>([](Image& i) { i.SetColor(CLEAR); });
    tapArea->AddComponentWith<GameScreenButton>([](GameScreenButton& b) { b.handleRestart = true; });

    Text* score = MakeLabel(canvas, "Score", "0", 110, WHITE, {0.0f, -60.0f}, {600.0f, 140.0f}, {0.5f, 1.0f});
    // The counter writes through the pointer to the label; the "0" only fills the label until
    // then.
    SceneObject::Create("ScoreCounter")
        ->AddComponentWith<ScoreCounter>([score](ScoreCounter& c) { c.textComponent = score; });
    // Below the home button: the hub's promotion slot takes the top right corner.
    MakeLabel(canvas, "BestLabel", BEST_LABEL, 34, WHITE, {40.0f, -175.0f}, {240.0f, 50.0f}, {0.0f, 1.0f});
    // One label height lower than the caption: -175 - 50 = -225. Move the two together.
    Text* best = MakeLabel(canvas, "Best", "0", 60, WHITE, {40.0f, -225.0f}, {240.0f, 80.0f}, {0.0f, 1.0f});
    SceneObject::Create("BestCounter")
        ->AddComponentWith<BestScoreCounter>([best](BestScoreCounter& c) { c.textComponent = best; });

    // Left active, unlike the game over and continue panels, so the scene opens with the start
    // prompt showing.
    SceneObject* cover = MakeRect(canvas, "Cover", {0.0f, -250.0f}, {1000.0f, 300.0f});
    MakeLabel(cover->GetTransform(), "TapToStart", TAP_TO_START, 80, WHITE, {0.0f, 50.0f}, {1000.0f, 120.0f});
    MakeLabel(cover->GetTransform(), "Hint", DRAG_HINT, 44, WHITE, {0.0f, -60.0f}, {1000.0f, 80.0f});

    SceneObject* over = MakeRect(canvas, "GameOver", {0.0f, 0.0f}, {1000.0f, 700.0f});
    // The shade must not catch taps, because a restart is handled by the screen-wide tap area
    // behind it.
    MakePanel(over->GetTransform(), "Shade", {0.0f, 0.0f}, {1000.0f, 700.0f}, SHADE)->SetRaycastTarget(false);
    MakeLabel(over->GetTransform(), "Title", GAME_OVER, 96, WHITE, {0.0f, 220.0f}, {1000.0f, 140.0f});
    MakeLabel(over->GetTransform(), "TapToRestart", TAP_TO_RESTART, 56, WHITE, {0.0f, -290.0f},
              {1000.0f, 100.0f});
    over->SetActive(false);

    SceneObject* offer = MakeRect(canvas, "ContinueOffer", {0.0f, -40.0f}, {900.0f, 400.0f});
    MakeLabel(offer->GetTransform(), "Question", CONTINUE_QUESTION, 64, WHITE, {0.0f, 120.0f},
              {900.0f, 100.0f});
    Text* seconds =
        MakeLabel(offer->GetTransform(), "Seconds", "5", 120, WHITE, {0.0f, 10.0f}, {300.0f, 140.0f});
    // Kept outside the offer panel, which starts inactive and would take the countdown component
    // with it.
    SceneObject::Create("Countdown")
        ->AddComponentWith<CountdownCounter>([seconds](CountdownCounter& c) { c.textComponent = seconds; });
    UI::Button* resume = AddButton(
        *MakeRect(offer->GetTransform(), SnakeScene::CONTINUE_BUTTON, {0.0f, -120.0f}, {620.0f, 120.0f}),
        CONTINUE_LABEL, CONTINUE_GREEN, WHITE, 50, LABEL_MARGIN);
    resume->GetSceneObject().AddComponent<ContinueButton>();
    offer->SetActive(false);

    SceneObject* states = SceneObject::Create("StateParts");
    // Group 0 shows the cover, group 1 shows neither panel and group 2 shows game over. The empty
    // middle group is needed: without it game over would move to position 1.
    UniActivation::Activator* stateParts = ActivatorOf(*states, {{cover}, {}, {over}});
    states->AddComponentWith<ActivatorController_GameState>([stateParts](ActivatorController_GameState& c)
                                                            { c.activator = stateParts; });
    SceneObject* offerParts = SceneObject::Create("OfferParts");
    // Follows the pop-up's pattern: group 0 shows nothing, group 1 shows the continue offer.
    UniActivation::Activator* offerActivator = ActivatorOf(*offerParts, {{}, {offer}});
    offerParts->AddComponentWith<ActivatorController_Continue>(
        [offerActivator](ActivatorController_Continue& c) { c.activator = offerActivator; });

    UI::Button* home =
        AddButton(*MakeRect(canvas, SnakeScene::HOME_BUTTON, {40.0f, -40.0f}, {240.0f, 110.0f}, {0.0f, 1.0f}),
                  HOME_LABEL, HOME_BLUE, WHITE, 44, LABEL_MARGIN);
    // The button keeps a pointer to the MainAll on the Game object, so that object has to live as
    // long as the button does.
    home->onClick.AddPersistent(&returnPath, &MainAll::BackMM);

    BuildRatePopUp(canvas);
}
} // namespace

// Stores only the function; no object is made until the registry calls Build. It therefore has to
// run before the scene is loaded by name.
void SnakeScene::Register()
{
    GameSceneRegistry::Register(SCENE_NAME, &SnakeScene::Build);
}

// Creates everything in order of dependence: the game and the managers come before the field,
// whose snake registers with the game, and the interface comes last because it needs the MainAll
// made here.
void SnakeScene::Build()
{
    // Loading cannot fail here, since a missing or faulty asset yields the defaults. The callbacks
    // copy their sections out of this local, which is gone after Build, so no component may keep a
    // reference to it.
    const SnakeTuning tuning = LoadSnakeTuning();

    SceneObject* gameObject = SceneObject::Create("Game");
    gameObject->AddComponentWith<Game>([&](Game& g) { ValuesOf<GameValues>(g) = tuning.game; });
    gameObject->AddComponent<CallFirstLoadGame_OnStart>();
    MainAll* returnPath = gameObject->AddComponent<MainAll>();

    SceneObject* managers = SceneObject::Create("Managers");
    managers->AddComponent<ScoreManager>();
    managers->AddComponent<MoneyManager>();
    managers->AddComponentWith<ContinueManager>([&](ContinueManager& c)
                                                { ValuesOf<ContinueManagerValues>(c) = tuning.continues; });
    managers->AddComponent<BallManager>();
    managers->AddComponentWith<BallMovementManager>(
        [&](BallMovementManager& m) { ValuesOf<BallMovementManagerValues>(m) = tuning.movement; });
    managers->AddComponentWith<SpawnManager>([&](SpawnManager& m)
                                             { ValuesOf<SpawnManagerValues>(m) = tuning.spawn; });
    managers->AddComponentWith<BlockColorManager>([&](BlockColorManager& m)
                                                  { ValuesOf<BlockColorManagerValues>(m) = tuning.colours; });
    SceneObject* ads = SceneObject::Create("Ads");
    ads->AddComponent<UniAds::AdsManager>();
    ads->AddComponent<UniRate::SnakeRateManager>();
    ads->AddComponent<SimpleGame::Ads::InterstitialPlacementOnGameOverConfirmed>();
    ads->AddComponent<SimpleGame::Rate::RateOpportunityOnGameOverConfirmed>();
    BuildSound();

    BuildField(tuning);
    BuildControls();
    BuildInterface(*returnPath);
}

} // namespace Quillet
