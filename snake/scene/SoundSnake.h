#pragma once
// The scene's music and effects. A multi-voice effect has three voices, so up to three hits (or
// pick-ups) overlap; a fourth while all three play is dropped. Effect 0 is the block hit, effect 1
// the pick-up. Without an audio source nothing plays.

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

struct SoundSnakeValues
{
    // One template per multi-voice effect; its voices are copies, effect i's at 3i to 3i + 2.
    std::vector<Platform::Handle<Platform::SceneObject>> SoundFXMulty;
    std::vector<Platform::Handle<Platform::SceneObject>> SoundFXSingle;
    std::vector<Platform::Handle<Platform::SceneObject>> SoundBG;
    bool SoundMusic{true};
    bool SoundSfx{true};

    friend bool operator==(const SoundSnakeValues&, const SoundSnakeValues&) = default;
};

class SoundSnake : public Platform::Behaviour, public SoundSnakeValues
{
public:
    // Voices per multi-voice effect, set when the component starts.
    int MAXFXLOOP{3};
    // Made when the component starts.
    std::vector<Platform::Handle<Platform::SceneObject>> SoundFXLoop;
    std::vector<Platform::Handle<Platform::AudioSource>> SourceFXLoop;
    std::vector<Platform::Handle<Platform::AudioSource>> SourceSFX;

    static inline Platform::Handle<SoundSnake> instance;
    static SoundSnake* Instance() { return instance.Get(); }

    SoundSnake() = default;
    // A copy keeps the templates and switches; its voices are made when it first updates.
    SoundSnake(const SoundSnake& other) : Behaviour(other), SoundSnakeValues(other) {}

    void PlaySoundFXLoop(int index);
    void PlaySoundFX(int index);
    void PlaySoundFXDelayTime(int index, float time);
    Platform::Routine PlaySoundFXdelay(int index, float time);
    void PlaySoundBG(int index);
    void SoundBGALLStop();
    void SoundBGStop(int index);

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Platform::AudioSource* Track(int index) const;
};
