/*
 * Turns, stretches and shrinks the worm as it slides between cells. It subscribes to the
 * controller while enabled; a start event turns the worm and tweens its blend shape weight down,
 * and an end event tweens it back up. The _isMoving flag pairs the two, so an end without an
 * accepted start is ignored. Both steps then raise the worm's own events, which TileWaveManager
 * uses to hide and show the waves.
 */
#include "tile_maze/views/WormPlayerView.h"

#include <cstdlib>

#include "platform/core/SceneObject.h"
#include "platform/tween/Motion.h"
#include "tile_maze/data/GameConfig.h"
#include "tile_maze/grid/Tile.h"
#include "tile_maze/player/OrvanaPlayerController.h"

using namespace Platform;

namespace
{
// Weight to stretch to by slide length: the longer the slide, the lower the weight, and three
// cells or more reach 0.
constexpr float ONE_CELL_WEIGHT = 75.0f;
constexpr float TWO_CELL_WEIGHT = 30.0f;
constexpr float LONG_WEIGHT = 0.0f;

const GameConfigValues& Config()
{
    static const GameConfigValues s_defaults;
    const GameConfig* config = SceneSingleton<GameConfig>::GetInstance();
    // Returns a reference to the live config, so the values are read anew at each call; the static
    // defaults outlive the call and can be returned by reference too.
    return config ? static_cast<const GameConfigValues&>(*config) : s_defaults;
}
} // namespace

float WormPlayerView::StretchFor(int cells)
{
    return cells <= 1 ? ONE_CELL_WEIGHT : cells == 2 ? TWO_CELL_WEIGHT : LONG_WEIGHT;
}

void WormPlayerView::OnEnabled()
{
    OrvanaPlayerController* controller = GetSceneObject().GetComponentInParent<OrvanaPlayerController>();
    _playerController = controller;
    if (!controller)
    {
        return;
    }
    // The returned tokens are kept because OnDisabled needs them to remove these two listeners;
    // without that, enabling again would handle each move twice.
    m_startedListener = controller->onPlayerMovementStartedEvent.AddListener(
        this,
        [this](Tile* start, Tile* end, EDirection direction) { HandleMoveStarted(start, end, direction); });
    m_endedListener = controller->onPlayerMovementEndedEvent.AddListener(this, [this](Tile* start, Tile* end)
                                                                         { HandleMoveEnded(start, end); });
}

void WormPlayerView::OnDisabled()
{
    if (OrvanaPlayerController* controller = _playerController.Get())
    {
        controller->onPlayerMovementStartedEvent.RemoveListener(m_startedListener);
        controller->onPlayerMovementEndedEvent.RemoveListener(m_endedListener);
    }
}

void WormPlayerView::SetWeight(float weight)
{
    // Body and eyes get the same weight in the same shape slot, so they deform together.
    for (const Handle<SkinnedMeshRenderer>& renderer : {BodyRenderer, EyesRenderer})
    {
        if (renderer)
        {
            renderer->SetBlendShapeWeight(0, weight);
        }
    }
}

void WormPlayerView::TweenWeight(float from, float to, float seconds)
{
    Motion::Value(GetSceneObject(), from, to, seconds)
        .SetEase(Ease::InOutSine)
        .SetOnUpdate(
            [self = Handle<WormPlayerView>(this)](float weight)
            {
                if (self)
                {
                    self->SetWeight(weight);
                }
            });
}

void WormPlayerView::HandleMoveStarted(Tile* start, Tile* end, EDirection /*direction*/)
{
    // A move that goes nowhere is refused before _isMoving is set, so its end event is ignored as
    // well.
    if (!start || !end || start == end || _isMoving)
    {
        return;
    }
    _isMoving = true;
    float yaw = 0.0f;
    // The angles agree with RotateToDirection: a smaller X is Left at 90, a larger X is Right at
    // 270, and a larger Y is Up at 180.
    if (end->X() < start->X())
    {
        yaw = 90.0f;
    }
    else if (end->X() > start->X())
    {
        yaw = 270.0f;
    }
    else if (end->Y() < start->Y())
    {
        yaw = 0.0f;
    }
    else if (end->Y() > start->Y())
    {
        yaw = 180.0f;
    }
    if (Transform* snake = snakeTransform.Get())
    {
        snake->SetLocalEulerAngles({0.0f, yaw, 0.0f});
    }
    // Counts cells correctly only for straight slides, where one coordinate stays the same: from
    // (2, 3) to (5, 3) it gives |5 + 3 - 2 - 3| = 3.
    const int cells = std::abs(end->X() + end->Y() - start->X() - start->Y());
    // The shrink tween of the last stop may still be running and would fight over the weight, so
    // it is cancelled before the new one is started.
    Motion::Cancel(GetSceneObject());
    SetWeight(FULL_WEIGHT);
    TweenWeight(FULL_WEIGHT, StretchFor(cells), Config().expandAnimTime);
    if (Animator* animator = snakeAnimator.Get())
    {
        animator->SetTrigger(RUN_TRIGGER);
    }
    handleMovementStartedEvent.Invoke();
}

void WormPlayerView::HandleMoveEnded(Tile* /*start*/, Tile* end)
{
    if (!_isMoving)
    {
        return;
    }
    _isMoving = false;
    Motion::Cancel(GetSceneObject());
    const SkinnedMeshRenderer* body = BodyRenderer.Get();
    // Starts from the weight the body has now, so a slide that ends before the stretch is complete
    // shrinks back without a jump.
    TweenWeight(body ? body->GetBlendShapeWeight(0) : LONG_WEIGHT, FULL_WEIGHT, Config().shrinkAnimTime);
    if (Animator* animator = snakeAnimator.Get())
    {
        animator->SetTrigger(HIT_TRIGGER);
    }
    handleMovementEndedEvent.Invoke(end);
}

void WormPlayerView::RotateToDirection(EDirection direction)
{
    float yaw = 0.0f;
    switch (direction)
    {
    case EDirection::Up:
        yaw = 180.0f;
        break;
    case EDirection::Right:
        yaw = 270.0f;
        break;
    case EDirection::Left:
        yaw = 90.0f;
        break;
    // None shares the angle of Down, so a call without a direction turns the worm to 0 and does
    // not keep its last heading.
    case EDirection::Down:
    case EDirection::None:
        break;
    }
    if (Transform* snake = snakeTransform.Get())
    {
        snake->SetLocalEulerAngles({0.0f, yaw, 0.0f});
    }
}
