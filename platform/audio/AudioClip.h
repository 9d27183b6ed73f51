#pragma once
// A sound by name and length. Clips are shared data. The name is what the front end loads from
// the assets folder (its sound back end maps it to a file); registered clips are found by name.

#include <memory>
#include <string>
#include <string_view>

namespace Platform
{

class AudioClip
{
public:
    static constexpr int DEFAULT_FREQUENCY = 44100;

    AudioClip(std::string_view name, float lengthSeconds, int frequency = DEFAULT_FREQUENCY,
              int channels = 2);
    static std::shared_ptr<AudioClip> Create(std::string_view name, float lengthSeconds,
                                             int frequency = DEFAULT_FREQUENCY, int channels = 2)
    {
        return std::make_shared<AudioClip>(name, lengthSeconds, frequency, channels);
    }
    // Creates the clip and registers it under its name (Resources::RegisterAsset<AudioClip>).
    static std::shared_ptr<const AudioClip> Register(std::string_view name, float lengthSeconds);
    // A registered clip, or nullptr.
    static std::shared_ptr<const AudioClip> Find(std::string_view name);

    const std::string& Name() const { return m_name; }
    // Seconds at pitch 1; never negative.
    float Length() const { return m_length; }
    int Frequency() const { return m_frequency; }
    int Channels() const { return m_channels; }
    int Samples() const;

private:
    std::string m_name;
    float m_length;
    int m_frequency;
    int m_channels;
};

} // namespace Platform
