/*
 * Swipes and held keys both end in MoveDirection, which drops requests during a slide or after the
 * game has ended. PerformMovement then asks the current tile for the end of the slide, starts the
 * tween and schedules the collision event. When the tween completes, the player's tile is updated
 * and the ended event goes out, so the next slide starts from the new cell.
 */
#include "tile_maze/player/OrvanaPlayerController.h"

#include <algorithm>

#include "helpers/Extensions.h"
#include "helpers/SwipeRecognizer.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "tile_maze/WorldManager.h"
#include "tile_maze/grid/Tile.h"
#include "tile_maze/haptics/HapticFeedbackHelper.h"
#include "tile_maze/player/Player.h"

using namespace Platform;

namespace
{
struct HeldKey
{
    KeyCode arrow;
    KeyCode letter;
    EDirection direction;
};

// Read in this order: the first that can move wins.
constexpr HeldKey HELD_KEYS[] = {
    {KeyCode::UpArrow, KeyCode::W, EDirection::Up},
    {KeyCode::DownArrow, KeyCode::S, EDirection::Down},
    {KeyCode::LeftArrow, KeyCode::A, EDirection::Left},
    {KeyCode::RightArrow, KeyCode::D, EDirection::Right},
};
} // namespace

void OrvanaPlayerController::OnStarted()
{
    SwipeRecognizer* recognizer = GetSceneObject().GetOrAddComponent<SwipeRecognizer>();
    _swipeRecognizer = recognizer;
    recognizer->OnSwipeInchesContinue.Add(this, [this](Vector2 delta, EDirection direction)
                                          { OnSwipeContinue(delta, direction); });
    recognizer->OnSwipeEnded.Add(this, [this](EDirection direction) { OnSwipeEnded(direction); });
    _worldManager = SceneSingleton<WorldManager>::GetInstance();
}

void OrvanaPlayerController::OnFrame()
{
    // The loop does not stop at the first held key. With Up and Right held and Up blocked, Right
    // still gets its turn; once a slide has started, m_isMoving makes the later keys do nothing.
    for (const HeldKey& key : HELD_KEYS)
    {
        if (Input::GetKey(key.arrow) || Input::GetKey(key.letter))
        {
            MoveDirection(key.direction);
        }
    }
}

void OrvanaPlayerController::OnSwipeContinue(Vector2 delta, EDirection direction)
{
    swipeMagnitude = delta.Magnitude();
    if (swipeMagnitude > HELD_SWIPE_UNITS)
    {
        MoveDirection(direction);
        // Clears the stored length, so lifting the finger right after this move does not ask for a
        // second one.
        Reset();
    }
}

void OrvanaPlayerController::OnSwipeEnded(EDirection direction)
{
    // A swipe last measured at 1.2 units was too short to move while held, but moves here on
    // release.
    if (swipeMagnitude > RELEASED_SWIPE_UNITS)
    {
        MoveDirection(direction);
    }
    Reset();
}

void OrvanaPlayerController::Reset()
{
    swipeMagnitude = 0.0f;
    if (SwipeRecognizer* recognizer = _swipeRecognizer.Get())
    {
        recognizer->Reset();
    }
}

void OrvanaPlayerController::MoveDirection(EDirection direction)
{
    const WorldManager* world = _worldManager.Get();
    if ((world && world->IsGameEnded()) || m_isMoving)
    {
        return;
    }
    // Raised before the path is known, so a request against a wall raises it too.
    movementStartedEvent.Invoke();
    PerformMovement(direction);
}

void OrvanaPlayerController::PerformMovement(EDirection direction)
{
    Player* owner = player.Get();
    Tile* start = owner ? owner->CurrentTile() : nullptr;
    if (!start)
    {
        return;
    }
    Tile* end = start->GetLastFreeTile(direction);
    // Blocked at once: no tween, no started event, and m_isMoving stays false so another direction
    // can be tried.
    if (end == start)
    {
        return;
    }
    const Vector3 target = end->GetTransform().Position();
    const float distance = (target - start->GetTransform().Position()).Magnitude();
    // A slide of 5 units at speed 25 takes 0.2 s, and with the default share the collision event
    // comes after 0.167 s.
    const float duration = distance / playerSpeed;
    m_isMoving = true;
    // The callback runs later, so it holds handles instead of raw pointers and checks its own
    // before use.
    Tweens::Move(GetTransform(), target, duration)
        .SetEase(easeType)
        .SetLink(GetSceneObject())
        .OnComplete(
            [self = Handle<OrvanaPlayerController>(this), from = Handle<Tile>(start), to = Handle<Tile>(end)]
            {
                if (!self)
                {
                    return;
                }
                // The flag and the current tile are updated before the ended event, so a listener
                // can start the next move from the new cell.
                self->m_isMoving = false;
                if (Player* p = self->player.Get())
                {
                    p->SetCurrentTile(to.Get());
                }
                HapticFeedbackHelper::DoLight();
                self->onPlayerMovementEndedEvent.Invoke(from.Get(), to.Get());
            });
    Extensions::Invoke(*this, std::max(0.0f, duration * collisionTimeModif),
                       [this] { collisionEvent.Invoke(); });
    m_movementDirection = direction;
    onPlayerMovementStartedEvent.Invoke(start, end, direction);
}
