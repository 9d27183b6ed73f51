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

class Block : public SpawnItem
{
public:
    static constexpr const char* HIT_STATE = "Hit";
    static constexpr const char* SPEED_PARAMETER = "speed";

    // The number shown and the balls still needed.
    int value{0};
    // The number, drawn on the block, and the block's face.
    Platform::Handle<Platform::TextMesh> valueTextComponent;
    Platform::Handle<Platform::SpriteRenderer> colorImage;
    Platform::Handle<Platform::BoxCollider2D> boxCollider;
    Platform::Handle<Platform::Animator> animator;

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

// On the block's collider: turns a contact from below by the head into a hit.
class Block_Collider : public Platform::Behaviour
{
public:
    Platform::Handle<Block> block;

    // The first contact's normal (from the ball into the block) points up more than sideways.
    static bool IsHitFromBelow(const Platform::Collision2D& collision);
    void TryHit(const Platform::Collision2D& collision);

    void OnCollisionEnter2D(const Platform::Collision2D& collision) override { TryHit(collision); }
    void OnCollisionStay2D(const Platform::Collision2D& collision) override { TryHit(collision); }
};

class Bar : public SpawnItem
{
public:
    float height{2.1f};
    float width{0.16f};
    // The bar's picture (its local scale is divided out) and its collider.
    Platform::Handle<Platform::SpriteRenderer> imageRectTransform;
    Platform::Handle<Platform::BoxCollider2D> boxCollider;

    float Height() const { return height; }
    void SetHeight(float value);
    float Width() const { return width; }
    void SetWidth(float value);
    float Extent() const override { return height * 0.5f; }
    void OnSizeChange();
};

class BallItem : public SpawnItem
{
public:
    // Balls given.
    int value{0};
    Platform::Handle<Platform::TextMesh> valueTextComponent;
    // Marks the item's top.
    Platform::Handle<Platform::Transform> top;

    int Value() const { return value; }
    void SetValue(int newValue);
    float Extent() const override;
    // Back to the pool (nothing in the game calls it).
    void Hit() { DestroyPoolInstance(); }
};

// A trigger: the head that enters it collects the pick-up.
class BallItem_Collider : public Platform::Behaviour
{
public:
    Platform::Handle<BallItem> ballItem;

    void OnTriggerEnter2D(Platform::Collider2D& other) override;
};

// A short particle burst that returns to its pool once it has finished (after all updates).
class ParticleFx : public UniPool::PoolInstance
{
public:
    Platform::Handle<Platform::ParticleSystem> particleSystemComponent;

    void OnLateFrame() override;
};

class BlockFx : public ParticleFx
{
};

} // namespace Quillet
