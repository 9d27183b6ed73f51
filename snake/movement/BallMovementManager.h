#pragma once
// The head's tuning and the pacing of its hits. The climb speed grows with the score; after a
// block hit the head may not hit again for a delay that depends on how many times in a row it hit
// that block, and the climb is raised so that the next head reaches the block within that delay.
// Each physics step runs the pacing first and then moves the head, so the head always sees this
// step's pause.

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "snake/movement/FloatCurve.h"
#include "snake/template/Singletons.h"

namespace Quillet
{

class Ball;
class Block;

// Designer values.
struct BallMovementManagerValues
{
    // Score points per speed step, and steps from the start speed to the top speed.
    int verticalSpeedAccelerationStepValue{50};
    int verticalSpeedAccelerationStepCount{10};
    // World units per second.
    float verticalSpeedMax{15.0f};
    float verticalSpeed{5.0f};
    float verticalSmoothTime{0.15f};
    // World units per centimetre of drag.
    float horizontalCentimeterToWorldUnit{5.0f};
    bool limitHorizontalSpeed{true};
    float horizontalSpeedMax{5.0f};
    float horizontalSmoothTime{0.15f};
    // The head's x stays within plus or minus this.
    float horizontalAmplitudeMax{5.275f};
    float verticalToHorizontalTreshold{20.0f};
    float verticalToHorizontalWeight{1.0f};
    bool maxSpeedRectification{true};
    bool normalStickControl{false};
    float normalStickHorizontalSpeed{5.0f};
    float normalStickHorizontalAmplitudeInCentimeter{3.0f};
    bool useSwipe{false};
    float swipeVelocityMax{5.0f};
    // Seconds of pause by the number of hits in a row on one block.
    FloatCurve delayBetweenHitByHitCountCurve;
    // The hit animation's speed when the delay is 0 or less.
    float minBlockHitAnimationSpeed{1.0f};

    friend bool operator==(const BallMovementManagerValues&, const BallMovementManagerValues&) = default;
};

class BallMovementManager : public GameFramework::SingletonBehaviour<BallMovementManager>,
                            public BallMovementManagerValues
{
public:
    static constexpr const char* SPEED_ERROR = "speed : ";
    static constexpr float MAX_VERTICAL_SPEED = 100.0f;
    // The hit animation's speed where no pacing is known.
    static constexpr float DEFAULT_HIT_SPEED = 1.0f;

    bool wasHittingLastFrame{true};
    bool isHitting{true};
    float currentDelayBetweenHits{0.0f};
    float currentBlockAnimationSpeed{0.0f};
    float remainingTimeBeforeCanHitAgain{0.0f};
    int currentBlockHitCount{0};
    float currentMinSpeedForHit{0.0f};

    BallMovementManager() = default;
    // A copy keeps the designer values.
    BallMovementManager(const BallMovementManager& other);

    bool CanHit() const { return !isHitting; }
    // The recorded block, or nullptr once it is back in its pool.
    Block* CurrentHitBlock() const;
    void SetCurrentHitBlock(Block* block);
    // The climb speed for this step; above 100 it is logged and held at 100.
    float VerticalSpeed();
    // The curve's first key over the current delay, so the animation fits the pause.
    float BlockHitAnimationSpeed() const;
    float VerticalSmoothTime() const { return verticalSmoothTime; }
    float HorizontalCentimeterToWorldUnit() const { return horizontalCentimeterToWorldUnit; }
    float HorizontalSpeedMax() const { return horizontalSpeedMax; }
    float HorizontalSmoothTime() const { return horizontalSmoothTime; }
    float HorizontalAmplitudeMax() const { return horizontalAmplitudeMax; }

    // Called before the hit is applied: starts the pause.
    void NotifyBallHitBlock(Block& block);
    // The pause's step; then the head's movement.
    void OnPhysicsStep() override;
    void StepHitPause(float stepSeconds);
    void OnDestroyed() override;

    // The head the manager moves: the published one, or the snake's own without a ball manager.
    static Ball* CurrentHead();

private:
    Platform::Handle<Block> m_currentHitBlock;
    Platform::ListenerId m_blockListener{0};
    // A speed above the cap is logged once each time the cap is passed.
    bool m_overCapLogged{false};
};

} // namespace Quillet
