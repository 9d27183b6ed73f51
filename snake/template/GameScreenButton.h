#pragma once
// The full-screen tap: it starts the game, or after a game over (once the restart delay has
// passed) reports an interstitial opportunity and restarts. A press that was already held when the
// button was created (the tap that restarted the scene) is swallowed; the swallowing ends when that
// press is released, so the player's next tap always counts.

#include "platform/core/Event.h"
#include "platform/ui/EventHandlers.h"
#include "snake/template/Singletons.h"

namespace GameFramework
{

struct GameScreenButtonValues
{
    bool handleRestart{false};

    friend bool operator==(const GameScreenButtonValues&, const GameScreenButtonValues&) = default;
};

class GameScreenButton : public SingletonBehaviour<GameScreenButton>,
                         public Platform::UI::IPointerDownHandler,
                         public GameScreenButtonValues
{
public:
    bool ignoreNextDown{false};

    GameScreenButton() = default;
    GameScreenButton(const GameScreenButton& other)
        : SingletonBehaviour(other), IPointerDownHandler(), GameScreenButtonValues(other)
    {
    }

    // Raised after every accepted tap.
    static inline Platform::Event<> onDown;

    void TriggerDown();
    void OnPointerDown(Platform::UI::PointerEventData& data) override;

    void OnCreated() override;
    void OnFrame() override;

private:
    static void ResetStatics();
};

// Performs the first load when the scene starts.
class CallFirstLoadGame_OnStart : public Platform::Behaviour
{
public:
    void OnStarted() override;
};

} // namespace GameFramework
