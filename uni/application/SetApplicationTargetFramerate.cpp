/*
 * Picks one of two frame rates in OnCreated alone; changing the fields afterwards does not reach
 * the application by itself.
 */
#include "uni/application/SetApplicationTargetFramerate.h"

#include "platform/core/Application.h"
#include "uni/application/Quality.h"

namespace UniApplication
{

void SetApplicationTargetFramerate::OnCreated()
{
    Platform::Application::SetTargetFrameRate(Quality::LowEnd() ? lowEndTargetFramerate
                                                                : highEndTargetFramerate);
}

} // namespace UniApplication
