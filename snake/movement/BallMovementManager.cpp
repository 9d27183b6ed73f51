/*
 * Paces the head's hits on blocks and derives its climb speed. A hit records the block and starts
 * a pause; the physics step runs the pause down and then moves the head, whose controller asks
 * back for VerticalSpeed. That speed rests on the score and, around a pause, on the gap to the
 * recorded block, so hits and movement share the record and the timers.
 */
#include "snake/movement/BallMovementManager.h"

#include <string>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "snake/balls/Ball.h"
#include "snake/field/Items.h"
#include "snake/movement/Ball_MovementController.h"
#include "snake/template/ScoreManager.h"

using namespace Platform;

namespace Quillet
{

BallMovementManager::BallMovementManager(const BallMovementManager& other)
    : SingletonBehaviour(other), BallMovementManagerValues(other)
{
}

Block* BallMovementManager::CurrentHitBlock() const
{
    Block* block = m_currentHitBlock.Get();
    return block && !block->PoolInstanceIsDestroyed() ? block : nullptr;
}

void BallMovementManager::SetCurrentHitBlock(Block* block)
{
    if (Block* old = m_currentHitBlock.Get())
    {
        // Done before the handle is dropped, since the old block is needed to reach its listeners.
        // The listener itself leads back here when the block returns to its pool.
        old->onDestroyPoolInstance.Remove(m_blockListener);
    }
    m_currentHitBlock.Reset();
    if (block)
    {
        m_currentHitBlock = block;
        m_blockListener = block->onDestroyPoolInstance.Add(this, [this] { SetCurrentHitBlock(nullptr); });
    }
}

float BallMovementManager::VerticalSpeed()
{
    const GameFramework::ScoreManager* scores = GameFramework::ScoreManager::Instance();
    const int score = scores ? scores->Score() : 0;
    // Whole steps count: with the defaults a score of 120 gives 2 steps of 10, so the base is 5 +
    // 0.2 * 10 = 7.
    const int steps = verticalSpeedAccelerationStepValue > 0 ? score / verticalSpeedAccelerationStepValue : 0;
    const float progress =
        verticalSpeedAccelerationStepCount > 0
            ? static_cast<float>(steps) / static_cast<float>(verticalSpeedAccelerationStepCount)
            : 1.0f;
    const float base = Mathf::Lerp(verticalSpeed, verticalSpeedMax, progress);
    const Ball* head = CurrentHead();
    const Block* block = CurrentHitBlock();
    if (!wasHittingLastFrame || currentDelayBetweenHits <= 0.0f || !head || !block)
    {
        return base;
    }
    const float gap =
        block->GetTransform().Position().y - (head->GetTransform().Position().y + head->Radius());
    // A gap of 1.2 and a delay of 0.1 ask for 12 units per second. Without a gap the last value
    // stands.
    if (gap > 0.0f)
    {
        currentMinSpeedForHit = gap / currentDelayBetweenHits;
    }
    float result = Mathf::Max(currentMinSpeedForHit, base);
    if (result > MAX_VERTICAL_SPEED)
    {
        if (!m_overCapLogged)
        {
            Log::Error(std::string(SPEED_ERROR) + Format("{0}", result));
            m_overCapLogged = true;
        }
        result = MAX_VERTICAL_SPEED;
    }
    else
    {
        m_overCapLogged = false;
    }
    return result;
}

float BallMovementManager::BlockHitAnimationSpeed() const
{
    if (currentDelayBetweenHits <= 0.0f || delayBetweenHitByHitCountCurve.keys.empty())
    {
        return minBlockHitAnimationSpeed;
    }
    // A first key of 0.2 and a delay of 0.1 play the animation at double speed.
    return delayBetweenHitByHitCountCurve.keys.front().value / currentDelayBetweenHits;
}

void BallMovementManager::NotifyBallHitBlock(Block& block)
{
    isHitting = true;
    if (CurrentHitBlock() != &block)
    {
        SetCurrentHitBlock(&block);
        currentBlockHitCount = 1;
    }
    else
    {
        ++currentBlockHitCount;
    }
    // Read after the count is updated, so a first hit uses the curve at 1. The pause runs on even
    // if the block returns to its pool, but VerticalSpeed then falls back to its base.
    const float delay = delayBetweenHitByHitCountCurve.Evaluate(static_cast<float>(currentBlockHitCount));
    currentDelayBetweenHits = delay;
    remainingTimeBeforeCanHitAgain = delay;
}

void BallMovementManager::StepHitPause(float stepSeconds)
{
    if (!isHitting)
    {
        wasHittingLastFrame = false;
        return;
    }
    // Stays set for the step in which the pause ends, so VerticalSpeed can still raise the climb
    // in that step.
    wasHittingLastFrame = true;
    remainingTimeBeforeCanHitAgain -= stepSeconds;
    if (remainingTimeBeforeCanHitAgain <= 0.0f)
    {
        isHitting = false;
        remainingTimeBeforeCanHitAgain = 0.0f;
    }
}

void BallMovementManager::OnPhysicsStep()
{
    const float step = Time::FixedDeltaTime();
    StepHitPause(step);
    if (Ball* head = CurrentHead())
    {
        if (Ball_MovementController* controller = head->movementController.Get())
        {
            controller->StepMovement(*this, step);
        }
    }
}

Ball* BallMovementManager::CurrentHead()
{
    if (const BallManager* heads = BallManager::Instance())
    {
        // A ball manager, when there is one, decides alone; the snake is not asked even if this is
        // null.
        return heads->MainBall();
    }
    const BallSnake* snake = BallSnake::Instance();
    return snake ? snake->MainBall() : nullptr;
}

void BallMovementManager::OnDestroyed()
{
    SetCurrentHitBlock(nullptr);
    SingletonBehaviour::OnDestroyed();
}

} // namespace Quillet
