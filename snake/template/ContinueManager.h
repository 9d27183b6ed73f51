#pragma once
// The snake game's continue offer: one continue per play, paid for by a rewarded video that the
// hub routes back here once it has been watched to the end.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace GameFramework
{

class ContinueManager : public Platform::Behaviour
{
public:
    static constexpr const char* TYPE_NAME = "ContinueManager";
    static constexpr const char* SINGLETON_WARNING = "A singleton can only be instantiated once!";
    static constexpr const char* CONTINUE_MESSAGE = "Continue";

    int maxContinueByPlay{1};
    float continueCountdownDuration{5.0f};
    bool continueCountdownInProgress{false};
    float continueCountdownRemainingTime{0.0f};
    int continueUsedThisPlay{0};

    static inline Platform::Handle<ContinueManager> instance;
    // The snake resumes where it died.
    static inline Platform::Event<> onContinue;
    // The countdown now runs (true) or not.
    static inline Platform::Event<bool> onContinueCountdownToggle;
    static inline Platform::Event<> onGameOverConfirmed;

    // The scene's continue manager, or nullptr while no snake scene is loaded.
    static ContinueManager* Instance() { return instance.Get(); }

    void OnCreated() override;
    void OnDestroyed() override;

    // Grants the player a continue.
    void Continue();

    static void ResetForTests();
};

} // namespace GameFramework
