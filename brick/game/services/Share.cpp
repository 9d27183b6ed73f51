/*
 * Captures the screen to a file while keeping the player informed, then hands control back through
 * a callback. Share passes the work to the main scene, or calls back at once when there is none,
 * so a caller waiting on the callback is not left hanging. ShareMessage stands apart: the routine
 * does not use its text.
 */
#include "brick/game/services/Share.h"

#include <filesystem>

#include "brick/framework/Log.h"
#include "brick/framework/table/TextTable.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/game/MainScene.h"
#include "brick/game/config/Configure.h"
#include "platform/services/ScreenCapture.h"

namespace Talvor::Services
{

namespace
{
constexpr float PROGRESS_SECONDS = 0.5f;
constexpr std::string_view SUBJECT_ID = "share_subject";
constexpr std::string_view TEXT_ID = "share_text";
constexpr std::string_view NO_SCENE_ERROR = "Share: no main scene to capture from";

void ShowProgress(bool visible)
{
    if (Qel::UI::UIManager::IsValidInstance())
    {
        Qel::UI::UIManager::Instance()->ShowProgress(visible, false);
    }
}
} // namespace

std::string ShareMessage()
{
    const ConfigureValues& configure = Configure::Current();
    return Qel::Table::TextTable::Localize(SUBJECT_ID) + "\n" + Qel::Table::TextTable::Localize(TEXT_ID) +
           "\n[Android: " + configure.m_androidMarketUrl + "]\n[iOS: " + configure.m_iosMarketUrl + "]";
}

Platform::Routine ShareRoutine(std::function<void()> callback)
{
    co_await Platform::EndOfFrame{};
    Platform::ScreenCapture::CaptureToFile(SHARE_FILE_NAME);
    co_await Platform::EndOfFrame{};
    // Comes after the capture and one more end of frame, which keeps the indicator out of the
    // picture.
    ShowProgress(true);
    co_await Platform::WaitSeconds{PROGRESS_SECONDS};
    const std::string path = Platform::ScreenCapture::PathOf(SHARE_FILE_NAME);
    std::error_code error;
    // With an error_code the check returns false on a file-system error instead of throwing, so
    // the routine still reaches the callback and hides the indicator.
    if (!std::filesystem::exists(path, error))
    {
        Qel::Log::Trace(std::string(MISSING_FILE_TRACE) + path);
    }
    co_await Platform::EndOfFrame{};
    if (callback)
    {
        // Runs while the indicator is still up; it is hidden once the callback returns.
        callback();
    }
    ShowProgress(false);
}

void Share(std::function<void()> callback)
{
    if (MainScene* scene = MainScene::Instance.Get())
    {
        scene->Share(std::move(callback));
        return;
    }
    Qel::Log::Error(NO_SCENE_ERROR);
    if (callback)
    {
        callback();
    }
}

} // namespace Talvor::Services
