/*
 * Turns the state and events of one Button into calls to the derived SetUp and SetDown. A press
 * either shows the down look at once or starts a countdown that OnFrame runs down. ShowUp clears
 * waitForDown, so a release cancels a down look that is still pending.
 */
#include "uni/renderers/ButtonRenderer.h"

#include "platform/core/Time.h"

namespace UniButton
{

void ButtonRenderer::Initialize()
{
    Button* followed = button.Get();
    if (followed == nullptr)
    {
        return;
    }
    if (followed->IsEnabled())
    {
        if (!followed->Pressed())
        {
            ShowUp();
        }
        else if (downDelay > 0.0f)
        {
            StartDownDelay();
        }
        else
        {
            ShowDownNow();
        }
    }
    // Reached for a disabled button component too; only the first look is skipped for it.
    m_down.Listen(*followed, &Button::onDown, this, [this] { OnButtonDown(); });
    m_up.Listen(*followed, &Button::onUp, this, [this] { ShowUp(); });
}

void ButtonRenderer::OnEnabled()
{
    if (button)
    {
        Initialize();
    }
}

void ButtonRenderer::OnDisabled()
{
    StopFollowing();
}

void ButtonRenderer::OnFrame()
{
    if (!waitForDown)
    {
        return;
    }
    waitTimeRemainingBeforeDown -= Platform::Time::DeltaTime();
    // With a delay of 0.1 s and frames of 0.04 s, the remainder goes 0.06, 0.02, -0.02, so the
    // look appears on the third frame.
    if (waitTimeRemainingBeforeDown <= 0.0f)
    {
        waitForDown = false;
        SetDown();
    }
}

void ButtonRenderer::OnButtonDown()
{
    if (downDelay > 0.0f)
    {
        StartDownDelay();
    }
    else
    {
        ShowDownNow();
    }
}

void ButtonRenderer::ShowUp()
{
    waitForDown = false;
    SetUp();
}

void ButtonRenderer::ShowDownNow()
{
    waitForDown = false;
    SetDown();
}

void ButtonRenderer::StartDownDelay()
{
    waitTimeRemainingBeforeDown = downDelay;
    waitForDown = true;
}

void ButtonRenderer::StopFollowing()
{
    m_down.Stop();
    m_up.Stop();
}

} // namespace UniButton
