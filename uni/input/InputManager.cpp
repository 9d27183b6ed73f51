/*
 * Routes a logical input query by name through the current schemes of the live manager.
 * ActivateScheme keeps a static list of active names and passes real changes on to that manager,
 * while OnCreated replays the list into a new one. Names are resolved through
 * inputMappingSchemesByName, so OnCreated has to fill that map before it adds any scheme.
 */
#include "uni/input/InputManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/ResetHook.h"
#include "uni/SingletonClaim.h"

namespace UniButton
{

namespace
{
constexpr std::string_view DUPLICATE_SCHEME = "Input mapping scheme name used twice: ";

// Called by ActivateScheme and OnCreated, whichever comes first; the local static is built once,
// so later calls do nothing.
void RegisterReset()
{
    static const Platform::ResetHook s_resetRegistered{&InputManager::ResetStatics};
}

// Each scheme answers once, in activation order; `ask` returns true to stop.
template <class Ask> void ForCurrentSchemes(Ask&& ask)
{
    const InputManager* manager = InputManager::Instance();
    if (manager == nullptr)
    {
        return;
    }
    for (const Platform::Handle<InputMappingScheme>& scheme : manager->currentInputMappingSchemes)
    {
        if (scheme && ask(*scheme))
        {
            return;
        }
    }
}
} // namespace

void InputManager::ResetStatics()
{
    ms_oActiveInputMappingSchemeNames.clear();
    ms_oInstance.Reset();
}

void InputManager::ActivateScheme(std::string_view name, bool activate)
{
    RegisterReset();
    std::vector<std::string>& names = ms_oActiveInputMappingSchemeNames;
    const auto found = std::find(names.begin(), names.end(), name);
    const bool wasActive = found != names.end();
    // Leaving here when nothing changes keeps the names unique and guarantees that the erase below
    // does not receive the end iterator.
    if (activate == wasActive)
    {
        return;
    }
    if (activate)
    {
        names.emplace_back(name);
    }
    else
    {
        names.erase(found);
    }
    if (InputManager* manager = Instance())
    {
        if (activate)
        {
            manager->AddToActiveScheme(name);
        }
        else
        {
            manager->RemoveFromActiveScheme(name);
        }
    }
}

bool InputManager::GetButtonDown(std::string_view name)
{
    bool result = false;
    // The assignment is also the lambda's return value, so the loop stops at the first scheme that
    // answers true.
    ForCurrentSchemes([&](const InputMappingScheme& s) { return result = s.GetButtonDown(name); });
    return result;
}

bool InputManager::GetButton(std::string_view name)
{
    bool result = false;
    ForCurrentSchemes([&](const InputMappingScheme& s) { return result = s.GetButton(name); });
    return result;
}

float InputManager::GetAxisValue(std::string_view name)
{
    float value = 0.0f;
    ForCurrentSchemes(
        [&](const InputMappingScheme& s)
        {
            value = StrongerAxisValue(value, s.GetAxisValue(name));
            // Does not stop early, because a later scheme may hold a stronger value.
            return false;
        });
    return value;
}

InputMappingScheme* InputManager::FindScheme(std::string_view name) const
{
    const auto found = inputMappingSchemesByName.find(name);
    return found == inputMappingSchemesByName.end() ? nullptr : found->second.Get();
}

void InputManager::AddToActiveScheme(std::string_view name)
{
    InputMappingScheme* scheme = FindScheme(name);
    if (scheme == nullptr)
    {
        return;
    }
    const Platform::Handle<InputMappingScheme> handle(scheme);
    // A direct call may name a scheme that is already current; it is kept once, in its first
    // position.
    if (std::find(currentInputMappingSchemes.begin(), currentInputMappingSchemes.end(), handle) ==
        currentInputMappingSchemes.end())
    {
        currentInputMappingSchemes.push_back(handle);
    }
}

void InputManager::RemoveFromActiveScheme(std::string_view name)
{
    if (InputMappingScheme* scheme = FindScheme(name))
    {
        std::erase(currentInputMappingSchemes, Platform::Handle<InputMappingScheme>(scheme));
    }
}

// Changes this manager only; the static name list stays as it is.
void InputManager::SetActiveSchemes(std::span<const std::string> names)
{
    currentInputMappingSchemes.clear();
    for (const std::string& name : names)
    {
        AddToActiveScheme(name);
    }
}

void InputManager::OnCreated()
{
    RegisterReset();
    // When the claim returns false, setup ends here and the static names are not replayed into
    // this manager.
    if (!Uni::ClaimSingleton(ms_oInstance, *this))
    {
        return;
    }
    // The copy constructor brings along the source's map, and emplace would not overwrite its
    // entries.
    inputMappingSchemesByName.clear();
    for (const Platform::Handle<InputMappingScheme>& scheme : inputMappingSchemes)
    {
        if (scheme && !inputMappingSchemesByName.emplace(scheme->Name(), scheme).second)
        {
            Platform::Log::Warning(std::string(DUPLICATE_SCHEME) + scheme->Name());
        }
    }
    SetActiveSchemes(ms_oActiveInputMappingSchemeNames);
}

void InputManager::OnDestroyed()
{
    // Another manager may be the registered one, and destroying this one must not clear that
    // handle.
    if (ms_oInstance.Get() == this)
    {
        ms_oInstance.Reset();
    }
}

} // namespace UniButton
