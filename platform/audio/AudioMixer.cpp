/*
 * Turns decibel settings made by parameter name into the linear gain of a group. SetFloat,
 * ClearFloat and ExposeParameter all go through Apply, which stores the value and pushes it to the
 * linked group. Gains are not cached: EffectiveGain walks up the parents on each call, so a change
 * to a parent reaches its children at the next query.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

#include "platform/core/Log.h"

namespace Platform
{

AudioMixerGroup::AudioMixerGroup(std::string_view name, std::weak_ptr<AudioMixerGroup> parent)
    : m_name(name), m_parent(std::move(parent))
{
}

std::string AudioMixerGroup::Path() const
{
    // The parent is held weakly, so a group whose parent has gone counts as a top group.
    const auto parent = Parent();
    return parent ? parent->Path() + "/" + m_name : m_name;
}

float AudioMixerGroup::EffectiveGain() const
{
    // Adding decibels along the chain equals multiplying gains: -20 dB under a parent at -20 dB
    // gives 0.1 * 0.1 = 0.01.
    float gain = AudioMixer::DecibelsToGain(m_volumeDb);
    for (auto p = Parent(); p; p = p->Parent())
    {
        gain *= AudioMixer::DecibelsToGain(p->m_volumeDb);
    }
    return gain;
}

AudioMixer::AudioMixer(std::string_view name) : m_name(name)
{
    // Must be the first group, because Master() returns the front of the list.
    m_groups.push_back(std::make_shared<AudioMixerGroup>(MASTER, std::weak_ptr<AudioMixerGroup>()));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string_view name,
                                                      const std::shared_ptr<AudioMixerGroup>& parent)
{
    auto group = std::make_shared<AudioMixerGroup>(name, parent ? parent : Master());
    m_groups.push_back(group);
    return group;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const
{
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& g : m_groups)
    {
        // The text may match anywhere in the path, so a parent's name also finds the groups below
        // it.
        if (g->Path().find(subPath) != std::string::npos)
        {
            found.push_back(g);
        }
    }
    return found;
}

AudioMixer::Parameter* AudioMixer::Find(std::string_view name)
{
    for (Parameter& p : m_parameters)
    {
        if (p.name == name)
        {
            // Points into the vector; valid only until a parameter is added.
            return &p;
        }
    }
    return nullptr;
}

void AudioMixer::Apply(Parameter& p, float value)
{
    p.value = value;
    // With no group, or one already destroyed, only the stored value changes.
    if (const auto group = p.group.lock())
    {
        group->SetVolumeDb(value);
    }
}

void AudioMixer::ExposeParameter(std::string_view name, float defaultDb,
                                 const std::shared_ptr<AudioMixerGroup>& volumeOf)
{
    // Exposing a name again reuses its entry, replaces the default and group, and resets the
    // value.
    Parameter* p = Find(name);
    if (!p)
    {
        p = &m_parameters.emplace_back(Parameter{std::string(name), defaultDb, defaultDb, {}});
    }
    p->defaultValue = defaultDb;
    p->group = volumeOf;
    Apply(*p, defaultDb);
}

bool AudioMixer::SetFloat(std::string_view name, float value)
{
    Parameter* p = Find(name);
    if (!p)
    {
        Log::Warning("Mixer \"" + m_name + "\" has no exposed parameter \"" + std::string(name) + "\".");
        return false;
    }
    Apply(*p, value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const
{
    for (const Parameter& p : m_parameters)
    {
        if (p.name == name)
        {
            value = p.value;
            return true;
        }
    }
    return false;
}

bool AudioMixer::ClearFloat(std::string_view name)
{
    Parameter* p = Find(name);
    if (!p)
    {
        return false;
    }
    Apply(*p, p->defaultValue);
    return true;
}

float AudioMixer::DecibelsToGain(float decibels)
{
    // The negated test sends NaN to silence too. Above the limit, -20 dB gives 0.1 and 0 dB gives
    // 1.
    if (!(decibels > SILENCE_DB))
    {
        return 0.0f;
    }
    return std::pow(10.0f, decibels / 20.0f);
}

} // namespace Platform
