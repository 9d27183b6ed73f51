/*
 * Shows the ball's slide with trails and particles, colours it from the theme, and plays its
 * sounds. PlayerView waits for the theme materials' init event, and its handler both applies the
 * colours and subscribes to the controller's movement events. From then on a start event restarts
 * the trails and movement particles, and an end event swaps these particles for the collision
 * burst. PlayerSoundController works apart from this and subscribes as soon as it starts.
 */
#include "tile_maze/views/PlayerView.h"

#include "helpers/Extensions.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "tile_maze/grid/Tile.h"
#include "tile_maze/player/OrvanaPlayerController.h"
#include "tile_maze/themes/ThemeMaterials.h"
#include "tile_maze/views/AudioPlayerHelper.h"

using namespace Platform;

void PlayerView::OnStarted()
{
    // A controller set beforehand wins; the parents are searched only when the handle is empty.
    if (!playerController)
    {
        playerController = GetSceneObject().GetComponentInParent<OrvanaPlayerController>();
    }
    // Without a ThemeMaterials in the scene Init is never subscribed, so the ball gets neither
    // colours nor movement effects.
    if (ThemeMaterials* materials = SceneSingleton<ThemeMaterials>::GetInstance())
    {
        materials->initEvent.AddListener(*this, &PlayerView::Init);
    }
}

void PlayerView::Init()
{
    // Movement is hooked up before the materials check below, so an early return there costs the
    // colours but not the trails and particles.
    if (OrvanaPlayerController* controller = playerController.Get())
    {
        controller->onPlayerMovementStartedEvent.AddListener(this, [this](Tile*, Tile*, EDirection)
                                                             { OnMovementStarted(); });
        controller->onPlayerMovementEndedEvent.AddListener(this, [this](Tile*, Tile*) { OnMovementEnded(); });
    }
    const ThemeMaterials* materials = SceneSingleton<ThemeMaterials>::GetInstance();
    if (!materials)
    {
        return;
    }
    if (SetupParticlesColorEnabled)
    {
        std::vector<ParticleSystem*> systems;
        if (ParticleSystem* movement = movementParticles.Get())
        {
            systems.push_back(movement);
        }
        if (ParticleSystem* collision = collisionParticles.Get())
        {
            // The collision effect may be built from several systems, so its children are gathered
            // too, while the movement effect is coloured as a single system.
            collision->GetSceneObject().GetComponentsInChildren<ParticleSystem>(systems, true);
        }
        for (ParticleSystem* system : systems)
        {
            system->Main().startColor = materials->ParticlesColor;
        }
    }
    // The ball colour comes from the colour scheme, which can be missing even when the materials
    // exist, while the particle colour is read from the materials themselves.
    if (Renderer* ball = ballRenderer.Get(); ball && SetupBallColorEnabled && materials->colorScheme)
    {
        ball->GetMaterial()->SetMainColor(materials->colorScheme->ballColor);
    }
}

void PlayerView::OnMovementStarted()
{
    if (Transform* parent = trailRendererParent.Get())
    {
        for (TrailRenderer* trail : parent->GetSceneObject().GetComponentsInChildren<TrailRenderer>(true))
        {
            trail->GetSceneObject().SetActive(true);
            trail->SetEnabled(true);
            // Drops the points of the previous slide, so no streak is drawn from where the trail
            // last ended to the new start.
            trail->Clear();
        }
    }
    if (ParticleSystem* movement = movementParticles.Get())
    {
        movement->Play();
    }
}

void PlayerView::OnMovementEnded()
{
    if (ParticleSystem* movement = movementParticles.Get())
    {
        movement->Stop();
    }
    if (ParticleSystem* collision = collisionParticles.Get())
    {
        collision->Play();
    }
}

void PlayerSoundController::OnStarted()
{
    // Unlike PlayerView, this one does not search its parents: with an empty handle it stays
    // silent.
    OrvanaPlayerController* controller = playerController.Get();
    if (!controller)
    {
        return;
    }
    controller->onPlayerMovementStartedEvent.AddListener(this,
                                                         [this](Tile*, Tile*, EDirection)
                                                         {
                                                             if (onMovementStartedClip)
                                                             {
                                                                 AudioPlayerHelper::Play(
                                                                     onMovementStartedClip);
                                                             }
                                                         });
    // The hit sound follows the controller's collision event, not the movement end that PlayerView
    // uses for its collision particles.
    controller->collisionEvent.Add(this,
                                   [this]
                                   {
                                       // An empty list means no hit sound, and the check also
                                       // keeps the random draw from running on no clips.
                                       if (!collisionClip.empty())
                                       {
                                           AudioPlayerHelper::Play(
                                               Extensions::GetRandomElement(collisionClip));
                                       }
                                   });
}
