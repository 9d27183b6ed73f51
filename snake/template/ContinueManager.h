#pragma once
// The snake game's continue offer: at game over, when a rewarded video is available and the play's
// continue is unused, a 5-second countdown shows the continue button. Its tap asks the hub for the
// video; the hub routes the watched video back here (Continue), which cancels the game over and
// lets the snake relaunch where it died. When no continue is possible or the countdown runs out,
// the game over is confirmed. A continue is granted only for the game over in which the player
// asked for it: a late or stray reward is logged and changes nothing.

#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "snake/template/Singletons.h"

namespace GameFramework
{

// Designer values.
struct ContinueManagerValues
{
    int maxContinueByPlay{1};
    float continueCountdownDuration{5.0f};

    friend bool operator==(const ContinueManagerValues&, const ContinueManagerValues&) = default;
};

class ContinueManager : public GameBehaviourSingleton<ContinueManager>, public ContinueManagerValues
{
public:
    static constexpr const char* TYPE_NAME = "ContinueManager";
    static constexpr std::string_view SINGLETON_WARNING = GameFramework::SINGLETON_WARNING;
    static constexpr const char* CONTINUE_MESSAGE = "Continue";
    static constexpr const char* UNASKED_CONTINUE_WARNING =
        "ContinueManager : a continue arrived outside an asked game over and is ignored.";

    ContinueManager() = default;
    // A copy keeps the designer values and starts with no countdown.
    ContinueManager(const ContinueManager& other)
        : GameBehaviourSingleton(other), ContinueManagerValues(other)
    {
    }

    bool continueCountdownInProgress{false};
    float continueCountdownRemainingTime{0.0f};
    int continueUsedThisPlay{0};
    // The player tapped continue in the game over in force.
    bool continueAskedThisGameOver{false};

    // The snake resumes where it died.
    static inline Platform::Event<> onContinue;
    // The countdown now runs (true) or not.
    static inline Platform::Event<bool> onContinueCountdownToggle;
    static inline Platform::Event<> onGameOverConfirmed;

    // Instance(): the scene's continue manager, or nullptr while no snake scene is loaded.

    float CountdownRemainingTime() const { return continueCountdownRemainingTime; }
    // True without an ads manager in the scene; otherwise whether the hub has a video ready (which
    // asks for one when none is); false without the hub's ads facade.
    bool CanContinue() const;

    // The continue button: stops the countdown and asks for the video (or continues at once when
    // the scene has no ads manager). A tap after the countdown ended does nothing.
    void AskForContinue();
    // Grants the continue asked for in this game over.
    void Continue();
    void StopCountdown();
    void OnRewardedAdEnd(bool success);

    void OnFrame() override;

    static void ResetForTests();

protected:
    // The instance is the game's receiver of rewarded videos while it lives.
    void OnAwake() override;
    void OnAwakeEnd() override;
    void OnLoadGame() override;
    void OnLoadGameEnd() override;
    void OnGameOver() override;

private:
    void SetCountdown(bool running);
};

} // namespace GameFramework
