/*
 * Assembles the play field in code as a tree of scene objects under "PlayBoard" and connects the
 * components by pointer. Build makes the layers, walls and effects first, then the launcher with
 * its guide, and adds the board component last, because the board stores pointers to what was made
 * before it. The ball and the projectile are not placed in the tree: they are registered as
 * resource templates and handed to the launcher and the board as prefabs. Small helpers create
 * children, sprites, walls and particle effects in a uniform way.
 */
#include "brick/game/scenes/PlayFieldBuilder.h"

#include "brick/game/ball/Ball.h"
#include "brick/game/ball/Guider.h"
#include "brick/game/ball/Launcher.h"
#include "brick/game/board/BrickPlayBoard.h"
#include "brick/game/board/Projectile.h"
#include "brick/game/config/BrickLayers.h"
#include "brick/game/content/Shapes.h"
#include "brick/game/content/SoundClips.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace Talvor
{

namespace
{
using Platform::SceneObject;
using Platform::Vector3;

const Platform::Color WALL_COLOR{0.16f, 0.18f, 0.26f};
const Platform::Color BOTTOM_COLOR{0.55f, 0.16f, 0.2f};
const Platform::Color BALL_COLOR{0.95f, 0.97f, 1.0f};
// The other sorting orders are set relative to this: the guide dots and ghost lie one below at 49,
// the indicator's pointer at 48, the aim helper's mark at 40 and the walls at -10, so the ball is
// drawn over all of them.
constexpr int BALL_ORDER = 50;

// The position is local to the parent, so offsets add up through nested children.
SceneObject* Child(SceneObject& parent, std::string_view name, Vector3 position = {})
{
    SceneObject* child = SceneObject::Create(name, &parent.GetTransform());
    child->GetTransform().SetLocalPosition(position);
    return child;
}

// Overwrites the local scale of the object it is given. Callers therefore pass a child made for
// the picture whenever the parent carries a collider or other children that must not be stretched.
Platform::SpriteRenderer* Sprite(SceneObject& object, std::shared_ptr<const Platform::Sprite> sprite,
                                 Platform::Color color, Vector3 scale, int order)
{
    object.GetTransform().SetLocalScale(scale);
    auto* renderer = object.AddComponent<Platform::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetColor(color);
    renderer->SetSortingOrder(order);
    return renderer;
}

SceneObject* Wall(SceneObject& parent, std::string_view name, Vector3 centre, Platform::Vector2 size,
                  int layer, Platform::Color color)
{
    SceneObject* wall = Child(parent, name, centre);
    wall->SetLayer(layer);
    wall->AddComponent<Platform::BoxCollider2D>()->SetSize(size);
    // The picture is scaled on its own child while the wall object keeps a scale of 1. Scaling the
    // wall itself would multiply the collider size a second time and distort the burst.
    Sprite(*Child(*wall, "Look"), Content::BoxSprite(), color, {size.x, size.y, 1.0f}, -10);
    auto* burst = Child(*wall, "Burst")->AddComponent<Platform::ParticleSystem>();
    burst->Main().loop = false;
    burst->Main().playOnAwake = false;
    burst->Main().startLifetime = 0.25f;
    burst->Main().startSize = 0.12f;
    burst->Main().startSpeed = 1.5f;
    // With no emission over time, no looping and no play on awake, the burst stays quiet until
    // other code triggers it.
    burst->Emission().rateOverTime = 0.0f;
    burst->Shape().angle = 180.0f;
    return wall;
}

Platform::ParticleSystem* Effect(SceneObject& object, Platform::Color color, bool loop)
{
    auto* fx = object.AddComponent<Platform::ParticleSystem>();
    fx->Main().loop = loop;
    fx->Main().playOnAwake = false;
    fx->Main().startColor = color;
    fx->Main().startSize = 0.15f;
    fx->Main().startLifetime = 0.6f;
    fx->Main().startSpeed = 1.0f;
    // A looping effect emits 20 particles a second on top of its burst. A one-shot effect has a
    // rate of 0 and consists of the 12-particle burst alone.
    fx->Emission().rateOverTime = loop ? 20.0f : 0.0f;
    fx->Emission().bursts = {{0.0f, 12}};
    fx->Shape().angle = 180.0f;
    return fx;
}

SceneObject* BuildBall()
{
    SceneObject* root = SceneObject::Create("Ball");
    root->SetLayer(Layers::BALL);
    auto* body = root->AddComponent<Platform::Rigidbody2D>();
    // No gravity, drag or rotation acts on the body, so between contacts the ball flies straight
    // at a constant speed.
    body->SetGravityScale(0.0f);
    // Continuous detection sweeps the path between physics steps; a ball of radius 0.17 moving
    // fast could otherwise jump past a thin or small collider.
    body->SetCollisionDetection(Platform::CollisionDetectionMode2D::Continuous);
    body->SetFreezeRotation(true);
    body->SetDrag(0.0f);
    body->SetAngularDrag(0.0f);
    auto* collider = root->AddComponent<Platform::CircleCollider2D>();
    collider->SetRadius(PlayFieldBuilder::BALL_RADIUS);
    // Zero friction and full bounciness let the ball leave a surface without losing speed or being
    // dragged along it.
    collider->SetSharedMaterial(Platform::PhysicsMaterial2D::Create("Ball", 0.0f, 1.0f));
    const float diameter = PlayFieldBuilder::BALL_RADIUS * 2.0f;
    // The scale of 0.34 sits on the child. On the root it would also shrink the collider, from a
    // radius of 0.17 to about 0.058.
    Platform::SpriteRenderer* picture = Sprite(*Child(*root, "Picture"), Content::DiscSprite(), BALL_COLOR,
                                               {diameter, diameter, 1.0f}, BALL_ORDER);
    root->AddComponentWith<Ball>(
        [&](Ball& ball)
        {
            ball.m_radius = PlayFieldBuilder::BALL_RADIUS;
            ball.m_renderer = picture;
            ball.m_defSprite = Content::DiscSprite();
            ball.m_powerSprite = Content::DiamondSprite();
            ball.m_reflectSprite = Content::RingSprite();
            ball.m_dummySprite = Content::RingSprite();
            // Must match the scale given to the picture above, since both describe the ball's
            // normal size.
            ball.m_defScale = {diameter, diameter, 1.0f};
            ball.m_sortingElements = {{picture, 0}};
            ball.m_orderInLayer = BALL_ORDER;
        });
    return root;
}

SceneObject* BuildProjectile()
{
    SceneObject* root = SceneObject::Create("Projectile");
    Effect(*root, Platform::Color(1.0f, 0.6f, 0.2f), false);
    root->AddComponentWith<Projectile>(
        [](Projectile& p)
        {
            p.m_fireSfx.m_audipClip = Content::SoundClip("projectile_fire");
            p.m_hitSfx.m_audipClip = Content::SoundClip("projectile_hit");
        });
    return root;
}

// Registers the build function under the path the first time and loads the template from then on,
// so repeated requests do not register it again. The builder is a plain function pointer and can
// carry no state of its own.
const SceneObject* Registered(std::string_view path, SceneObject* (*build)())
{
    if (!Platform::Resources::HasTemplate(path))
    {
        Platform::Resources::RegisterTemplate(path, build);
    }
    return Platform::Resources::LoadTemplate(path);
}

Launcher* BuildLauncher(SceneObject& field, Guider*& guiderOut)
{
    SceneObject* launcherObject = Child(field, "Launcher", {0.0f, PlayFieldBuilder::BOTTOM_LINE_Y, 0.0f});
    // Raises the spawn point by one radius so that the ball rests on the bottom line: its centre
    // is at y = -5.5 + 0.17 = -5.33 and its lower edge at -5.5.
    SceneObject* spawn = Child(*launcherObject, "Spawn", {0.0f, PlayFieldBuilder::BALL_RADIUS, 0.0f});
    const float diameter = PlayFieldBuilder::BALL_RADIUS * 2.0f;
    Platform::SpriteRenderer* picture = Sprite(*Child(*spawn, "Ball"), Content::DiscSprite(), BALL_COLOR,
                                               {diameter, diameter, 1.0f}, BALL_ORDER);

    // The guide sits at the spawn point and moves with the launcher, without turning.
    SceneObject* guideObject = Child(*launcherObject, "Guide", {0.0f, PlayFieldBuilder::BALL_RADIUS, 0.0f});
    SceneObject* dot = Child(*guideObject, "Dot");
    Sprite(*dot, Content::DiscSprite(), Platform::Color(1.0f, 1.0f, 1.0f, 0.8f), {0.12f, 0.12f, 1.0f},
           BALL_ORDER - 1);
    Platform::SpriteRenderer* ghost =
        Sprite(*Child(*guideObject, "Ghost"), Content::DiscSprite(), Platform::Color(1, 1, 1, 0.5f),
               {diameter, diameter, 1.0f}, BALL_ORDER - 1);
    auto* guider = guideObject->AddComponentWith<Guider>(
        [&](Guider& g)
        {
            g.m_ghostSprite = ghost;
            g.m_guideSample = dot;
        });
    // The guider is returned through the reference as well as stored in the launcher, because
    // Build also lists it in PlayField.
    guiderOut = guider;

    // A child of the field and not of the launcher, so moving the launcher does not carry the
    // indicator along.
    SceneObject* indicator = Child(field, "Indicator", {0.0f, PlayFieldBuilder::BOTTOM_LINE_Y, 0.0f});
    SceneObject* line = Child(*indicator, "Line");
    // The pointer is 0.5 long and centred 0.3 to the right of its parent, so it reaches from x =
    // 0.05 to 0.55. Turning the "Line" object swings it around the launch point while the count
    // label stays upright.
    Sprite(*Child(*line, "Pointer", {0.3f, 0.0f, 0.0f}), Content::BoxSprite(), Platform::Color(1, 1, 1, 0.5f),
           {0.5f, 0.04f, 1.0f}, BALL_ORDER - 2);
    auto* label = Child(*indicator, "Count")->AddComponent<Platform::TextMesh>();
    label->SetFontSize(3);
    label->SetAnchor(Platform::TextMeshAnchor::MiddleCenter);
    label->SetColor(Platform::Color::White());

    // The touch area: a 3D box over the play area, in the launcher's touch layer.
    SceneObject* touch = Child(field, "TouchArea", {0.0f, -0.5f, 1.0f});
    touch->SetLayer(Layers::TOUCH);
    // Centred at y = -0.5, the box covers x from -4.5 to 4.5 and y from -6.5 to 5.5, a little
    // beyond the play area above and below. As a 3D collider it takes no part in the balls' 2D
    // physics.
    touch->AddComponent<Platform::BoxCollider>()->SetSize({9.0f, 12.0f, 0.1f});

    // Added after its parts, since the callback stores pointers to the spawn point, picture,
    // guider and indicator.
    return launcherObject->AddComponentWith<Launcher>(
        [&](Launcher& l)
        {
            l.m_spawnTransform = &spawn->GetTransform();
            l.m_ballRenderer = picture;
            l.m_defaultSprite = Content::DiscSprite();
            l.m_powerSprite = Content::DiamondSprite();
            l.m_reflectSprite = Content::RingSprite();
            l.m_randomDeployTables = {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f};
            l.m_guider = guider;
            // Has to name the layer given to the touch area above, or touches on that box would
            // not be found.
            l.m_touchLayerMask = Layers::Mask(Layers::TOUCH);
            l.m_fireSfx.m_audipClip = Content::SoundClip("fire");
            l.m_indicatorGroup = indicator;
            l.m_indicatorLine = line;
            l.m_indicatorText = label;
            l.m_ballPrefab = PlayFieldBuilder::BallTemplate();
        });
}
} // namespace

void PlayFieldBuilder::SetLayerCollisions()
{
    Platform::Physics2D::IgnoreLayerCollision(Layers::BALL, Layers::BALL, true);
}

const SceneObject* PlayFieldBuilder::BallTemplate()
{
    return Registered(BALL_TEMPLATE, &BuildBall);
}

const SceneObject* PlayFieldBuilder::ProjectileTemplate()
{
    return Registered(PROJECTILE_TEMPLATE, &BuildProjectile);
}

PlayField PlayFieldBuilder::Build(Platform::Transform* parent)
{
    SetLayerCollisions();
    Platform::HookBatch batch;
    PlayField field;
    field.root = SceneObject::Create("PlayBoard", parent);
    SceneObject& root = *field.root;
    SceneObject* base = Child(root, "Base");
    SceneObject* cells = Child(*base, "Cells");
    SceneObject* balls = Child(*base, "Balls");
    SceneObject* effects = Child(root, "Effects");
    SceneObject* vfx = Child(*effects, "Anchor");
    const float wallThickness = 1.0f;
    // The height is 4.5 + 5.5 + 1 = 11 around a middle of y = -0.5, so the side walls run from -6
    // to 5. The extra unit sinks them half a unit into the top wall and the bottom line, which
    // closes the corners.
    const float height = WALL_INNER_TOP - BOTTOM_LINE_Y + 1.0f;
    const float midY = (WALL_INNER_TOP + BOTTOM_LINE_Y) * 0.5f;
    // Half the thickness is added outwards: the centre is at x = -5, which puts the inner face
    // exactly at -4.5. The other walls are placed by the same rule.
    SceneObject* left = Wall(*base, "LeftWall", {-WALL_INNER_X - wallThickness * 0.5f, midY, 0.0f},
                             {wallThickness, height}, Layers::WALL, WALL_COLOR);
    SceneObject* right = Wall(*base, "RightWall", {WALL_INNER_X + wallThickness * 0.5f, midY, 0.0f},
                              {wallThickness, height}, Layers::WALL, WALL_COLOR);
    SceneObject* top =
        Wall(*base, "TopWall", {0.0f, WALL_INNER_TOP + wallThickness * 0.5f, 0.0f},
             {WALL_INNER_X * 2.0f + wallThickness * 2.0f, wallThickness}, Layers::WALL, WALL_COLOR);
    // Built like a wall but put on its own layer, so that contact with it can be told from a
    // bounce. It is also left out of the board's m_wallObjects.
    Wall(*base, "BottomLine", {0.0f, BOTTOM_LINE_Y - wallThickness * 0.5f, 0.0f},
         {WALL_INNER_X * 2.0f + wallThickness * 2.0f, wallThickness}, Layers::BOTTOM, BOTTOM_COLOR);

    SceneObject* speedUp = Child(*effects, "SpeedUp");
    Platform::ParticleSystem* speedUpFx = Effect(*speedUp, Platform::Color(0.4f, 0.8f, 1.0f, 0.6f), true);
    // The helper belongs to the cell layer and follows it when that layer moves, whereas its line
    // hangs under the effects.
    SceneObject* helper = Child(*cells, "AimHelper");
    Platform::ParticleSystem* helperFx = Effect(*helper, Platform::Color(1.0f, 1.0f, 0.4f), true);
    Sprite(*Child(*helper, "Mark"), Content::RingSprite(), Platform::Color(1.0f, 1.0f, 0.4f, 0.8f),
           {0.5f, 0.5f, 1.0f}, 40);
    auto* helperLine = Child(*effects, "AimHelperLine")->AddComponent<Platform::LineRenderer>();
    helperLine->SetStartWidth(0.05f);
    helperLine->SetEndWidth(0.05f);
    helperLine->SetStartColor(Platform::Color(1.0f, 1.0f, 0.4f, 0.6f));
    helperLine->SetEndColor(Platform::Color(1.0f, 1.0f, 0.4f, 0.6f));

    Guider* guider = nullptr;
    Launcher* launcher = BuildLauncher(*base, guider);
    field.launcher = launcher;
    field.guider = guider;
    field.board = root.AddComponentWith<BrickPlayBoard>(
        [&](BrickPlayBoard& b)
        {
            b.m_baseTransform = &base->GetTransform();
            b.m_effectGroup = &effects->GetTransform();
            b.m_cellLayer = &cells->GetTransform();
            b.m_ballLayer = &balls->GetTransform();
            b.m_launcher = launcher;
            b.m_vfxAnchor = &vfx->GetTransform();
            // Only the three bouncing walls are listed here.
            b.m_wallObjects = {left, right, top};
            b.m_scrollDownSfx = Content::SoundClip("scroll_down");
            b.m_failedSfx = Content::SoundClip("failed");
            b.m_hitSfx.m_clips = {Content::SoundClip("hit_1"), Content::SoundClip("hit_2")};
            b.m_destroySfx.m_clips = {Content::SoundClip("brick_destroy")};
            b.m_bounceSfx.m_clips = {Content::SoundClip("bounce")};
            b.m_strikeSfx.m_clips = {Content::SoundClip("strike")};
            b.m_psSpeedUp = speedUpFx;
            b.m_helperFx = helperFx;
            b.m_helperLine = helperLine;
            b.m_bombPrefab = ProjectileTemplate();
        });
    // The result holds plain pointers into the tree, so they are valid only as long as the root
    // object lives.
    return field;
}

} // namespace Talvor
