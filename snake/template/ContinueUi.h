#pragma once
// What the player sees of the continue offer: the button, the seconds left, and two controllers
// that switch scene parts through activators (index 1 while the countdown runs; the game state's
// index: 0 cover, 1 play, 2 game over).

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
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
class CountdownCounter : public Platform::Behaviour
{
public:
    Platform::Handle<Platform::UI::Text> textComponent;

    void OnFrame() override;
};

class ActivatorController_Continue : public Platform::Behaviour
{
public:
    Platform::Handle<UniActivation::Activator> activator;

    void Apply(bool countdownRunning);
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Platform::ListenerId m_listener{0};
};

class ActivatorController_GameState : public Platform::Behaviour
{
public:
    Platform::Handle<UniActivation::Activator> activator;

    void Apply();
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Platform::ListenerId m_listener{0};
};

} // namespace GameFramework
