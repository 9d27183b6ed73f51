#include "snake/template/ContinueManager.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

using namespace Platform;

namespace GameFramework
{

void ContinueManager::OnCreated()
{
    static const bool s_resetRegistered = []
    {
        Runtime::AddResetHook(&ContinueManager::ResetForTests);
        return true;
    }();
    (void)s_resetRegistered;
    if (instance && instance.Get() != this)
    {
        Log::Warning(SINGLETON_WARNING);
        Object::Destroy(&GetSceneObject());
        return;
    }
    instance = this;
}

void ContinueManager::OnDestroyed()
{
    if (instance.Get() == this)
    {
        instance.Reset();
    }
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
