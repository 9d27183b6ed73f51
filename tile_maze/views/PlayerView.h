/*
 * Declares two independent behaviours that follow the same kind of controller, one for the ball's
 * visual effects and one for its sounds. Each pairs a struct of settings with a component whose
 * copy constructor passes those settings on. Neither keeps running state of its own, and each
 * subscribes to the controller when its setup code runs.
 */
#pragma once
// The ball's look: trails and particles during and after a slide, particle and ball colours from
// the level's scheme; and its sounds.

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace Platform
{
class ParticleSystem;
class Renderer;
} // namespace Platform
class OrvanaPlayerController;

struct PlayerViewValues
{
    Platform::Handle<Platform::Transform> trailRendererParent;
    // Found in the parents when empty.
    Platform::Handle<OrvanaPlayerController> playerController;
    Platform::Handle<Platform::Renderer> ballRenderer;
    Platform::Handle<Platform::ParticleSystem> movementParticles;
    Platform::Handle<Platform::ParticleSystem> collisionParticles;
    // The two switches work separately: turning one off leaves those colours as authored and does
    // not affect the other.
    bool SetupParticlesColorEnabled{true};
    bool SetupBallColorEnabled{true};

    friend bool operator==(const PlayerViewValues&, const PlayerViewValues&) = default;
};

class PlayerView : public Platform::Behaviour, public PlayerViewValues
{
public:
    PlayerView() = default;
    PlayerView(const PlayerView& other) : Behaviour(other), PlayerViewValues(other) {}

    void OnStarted() override;

private:
    // Handler for the theme materials' init event, set up in OnStarted; the two movement handlers
    // are subscribed from inside it.
    void Init();
    void OnMovementStarted();
    void OnMovementEnded();
};

struct PlayerSoundControllerValues
{
    std::shared_ptr<const Platform::AudioClip> onMovementStartedClip;
    // One clip is drawn at random for each collision; an empty list is allowed and plays nothing.
    std::vector<std::shared_ptr<const Platform::AudioClip>> collisionClip;
    Platform::Handle<OrvanaPlayerController> playerController;

    friend bool operator==(const PlayerSoundControllerValues&, const PlayerSoundControllerValues&) = default;
};

class PlayerSoundController : public Platform::Behaviour, public PlayerSoundControllerValues
{
public:
    PlayerSoundController() = default;
    PlayerSoundController(const PlayerSoundController& other)
        : Behaviour(other), PlayerSoundControllerValues(other)
    {
    }

    void OnStarted() override;
};
