// The components that apply designer alternatives for tall screens.

#include "helpers/ActivateByDevice.h"
#include "helpers/CanvasScalerByDevice.h"
#include "helpers/DeviceHelper.h"
#include "helpers/PositionByDevice.h"
#include "helpers/ScaleByDevice.h"
#include "helpers/TranslateByDevice.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

// The two lists get opposite states. Empty entries are skipped, and an object in both lists ends
// with the state from iphoneXGO, because that loop runs last.
void ActivateByDevice::OnStarted()
{
    const bool tall = DeviceHelper::IsIPhoneX();
    for (const auto& object : normal)
    {
        if (object)
        {
            object->SetActive(!tall);
        }
    }
    for (const auto& object : iphoneXGO)
    {
        if (object)
        {
            object->SetActive(tall);
        }
    }
}

void PositionByDevice::OnStarted()
{
    const Platform::Vector3 position = DeviceHelper::IsIPhoneX() ? iphoneXPosition : normalPosition;
    // The same designer value is read either relative to the parent or in world space.
    if (isLocal)
    {
        GetTransform().SetLocalPosition(position);
    }
    else
    {
        GetTransform().SetPosition(position);
    }
}

void ScaleByDevice::OnStarted()
{
    GetTransform().SetLocalScale(DeviceHelper::IsIPhoneX() ? iphoneXScale : normalScale);
}

void CanvasScalerByDevice::OnStarted()
{
    // Without a scaler there is nothing to set, so the error names the object and the method ends.
    if (!canvasScaler)
    {
        Platform::Log::Error("CanvasScalerByDevice on " + GetName() + " has no canvas scaler.");
        return;
    }
    canvasScaler->SetReferenceResolution(DeviceHelper::IsIPhoneX() ? iphoneXRes : normalRes);
}

void TranslateByDevice::CheckIphoneX()
{
    // There is no alternative value for other screens: the authored position stands.
    if (!DeviceHelper::IsIPhoneX())
    {
        return;
    }
    Platform::UI::RectTransform* rect = GetComponent<Platform::UI::RectTransform>();
    if (!rect)
    {
        Platform::Log::Error("TranslateByDevice on " + GetName() + " has no rect.");
        return;
    }
    // Added to the current position, not assigned, so every call moves the rect again: an offset
    // of -40 applied twice gives -80.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + iphoneXTranslate);
}
