/*
 * Holds handles to the registered toggles and settles which of them stays on. NotifyToggleOn
 * switches the others off through their own setters, and while the group is active those setters
 * ask AnyTogglesOn and AllowSwitchOff before giving way. The toggle that is to stay on must
 * therefore be registered and already on when NotifyToggleOn runs.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace Platform::UI
{

void ToggleGroup::Prune()
{
    std::erase_if(m_toggles, [](const Handle<Toggle>& t) { return !t; });
}

bool ToggleGroup::AnyTogglesOn() const
{
    return FirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> out;
    for (const Handle<Toggle>& t : m_toggles)
    {
        if (t && t->IsOn())
        {
            out.push_back(t.Get());
        }
    }
    return out;
}

Toggle* ToggleGroup::FirstActiveToggle() const
{
    for (const Handle<Toggle>& t : m_toggles)
    {
        if (t && t->IsOn())
        {
            return t.Get();
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify)
{
    const bool allowed = m_allowSwitchOff;
    // While the flag is false, Toggle::Set would put the last toggle back on, so it is raised for
    // the loop and restored afterwards.
    m_allowSwitchOff = true;
    Prune();
    for (std::size_t i = 0; i < m_toggles.size(); ++i)
    {
        if (Toggle* t = m_toggles[i].Get())
        {
            notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
        }
    }
    m_allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState()
{
    // Empty handles must go first, because front() is dereferenced below.
    Prune();
    if (!m_allowSwitchOff && !AnyTogglesOn() && !m_toggles.empty())
    {
        m_toggles.front()->SetIsOn(true);
    }
    if (Toggle* first = FirstActiveToggle())
    {
        NotifyToggleOn(*first);
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    if (std::find(m_toggles.begin(), m_toggles.end(), Handle<Toggle>(toggle)) == m_toggles.end())
    {
        m_toggles.emplace_back(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle)
{
    std::erase(m_toggles, Handle<Toggle>(toggle));
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify)
{
    if (std::find(m_toggles.begin(), m_toggles.end(), Handle<Toggle>(toggle)) == m_toggles.end())
    {
        return;
    }
    // Listeners run by the setters may register or unregister toggles. An index checked against
    // the current size survives that, where an iterator would not.
    for (std::size_t i = 0; i < m_toggles.size(); ++i)
    {
        Toggle* other = m_toggles[i].Get();
        if (other && other != &toggle)
        {
            notify ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
        }
    }
}

void ToggleGroup::OnStarted()
{
    EnsureValidState();
}

} // namespace Platform::UI
