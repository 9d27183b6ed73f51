/*
 * Runs the things a ball meets on the field: blocks that count down and break, bars, pick-ups that
 * lengthen the snake, and particle effects. The collider components take the physics contact, find
 * the ball through its Ball_Collider and call the methods of the item and the snake. Blocks,
 * pick-ups and effects end by returning to their pool, so the handlers test
 * PoolInstanceIsDestroyed to avoid using up an item twice.
 */
#include "snake/field/Items.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Mathf.h"
#include "snake/balls/Ball.h"
#include "snake/field/BlockColorManager.h"
#include "snake/field/Factories.h"
#include "snake/movement/BallMovementManager.h"
#include "snake/scene/SoundSnake.h"

using namespace Platform;

namespace Quillet
{
namespace
{
constexpr const char* ZERO_SCALE_WARNING = "Bar : a zero scale leaves the picture at the bar's own size.";
// Multi-voice sound effect of a collected pick-up.
constexpr int PICK_UP_SOUND = 1;

void ShowNumber(const Handle<TextMesh>& text, int value)
{
    if (TextMesh* shown = text.Get())
    {
        shown->SetText(std::to_string(value));
    }
}
} // namespace

void Block::SetValue(int newValue)
{
    if (newValue != value)
    {
        value = newValue;
        Refresh();
    }
}

void Block::Refresh()
{
    ShowNumber(valueTextComponent, value);
    if (SpriteRenderer* face = colorImage.Get())
    {
        if (const BlockColorManager* colours = BlockColorManager::Instance())
        {
            face->SetColor(colours->GetBlockColor(value));
        }
    }
}

float Block::Extent() const
{
    const BoxCollider2D* box = boxCollider.Get();
    // Half the box's own height, with no scale applied: a size of 2 gives 1.
    return box ? box->Size().y * 0.5f : 0.0f;
}

void Block::Hit()
{
    --value;
    // At value 1 this hit breaks the block; the early return keeps a block already in its pool
    // from being animated or redrawn.
    if (value <= 0)
    {
        Kill();
        return;
    }
    if (Animator* animation = animator.Get())
    {
        animation->SetEnabled(true);
        animation->Play(HIT_STATE);
        const BallMovementManager* movement = BallMovementManager::Instance();
        animation->SetFloat(SPEED_PARAMETER, movement ? movement->BlockHitAnimationSpeed()
                                                      : BallMovementManager::DEFAULT_HIT_SPEED);
    }
    Refresh();
}

void Block::Kill()
{
    if (BlockFxFactory* effects = BlockFxFactory::Instance())
    {
        if (BlockFx* burst = effects->CreateBlockFx())
        {
            burst->GetTransform().SetPosition(GetTransform().Position());
        }
    }
    // Comes last so that the burst can still take the block's position.
    DestroyPoolInstance();
}

bool Block_Collider::IsHitFromBelow(const Collision2D& collision)
{
    if (collision.ContactCount() < 1)
    {
        return false;
    }
    const Vector2 normal = collision.GetContact(0).normal;
    // Accepts only normals that point up and are steeper than 45 degrees: (0.6, 0.8) passes, while
    // (0.8, 0.6) is a side contact and fails.
    return normal.y > 0.0f && Mathf::Abs(normal.x) < Mathf::Abs(normal.y);
}

void Block_Collider::TryHit(const Collision2D& collision)
{
    Block* target = block.Get();
    if (!target || target->PoolInstanceIsDestroyed() || !IsHitFromBelow(collision))
    {
        return;
    }
    SceneObject* other = collision.GetSceneObject();
    Ball_Collider* ballCollider = other ? other->GetComponent<Ball_Collider>() : nullptr;
    Ball* ball = ballCollider ? ballCollider->ball.Get() : nullptr;
    if (!ball || !ball->CanHit())
    {
        return;
    }
    if (BallMovementManager* movement = BallMovementManager::Instance())
    {
        movement->NotifyBallHitBlock(*target);
    }
    // The ball goes first: if it was the last one, the snake records this block as deathBlock, and
    // a block broken by the next line then clears that record through its pool event.
    ball->Hit(*target);
    target->Hit();
}

void Bar::SetHeight(float value)
{
    if (value != height)
    {
        height = value;
        OnSizeChange();
    }
}

void Bar::SetWidth(float value)
{
    if (value != width)
    {
        width = value;
        OnSizeChange();
    }
}

void Bar::OnSizeChange()
{
    if (SpriteRenderer* picture = imageRectTransform.Get())
    {
        const Vector3 scale = picture->GetTransform().LocalScale();
        if (scale.x == 0.0f || scale.y == 0.0f)
        {
            Log::Warning(ZERO_SCALE_WARNING);
            picture->SetSize({width, height});
        }
        else
        {
            // Cancels the picture's local scale: width 3 at scale 0.5 sets size 6, which that
            // scale brings back to 3.
            picture->SetSize({width / scale.x, height / scale.y});
        }
    }
    if (BoxCollider2D* box = boxCollider.Get())
    {
        box->SetSize({width, height});
    }
}

void BallItem::SetValue(int newValue)
{
    if (newValue != value)
    {
        value = newValue;
        ShowNumber(valueTextComponent, value);
    }
}

float BallItem::Extent() const
{
    const Transform* marker = top.Get();
    return marker ? marker->LocalPosition().y : 0.0f;
}

void BallItem_Collider::OnTriggerEnter2D(Collider2D& other)
{
    BallItem* item = ballItem.Get();
    Ball_Collider* ballCollider = other.GetComponent<Ball_Collider>();
    Ball* ball = ballCollider ? ballCollider->ball.Get() : nullptr;
    if (!item || item->PoolInstanceIsDestroyed() || !ball)
    {
        return;
    }
    if (SoundSnake* sound = SoundSnake::Instance())
    {
        sound->PlaySoundFXLoop(PICK_UP_SOUND);
    }
    if (BallSnake* snake = ball->ballSnake.Get())
    {
        // The value is read before the item goes back to its pool, and the new balls join at the
        // tail whichever ball touched it.
        snake->CreateBalls(item->Value());
    }
    item->DestroyPoolInstance();
}

void ParticleFx::OnLateFrame()
{
    const ParticleSystem* particles = particleSystemComponent.Get();
    // Without a particle system the effect returns at once; the first test prevents a second
    // return to the pool.
    if (!PoolInstanceIsDestroyed() && (!particles || !particles->IsAlive()))
    {
        DestroyPoolInstance();
    }
}

} // namespace Quillet
