/*
 * Opens the store page whose address is read from the service settings at each call.
 */
#include "shell/hub/MoreGame.h"

#include "platform/core/Application.h"
#include "platform/services/ServiceSettings.h"

void MoreGame::RemoveAds()
{
    Platform::Application::OpenURL(Platform::ServiceSettings::STORE_DEVELOPER_PAGE.Read());
}
