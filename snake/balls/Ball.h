#pragma once
// The player's snake: a chain of pooled balls. Only the head is a physical body (steered and
// pushed up by its movement controller); the others are laid out behind it every frame along a
// trail of sampled head positions, at a fixed spacing. A block hit consumes the head and the next
// ball takes over; losing the last ball ends the game, and a continue relaunches the snake there.

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "snake/field/Items.h"
#include "snake/template/Singletons.h"
#include "uni/pool/PoolInstance.h"

namespace Quillet
{

class Ball_MovementController;
class BallSnake;
class Block;

struct BallValues
{
    Platform::Handle<Ball_MovementController> movementController;
    Platform::Handle<Platform::CircleCollider2D> sphereCollider;
    Platform::Handle<BallSnake> ballSnake;

    friend bool operator==(const BallValues&, const BallValues&) = default;
};

class Ball : public UniPool::PoolInstance, public BallValues
{
public:
    // Declared by the design; never raised.
    Platform::Event<> onFall;

    Ball() = default;
    Ball(const Ball& other) : PoolInstance(other), BallValues(other) {}

    // The collider's radius in world units.
    float Radius() const;
    BallSnake* GetBallSnake() const { return ballSnake.Get(); }
    void SetBallSnake(BallSnake* snake) { ballSnake = snake; }
    // The head, and no hit pause running.
    bool CanHit() const;
    // Touched a block from below: sound, a point, the burst, and the head is consumed.
    void Hit(Block& block);

    // Back in the pool: the ball gives up its body and collider at once.
    void OnDestroy_Pool() override;
};

struct Ball_ColliderValues
{
    Platform::Handle<Ball> ball;

    friend bool operator==(const Ball_ColliderValues&, const Ball_ColliderValues&) = default;
};

// Lets block and pick-up colliders find the ball.
class Ball_Collider : public Platform::Behaviour, public Ball_ColliderValues
{
public:
    Ball_Collider() = default;
    Ball_Collider(const Ball_Collider& other) : Behaviour(other), Ball_ColliderValues(other) {}
};

// Publishes the current head.
class BallManager : public GameFramework::SingletonBehaviour<BallManager>
{
public:
    Platform::Handle<Ball> mainBall;

    BallManager() = default;
    // A copy publishes no head and follows none.
    BallManager(const BallManager& other) : SingletonBehaviour(other) {}

    // The recorded head, or nullptr once it is back in its pool.
    Ball* MainBall() const;
    void SetMainBall(Ball& ball);

    void OnDestroyed() override;

private:
    void StopListening();
    Platform::ListenerId m_listener{0};
};

// Designer values.
struct BallSnakeValues
{
    int startBallCount{5};
    // Smallest head movement that records a new trail point (world units).
    float trailResolution{0.1f};
    // Distance between consecutive balls along the trail (world units).
    float spacing{0.75f};

    friend bool operator==(const BallSnakeValues&, const BallSnakeValues&) = default;
};

class BallSnake : public GameFramework::GameBehaviourSingleton<BallSnake>, public BallSnakeValues
{
public:
    static constexpr const char* CONTINUE_MESSAGE = "OnContinue";
    static constexpr const char* NO_BALL_WARNING = "BallSnake : the ball factory gave no ball.";

    // The block that consumed the last ball, forgotten once it returns to its pool.
    Platform::Handle<Block> deathBlock;
    Platform::Vector3 deathPosition{};
    // Element 0 is the head's position, then older positions towards the tail.
    std::vector<Platform::Vector3> points;
    Platform::Handle<Ball> mainBall;
    // Head first.
    std::vector<Platform::Handle<Ball>> balls;

    BallSnake() = default;
    // A copy keeps the designer values.
    BallSnake(const BallSnake& other);

    int BallCount() const { return static_cast<int>(balls.size()); }
    Ball* MainBall() const { return mainBall.Get(); }

    // Appends balls at the tail; they wait at the trail's end until the trail has grown.
    void CreateBalls(int ballCount);
    void CreateBalls() { CreateBalls(startBallCount); }
    void Give(int ballCount) { CreateBalls(ballCount); }
    // A fresh chain of startBallCount balls with its head's body at `position`.
    void LaunchSnake(Platform::Vector3 position);
    void SetMainBall();
    bool CanHit(const Ball& ball) const { return mainBall.Get() == &ball; }
    // Consumes the head; false when `ball` is not the head.
    bool Hit(Ball& ball, Block* block);
    void UpdateSnake();
    void OnContinue();

    void OnLateFrame() override;

protected:
    void OnLoadGame() override;
    void OnAwake() override;
    void OnAwakeEnd() override;

private:
    void SetDeathBlock(Block* block);
    Platform::ListenerId m_continueListener{0};
    Platform::ListenerId m_deathBlockListener{0};
};

struct BallSnake_BallCounterValues
{
    Platform::Handle<BallSnake> ballSnake;
    Platform::Handle<Platform::TextMesh> valueTextComponent;
    bool place{true};

    friend bool operator==(const BallSnake_BallCounterValues&, const BallSnake_BallCounterValues&) = default;
};

// The ball count beside the head.
class BallSnake_BallCounter : public Platform::Behaviour, public BallSnake_BallCounterValues
{
public:
    BallSnake_BallCounter() = default;
    BallSnake_BallCounter(const BallSnake_BallCounter& other)
        : Behaviour(other), BallSnake_BallCounterValues(other)
    {
    }

    int Value() const;
    void OnLateFrame() override;
};

// The short burst left where a ball was consumed; it never loops.
class BallFx : public ParticleFx
{
public:
    void OnCreated() override;
};

} // namespace Quillet
