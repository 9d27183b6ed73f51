/*
 * Separates settings from run state: the values structs hold the handles, which copies carry over
 * and equality compares, while the classes add what changes during play. A click on the opening
 * button goes through its handle to ToggleOpen, and the menu passes the new state to its
 * activator. The idle state works apart from both, driven by the animator's enter and update
 * calls.
 */
#pragma once
// The options menu (closed whenever it is enabled), its opening button, and the idle state of an
// animated button that sets its "jiggle" trigger after 1 s the first time and 3 s afterwards.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/AnimatorStateBehaviour.h"
#include "snake/template/simple/MenuButton.h"
#include "uni/activation/Activator.h"

namespace GameFramework::SimpleGame
{

struct OptionsMenuValues
{
    Platform::Handle<UniActivation::Activator> activator;

    friend bool operator==(const OptionsMenuValues&, const OptionsMenuValues&) = default;
};

class OptionsMenu : public Platform::Behaviour, public OptionsMenuValues
{
public:
    bool open{false};

    OptionsMenu() = default;
    // Copies the bases only, so open takes its default and a copy of an open menu starts with
    // false.
    OptionsMenu(const OptionsMenu& other) : Behaviour(other), OptionsMenuValues(other) {}

    void SetOpen(bool value);
    // Does nothing when the menu is already in the wanted state, unlike SetOpen, which selects the
    // activator's index each time.
    void Open(bool value);
    void Open() { Open(true); }
    void Close() { Open(false); }
    void ToggleOpen() { SetOpen(!open); }

    void OnEnabled() override;
    void OnDisabled() override;
};

struct OpenOptionsMenuValues
{
    Platform::Handle<OptionsMenu> optionsMenu;

    friend bool operator==(const OpenOptionsMenuValues&, const OpenOptionsMenuValues&) = default;
};

class OpenOptionsMenu : public MenuButton, public OpenOptionsMenuValues
{
public:
    OpenOptionsMenu() = default;
    OpenOptionsMenu(const OpenOptionsMenu& other) : MenuButton(other), OpenOptionsMenuValues(other) {}

    void OnClick() override;
};

class ShopButton_IdleState : public Platform::AnimatorStateBehaviour
{
public:
    float firstIdleDuration{1.0f};
    float nextIdleDuration{3.0f};
    std::string idleEndTrigger{"jiggle"};
    bool firstIdle{true};
    float remainingTime{0.0f};

    // Depends on firstIdle, so OnStateEnter must read it before clearing that flag.
    float IdleDuration() const { return firstIdle ? firstIdleDuration : nextIdleDuration; }

    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                       int layer) override;
};

} // namespace GameFramework::SimpleGame
