/*
 * Squashes and turns the ball's views from its motion, stepping a spring in the late frame. The
 * transform views scale a target and hear of moves from the player controller; the disco ball adds
 * a spin through the hooks its base calls. SquashAndStretch instead passes the squash to its mesh
 * in a property block. The springs need their last position set at start, before the first step.
 * The light sprite only starts a tint.
 */
#include "tile_maze/views/BallViews.h"

#include "platform/core/ResetHook.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/MaterialProperties.h"
#include "platform/tween/Tweens.h"
#include "tile_maze/WorldManager.h"
#include "tile_maze/grid/Tile.h"
#include "tile_maze/player/OrvanaPlayerController.h"

using namespace Platform;

namespace
{
// Shared by every SquashAndStretch, made on first use.
MaterialPropertyBlock& SharedBlock()
{
    // Both floats are written again before each use, so values left by another ball don't carry
    // over.
    static MaterialPropertyBlock s_block;
    static const ResetHook s_reset{[] { s_block.Clear(); }};
    return s_block;
}
} // namespace

void SquashAndStretchTransform::OnStarted()
{
    // Makes the first step measure movement from here, not from wherever the field was
    // initialised.
    m_spring._lastPosition = GetTransform().Position();
    if (OrvanaPlayerController* controller = playerController.Get())
    {
        controller->onPlayerMovementStartedEvent.AddListener(this,
                                                             [this](Tile*, Tile*, EDirection direction)
                                                             {
                                                                 // Stored before the hook runs, so an override
                                                                 // already sees the new direction.
                                                                 m_lastMovementDirection = direction;
                                                                 OnMovementStarted(direction);
                                                             });
        controller->onPlayerMovementEndedEvent.AddListener(this, [this](Tile*, Tile*) { OnMovementEnded(); });
    }
    if (WorldManager* world = SceneSingleton<WorldManager>::GetInstance())
    {
        world->OnLevelEndEvent.Add(this, [this](bool) { OnLevelEnd(); });
    }
}

void SquashAndStretchTransform::StepSpring()
{
    m_spring.Step(*this, GetTransform().Position(), Time::DeltaTime());
    if (Transform* target = scaleTarget.Get())
    {
        // A squash of 0.2 scales the chosen axis to 0.8, and a negative one stretches it: -0.1
        // gives 1.1. The other axes go back to 1 in the same call, so a change of direction leaves
        // no old squash behind.
        const float squashed = 1.0f - m_spring._squash;
        target->SetLocalScale(m_spring._ballDirectionHorizontal ? Vector3(squashed, 1.0f, 1.0f)
                                                                : Vector3(1.0f, squashed, 1.0f));
    }
}

void SquashAndStretchTransform::OnLateFrame()
{
    StepSpring();
}

void DiscoBallView::OnMovementStarted(EDirection direction)
{
    _movementDirection = direction;
    _isMoving = true;
    if (Transform* target = rotationTarget.Get())
    {
        // Each move starts from a zero local rotation, so tilt from the last one doesn't skew the
        // new axis.
        target->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
}

void DiscoBallView::OnMovementEnded()
{
    _isMoving = false;
    // Restored to full here so that the standing ball has a spin to lose in OnLateFrame.
    _rotationSpeedActual = rotationSpeed;
}

void DiscoBallView::OnLevelEnd()
{
    if (Animator* a = animator.Get())
    {
        a->SetEnabled(true);
    }
}

void DiscoBallView::OnLateFrame()
{
    StepSpring();
    Transform* target = rotationTarget.Get();
    if (!target)
    {
        return;
    }
    const float dt = Time::DeltaTime();
    if (!_isMoving)
    {
        // Takes off a share of what is left: at speed 360, dying rate 2 and a step of 0.02, the
        // factor is 0.04 and the speed becomes 345.6.
        _rotationSpeedActual = Mathf::Lerp(_rotationSpeedActual, 0.0f, rotationSpeedDying * dt);
        // Keeps the turn about the vertical axis and removes only the tilt. A fixing power of 1 or
        // more rights the ball in one frame.
        const Quaternion upright = Quaternion::Euler({0.0f, target->EulerAngles().y, 0.0f});
        target->SetRotation(
            Quaternion::Lerp(target->Rotation(), upright, Mathf::Clamp01(rotationFixingPower)));
    }
    // Also runs while the ball stands, about the axis of the last move, so the roll dies out
    // instead of stopping dead. Opposite directions share an axis with the sign reversed.
    const float angle = _rotationSpeedActual * dt;
    switch (_movementDirection)
    {
    case EDirection::Right:
        target->Rotate(Vector3::Forward(), angle, Space::Self);
        break;
    case EDirection::Left:
        target->Rotate(Vector3::Forward(), -angle, Space::Self);
        break;
    case EDirection::Up:
        target->Rotate(Vector3::Left(), angle, Space::Self);
        break;
    case EDirection::Down:
        target->Rotate(Vector3::Left(), -angle, Space::Self);
        break;
    case EDirection::None:
        break;
    }
}

void SquashAndStretch::OnStarted()
{
    m_spring._lastPosition = GetTransform().Position();
}

void SquashAndStretch::OnLateFrame()
{
    Platform::MeshRenderer* mesh = MeshRenderer.Get();
    if (!mesh)
    {
        return;
    }
    const Vector3 velocity = m_spring.Step(*this, GetTransform().Position(), Time::DeltaTime());
    if (velocity.x != 0.0f)
    {
        GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    }
    // Tested after x, so z decides when both are non-zero; with neither, the last orientation
    // stays.
    if (velocity.z != 0.0f)
    {
        GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    }
    // Overrides the spring after its step, so the given squash is what gets drawn; the zeroed
    // velocity keeps earlier motion from carrying on.
    if (Test)
    {
        m_spring._squash = Squash;
        m_spring._squashVelocity = 0.0f;
    }
    MaterialPropertyBlock& block = SharedBlock();
    block.SetFloat(SQUASH_PROPERTY, m_spring._squash);
    block.SetFloat(RADIUS_PROPERTY, CollisionRadius);
    mesh->SetPropertyBlock(block);
}

void DiscoLightSprite::OnStarted()
{
    SpriteRenderer* sprite = spriteRenderer.Get();
    if (!sprite)
    {
        return;
    }
    // Set before the tween is made, so the sprite shows the start colour first.
    sprite->SetColor(startColor);
    Tweens::Tint(*sprite, targetColor, fadeTime).SetEase(easeType).SetLink(GetSceneObject());
}
