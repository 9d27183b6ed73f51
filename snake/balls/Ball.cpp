/*
 * Carries a block hit through the snake, from effects and score to the change of head, and lays
 * the followers out along the head's path. Ball::Hit lets BallSnake pass the head on before the
 * ball returns to its pool. BallSnake keeps the chain in balls and the sampled path in points, and
 * UpdateSnake ties the two together. SetMainBall must follow a change of the front ball, as hit
 * tests, steering and BallManager all depend on the recorded head.
 */
#include "snake/balls/Ball.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "snake/field/Factories.h"
#include "snake/field/Items.h"
#include "snake/movement/BallMovementManager.h"
#include "snake/movement/Ball_MovementController.h"
#include "snake/scene/SoundSnake.h"
#include "snake/template/ContinueManager.h"
#include "snake/template/Game.h"
#include "snake/template/ScoreManager.h"

using namespace Platform;

namespace Quillet
{
namespace
{
// Multi-voice sound effect of a block hit.
constexpr int HIT_SOUND = 0;
} // namespace

float Ball::Radius() const
{
    const CircleCollider2D* collider = sphereCollider.Get();
    if (!collider)
    {
        return 0.0f;
    }
    const Vector3 scale = GetTransform().LossyScale();
    // The larger axis is used because the collider stays a circle, and Abs keeps a mirrored
    // object's radius positive: radius 0.5 at scale (-2, 1) gives 1.0.
    return collider->Radius() * Mathf::Max(Mathf::Abs(scale.x), Mathf::Abs(scale.y));
}

bool Ball::CanHit() const
{
    const BallMovementManager* movement = BallMovementManager::Instance();
    if (movement && !movement->CanHit())
    {
        return false;
    }
    const BallSnake* snake = ballSnake.Get();
    return snake && snake->CanHit(*this);
}

void Ball::Hit(Block& block)
{
    if (SoundSnake* sound = SoundSnake::Instance())
    {
        sound->PlaySoundFXLoop(HIT_SOUND);
    }
    if (GameFramework::ScoreManager* scores = GameFramework::ScoreManager::Instance())
    {
        scores->AddScore(1);
    }
    if (BallFxFactory* effects = BallFxFactory::Instance())
    {
        if (BallFx* burst = effects->CreateBallFx())
        {
            burst->GetTransform().SetPosition(GetTransform().Position());
        }
    }
    if (BallSnake* snake = ballSnake.Get())
    {
        // Must run before DestroyPoolInstance: it reads this ball's position and moves the head
        // role on while the ball is still in play.
        snake->Hit(*this, &block);
    }
    DestroyPoolInstance();
}

void Ball::OnDestroy_Pool()
{
    if (Ball_MovementController* controller = movementController.Get())
    {
        controller->SetActive(false);
    }
}

Ball* BallManager::MainBall() const
{
    Ball* ball = mainBall.Get();
    return ball && !ball->PoolInstanceIsDestroyed() ? ball : nullptr;
}

void BallManager::StopListening()
{
    if (Ball* old = mainBall.Get())
    {
        old->onDestroyPoolInstance.Remove(m_listener);
    }
    mainBall.Reset();
}

void BallManager::SetMainBall(Ball& ball)
{
    if (mainBall.Get() == &ball)
    {
        return;
    }
    // Detaching first keeps the old head's later return to its pool from clearing the new one.
    StopListening();
    mainBall = ball;
    m_listener = ball.onDestroyPoolInstance.Add(this, [this] { StopListening(); });
}

void BallManager::OnDestroyed()
{
    StopListening();
    SingletonBehaviour::OnDestroyed();
}

BallSnake::BallSnake(const BallSnake& other) : GameBehaviourSingleton(other), BallSnakeValues(other) {}

void BallSnake::OnAwake()
{
    GameBehaviourSingleton::OnAwake();
    m_continueListener = GameFramework::ContinueManager::onContinue.Add(this, [this] { OnContinue(); });
}

void BallSnake::OnAwakeEnd()
{
    // onContinue is static and can outlive this object, and the callback captures this, so it has
    // to be removed here.
    GameFramework::ContinueManager::onContinue.Remove(m_continueListener);
    SetDeathBlock(nullptr);
    GameBehaviourSingleton::OnAwakeEnd();
}

void BallSnake::OnLoadGame()
{
    SetDeathBlock(nullptr);
    LaunchSnake(GetTransform().Position());
}

void BallSnake::CreateBalls(int ballCount)
{
    BallFactory* factory = BallFactory::Instance();
    for (int i = 0; i < ballCount; ++i)
    {
        Ball* ball = factory ? factory->CreateBall() : nullptr;
        if (!ball)
        {
            Log::Warning(NO_BALL_WARNING);
            // A failed creation ends the batch but keeps the balls already added, so the chain may
            // be shorter than asked.
            return;
        }
        ball->ballSnake = this;
        if (Ball_MovementController* controller = ball->movementController.Get())
        {
            // Followers are placed by UpdateSnake and must not be steered; SetMainBall turns the
            // controller on for the head.
            controller->SetActive(false);
        }
        balls.push_back(ball);
    }
}

void BallSnake::LaunchSnake(Vector3 position)
{
    points.clear();
    // A chain still standing (a load in the middle of a play) goes back to its pool first, so no
    // ball is left behind on the field.
    for (const Handle<Ball>& handle : balls)
    {
        if (Ball* ball = handle.Get(); ball && !ball->PoolInstanceIsDestroyed())
        {
            ball->DestroyPoolInstance();
        }
    }
    balls.clear();
    CreateBalls();
    if (balls.empty())
    {
        mainBall.Reset();
        return;
    }
    SetMainBall();
    Ball& head = *balls.front();
    if (Ball_MovementController* controller = head.movementController.Get())
    {
        controller->SetPosition_Physical(position);
    }
    else
    {
        head.GetTransform().SetPosition(position);
    }
    const Vector3 start = head.GetTransform().Position();
    // Two equal points: element 0 follows the head from now on, element 1 is the first fixed
    // sample that movement is measured against.
    points.push_back(start);
    points.push_back(start);
}

void BallSnake::SetMainBall()
{
    if (balls.empty() || !balls.front())
    {
        return;
    }
    Ball& head = *balls.front();
    mainBall = head;
    if (BallManager* manager = BallManager::Instance())
    {
        manager->SetMainBall(head);
    }
    if (Ball_MovementController* controller = head.movementController.Get())
    {
        controller->SetActive(true);
    }
}

void BallSnake::UpdateSnake()
{
    const Ball* head = mainBall.Get();
    if (points.empty() || !head)
    {
        return;
    }
    points[0] = head->GetTransform().Position();
    if (points.size() == 1)
    {
        // The trim at the end leaves a single point when the head has no followers; a second is
        // needed to measure movement.
        points.push_back(points[0]);
    }
    else if ((points[0] - points[1]).SqrMagnitude() >= trailResolution * trailResolution)
    {
        // Element 0 is live, so the sample is a copy placed behind it. At a resolution of 0.1 a
        // move of 0.08 adds nothing, and the distance keeps building up from the last sample.
        points.insert(points.begin() + 1, points[0]);
    }

    // Without a spacing every ball would wait on one point for ever: they stay on the trail's end.
    float toCover = spacing;
    std::size_t next = spacing > 0.0f ? 1 : balls.size();
    std::size_t lastVisited = 0;
    // Walks from the head to the tail, carrying the unused distance over each corner. With spacing
    // 0.75 and points at heights 2, 1 and 0, the first follower lands at 1.25; 0.25 of that
    // segment is left, so toCover becomes 0.5 and the second lands at 0.5.
    for (std::size_t i = 0; i + 1 < points.size() && next < balls.size(); ++i)
    {
        lastVisited = i + 1;
        const Vector3 from = points[i];
        const Vector3 segment = points[i + 1] - from;
        const float length = segment.Magnitude();
        // Equal points, as after a launch or a fresh sample, have no direction and would divide by
        // zero.
        if (length <= 0.0f)
        {
            continue;
        }
        const Vector3 direction = segment / length;
        float left = length;
        while (toCover <= left && next < balls.size())
        {
            left -= toCover;
            if (Ball* ball = balls[next].Get())
            {
                ball->GetTransform().SetPosition(from + direction * (length - left));
            }
            toCover = spacing;
            ++next;
        }
        toCover -= left;
    }
    for (; next < balls.size(); ++next)
    {
        if (Ball* ball = balls[next].Get())
        {
            ball->GetTransform().SetPosition(points.back());
        }
    }
    // Points past the last segment walked are no longer needed, which keeps the trail from growing
    // without end. If balls are still waiting for room, the walk reached the oldest point and
    // nothing is cut.
    points.resize(lastVisited + 1);
}

bool BallSnake::Hit(Ball& ball, Block* block)
{
    if (!CanHit(ball))
    {
        return false;
    }
    UpdateSnake();
    Vector3 oldHeadPosition{};
    if (!balls.empty())
    {
        if (const Ball* old = balls.front().Get())
        {
            oldHeadPosition = old->GetTransform().Position();
        }
        balls.erase(balls.begin());
    }
    if (balls.empty())
    {
        SetDeathBlock(block);
        deathPosition = oldHeadPosition;
        if (GameFramework::Game* game = GameFramework::Game::Instance())
        {
            game->GameOver();
        }
        return true;
    }
    const Ball* newHead = balls.front().Get();
    const Vector3 newHeadPosition = newHead ? newHead->GetTransform().Position() : oldHeadPosition;
    // Zero when the two heads stand on one point (right after a launch): then no point lies ahead.
    const Vector3 forward = (oldHeadPosition - newHeadPosition).Normalized();
    std::size_t ahead = 0;
    while (ahead < points.size() && Vector3::Dot(newHeadPosition - points[ahead], forward) < 0.0f)
    {
        ++ahead;
    }
    if (ahead > 1)
    {
        // One point ahead is kept, because element 0 is the slot for the live head. With the new
        // head at height 1.25 and points at 2.0, 1.9, 1.3 and 1.2, three lie ahead; two go and 1.3
        // becomes element 0.
        points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(ahead - 1));
    }
    const Vector3 moved{oldHeadPosition.x, newHeadPosition.y, newHeadPosition.z};
    if (Ball* old = mainBall.Get())
    {
        if (Ball_MovementController* controller = old->movementController.Get())
        {
            controller->SetPosition_Physical(moved);
        }
        else
        {
            old->GetTransform().SetPosition(moved);
        }
    }
    if (!points.empty())
    {
        points[0] = moved;
    }
    UpdateSnake();
    // Also moves BallManager's listener to the new head before the old ball returns to its pool in
    // Ball::Hit.
    SetMainBall();
    return true;
}

void BallSnake::SetDeathBlock(Block* block)
{
    if (Block* old = deathBlock.Get())
    {
        old->onDestroyPoolInstance.Remove(m_deathBlockListener);
    }
    deathBlock.Reset();
    if (block)
    {
        deathBlock = block;
        // A block back in its pool is no longer the one that killed: a reused copy must survive.
        m_deathBlockListener = block->onDestroyPoolInstance.Add(this, [this] { SetDeathBlock(nullptr); });
    }
}

void BallSnake::OnContinue()
{
    Log::Info(CONTINUE_MESSAGE);
    LaunchSnake(deathPosition);
    // The block may still stand by the relaunch point, so it goes whatever value it has left. Its
    // return to the pool then clears deathBlock through the listener.
    if (Block* block = deathBlock.Get(); block && !block->PoolInstanceIsDestroyed())
    {
        block->Kill();
    }
}

void BallSnake::OnLateFrame()
{
    const GameFramework::Game* game = GameFramework::Game::Instance();
    if (!game || !game->IsGameOver())
    {
        UpdateSnake();
    }
}

int BallSnake_BallCounter::Value() const
{
    const BallSnake* snake = ballSnake.Get();
    return snake ? snake->BallCount() : 0;
}

void BallSnake_BallCounter::OnLateFrame()
{
    TextMesh* text = valueTextComponent.Get();
    const int count = Value();
    if (text)
    {
        text->SetEnabled(count > 0);
        if (count > 0 && text->Text() != std::to_string(count))
        {
            text->SetText(std::to_string(count));
        }
    }
    const BallSnake* snake = ballSnake.Get();
    if (place && snake && snake->MainBall())
    {
        GetTransform().SetPosition(snake->MainBall()->GetTransform().Position());
    }
}

void BallFx::OnCreated()
{
    if (ParticleSystem* particles = particleSystemComponent.Get())
    {
        // ParticleFx returns a burst to its pool once its particles have died out, which a looping
        // system would not reach.
        particles->Main().loop = false;
    }
}

} // namespace Quillet
