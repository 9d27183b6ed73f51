#pragma once
// Answers logical input queries over the active mapping schemes of the scene. Which schemes are
// active is a process-wide list of names that outlives scenes, so a scheme chosen before (or
// without) a manager takes effect once one is created. A singleton of the scene; without one every
// query reads false or 0.

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "uni/input/InputMappingScheme.h"

namespace UniButton
{

struct InputManagerValues
{
    // Designer value.
    std::vector<Platform::Handle<InputMappingScheme>> inputMappingSchemes;
    // Filled when created, by scheme object name (the first of two with one name is kept).
    std::map<std::string, Platform::Handle<InputMappingScheme>, std::less<>> inputMappingSchemesByName;
    // The active schemes of this scene, in the order they became active.
    std::vector<Platform::Handle<InputMappingScheme>> currentInputMappingSchemes;

    friend bool operator==(const InputManagerValues&, const InputManagerValues&) = default;
};

class InputManager : public Platform::Behaviour, public InputManagerValues
{
public:
    InputManager() = default;
    InputManager(const InputManager& other) : Platform::Behaviour(other), InputManagerValues(other) {}

    // Names of the active schemes, in the order they were activated.
    static inline std::vector<std::string> ms_oActiveInputMappingSchemeNames;
    static inline Platform::Handle<InputManager> ms_oInstance;

    static InputManager* Instance() { return ms_oInstance.Get(); }

    // Adds or removes the name; the live manager's current set follows only when the name's state
    // changed. Activating an active name, or deactivating an inactive one, does nothing.
    static void ActivateScheme(std::string_view name, bool activate);

    // Any current scheme answers true.
    static bool GetButtonDown(std::string_view name);
    static bool GetButton(std::string_view name);
    // The value of largest magnitude over the current schemes (the first met wins a tie).
    static float GetAxisValue(std::string_view name);

    // By scheme name; a name without a scheme of this manager does nothing.
    void AddToActiveScheme(std::string_view name);
    void RemoveFromActiveScheme(std::string_view name);
    // Empties the current set, then adds each name.
    void SetActiveSchemes(std::span<const std::string> names);

    // Clears the statics (the test reset calls it).
    static void ResetStatics();

    void OnCreated() override;
    void OnDestroyed() override;

private:
    InputMappingScheme* FindScheme(std::string_view name) const;
};

} // namespace UniButton
