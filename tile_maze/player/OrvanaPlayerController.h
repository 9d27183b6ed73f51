#pragma once
// Turns swipes and held keys into moves: the ball slides one way until the next cell is a wall or
// the edge, as a tween of its own object. A swipe moves the ball once the finger has travelled 1.5
// screen-height units while still down, or more than 1 unit when it is lifted.

#include "helpers/EDirection.h"
#include "helpers/FireEvent.h"
#include "helpers/TemplateEvent.h"
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Ease.h"
#include "platform/ui/UIEvent.h"

class Player;
class SwipeRecognizer;
class Tile;
class WorldManager;

struct OrvanaPlayerControllerValues
{
    Platform::Ease easeType{Platform::Ease::OutBounce};
    // World units per second.
    float playerSpeed{25.0f};
    // Share of the slide after which the collision event fires.
    float collisionTimeModif{0.835f};
    Platform::Handle<Player> player;

    friend bool operator==(const OrvanaPlayerControllerValues&,
                           const OrvanaPlayerControllerValues&) = default;
};

class OrvanaPlayerController : public Platform::Behaviour, public OrvanaPlayerControllerValues
{
public:
    // Screen-height units.
    static constexpr float HELD_SWIPE_UNITS = 1.5f;
    static constexpr float RELEASED_SWIPE_UNITS = 1.0f;

    OrvanaPlayerController() = default;
    OrvanaPlayerController(const OrvanaPlayerController& other)
        : Behaviour(other), OrvanaPlayerControllerValues(other)
    {
    }

    // The one entry for a move; ignored while a move runs or once the level has ended.
    void MoveDirection(EDirection direction);

    bool IsMoving() const { return m_isMoving; }
    EDirection MovementDirection() const { return m_movementDirection; }
    float SwipeMagnitude() const { return swipeMagnitude; }

    // The first move request of the level.
    FireEvent movementStartedEvent;
    // Start cell, end cell, direction.
    TemplateEvent<Tile*, Tile*, EDirection> onPlayerMovementStartedEvent;
    // Start cell, end cell.
    TemplateEvent<Tile*, Tile*> onPlayerMovementEndedEvent;
    // Late in each slide.
    Platform::UI::UIEvent<> collisionEvent;

    void OnStarted() override;
    void OnFrame() override;

private:
    void PerformMovement(EDirection direction);
    void OnSwipeContinue(Platform::Vector2 delta, EDirection direction);
    void OnSwipeEnded(EDirection direction);
    void Reset();

    bool m_isMoving{false};
    EDirection m_movementDirection{EDirection::None};
    Platform::Handle<WorldManager> _worldManager;
    Platform::Handle<SwipeRecognizer> _swipeRecognizer;
    float swipeMagnitude{0.0f};
};
