// The brick game's hundred-ball case: 100 fast balls in a 9-column box of 90 bricks. One physics
// step through the components (transform sync, the Box2D step, write-back to the balls' transforms,
// contact events delivered to a ball behaviour that keeps the speed) against a bare Box2D world
// with the same bodies; BM_HundredBallsRatio reports ours over bare as "ratio". Heap allocations of
// a steady step are counted by the replaced operator new and reported as allocs/step.

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "bench/BenchSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace Platform;

namespace
{
constexpr int COLUMNS = 9;
constexpr int ROWS = 10;
constexpr int BALLS = 100;
constexpr int MANY_BALLS = 1000;
constexpr float RADIUS = 0.17f;
constexpr float SPEED = 13.0f;
constexpr float STEP = 0.02f;
constexpr float BRICK = 0.9f;
constexpr int BALL_LAYER = 9;
// The box: columns at x = column - 4, brick rows from y = 1 up, room for the balls below.
constexpr float LEFT = -4.5f;
constexpr float RIGHT = 4.5f;
constexpr float BOTTOM = -7.0f;
constexpr float TOP = 11.5f;
constexpr int WARM_UP_STEPS = 50;
constexpr int STEADY_WARM_UP_STEPS = 3000;
constexpr int RUN_STEPS = 25;

struct Box
{
    b2Vec2 centre;
    b2Vec2 size;
};

std::vector<Box> Walls()
{
    const float width = RIGHT - LEFT;
    const float height = TOP - BOTTOM;
    const float midY = (TOP + BOTTOM) * 0.5f;
    return {{{LEFT - 0.5f, midY}, {1.0f, height + 2.0f}},
            {{RIGHT + 0.5f, midY}, {1.0f, height + 2.0f}},
            {{0.0f, TOP + 0.5f}, {width, 1.0f}},
            {{0.0f, BOTTOM - 0.5f}, {width, 1.0f}}};
}

std::vector<Box> Bricks()
{
    std::vector<Box> bricks;
    for (int row = 0; row < ROWS; ++row)
    {
        for (int column = 0; column < COLUMNS; ++column)
        {
            bricks.push_back({{static_cast<float>(column - 4), static_cast<float>(row + 1)}, {BRICK, BRICK}});
        }
    }
    return bricks;
}

struct Launch
{
    b2Vec2 position;
    b2Vec2 velocity;
};

// The same volley for both worlds: balls spread over the free space, flying upwards at 13.
std::vector<Launch> Volley(int balls)
{
    std::mt19937 random(20240611u);
    std::uniform_real_distribution<float> x(LEFT + 0.3f, RIGHT - 0.3f);
    std::uniform_real_distribution<float> y(BOTTOM + 0.5f, -0.5f);
    std::uniform_real_distribution<float> angle(0.35f, 2.8f);
    std::vector<Launch> volley;
    for (int i = 0; i < balls; ++i)
    {
        const float a = angle(random);
        volley.push_back({{x(random), y(random)}, {SPEED * std::cos(a), SPEED * std::sin(a)}});
    }
    return volley;
}

// The game's speed rule after a contact: never slower than 13.
class BallSpeed final : public Behaviour
{
public:
    void OnCollisionEnter2D(const Collision2D& collision) override
    {
        Rigidbody2D* body = collision.otherRigidbody.Get();
        const Vector2 v = body ? body->Velocity() : Vector2{};
        if (body && v.SqrMagnitude() < SPEED * SPEED * 0.999f)
        {
            body->SetVelocity(v.Normalized() * SPEED);
        }
    }
};

// Through the components: a board with its ball and brick layers, as the game builds it.
void BuildComponents(int balls)
{
    Log::SetEcho(false);
    Runtime::ResetForTests();
    Physics2D::SetGravity({0.0f, 0.0f});
    Physics2D::IgnoreLayerCollision(BALL_LAYER, BALL_LAYER);
    const auto elastic = PhysicsMaterial2D::Create("ball", 0.0f, 1.0f);
    SceneObject* board = SceneObject::Create("board");
    SceneObject* brickLayer = SceneObject::Create("bricks", &board->GetTransform());
    SceneObject* ballLayer = SceneObject::Create("balls", &board->GetTransform());
    const auto addBox = [&](const Box& box)
    {
        SceneObject* object = SceneObject::Create("brick", &brickLayer->GetTransform());
        object->GetTransform().SetPosition({box.centre.x, box.centre.y, 0.0f});
        auto* collider = object->AddComponent<BoxCollider2D>();
        collider->SetSize({box.size.x, box.size.y});
        collider->SetSharedMaterial(elastic);
    };
    for (const Box& box : Walls())
    {
        addBox(box);
    }
    for (const Box& box : Bricks())
    {
        addBox(box);
    }
    for (const Launch& launch : Volley(balls))
    {
        SceneObject* ball = SceneObject::Create("ball", &ballLayer->GetTransform());
        ball->SetLayer(BALL_LAYER);
        ball->GetTransform().SetPosition({launch.position.x, launch.position.y, 0.0f});
        auto* circle = ball->AddComponent<CircleCollider2D>();
        circle->SetRadius(RADIUS);
        circle->SetSharedMaterial(elastic);
        auto* body = ball->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0.0f);
        body->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
        body->SetVelocity({launch.velocity.x, launch.velocity.y});
        ball->AddComponent<BallSpeed>();
    }
}

// The same bodies straight on Box2D.
std::unique_ptr<b2World> BuildBare(int balls)
{
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    b2FixtureDef fixture;
    fixture.friction = 0.0f;
    fixture.restitution = 1.0f;
    fixture.filter.categoryBits = 1;
    const auto addBox = [&](const Box& box)
    {
        b2BodyDef def;
        def.position = box.centre;
        b2PolygonShape shape;
        shape.SetAsBox(box.size.x * 0.5f, box.size.y * 0.5f);
        fixture.shape = &shape;
        world->CreateBody(&def)->CreateFixture(&fixture);
    };
    for (const Box& box : Walls())
    {
        addBox(box);
    }
    for (const Box& box : Bricks())
    {
        addBox(box);
    }
    b2CircleShape circle;
    circle.m_radius = RADIUS;
    fixture.shape = &circle;
    fixture.density = 1.0f;
    fixture.filter.categoryBits = 2;
    fixture.filter.maskBits = 1; // balls pass through each other
    for (const Launch& launch : Volley(balls))
    {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = launch.position;
        def.linearVelocity = launch.velocity;
        def.gravityScale = 0.0f;
        def.bullet = true;
        world->CreateBody(&def)->CreateFixture(&fixture);
    }
    return world;
}

void StepBare(b2World& world)
{
    world.Step(STEP, Physics2D::DEFAULT_VELOCITY_ITERATIONS, Physics2D::DEFAULT_POSITION_ITERATIONS);
}

void StepComponents()
{
    Physics2D::Simulate(STEP);
}

// Steps long after the start, so every list has grown to what the play needs.
void BM_ManyBallsSteadyStep(benchmark::State& state)
{
    const int balls = static_cast<int>(state.range(0));
    BuildComponents(balls);
    for (int i = 0; i < STEADY_WARM_UP_STEPS; ++i)
    {
        StepComponents();
    }
    Bench::AllocationTally allocations;
    for (auto _ : state)
    {
        allocations.Begin();
        StepComponents();
        allocations.End();
    }
    allocations.Report(state, "step");
    Runtime::ResetForTests();
}
BENCHMARK(BM_ManyBallsSteadyStep)->Arg(BALLS)->Arg(MANY_BALLS);

// Both worlds side by side, in alternating runs of steps so both see the same machine state.
void BM_HundredBallsRatio(benchmark::State& state)
{
    BuildComponents(BALLS);
    std::unique_ptr<b2World> world = BuildBare(BALLS);
    for (int i = 0; i < WARM_UP_STEPS; ++i)
    {
        StepComponents();
        StepBare(*world);
    }
    Bench::Compare(state, RUN_STEPS, {{}, StepComponents}, {{}, [&world] { StepBare(*world); }}, "step");
    Runtime::ResetForTests();
}
BENCHMARK(BM_HundredBallsRatio);
} // namespace

BENCHMARK_MAIN();
