#include "snake/template/ContinueManager.h"

#include "platform/core/Log.h"
#include "snake/template/StaticReset.h"

using namespace Platform;

namespace GameFramework
{

void ContinueManager::OnAwake()
{
    ResetWithRuntime<ContinueManager>(&ContinueManager::ResetForTests);
    GameBehaviourSingleton::OnAwake();
}

void ContinueManager::Continue()
{
    continueCountdownInProgress = false;
    ++continueUsedThisPlay;
    onContinueCountdownToggle.Invoke(false);
    Log::Info(CONTINUE_MESSAGE);
    onContinue.Invoke();
}

void ContinueManager::ResetForTests()
{
    onContinue.Clear();
    onContinueCountdownToggle.Clear();
    onGameOverConfirmed.Clear();
}

} // namespace GameFramework
