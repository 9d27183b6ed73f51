/*
 * Builds in code the sprites, model objects and pools for balls, blocks, bars, pick-ups and
 * bursts. Each pool function creates a pool object under the given parent and an inactive model
 * under that, gives the model its components, and ends by adding a factory that receives the
 * model, the pool size and the root. Links between components are filled in along the way, so a
 * component must exist before another can point to it. The two sprites and the block's animator
 * controller are built on first use and shared by later calls.
 */
#include "snake/scenes/SnakeModels.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture2D.h"
#include "snake/balls/Ball.h"
#include "snake/field/Factories.h"
#include "snake/field/Items.h"
#include "snake/movement/Ball_MovementController.h"

using namespace Platform;

namespace Quillet
{
namespace
{
constexpr int DISC_PIXELS = 64;
// Equal to the disc's width in pixels, so both sprites measure one world unit and the drawn size
// comes from what Picture is given.
constexpr float PIXELS_PER_UNIT = 64.0f;
constexpr int VALUE_FONT_SIZE = 8;
constexpr int COUNTER_FONT_SIZE = 6;
constexpr float BURST_SECONDS = 0.35f;
constexpr float HIT_SECONDS = 0.2f;

// An inactive model object under the pool's object: the pool's copies are what come alive.
SceneObject* Model(std::string_view name, Transform* parent)
{
    SceneObject* object = SceneObject::Create(name, parent);
    object->SetActive(false);
    return object;
}

SpriteRenderer* Picture(SceneObject& object, const std::shared_ptr<const Sprite>& sprite, Color color,
                        Vector2 size, int order)
{
    return object.AddComponentWith<SpriteRenderer>(
        [&](SpriteRenderer& r)
        {
            r.SetSprite(sprite);
            r.SetColor(color);
            // Sliced mode lets the renderer take a size in world units, so one shared sprite
            // serves objects of different sizes without scaling them, which would also scale their
            // colliders and children.
            r.SetDrawMode(SpriteDrawMode::Sliced);
            r.SetSize(size);
            r.SetSortingOrder(order);
        });
}

TextMesh* Number(SceneObject& parent, Color color, int fontSize, int order)
{
    // The text gets an object of its own so that it can be moved without moving the parent, as the
    // pick-up's counter is.
    SceneObject* object = SceneObject::Create("Value", &parent.GetTransform());
    return object->AddComponentWith<TextMesh>(
        [&](TextMesh& t)
        {
            t.SetFontSize(fontSize);
            t.SetColor(color);
            t.SetAnchor(TextMeshAnchor::MiddleCenter);
            t.SetAlignment(TextMeshAlignment::Center);
            t.SetSortingOrder(order);
        });
}

ParticleSystem* Burst(SceneObject& object, Color color)
{
    return object.AddComponentWith<ParticleSystem>(
        [&](ParticleSystem& p)
        {
            p.Main().duration = BURST_SECONDS;
            p.Main().loop = false;
            p.Main().startLifetime = BURST_SECONDS;
            p.Main().startSpeed = 4.0f;
            p.Main().startSize = 0.3f;
            p.Main().startColor = color;
            p.Shape().angle = 180.0f;
            // The particles come from one burst of 12 at time 0. With no steady emission and no
            // looping the effect comes to an end, which its return to the pool depends on.
            p.Emission().rateOverTime = 0.0f;
            p.Emission().bursts.push_back({0.0f, 12});
        });
}

// The factory on the pool's object, with its model, its size and its root.
template <class Factory, class Item>
Factory* Pool(SceneObject& pool, Item* model, int size, Handle<Transform> Factory::*rootField,
              Transform* root)
{
    return pool.AddComponentWith<Factory>(
        [&](Factory& f)
        {
            f.model = model;
            f.size = size;
            // The root field is passed as a member pointer because the factories name it
            // differently, such as ballsRoot and barsRoot.
            f.*rootField = root;
        });
}

// A burst that returns itself to its pool once it has finished.
template <class Factory, class Fx>
Factory* Effects(std::string_view name, Transform* parent, Transform* root, int size, Color color,
                 Handle<Transform> Factory::*rootField)
{
    SceneObject* pool = SceneObject::Create(name, parent);
    SceneObject* object = Model(name, &pool->GetTransform());
    ParticleSystem* particles = Burst(*object, color);
    Fx* fx = object->AddComponentWith<Fx>([particles](Fx& f) { f.particleSystemComponent = particles; });
    return Pool<Factory>(*pool, fx, size, rootField, root);
}

std::shared_ptr<AnimatorController> BlockAnimation()
{
    static const std::shared_ptr<AnimatorController> controller = []
    {
        auto c = std::make_shared<AnimatorController>("Block");
        // Starts at 1 so that the hit plays at normal speed unless the parameter is changed; at 0
        // the hit state would never advance to its exit.
        c->AddParameter(Block::SPEED_PARAMETER, AnimatorParameterType::Float).defaultFloat = 1.0f;
        AnimatorLayer& layer = c->AddLayer();
        layer.AddState("Idle", 1.0f, true);
        layer.AddState(Block::HIT_STATE, HIT_SECONDS, false);
        AnimatorState* hit = layer.FindState(Block::HIT_STATE);
        hit->speedParameter = Block::SPEED_PARAMETER;
        // Exit time counts in lengths of the state, so 1.0 returns to idle after one full play:
        // 0.2 seconds at speed 1, 0.1 at speed 2.
        hit->AddTransition("Idle").ExitTime(1.0f);
        return c;
    }();
    return controller;
}
} // namespace

std::shared_ptr<const Sprite> SnakeModels::Disc()
{
    static const std::shared_ptr<const Sprite> sprite = []
    {
        auto texture = Texture2D::Create(DISC_PIXELS, DISC_PIXELS, "SnakeDisc");
        // Pixel indices run from 0 to 63, so the middle lies between pixels 31 and 32, at 31.5.
        const float centre = (DISC_PIXELS - 1) * 0.5f;
        for (int y = 0; y < DISC_PIXELS; ++y)
        {
            for (int x = 0; x < DISC_PIXELS; ++x)
            {
                const float dx = static_cast<float>(x) - centre;
                const float dy = static_cast<float>(y) - centre;
                // How far the pixel lies inside a circle of radius 32, clamped to 0..1 as opacity,
                // which gives a soft rim one pixel wide. Pixel (0, 31) is 31.504 from the middle,
                // leaving 0.496 and an alpha of 126; a corner comes out negative and is fully
                // clear.
                const float edge = centre + 0.5f - std::sqrt(dx * dx + dy * dy);
                const float alpha = edge >= 1.0f ? 1.0f : (edge <= 0.0f ? 0.0f : edge);
                texture->SetPixel(x, y, Color32(255, 255, 255, static_cast<std::uint8_t>(alpha * 255.0f)));
            }
        }
        texture->Apply();
        return Sprite::Create(texture, {}, {0.5f, 0.5f}, PIXELS_PER_UNIT);
    }();
    return sprite;
}

std::shared_ptr<const Sprite> SnakeModels::Square()
{
    static const std::shared_ptr<const Sprite> sprite = []
    {
        SpriteDef def;
        def.name = "";
        def.rect = {0.0f, 0.0f, PIXELS_PER_UNIT, PIXELS_PER_UNIT};
        def.pixelsPerUnit = PIXELS_PER_UNIT;
        return Sprite::Create(def);
    }();
    return sprite;
}

BallFactory* SnakeModels::Balls(Transform* parent, Transform* root, int size)
{
    SceneObject* pool = SceneObject::Create("BallFactory", parent);
    SceneObject* object = Model("Ball", &pool->GetTransform());
    // The picture takes a diameter where the collider takes a radius, so both are derived from
    // BALL_RADIUS to keep what is seen and what is hit the same.
    Picture(*object, Disc(), BALL_COLOR, {BALL_RADIUS * 2.0f, BALL_RADIUS * 2.0f}, 2);
    CircleCollider2D* collider = object->AddComponentWith<CircleCollider2D>(
        [](CircleCollider2D& c)
        {
            c.SetRadius(BALL_RADIUS);
            c.SetSharedMaterial(PhysicsMaterial2D::Create("Ball", 0.0f, 0.0f));
            // Off at first because only the head collides: the movement controller's head set-up
            // switches it on, and losing that role switches it off.
            c.SetEnabled(false);
        });
    Ball* ball = object->AddComponent<Ball>();
    object->AddComponentWith<Ball_Collider>([ball](Ball_Collider& c) { c.ball = ball; });
    Ball_MovementController* controller = object->AddComponentWith<Ball_MovementController>(
        [ball](Ball_MovementController& c)
        {
            c.ball = ball;
            // Being enabled is what makes this component set itself up as the head, so a pooled
            // ball has to start with it disabled.
            c.SetEnabled(false);
        });
    ball->movementController = controller;
    ball->sphereCollider = collider;
    return Pool<BallFactory>(*pool, ball, size, &BallFactory::ballsRoot, root);
}

BallFxFactory* SnakeModels::BallEffects(Transform* parent, Transform* root, int size)
{
    return Effects<BallFxFactory, BallFx>("BallFx", parent, root, size, BALL_COLOR,
                                          &BallFxFactory::blockFxsRoot);
}

BlockFactory* SnakeModels::Blocks(Transform* parent, Transform* root, int size)
{
    SceneObject* pool = SceneObject::Create("BlockFactory", parent);
    SceneObject* object = Model("Block", &pool->GetTransform());
    SpriteRenderer* face = Picture(*object, Square(), Color::White(), {BLOCK_FACE, BLOCK_FACE}, 0);
    BoxCollider2D* box = object->AddComponentWith<BoxCollider2D>(
        [](BoxCollider2D& b) {
            // The box takes BLOCK_SIZE while the face takes BLOCK_FACE, so changing how large a
            // block looks does not change where it is hit.
            b.SetSize({BLOCK_SIZE, BLOCK_SIZE});
        });
    TextMesh* text = Number(*object, VALUE_INK, VALUE_FONT_SIZE, 1);
    Animator* animator =
        object->AddComponentWith<Animator>([](Animator& a) { a.SetController(BlockAnimation()); });
    Block* block = object->AddComponentWith<Block>(
        [&](Block& b)
        {
            b.valueTextComponent = text;
            b.colorImage = face;
            b.boxCollider = box;
            b.animator = animator;
        });
    object->AddComponentWith<Block_Collider>([block](Block_Collider& c) { c.block = block; });
    return Pool<BlockFactory>(*pool, block, size, &BlockFactory::blocksRoot, root);
}

BlockFxFactory* SnakeModels::BlockEffects(Transform* parent, Transform* root, int size)
{
    return Effects<BlockFxFactory, BlockFx>("BlockFx", parent, root, size, Color::White(),
                                            &BlockFxFactory::blockFxsRoot);
}

BarFactory* SnakeModels::Bars(Transform* parent, Transform* root, int size)
{
    SceneObject* pool = SceneObject::Create("BarFactory", parent);
    SceneObject* object = Model("Bar", &pool->GetTransform());
    // Read only for its default width and height, so that the model's picture and box both match
    // the size a new Bar starts with.
    Bar defaults;
    SpriteRenderer* picture = Picture(*object, Square(), BAR_COLOR, {defaults.width, defaults.height}, 0);
    BoxCollider2D* box = object->AddComponentWith<BoxCollider2D>(
        [&](BoxCollider2D& b) {
            b.SetSize({defaults.width, defaults.height});
        });
    Bar* bar = object->AddComponentWith<Bar>(
        [&](Bar& b)
        {
            b.imageRectTransform = picture;
            b.boxCollider = box;
        });
    return Pool<BarFactory>(*pool, bar, size, &BarFactory::barsRoot, root);
}

BallItemFactory* SnakeModels::BallItems(Transform* parent, Transform* root, int size)
{
    SceneObject* pool = SceneObject::Create("BallItemFactory", parent);
    SceneObject* object = Model("BallItem", &pool->GetTransform());
    Picture(*object, Disc(), BALL_COLOR, {PICK_UP_RADIUS * 2.0f, PICK_UP_RADIUS * 2.0f}, 2);
    object->AddComponentWith<CircleCollider2D>(
        [](CircleCollider2D& c)
        {
            c.SetRadius(PICK_UP_RADIUS);
            // A trigger reports the contact without pushing back, so the head is not stopped or
            // turned by a pick-up.
            c.SetIsTrigger(true);
        });
    TextMesh* text = Number(*object, TEXT_COLOR, COUNTER_FONT_SIZE, 3);
    // Puts the counter 0.35 above the disc's rim. Its sorting order of 3 also draws it over balls,
    // which use 2.
    text->GetTransform().SetLocalPosition({0.0f, PICK_UP_RADIUS + 0.35f, 0.0f});
    // An empty object that marks the disc's upper rim; as a child it moves along with the pick-up.
    SceneObject* top = SceneObject::Create("Top", &object->GetTransform());
    top->GetTransform().SetLocalPosition({0.0f, PICK_UP_RADIUS, 0.0f});
    BallItem* item = object->AddComponentWith<BallItem>(
        [&](BallItem& i)
        {
            i.valueTextComponent = text;
            i.top = &top->GetTransform();
        });
    object->AddComponentWith<BallItem_Collider>([item](BallItem_Collider& c) { c.ballItem = item; });
    return Pool<BallItemFactory>(*pool, item, size, &BallItemFactory::ballItemsRoot, root);
}

} // namespace Quillet
