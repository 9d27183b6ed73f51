#include "shell/MyAds.h"

#include "platform/core/SceneObject.h"
#include "shell/ServiceInstance.h"
#include "shell/ShellStatics.h"

using namespace Platform;

MyAds* MyAds::GetInstance()
{
    return ServiceInstance::Seek(instance);
}

void MyAds::OnCreated()
{
    ShellStatics::EnsureResetHook();
    ServiceInstance::Claim(instance, *this, TYPE_NAME);
}

void MyAds::SetSlotShown(int n, bool shown)
{
    if (n < 0 || n >= SlotCount())
    {
        return;
    }
    m_slotShown.resize(_WERE_APP_APPEAR.size(), false);
    m_slotShown[static_cast<std::size_t>(n)] = shown;
    ApplySlot(n);
}

void MyAds::ApplySlot(int n)
{
    if (SceneObject* slot = _WERE_APP_APPEAR[static_cast<std::size_t>(n)].Get())
    {
        slot->SetActive(IsSlotShown(n));
    }
}

bool MyAds::IsSlotShown(int n) const
{
    return n >= 0 && n < static_cast<int>(m_slotShown.size()) && m_slotShown[static_cast<std::size_t>(n)];
}

void MyAds::Show(int n)
{
    for (int i = 0; i < SlotCount(); ++i)
    {
        SetSlotShown(i, i == n);
    }
}

void MyAds::HideAll()
{
    for (int i = 0; i < SlotCount(); ++i)
    {
        SetSlotShown(i, false);
    }
}

void MyAds::Hide(int n)
{
    for (int i = 0; i < SlotCount(); ++i)
    {
        SetSlotShown(i, i != n);
    }
}

void MyAds::ShowDelay(int n)
{
    if (n < 0 || n >= SlotCount())
    {
        HideAll();
        return;
    }
    StartRoutine("ShowDelayIE", ShowDelayIE(n));
}

Routine MyAds::ShowDelayIE(int n)
{
    for (int i = 0; i < n; ++i)
    {
        SetSlotShown(i, false);
    }
    co_await NextFrame{};
    SetSlotShown(n, true);
    for (int i = n + 1; i < SlotCount(); ++i)
    {
        SetSlotShown(i, false);
    }
}
