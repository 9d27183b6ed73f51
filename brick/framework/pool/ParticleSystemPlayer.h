#pragma once
// The component of a pooled visual effect: plays every particle system of its object and the
// effect's sound, optionally tinted, and gives its object back to the pool once the longest
// system has run its course. Plays by itself whenever its object is activated unless told not to.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/render/ParticleSystem.h"

namespace Qel
{

struct ParticleSystemPlayerValues
{
    // Designer values.
    bool m_playAtEnable{true};
    // The systems whose start colour PlayWithColor sets.
    std::vector<Platform::Handle<Platform::ParticleSystem>> m_coloringTargets;
    // Played through the sound manager with each play; none plays nothing.
    std::shared_ptr<const Platform::AudioClip> m_sfxClip;

    friend bool operator==(const ParticleSystemPlayerValues&, const ParticleSystemPlayerValues&) = default;
};

class ParticleSystemPlayer : public Platform::Behaviour, public ParticleSystemPlayerValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.ParticleSystemPlayer";
    static constexpr std::string_view TYPE_NAME = "ParticleSystemPlayer";

    ParticleSystemPlayer() = default;
    // A copy takes the designer values; it gathers its own systems and has played nothing.
    ParticleSystemPlayer(const ParticleSystemPlayer& other)
        : Platform::Behaviour(other), ParticleSystemPlayerValues(other)
    {
    }

    // Starts every system and the sound, and restarts the countdown at the longest system's
    // duration (or keeps a longer one left). A second play in the same frame asks for no second
    // sound.
    void Play();
    void PlayWithColor(Platform::Color color);
    // Only while enabled on an active object: stops the systems and gives the object back at once.
    void Stop();

    bool IsPlaying() const { return m_isPlaying; }
    // Seconds left until the object goes back.
    float Duration() const { return m_duration; }
    const std::vector<Platform::Handle<Platform::ParticleSystem>>& Particles() const { return m_particles; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    // The countdown runs after every frame hook; at its end (at once for systems of no duration)
    // the object goes back to the pool.
    void OnLateFrame() override;

private:
    // Every particle system on the object and its children, gathered at creation.
    std::vector<Platform::Handle<Platform::ParticleSystem>> m_particles;
    float m_duration{0.0f};
    bool m_isPlaying{false};
    std::int64_t m_soundFrame{-1};
};

} // namespace Qel
