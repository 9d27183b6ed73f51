#pragma once
// A mixer: a tree of groups under "Master" and parameters exposed by name, in decibels. A volume
// parameter drives the volume of one group; a source routed to a group is heard at the product of
// the gains of the group and its parents. -80 dB and below is silence.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

class AudioMixer;

class AudioMixerGroup
{
public:
    AudioMixerGroup(std::string_view name, std::weak_ptr<AudioMixerGroup> parent);

    const std::string& Name() const { return m_name; }
    std::shared_ptr<AudioMixerGroup> Parent() const { return m_parent.lock(); }
    // Names from the top group down, joined by '/'.
    std::string Path() const;
    float VolumeDb() const { return m_volumeDb; }
    void SetVolumeDb(float decibels) { m_volumeDb = decibels; }
    // Linear gain of this group times that of its parents.
    float EffectiveGain() const;

private:
    std::string m_name;
    std::weak_ptr<AudioMixerGroup> m_parent;
    float m_volumeDb{0.0f};
};

class AudioMixer
{
public:
    static constexpr std::string_view MASTER = "Master";
    static constexpr float SILENCE_DB = -80.0f;

    explicit AudioMixer(std::string_view name);
    static std::shared_ptr<AudioMixer> Create(std::string_view name)
    {
        return std::make_shared<AudioMixer>(name);
    }

    const std::string& Name() const { return m_name; }
    const std::shared_ptr<AudioMixerGroup>& Master() const { return m_groups.front(); }
    // Under the master group when no parent is given.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string_view name,
                                              const std::shared_ptr<AudioMixerGroup>& parent = nullptr);
    // Groups whose path contains the text (every group for an empty text).
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

    // A parameter readable and writable by name; with a group it is that group's volume.
    void ExposeParameter(std::string_view name, float defaultDb,
                         const std::shared_ptr<AudioMixerGroup>& volumeOf = nullptr);
    // False (logged) for a name not exposed.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the default value.
    bool ClearFloat(std::string_view name);

    static float DecibelsToGain(float decibels);

private:
    struct Parameter
    {
        std::string name;
        float defaultValue;
        float value;
        std::weak_ptr<AudioMixerGroup> group;
    };
    Parameter* Find(std::string_view name);
    void Apply(Parameter& p, float value);

    std::string m_name;
    std::vector<std::shared_ptr<AudioMixerGroup>> m_groups;
    std::vector<Parameter> m_parameters;
};

} // namespace Platform
