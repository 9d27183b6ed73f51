#pragma once
// What the player sees of the continue offer: the button, the seconds left, and two controllers
// that switch scene parts through activators (index 1 while the countdown runs; the game state's
// index: 0 cover, 1 play, 2 game over).

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "snake/template/Counters.h"
#include "snake/template/simple/MenuButton.h"
#include "uni/activation/Activator.h"

namespace GameFramework
{

class ContinueButton : public SimpleGame::MenuButton
{
public:
    void OnClick() override;
};

// The countdown's remaining time rounded up to whole seconds.
class CountdownCounter : public Platform::Behaviour, public CounterValues
{
public:
    CountdownCounter() = default;
    CountdownCounter(const CountdownCounter& other) : Behaviour(other), CounterValues(other) {}

    void OnFrame() override;
};

// The activator a controller switches.
struct ActivatorControllerValues
{
    Platform::Handle<UniActivation::Activator> activator;

    friend bool operator==(const ActivatorControllerValues&, const ActivatorControllerValues&) = default;
};

class ActivatorController_Continue : public Platform::Behaviour, public ActivatorControllerValues
{
public:
    ActivatorController_Continue() = default;
    ActivatorController_Continue(const ActivatorController_Continue& other)
        : Behaviour(other), ActivatorControllerValues(other)
    {
    }

    void Apply(bool countdownRunning);
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Platform::ListenerId m_listener{0};
};

class ActivatorController_GameState : public Platform::Behaviour, public ActivatorControllerValues
{
public:
    ActivatorController_GameState() = default;
    ActivatorController_GameState(const ActivatorController_GameState& other)
        : Behaviour(other), ActivatorControllerValues(other)
    {
    }

    void Apply();
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Platform::ListenerId m_listener{0};
};

} // namespace GameFramework
