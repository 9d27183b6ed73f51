#pragma once
// The snake game's continue offer: one continue per play, paid for by a rewarded video that the
// hub routes back here once it has been watched to the end.

#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "snake/template/Singletons.h"

namespace GameFramework
{

class ContinueManager : public GameBehaviourSingleton<ContinueManager>
{
public:
    static constexpr const char* TYPE_NAME = "ContinueManager";
    static constexpr std::string_view SINGLETON_WARNING = GameFramework::SINGLETON_WARNING;
    static constexpr const char* CONTINUE_MESSAGE = "Continue";

    int maxContinueByPlay{1};
    float continueCountdownDuration{5.0f};
    bool continueCountdownInProgress{false};
    float continueCountdownRemainingTime{0.0f};
    int continueUsedThisPlay{0};

    // The snake resumes where it died.
    static inline Platform::Event<> onContinue;
    // The countdown now runs (true) or not.
    static inline Platform::Event<bool> onContinueCountdownToggle;
    static inline Platform::Event<> onGameOverConfirmed;

    // The scene's continue manager, or nullptr while no snake scene is loaded: Instance().

    // Grants the player a continue.
    void Continue();

    static void ResetForTests();

protected:
    void OnAwake() override;
};

} // namespace GameFramework
