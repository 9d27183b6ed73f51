/*
 * A static call looks up the registered toast, activates its object and starts a show, whose
 * routine waits and then deactivates the object again.
 */
#include "shell/MyTipView.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "shell/ServiceInstance.h"

using namespace Platform;

void MyTipView::ShowTips(std::string_view text, float time)
{
    MyTipView* toast = instance.Get();
    if (!toast)
    {
        Log::Warning(std::string(MISSING_TOAST) + std::string(text));
        return;
    }
    // OnStarted leaves the object inactive, so it is activated here before Show starts the routine
    // that will hide it.
    toast->GetSceneObject().SetActive(true);
    toast->Show(text, time);
}

void MyTipView::OnCreated()
{
    ServiceInstance::Claim(instance, *this, TYPE_NAME);
}

void MyTipView::OnStarted()
{
    GetSceneObject().SetActive(false);
}

void MyTipView::Show(std::string_view text, float time)
{
    GetTransform().SetAsLastSibling();
    if (lblText)
    {
        lblText->SetText(text);
    }
    StartRoutine(YieldClose(time));
}

Routine MyTipView::YieldClose(float time)
{
    co_await WaitSeconds{time};
    GetSceneObject().SetActive(false);
}
