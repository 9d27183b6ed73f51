/*
 * Places an element at a world point, restarts its tweeners and sets its position again each frame
 * until it is released. Activation runs the one-time preparation itself, so it does not depend on
 * the creation hook having run first. Both activation and the per-frame update pass the stored
 * point through CalcPosition, so an override there governs where the element is drawn throughout.
 */
#include "brick/framework/ui/floating/Floating.h"

#include <cmath>

#include "brick/framework/ui/floating/FloatingManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Qel::UI
{

void Floating::OnCreated()
{
    Prepare();
}

void Floating::Prepare()
{
    if (m_prepared)
    {
        return;
    }
    m_prepared = true;
    m_transform = &GetTransform();
    m_tweenerArray.clear();
    for (Tween::Tweener* tweener : GetSceneObject().GetComponentsInChildren<Tween::Tweener>(true))
    {
        m_tweenerArray.emplace_back(tweener);
    }
}

void Floating::OnDestroyed()
{
    m_tweenerArray.clear();
    m_widgetDefDepthArray.clear();
}

Platform::Vector3 Floating::CalcPosition(Platform::Vector3 worldPosition)
{
    return worldPosition;
}

int Floating::GetOrderValue()
{
    // Heights 2.9 and 2.1 both give 2, so such elements tie in the driver's sort.
    return static_cast<int>(GetTransform().Position().y);
}

void Floating::Activate(Platform::Vector3 position)
{
    Prepare();
    m_isValid = true;
    m_uiCamera = FloatingManager::UICamera();
    m_position = position;
    GetTransform().SetPosition(CalcPosition(position));
    if (m_autoPlayTweener)
    {
        for (const auto& handle : m_tweenerArray)
        {
            if (Tween::Tweener* tweener = handle.Get())
            {
                tweener->ResetToBeginning();
                tweener->PlayForward();
            }
        }
    }
    // Refilled on each activation, so a reused element gets its full time again.
    m_tweenDuration = m_duration;
}

bool Floating::IsInUICamera(Platform::Vector3 position) const
{
    const Platform::Camera* camera = m_uiCamera.Get();
    if (!camera)
    {
        return false;
    }
    // With 1080 x 1920 pixels, x may run from -540 to 540 and y from -960 to 960, edges included.
    return std::fabs(position.x) <= static_cast<float>(camera->PixelWidth()) * 0.5f &&
           std::fabs(position.y) <= static_cast<float>(camera->PixelHeight()) * 0.5f;
}

void Floating::OnLateFrame()
{
    if (m_isValid)
    {
        UpdateElement();
    }
}

void Floating::UpdateElement()
{
    GetTransform().SetPosition(CalcPosition(m_position));
    if (!m_autoDisappear || m_tweenDuration <= 0.0f)
    {
        return;
    }
    m_tweenDuration -= Platform::Time::DeltaTime();
    if (m_tweenDuration <= 0.0f)
    {
        m_tweenDuration = 0.0f;
        Release();
    }
}

} // namespace Qel::UI
