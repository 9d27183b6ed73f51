#pragma once
// What the spawner puts on the field: numbered blocks that cost one ball per hit, bars that wall
// off a column boundary, and ball pick-ups that lengthen the snake; the colliders that find them,
// and the block's burst when it breaks. Values are set after an item leaves its pool, so a reused
// item always gets a fresh value and colour.

#include "platform/core/Object.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "snake/field/SpawnItem.h"

namespace Quillet
{

struct BlockValues
{
    // The number, drawn on the block, and the block's face.
    Platform::Handle<Platform::TextMesh> valueTextComponent;
    Platform::Handle<Platform::SpriteRenderer> colorImage;
    Platform::Handle<Platform::BoxCollider2D> boxCollider;
    Platform::Handle<Platform::Animator> animator;

    friend bool operator==(const BlockValues&, const BlockValues&) = default;
};

class Block : public SpawnItem, public BlockValues
{
public:
    static constexpr const char* HIT_STATE = "Hit";
    static constexpr const char* SPEED_PARAMETER = "speed";

    // The number shown and the balls still needed.
    int value{0};

    Block() = default;
    Block(const Block& other) : SpawnItem(other), BlockValues(other) {}

    int Value() const { return value; }
    // A different value refreshes the number and the colour.
    void SetValue(int newValue);
    float Extent() const override;

    // One ball's worth: the value drops by one, and at 0 the block breaks.
    void Hit();
    // The burst at the block's place, then back to the pool.
    void Kill();
    void Refresh();
};

struct Block_ColliderValues
{
    Platform::Handle<Block> block;

    friend bool operator==(const Block_ColliderValues&, const Block_ColliderValues&) = default;
};

// On the block's collider: turns a contact from below by the head into a hit.
class Block_Collider : public Platform::Behaviour, public Block_ColliderValues
{
public:
    Block_Collider() = default;
    Block_Collider(const Block_Collider& other) : Behaviour(other), Block_ColliderValues(other) {}

    // The first contact's normal (from the ball into the block) points up more than sideways.
    static bool IsHitFromBelow(const Platform::Collision2D& collision);
    void TryHit(const Platform::Collision2D& collision);

    void OnCollisionEnter2D(const Platform::Collision2D& collision) override { TryHit(collision); }
    void OnCollisionStay2D(const Platform::Collision2D& collision) override { TryHit(collision); }
};

struct BarValues
{
    float height{2.1f};
    float width{0.16f};
    // The bar's picture (its local scale is divided out) and its collider.
    Platform::Handle<Platform::SpriteRenderer> imageRectTransform;
    Platform::Handle<Platform::BoxCollider2D> boxCollider;

    friend bool operator==(const BarValues&, const BarValues&) = default;
};

class Bar : public SpawnItem, public BarValues
{
public:
    Bar() = default;
    Bar(const Bar& other) : SpawnItem(other), BarValues(other) {}

    float Height() const { return height; }
    void SetHeight(float value);
    float Width() const { return width; }
    void SetWidth(float value);
    float Extent() const override { return height * 0.5f; }
    void OnSizeChange();
};

struct BallItemValues
{
    Platform::Handle<Platform::TextMesh> valueTextComponent;
    // Marks the item's top.
    Platform::Handle<Platform::Transform> top;

    friend bool operator==(const BallItemValues&, const BallItemValues&) = default;
};

class BallItem : public SpawnItem, public BallItemValues
{
public:
    // Balls given.
    int value{0};

    BallItem() = default;
    BallItem(const BallItem& other) : SpawnItem(other), BallItemValues(other) {}

    int Value() const { return value; }
    void SetValue(int newValue);
    float Extent() const override;
    // Back to the pool (nothing in the game calls it).
    void Hit() { DestroyPoolInstance(); }
};

struct BallItem_ColliderValues
{
    Platform::Handle<BallItem> ballItem;

    friend bool operator==(const BallItem_ColliderValues&, const BallItem_ColliderValues&) = default;
};

// A trigger: the head that enters it collects the pick-up.
class BallItem_Collider : public Platform::Behaviour, public BallItem_ColliderValues
{
public:
    BallItem_Collider() = default;
    BallItem_Collider(const BallItem_Collider& other) : Behaviour(other), BallItem_ColliderValues(other) {}

    void OnTriggerEnter2D(Platform::Collider2D& other) override;
};

struct ParticleFxValues
{
    Platform::Handle<Platform::ParticleSystem> particleSystemComponent;

    friend bool operator==(const ParticleFxValues&, const ParticleFxValues&) = default;
};

// A short particle burst that returns to its pool once it has finished (after all updates).
class ParticleFx : public UniPool::PoolInstance, public ParticleFxValues
{
public:
    ParticleFx() = default;
    ParticleFx(const ParticleFx& other) : PoolInstance(other), ParticleFxValues(other) {}

    void OnLateFrame() override;
};

class BlockFx : public ParticleFx
{
};

} // namespace Quillet
