/*
 * Scales the screen size by percent once and keeps the earlier height, from which
 * EffectiveScreenScaleDown derives the ratio.
 */
#include "uni/application/SetScreenResolution.h"

#include "platform/input/Screen.h"
#include "uni/SingletonClaim.h"

namespace UniApplication
{

float SetScreenResolution::EffectiveScreenScaleDown() const
{
    if (!screenResolutionChanged || oldScreenHeight <= 0.0f)
    {
        return 1.0f;
    }
    return static_cast<float>(Platform::Screen::Height()) / oldScreenHeight;
}

void SetScreenResolution::OnCreated()
{
    // A duplicate must stop here, or it would scale the already scaled size again: 1080 to 810 to
    // 607.
    if (!Uni::ClaimSingleton(instance, *this))
    {
        return;
    }
    const int width = Platform::Screen::Width();
    const int height = Platform::Screen::Height();
    // Read before SetResolution, so the ratio has the old height below the line: 810 / 1080 =
    // 0.75.
    oldScreenHeight = static_cast<float>(height);
    screenResolutionChanged = true;
    Platform::Screen::SetResolution(static_cast<int>(percent * static_cast<float>(width)),
                                    static_cast<int>(percent * static_cast<float>(height)));
}

void SetScreenResolution::OnDestroyed()
{
    if (instance.Get() == this)
    {
        instance.Reset();
    }
}

} // namespace UniApplication
