/*
 * Checks what the player sees, hears and feels: the ball's squash and roll, the worm's stretch,
 * particles, camera distance, victory effects and gems. Where exact numbers matter, a test calls
 * the class directly with its own input, as for the spring, the camera distance and the gem
 * collector. Other tests enter the game scene, move the ball through Controller or Slide and read
 * the components afterwards. Effects that run over time are sampled at set moments, so the frame
 * counts and durations in the tests are part of what they check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "helpers/AudioPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/CameraFraming.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/services/PhoneBridge.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/CanvasGroup.h"
#include "tile_maze/data/GameConfig.h"
#include "tile_maze/effects/VictoryEffects.h"
#include "tile_maze/gems/Gems.h"
#include "tile_maze/grid/GridHelper.h"
#include "tile_maze/scenes/Templates.h"
#include "tile_maze/tests/TileMazeTesting.h"
#include "tile_maze/themes/ThemeMaterials.h"
#include "tile_maze/views/BallViews.h"
#include "tile_maze/views/PlayerView.h"
#include "tile_maze/views/WormPlayerView.h"

using namespace Platform;
using namespace TileMazeTesting;

namespace
{
// The theme id must be stored before EnterGame, as the scene picks its theme while starting.
void EnterWithTheme(const char* theme)
{
    Prefs::SetString("StoredThemeId", theme);
    EnterGame();
}

ThemeMaterials& Materials()
{
    return *SceneSingleton<ThemeMaterials>::GetInstance();
}

// The three slides that paint the whole 3 by 3 tutorial field and so win the level. It works only
// from the start cell of that level.
void PlayTutorial()
{
    Slide(EDirection::Right);
    Slide(EDirection::Up);
    Slide(EDirection::Left);
}
} // namespace

TEST(Views, TheSquashSpringFollowsAFixedTrajectory)
{
    const SquashSpringValues values;
    SquashSpring spring;
    // The spring measures movement from its last position, so that is set by hand to make the
    // first row a step of zero length.
    spring._lastPosition = {0.0f, 0.0f, 0.0f};
    // The values follow velocity = (velocity + (target - squash) * 1.5) * 0.7, after which the
    // velocity is added to the squash. One unit in 0.1 s has the target -0.2, so the second row
    // gives -0.2 * 1.5 * 0.7 = -0.21. Two units have the target -0.4: (-0.21 + (-0.4 + 0.21) *
    // 1.5) * 0.7 = -0.3465, and the squash becomes -0.21 - 0.3465 = -0.5565.
    const struct
    {
        Vector3 position;
        float dt;
        float squash;
        float velocity;
        bool horizontal;
    } steps[] = {
        {{0.0f, 0.0f, 0.0f}, 0.1f, 0.0f, 0.0f, false},
        {{1.0f, 0.0f, 0.0f}, 0.1f, -0.21f, -0.21f, true},
        {{3.0f, 0.0f, 0.0f}, 0.1f, -0.5565f, -0.3465f, true},
        // A frame without time changes nothing.
        {{3.0f, 0.0f, 0.0f}, 0.0f, -0.5565f, -0.3465f, true},
        // Moving along z alone: the squash turns vertical.
        {{3.0f, 0.0f, 1.0f},
         0.1f,
         -0.5565f + (-0.3465f + (0.5565f - 0.2f) * 1.5f) * 0.7f,
         (-0.3465f + (0.5565f - 0.2f) * 1.5f) * 0.7f,
         false},
        // Both at once: z wins.
        {{4.0f, 0.0f, 2.0f}, 0.1f, NAN, NAN, false},
    };
    // The rows are one continuous run of the same spring, so each expectation rests on those
    // before it and the order matters.
    for (const auto& s : steps)
    {
        spring.Step(values, s.position, s.dt);
        // NAN marks a row whose numbers are not compared; there only the axis and the absence of
        // NaN count.
        if (!std::isnan(s.squash))
        {
            EXPECT_NEAR(spring._squash, s.squash, 1e-5f);
            EXPECT_NEAR(spring._squashVelocity, s.velocity, 1e-5f);
        }
        // Speed is distance over time, so the row with dt 0 would bring in a NaN if it were
        // divided through. Once in the spring, it would stay there.
        EXPECT_FALSE(std::isnan(spring._squash));
        EXPECT_EQ(spring._ballDirectionHorizontal, s.horizontal);
    }
}

TEST(Views, TheBallSquashesAlongItsSlideAndSurvivesAStoppedClock)
{
    EnterWithTheme("original");
    SquashAndStretchTransform* squash =
        ThePlayer().GetSceneObject().GetComponent<SquashAndStretchTransform>();
    ASSERT_NE(squash, nullptr);
    // Called directly and not through Slide, which would run until the ball stands again. The
    // stretch has to be read in mid-slide.
    Controller().MoveDirection(EDirection::Right);
    Runner::Step(3);
    const Vector3 stretched = squash->scaleTarget->LocalScale();
    EXPECT_GT(stretched.x, 1.0f) << "stretched along the slide";
    EXPECT_FLOAT_EQ(stretched.y, 1.0f);
    // With the time scale at 0 the frames still run but their delta time is 0, the case in which a
    // speed cannot be computed.
    Time::SetTimeScale(0.0f);
    Runner::Step(3);
    const Vector3 frozen = squash->scaleTarget->LocalScale();
    EXPECT_FALSE(std::isnan(frozen.x));
    EXPECT_FLOAT_EQ(frozen.x, squash->scaleTarget->LocalScale().x);
    // The time scale is global state, so it is put back to normal.
    Time::SetTimeScale(1.0f);
}

TEST(Views, TheDiscoBallRollsOnlyAfterItsFirstSlide)
{
    EnterWithTheme("disco");
    DiscoBallView* disco = ThePlayer().GetSceneObject().GetComponent<DiscoBallView>();
    ASSERT_NE(disco, nullptr);
    EXPECT_FLOAT_EQ(disco->RotationSpeedActual(), 0.0f);
    Controller().MoveDirection(EDirection::Right);
    Runner::Step(2);
    // Read while the ball is still on its first move: the roll speed is set only once that move
    // has ended.
    EXPECT_FLOAT_EQ(disco->RotationSpeedActual(), 0.0f) << "no roll during the first move";
    Runner::RunUntil([] { return !Controller().IsMoving(); });
    Runner::Step(1);
    EXPECT_LT(disco->RotationSpeedActual(), 10.0f);
    // The range allows for the decay, which has already begun in the frame after the stop.
    EXPECT_GT(disco->RotationSpeedActual(), 8.0f) << "10 degrees per second, decaying while it stands";
    const float before = disco->RotationSpeedActual();
    Runner::Step(30);
    EXPECT_LT(disco->RotationSpeedActual(), before);
}

TEST(Views, TheWormStretchesByTheLengthOfItsMove)
{
    // The weight falls as the move gets longer, and from three cells on it stays at 0.
    EXPECT_FLOAT_EQ(WormPlayerView::StretchFor(1), 75.0f);
    EXPECT_FLOAT_EQ(WormPlayerView::StretchFor(2), 30.0f);
    EXPECT_FLOAT_EQ(WormPlayerView::StretchFor(3), 0.0f);
    EXPECT_FLOAT_EQ(WormPlayerView::StretchFor(4), 0.0f);

    EnterWithTheme("worm");
    WormPlayerView& worm = *SceneSingleton<WormPlayerView>::GetInstance();
    int started = 0;
    std::vector<Tile*> ended;
    worm.handleMovementStartedEvent.Add([&started] { ++started; });
    worm.handleMovementEndedEvent.AddListener([&ended](Tile* t) { ended.push_back(t); });
    Tile* here = ThePlayer().CurrentTile();
    // The handlers are called by hand and the ball itself stays where it is, so "here" remains the
    // start cell throughout the test.
    worm.HandleMoveStarted(here, here, EDirection::Right);
    EXPECT_EQ(started, 0) << "a move that stays on its cell is ignored";

    const struct
    {
        int toX, toY;
        float yaw;
        float weight;
    } moves[] = {{2, 0, 270.0f, 30.0f}, {1, 0, 270.0f, 75.0f}, {2, 2, 270.0f, 0.0f}};
    // Each round is a complete move: the weight starts at 100, drops to the value for its length
    // and returns to 100 after the end. (2, 0) is two cells away and gives 30, (1, 0) is one away
    // and gives 75. (2, 2) cannot be reached in one slide, but the handlers accept it and it gives
    // 0.
    for (const auto& m : moves)
    {
        Tile* end = Grid().TileAt(m.toX, m.toY);
        worm.HandleMoveStarted(here, end, EDirection::Right);
        // The yaw follows the direction passed in and not the cells: (2, 2) also gets 270, the yaw
        // for Right.
        EXPECT_FLOAT_EQ(worm.snakeTransform->LocalEulerAngles().y, m.yaw);
        EXPECT_FLOAT_EQ(worm.BodyRenderer->GetBlendShapeWeight(0), 100.0f) << "starts full";
        // Short frames of 0.01 s bring the tween close to its end, and the tolerance of 0.5 covers
        // what is left of it.
        Runner::RunFor(0.15f, 0.01f);
        EXPECT_NEAR(worm.BodyRenderer->GetBlendShapeWeight(0), m.weight, 0.5f);
        EXPECT_NEAR(worm.EyesRenderer->GetBlendShapeWeight(0), m.weight, 0.5f);
        worm.HandleMoveEnded(here, end);
        Runner::RunFor(0.35f, 0.01f);
        EXPECT_NEAR(worm.BodyRenderer->GetBlendShapeWeight(0), 100.0f, 0.5f) << "back to full";
    }
    EXPECT_EQ(started, 3);
    EXPECT_EQ(ended, (std::vector<Tile*>{Grid().TileAt(2, 0), Grid().TileAt(1, 0), Grid().TileAt(2, 2)}));
    // The last round has already ended its move, so this second end must not be announced.
    worm.HandleMoveEnded(here, here);
    EXPECT_EQ(ended.size(), 3u) << "only while moving";
    Tile* above = Grid().TileAt(0, 2);
    worm.HandleMoveStarted(Grid().TileAt(0, 0), above, EDirection::Up);
    EXPECT_FLOAT_EQ(worm.snakeTransform->LocalEulerAngles().y, 180.0f);
    worm.HandleMoveEnded(here, above);
    // Turning to a direction directly must give the same yaw as starting a move that way.
    worm.RotateToDirection(EDirection::Up);
    EXPECT_FLOAT_EQ(worm.snakeTransform->LocalEulerAngles().y, 180.0f);
}

TEST(Views, TheBallTakesTheSchemesColours)
{
    EnterWithTheme("original");
    PlayerView* view = ThePlayer().GetSceneObject().GetComponent<PlayerView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->movementParticles->Main().startColor, Materials().ParticlesColor);
    EXPECT_EQ(view->collisionParticles->Main().startColor, Materials().ParticlesColor);
    EXPECT_EQ(view->ballRenderer->SharedMaterial()->GetMainColor(), Materials().colorScheme->ballColor);
    Controller().MoveDirection(EDirection::Right);
    Runner::Step(1);
    EXPECT_TRUE(view->movementParticles->IsPlaying());
    Runner::RunUntil([] { return !Controller().IsMoving(); });
    // Asks for emission and not for playing, since particles already in the air may live on after
    // the ball has stopped.
    EXPECT_FALSE(view->movementParticles->IsEmitting());
    EXPECT_TRUE(view->collisionParticles->IsPlaying());
}

TEST(Views, TheCameraStandsBackByTheFieldSize)
{
    CameraDistanceController controller;
    const float tall = 200.0f / 216.0f;
    // The largest demand wins, and 35 is the least. The width asks for 3.5 * ratio * width: 3.5 *
    // 3 * 5 = 52.5 in the third case and about 64.8 in the fourth. In the first it asks for only
    // about 32.4, so the 45 comes from the height of 15. The small field in the second case would
    // need about 16.2 and gets 35.
    const struct
    {
        float ratio;
        int width, height;
        float distance;
    } cases[] = {
        {tall, 10, 15, 45.0f}, {tall, 5, 5, 35.0f}, {3.0f, 5, 5, 52.5f}, {tall, 20, 5, 3.5f * tall * 20.0f}};
    for (const auto& c : cases)
    {
        EXPECT_FLOAT_EQ(controller.DistanceFor(c.ratio, c.width, c.height), c.distance);
    }
    EnterWithTheme("original");
    VirtualCamera* rig = SceneObject::FindObjectOfType<VirtualCamera>();
    ASSERT_NE(rig, nullptr);
    // The tutorial field is small, so the rig in the scene ends up at the least distance.
    EXPECT_FLOAT_EQ(rig->GetPipelineComponent<CameraFraming>()->CameraDistance(), 35.0f);
}

TEST(Views, OnlyColourAnimatedThemesFadeTheBlocksAndVignetteOnAWin)
{
    const struct
    {
        const char* theme;
        bool fades;
    } cases[] = {{"new_default", true}, {"original", false}};
    for (const auto& c : cases)
    {
        Testing::ResetAll();
        EnterWithTheme(c.theme);
        // Read before the win, as the fade changes the colour of this same material.
        const Color before = Materials().BlockTileMaterialLight->GetColor("_Color");
        UI::CanvasGroup* vignette = SceneObject::FindObjectOfType<VignetteCanvas>()->alpha.Get();
        PlayTutorial();
        Runner::RunFor(0.5f);
        // The comparison is true when the colour has not changed, so it must be the opposite of
        // c.fades. Half a second in, a fading theme has left its old colour.
        EXPECT_NE(Materials().BlockTileMaterialLight->GetColor("_Color") == before, c.fades) << c.theme;
        // About 1.1 s after the win the fade is over, so the colour must match the background
        // exactly and no animation may still be running.
        Runner::RunFor(0.6f);
        const Color after = Materials().BlockTileMaterialLight->GetColor("_Color");
        EXPECT_EQ(after, c.fades ? Materials().colorScheme->backgroundColor : before) << c.theme;
        EXPECT_FLOAT_EQ(vignette->Alpha(), c.fades ? 0.5f : 0.0f) << c.theme;
        EXPECT_FALSE(SceneObject::FindObjectOfType<VictoryParticles>()->IsAnimatingColor());
    }
}

TEST(Views, AWinPlaysTheVictoryEffectsAndALossNone)
{
    EnterWithTheme("disco");
    // Counted beforehand, so the check after the loss sees only pulses that the loss itself would
    // add.
    const int pulses = PhoneBridge::HapticCount(HapticKind::Medium);
    World().FailGame();
    Runner::Step(2);
    EXPECT_EQ(PhoneBridge::HapticCount(HapticKind::Medium), pulses);
    EXPECT_EQ(SceneObject::Find("DiscoLight"), nullptr);

    Testing::ResetAll();
    EnterWithTheme("disco");
    PlayTutorial();
    Runner::Step(2);
    // An exact 1 and not a difference: the reset above also sets the haptic counts back to zero.
    EXPECT_EQ(PhoneBridge::HapticCount(HapticKind::Medium), 1) << "the heavy pulse";
    // The effect may carry its template's name with or without "(Clone)", and either one counts.
    EXPECT_NE(SceneObject::Find("DiscoLight(Clone)") ? SceneObject::Find("DiscoLight(Clone)")
                                                     : SceneObject::Find("DiscoLight"),
              nullptr)
        << "the theme's extra effect";
    for (const auto& confetti : SceneObject::FindObjectOfType<VictoryParticles>()->defaultVictoryParticles)
    {
        EXPECT_TRUE(confetti->IsActiveSelf());
    }
}

TEST(Gems, NoGemIsPlacedWhileGemsAreOff)
{
    for (bool enabled : {false, true})
    {
        Testing::ResetAll();
        // Gems are made from a registered template, so this comes before the spawner can place
        // one.
        TileMazeTemplates::RegisterAll();
        SceneObject::Create(GameConfig::OBJECT_NAME)
            ->AddComponentWith<GameConfig>([enabled](GameConfig& c) { c.GemEnabled = enabled; });
        SceneObject* gridObject = SceneObject::Create("Grid");
        OrvnGrid* grid = gridObject->AddComponent<OrvnGrid>();
        gridObject->AddComponent<GridHelper>()->grid = grid;
        grid->root = &SceneObject::Create("Tiles", &gridObject->GetTransform())->GetTransform();
        // The spawner is added and given a frame before the grid is created, so it is ready when
        // the cells appear.
        SceneObject::Create("Spawner")->AddComponent<GemSpawner>()->gemPrefab = TileMazeTemplates::GEM;
        Runner::Step(1);
        // Two of the three cells have both flags set, and the first keeps its defaults. That makes
        // two gems when gems are on and none when they are off.
        TileDataArray cells(3, 1);
        cells.At(1, 0) = TileData(1, 0, true, true);
        cells.At(2, 0) = TileData(2, 0, true, true);
        grid->Create(cells, EFieldRotation::_360);
        EXPECT_EQ(SceneObject::FindObjectsOfType<Gem>().size(), enabled ? 2u : 0u) << enabled;
    }
}

TEST(Gems, EachGemTakenSoundsHigher)
{
    SceneObject* camera = SceneObject::Create("Camera");
    // Playing the sound depends on a main camera; the next test leaves it out and still expects
    // its gems to be taken.
    camera->SetTag(Camera::MAIN_CAMERA_TAG);
    camera->AddComponent<Camera>();
    GemCollector* collector = SceneObject::Create("Ball")->AddComponent<GemCollector>();
    const auto clip = AudioClip::Register("gem", 1.0f);
    std::vector<float> pitches;
    // The collector lives through all three rounds, so the pitch rises by 0.05 with each gem: 1.0,
    // 1.05, 1.1.
    for (int i = 0; i < 3; ++i)
    {
        Gem* gem = SceneObject::Create("Gem")->AddComponent<Gem>();
        gem->gemTakenSound = {clip};
        gem->gemTakenVolume = 0.5f;
        int told = 0;
        gem->onCollectedEvent.Add([&told] { ++told; });
        collector->CollectGem(*gem);
        EXPECT_EQ(told, 1);
        // Gives the taken gem a frame to disappear before the next one is made.
        Runner::Step(1);
    }
    for (AudioSource* source : SceneObject::FindObjectsOfType<AudioSource>())
    {
        pitches.push_back(source->Pitch());
        EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    }
    // The order in which the sources are found is not part of the check, so the pitches are sorted
    // before they are compared.
    std::sort(pitches.begin(), pitches.end());
    ASSERT_EQ(pitches.size(), 3u);
    EXPECT_FLOAT_EQ(pitches[0], 1.0f);
    EXPECT_FLOAT_EQ(pitches[1], 1.05f);
    EXPECT_FLOAT_EQ(pitches[2], 1.1f);
    EXPECT_EQ(collector->totalGemCollectedInLevels(), 3);
    EXPECT_TRUE(SceneObject::FindObjectsOfType<Gem>().empty());
    EXPECT_EQ(PhoneBridge::HapticCount(HapticKind::Light), 3);
}

TEST(Gems, AGemWithoutClipsOrSoundIsStillTakenAndOnlyGemsAreTaken)
{
    GemCollector* collector = SceneObject::Create("Ball")->AddComponent<GemCollector>();
    Gem* silent = SceneObject::Create("Silent")->AddComponent<Gem>();
    int told = 0;
    silent->onCollectedEvent.Add([&told] { ++told; });
    collector->CollectGem(*silent);
    Gem* noCamera = SceneObject::Create("NoCamera")->AddComponent<Gem>();
    // This gem has a clip, but there is no camera in the scene. Together with the silent one it
    // covers both ways in which no sound can be played.
    noCamera->gemTakenSound = {AudioClip::Register("gem", 1.0f)};
    noCamera->onCollectedEvent.Add([&told] { ++told; });
    collector->CollectGem(*noCamera);
    Runner::Step(1);
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(SceneObject::FindObjectsOfType<Gem>().empty());

    // Through the physics: the ball's collider entering a trigger tagged "Gem".
    SceneObject* ball = collector->Owner();
    // Ball and gem objects are all left at their default position, so spheres with radii of 0.4
    // and 0.3 overlap from the first physics step.
    ball->AddComponentWith<SphereCollider>([](SphereCollider& c) { c.SetRadius(0.4f); });
    // Kinematic, so gravity does not pull the ball out of the triggers.
    ball->AddComponentWith<Rigidbody>([](Rigidbody& r) { r.SetIsKinematic(true); });
    // The two objects differ only in their tag. Both carry a Gem component, so the tag alone
    // decides which one is taken.
    for (const char* tag : {"Gem", "Untagged"})
    {
        SceneObject* object = SceneObject::Create(tag);
        object->SetTag(tag);
        object->AddComponentWith<SphereCollider>(
            [](SphereCollider& c)
            {
                c.SetRadius(0.3f);
                c.SetIsTrigger(true);
            });
        object->AddComponent<Gem>();
    }
    Runner::Step(5);
    // Two gems handed over directly and one taken through its trigger.
    EXPECT_EQ(collector->totalGemCollectedInLevels(), 3);
    ASSERT_EQ(SceneObject::FindObjectsOfType<Gem>().size(), 1u);
    EXPECT_EQ(SceneObject::FindObjectsOfType<Gem>().front()->GetSceneObject().GetTag(), "Untagged");
}
