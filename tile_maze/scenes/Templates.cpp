/*
 * Assembles the maze's cells, players, theme materials, gems and decoration in code and registers
 * a builder for each under a template name. Small helpers make the repeated pieces, such as a mesh
 * child, a particle burst or an animation controller. Larger builders layer on them: the worm's
 * cell extends the plain cell, and the three players start from PlayerBase. Components are joined
 * by setting pointers between them, so a component has to be added before the line that links to
 * it. RegisterAll has to run before a template is asked for.
 */
#include "tile_maze/scenes/Templates.h"

#include <string>

#include "helpers/SwipeRecognizer.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "tile_maze/gems/Gems.h"
#include "tile_maze/grid/Tile.h"
#include "tile_maze/player/OrvanaPlayerController.h"
#include "tile_maze/player/Player.h"
#include "tile_maze/player/TilePainter.h"
#include "tile_maze/scenes/MazeUi.h"
#include "tile_maze/scenes/Shapes.h"
#include "tile_maze/themes/SouthBorder.h"
#include "tile_maze/themes/ThemeMaterials.h"
#include "tile_maze/views/BallViews.h"
#include "tile_maze/views/PaintedTileAnimatorController.h"
#include "tile_maze/views/PlayerView.h"
#include "tile_maze/views/TileView.h"
#include "tile_maze/views/TileWave.h"
#include "tile_maze/views/WormPlayerView.h"

using namespace Platform;

namespace
{
constexpr Color WALL_COLOUR{0.22f, 0.24f, 0.32f, 1.0f};
// Used for the wall tops, the south border and the themes' block material, so a change here shows
// in all three.
constexpr Color LIGHT_BLOCK_COLOUR{0.85f, 0.87f, 0.92f, 1.0f};
constexpr Color FLOOR_COLOUR{0.93f, 0.93f, 0.95f, 1.0f};
constexpr Color BACKGROUND_COLOUR{0.70f, 0.72f, 0.78f, 1.0f};
constexpr Color BALL_COLOUR{0.95f, 0.75f, 0.75f, 1.0f};
constexpr Color DISCO_COLOUR{0.82f, 0.84f, 0.90f, 1.0f};
constexpr Color WORM_COLOUR{0.95f, 0.65f, 0.35f, 1.0f};
constexpr Color GEM_COLOUR{0.35f, 0.85f, 1.0f, 1.0f};
constexpr Color DISCO_LIGHT_START{1.0f, 0.2f, 0.6f, 0.45f};
// The interface colour after a win in themes with the colour animation, readable on the dark field.
constexpr Color UI_AFTER_WIN{0.98f, 0.80f, 0.30f, 1.0f};
constexpr float WALL_HEIGHT = 0.6f;
constexpr float BALL_SIZE = 0.8f;
// Half of BALL_SIZE, so the collider is as large as the drawn ball; change the two together.
constexpr float BALL_RADIUS = 0.4f;
constexpr float GEM_RADIUS = 0.3f;
constexpr float PAINT_SECONDS = 0.3f;
constexpr float WAVE_SECONDS = 0.6f;

// The mesh is shared with other objects, so it must not be edited through this one. The material
// is not: the builders here pass a new one from Shapes::Plain each time.
SceneObject* MeshObject(const char* name, Transform* parent, const std::shared_ptr<Mesh>& mesh,
                        std::shared_ptr<Material> material)
{
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

// A one-shot burst that waits to be played: no steady rate, just `count` particles at time 0. They
// live 0.5 s at speed 3, so they fly about 1.5 units and outlast the 0.2 s duration.
ParticleSystem* Burst(const char* name, Transform* parent, int count, float size)
{
    SceneObject* object = SceneObject::Create(name, parent);
    return object->AddComponentWith<ParticleSystem>(
        [count, size](ParticleSystem& system)
        {
            system.Main().loop = false;
            system.Main().playOnAwake = false;
            system.Main().duration = 0.2f;
            system.Main().startLifetime = 0.5f;
            system.Main().startSpeed = 3.0f;
            system.Main().startSize = size;
            system.Emission().rateOverTime = 0.0f;
            system.Emission().bursts = {{0.0f, count}};
            system.Shape().angle = 60.0f;
        });
}

// The swap event fires halfway through the paint state, at 0.3 * 0.5 = 0.15 s, so the colour
// changes in the middle of the motion. State, event and parameter names come from
// PaintedTileAnimatorController, which keeps both sides in step.
std::shared_ptr<const AnimatorController> PaintAnimations()
{
    auto controller = std::make_shared<AnimatorController>("Tile");
    controller->AddParameter(PaintedTileAnimatorController::VICTORY_BOOL, AnimatorParameterType::Bool);
    AnimatorLayer& layer = controller->AddLayer();
    layer.AddState("Idle");
    layer.AddState(PaintedTileAnimatorController::PAINT_STATE, PAINT_SECONDS)
        .AddEvent(PAINT_SECONDS * 0.5f, PaintedTileAnimatorController::SWAP_COLOR_EVENT);
    layer.AddState(PaintedTileAnimatorController::VICTORY_STATE, PAINT_SECONDS);
    return controller;
}

// The event sits at the very end of the state, at 0.6 s, so completion is reported only when the
// whole wave has played.
std::shared_ptr<const AnimatorController> WaveAnimation()
{
    auto controller = std::make_shared<AnimatorController>("Wave");
    controller->AddLayer().AddState("Wave", WAVE_SECONDS).AddEvent(WAVE_SECONDS, TileWave::COMPLETE_EVENT);
    return controller;
}

// Copies the box before adding the blend shape, because Shapes::Box is shared and the shape would
// otherwise turn up on walls, gems and the border too. Each call returns a separate mesh.
std::shared_ptr<Mesh> StretchMesh()
{
    auto mesh = std::make_shared<Mesh>(*Shapes::Box());
    mesh->AddBlendShape("Stretch");
    return mesh;
}

// A cell: wall, light block and floor views, the background and paint particles, its view and paint
// animation.
SceneObject* BuildTile()
{
    SceneObject* tile = SceneObject::Create("Tile");
    Transform* t = &tile->GetTransform();
    Tile* cell = tile->AddComponent<Tile>();
    SceneObject* background =
        MeshObject("Background", t, Shapes::Square(), Shapes::Plain("Tile background", BACKGROUND_COLOUR));
    // Flat layers lie slightly apart so that they don't flicker where they overlap: the background
    // at -0.02, the floor at 0 and the worm theme's wave at 0.03.
    background->GetTransform().SetLocalPosition({0.0f, -0.02f, 0.0f});
    // The wall view holds the box and its light top, so a floor cell shows neither.
    SceneObject* block = SceneObject::Create("Block", t);
    SceneObject* box =
        MeshObject("Box", &block->GetTransform(), Shapes::Box(), Shapes::Plain("Wall", WALL_COLOUR));
    // The box mesh is centred on its origin, so lifting it by half its height, 0.3, stands it on
    // the ground with its top at 0.6.
    box->GetTransform().SetLocalPosition({0.0f, WALL_HEIGHT * 0.5f, 0.0f});
    box->GetTransform().SetLocalScale({1.0f, WALL_HEIGHT, 1.0f});
    SceneObject* light = MeshObject("LightBlock", &block->GetTransform(), Shapes::Square(),
                                    Shapes::Plain("Light block", LIGHT_BLOCK_COLOUR));
    // Lies 0.01 above the wall's top, at 0.61. The 0.9 scale below leaves a wall-coloured rim of
    // 0.05 on each side.
    light->GetTransform().SetLocalPosition({0.0f, WALL_HEIGHT + 0.01f, 0.0f});
    light->GetTransform().SetLocalScale({0.9f, 1.0f, 0.9f});
    SceneObject* normal = MeshObject("Normal", t, Shapes::Square(), Shapes::Plain("Floor", FLOOR_COLOUR));
    ParticleSystem* particles = Burst("PaintParticles", t, 6, 0.15f);
    // A new cell's particles stay switched off, so this object has to be activated before a burst
    // can show.
    particles->GetSceneObject().SetActive(false);

    TileView* view = tile->AddComponent<TileView>();
    view->tile = cell;
    view->tileBackground = background;
    view->blockView = block;
    view->lightBlockView = light;
    view->normalView = normal;
    view->blockTileLightRenderer = light->GetComponent<MeshRenderer>();
    view->paintedTilesParticles = particles;
    view->paintSound = TileMazeTemplates::Sound("tile_maze/paint", 0.15f);
    Animator* animator = tile->AddComponent<Animator>();
    animator->SetController(PaintAnimations());
    PaintedTileAnimatorController* paint = tile->AddComponent<PaintedTileAnimatorController>();
    paint->animator = animator;
    paint->tileView = view;
    paint->tileBackground = background;
    paint->renderer = normal->GetComponent<MeshRenderer>();
    return tile;
}

// The worm theme's cell: a wave over the floor that shows where the worm rests.
SceneObject* BuildWormTile()
{
    // Starts from the plain cell, so changes to BuildTile reach this one too, and the TileView
    // looked up below is already there.
    SceneObject* tile = BuildTile();
    SceneObject* wave =
        MeshObject("Wave", &tile->GetTransform(), Shapes::Square(), Shapes::Plain("Wave", FLOOR_COLOUR));
    wave->GetTransform().SetLocalPosition({0.0f, 0.03f, 0.0f});
    wave->GetTransform().SetLocalScale({0.7f, 1.0f, 0.7f});
    wave->AddComponent<SkinnedMeshRenderer>()->SetSharedMesh(StretchMesh());
    wave->AddComponent<Animator>()->SetController(WaveAnimation());
    wave->AddComponent<TileWave>();
    wave->SetActive(false);
    // The manager sits on the cell rather than on the wave, so it stays active while the wave
    // object is hidden.
    TileWaveManager* waves = tile->AddComponent<TileWaveManager>();
    waves->tileView = tile->GetComponent<TileView>();
    waves->waveRenderers = {wave->GetComponent<MeshRenderer>()};
    return tile;
}

// What every player shares: the latch and cell, the controller, the painter and the gem pickup.
SceneObject* PlayerBase(const char* name)
{
    SceneObject* ball = SceneObject::Create(name);
    Player* player = ball->AddComponent<Player>();
    // BallLook finds this controller with GetComponent and passes it to the view, the sounds and
    // the squash, so PlayerBase has to run first.
    OrvanaPlayerController* controller = ball->AddComponent<OrvanaPlayerController>();
    controller->player = player;
    ball->AddComponent<TilePainter>()->playerController = controller;
    ball->AddComponent<SwipeRecognizer>();
    ball->AddComponent<GemCollector>();
    ball->AddComponentWith<SphereCollider>([](SphereCollider& c) { c.SetRadius(BALL_RADIUS); });
    // A kinematic body is moved by code, not by gravity or collisions, yet it still lets the ball
    // set off the gems' triggers, which have no body of their own.
    ball->AddComponentWith<Rigidbody>(
        [](Rigidbody& body)
        {
            body.SetIsKinematic(true);
            body.SetUseGravity(false);
        });
    return ball;
}

// The ball's look on a scaled child, with its particles, trail and sounds.
SceneObject* BallLook(SceneObject* ball, Color colour, SquashAndStretchTransform* squash)
{
    Transform* t = &ball->GetTransform();
    SceneObject* scale = SceneObject::Create("Scale", t);
    // Raised by half the ball's size, 0.4, so the ball rests on the ground. The squash acts on
    // this object while the mesh below keeps its own 0.8 scale, so the disco ball can turn its
    // mesh without turning the squash axis.
    scale->GetTransform().SetLocalPosition({0.0f, BALL_SIZE * 0.5f, 0.0f});
    SceneObject* mesh =
        MeshObject("Mesh", &scale->GetTransform(), Shapes::Ball(), Shapes::Plain("Ball", colour));
    mesh->GetTransform().SetLocalScale({BALL_SIZE, BALL_SIZE, BALL_SIZE});
    // Hangs on the player and not on Scale, so the squash doesn't reach the trail.
    SceneObject* trails = SceneObject::Create("Trails", t);
    SceneObject* trail = SceneObject::Create("Trail", &trails->GetTransform());
    trail->AddComponentWith<TrailRenderer>(
        [colour](TrailRenderer& r)
        {
            r.SetTime(0.15f);
            r.SetStartWidth(0.5f);
            r.SetEndWidth(0.0f);
            r.SetStartColor(Color(colour.r, colour.g, colour.b, 0.6f));
            r.SetEndColor(Color(colour.r, colour.g, colour.b, 0.0f));
        });
    OrvanaPlayerController* controller = ball->GetComponent<OrvanaPlayerController>();
    PlayerView* view = ball->AddComponent<PlayerView>();
    view->trailRendererParent = &trails->GetTransform();
    view->playerController = controller;
    view->ballRenderer = mesh->GetComponent<MeshRenderer>();
    // Takes a burst of 0 particles and turns it into a steady stream: 30 a second, each living 0.5
    // s, gives about 15 at once.
    ParticleSystem* movement = Burst("MovementParticles", t, 0, 0.1f);
    movement->Main().loop = true;
    movement->Emission().rateOverTime = 30.0f;
    view->movementParticles = movement;
    view->collisionParticles = Burst("CollisionParticles", t, 10, 0.12f);
    PlayerSoundController* sounds = ball->AddComponent<PlayerSoundController>();
    sounds->playerController = controller;
    sounds->onMovementStartedClip = TileMazeTemplates::Sound("tile_maze/slide", 0.2f);
    sounds->collisionClip = {TileMazeTemplates::Sound("tile_maze/hit 1", 0.1f),
                             TileMazeTemplates::Sound("tile_maze/hit 2", 0.1f)};
    squash->playerController = controller;
    squash->scaleTarget = &scale->GetTransform();
    return mesh;
}

SceneObject* BuildBall()
{
    SceneObject* ball = PlayerBase("Ball");
    BallLook(ball, BALL_COLOUR, ball->AddComponent<SquashAndStretchTransform>());
    return ball;
}

SceneObject* BuildDiscoBall()
{
    SceneObject* ball = PlayerBase("DiscoBall");
    // Serves as the squash component too, so it is added before BallLook, which fills in its
    // controller and scale target. The rotation target has to wait for the mesh that BallLook
    // returns.
    DiscoBallView* disco = ball->AddComponent<DiscoBallView>();
    SceneObject* mesh = BallLook(ball, DISCO_COLOUR, disco);
    disco->rotationTarget = &mesh->GetTransform();
    disco->animator = ball->AddComponent<Animator>();
    disco->animator->SetEnabled(false);
    return ball;
}

SceneObject* BuildWorm()
{
    // Skips BallLook, so the worm gets none of the ball's trail, particles or sounds, and its view
    // is wired here instead.
    SceneObject* worm = PlayerBase("Worm");
    SceneObject* snake = SceneObject::Create("Snake", &worm->GetTransform());
    SceneObject* body =
        MeshObject("Body", &snake->GetTransform(), Shapes::Box(), Shapes::Plain("Worm", WORM_COLOUR));
    body->GetTransform().SetLocalPosition({0.0f, 0.3f, 0.0f});
    body->GetTransform().SetLocalScale({0.6f, 0.5f, 0.8f});
    SkinnedMeshRenderer* bodySkin = body->AddComponent<SkinnedMeshRenderer>();
    bodySkin->SetSharedMesh(StretchMesh());
    SceneObject* eyes =
        MeshObject("Eyes", &snake->GetTransform(), Shapes::Box(), Shapes::Plain("Eyes", MazeUi::INK));
    // The body's face on the -z side is at -0.4 and the eyes reach -0.35 - 0.06 = -0.41, so they
    // stick out by just 0.01. Moving or resizing either box can bury them.
    eyes->GetTransform().SetLocalPosition({0.0f, 0.45f, -0.35f});
    eyes->GetTransform().SetLocalScale({0.4f, 0.12f, 0.12f});
    SkinnedMeshRenderer* eyesSkin = eyes->AddComponent<SkinnedMeshRenderer>();
    eyesSkin->SetSharedMesh(StretchMesh());
    WormPlayerView* view = worm->AddComponent<WormPlayerView>();
    view->snakeTransform = &snake->GetTransform();
    // Placed on the Snake child, apart from the root that carries the controller and collider.
    view->snakeAnimator = snake->AddComponent<Animator>();
    view->BodyRenderer = bodySkin;
    view->EyesRenderer = eyesSkin;
    return worm;
}

// T has to be a component with these four fields. The material templates start in the plain floor
// and block colours, and each call makes new ones, so themes don't share them.
template <class T> SceneObject* BuildMaterials(const char* name, Color light, Color dark)
{
    SceneObject* object = SceneObject::Create(name);
    T* materials = object->AddComponent<T>();
    materials->uiColorLight = light;
    materials->uiColorDark = dark;
    materials->templatePaintedTileMaterial = Shapes::Plain("Painted", FLOOR_COLOUR);
    materials->templateBlockTileLightMaterial = Shapes::Plain("Block light", LIGHT_BLOCK_COLOUR);
    return object;
}

SceneObject* BuildDiscoLight()
{
    SceneObject* light = SceneObject::Create("DiscoLight");
    light->GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    // A quarter turn about x lays the upright sprite flat, facing up, 2 units above the ground.
    light->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    SpriteDef def;
    def.name = "Disco light";
    def.rect = {0.0f, 0.0f, 900.0f, 900.0f};
    SpriteRenderer* sprite = light->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create(def));
    sprite->SetSortingOrder(5);
    DiscoLightSprite* fade = light->AddComponent<DiscoLightSprite>();
    fade->spriteRenderer = sprite;
    // The fade runs from pink at 0.45 alpha to white at zero alpha, so the light ends up
    // invisible.
    fade->startColor = DISCO_LIGHT_START;
    fade->targetColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    return light;
}

SceneObject* BuildGem()
{
    SceneObject* gem = SceneObject::Create("Gem");
    gem->SetTag(Gem::TAG);
    // As a trigger the gem reports contact without blocking the ball. With the ball's radius of
    // 0.4 and the gem's 0.3, contact starts when their centres are 0.7 apart.
    gem->AddComponentWith<SphereCollider>(
        [](SphereCollider& c)
        {
            c.SetRadius(GEM_RADIUS);
            c.SetIsTrigger(true);
        });
    Gem* pickup = gem->AddComponent<Gem>();
    pickup->gemTakenSound = {TileMazeTemplates::Sound("tile_maze/gem", 0.2f)};
    gem->AddComponent<GemView>()->gem = pickup;
    SceneObject* mesh =
        MeshObject("Mesh", &gem->GetTransform(), Shapes::Box(), Shapes::Plain("Gem", GEM_COLOUR));
    // Lift, tilt and scale are set on the child, so the trigger on the root keeps its size and
    // stays level with the ball's collider.
    mesh->GetTransform().SetLocalPosition({0.0f, 0.4f, 0.0f});
    mesh->GetTransform().SetLocalEulerAngles({45.0f, 45.0f, 0.0f});
    mesh->GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
    return gem;
}

SceneObject* BuildSouthBorder()
{
    SceneObject* border = SceneObject::Create("SouthBorder");
    SceneObject* strip = MeshObject("Strip", &border->GetTransform(), Shapes::Box(),
                                    Shapes::Plain("Border", LIGHT_BLOCK_COLOUR));
    strip->GetTransform().SetLocalScale({40.0f, 0.2f, 0.2f});
    // The list names the renderers the border controls, so a piece added to it later has to be
    // listed here as well.
    border->AddComponent<SouthBorder>()->renderers = {strip->GetComponent<MeshRenderer>()};
    return border;
}
} // namespace

void TileMazeTemplates::RegisterAll()
{
    // Builders are passed, not called, so no scene object is made during registration.
    Resources::RegisterTemplate(TILE, &BuildTile);
    Resources::RegisterTemplate(WORM_TILE, &BuildWormTile);
    Resources::RegisterTemplate(BALL, &BuildBall);
    Resources::RegisterTemplate(DISCO_BALL, &BuildDiscoBall);
    Resources::RegisterTemplate(WORM, &BuildWorm);
    // BuildMaterials takes arguments, so a lambda without captures wraps it into a builder that
    // takes none. The after-win colour goes in as `dark`.
    Resources::RegisterTemplate(
        BASE_MATERIALS,
        [] { return BuildMaterials<ThemeMaterials>("ThemeMaterials", MazeUi::WHITE, UI_AFTER_WIN); });
    Resources::RegisterTemplate(
        DISCO_MATERIALS, []
        { return BuildMaterials<DiscoThemeMaterials>("DiscoThemeMaterials", MazeUi::WHITE, UI_AFTER_WIN); });
    Resources::RegisterTemplate(
        WORM_MATERIALS,
        [] { return BuildMaterials<WormThemeMaterials>("WormThemeMaterials", MazeUi::WHITE, UI_AFTER_WIN); });
    Resources::RegisterTemplate(DISCO_LIGHT, &BuildDiscoLight);
    Resources::RegisterTemplate(GEM, &BuildGem);
    Resources::RegisterTemplate(SOUTH_BORDER, &BuildSouthBorder);
}

// A clip already known by this name wins, and `seconds` is then ignored: with "tile_maze/gem"
// registered at 0.2 s, asking for 0.5 s still returns the 0.2 s clip. Builders can therefore ask
// for the same sound on each run without registering it twice.
std::shared_ptr<const AudioClip> TileMazeTemplates::Sound(const char* name, float seconds)
{
    if (auto found = AudioClip::Find(name))
    {
        return found;
    }
    return AudioClip::Register(name, seconds);
}
