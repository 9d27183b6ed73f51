/*
 * Decides whether an address may be opened and starts the configured program for it. The
 * application's own rule comes first, then store links are turned away, then everything that is
 * not https. Started programs are held in a static list, and both Open and RunningCount first drop
 * those that have ended.
 */
#include "platform/services/DesktopUrlOpener.h"

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/services/ChildProcess.h"
#include "platform/services/ServiceSettings.h"

namespace Platform
{

namespace
{
constexpr std::string_view WEB_SCHEME = "https://";
constexpr std::string_view STORE_SCHEME = "market://";

// Kept until they end so none is left a zombie.
std::vector<std::unique_ptr<ChildProcess>>& Openers()
{
    static std::vector<std::unique_ptr<ChildProcess>> s_openers;
    return s_openers;
}

void ReapEnded()
{
    // HasEnded collects the exit status, so an entry dropped here leaves no zombie behind.
    std::erase_if(Openers(), [](const std::unique_ptr<ChildProcess>& p) { return p->HasEnded(); });
}
} // namespace

void DesktopUrlOpener::Install()
{
    Application::SetUrlOpener(&DesktopUrlOpener::Open);
}

bool DesktopUrlOpener::Open(const std::string& url)
{
    ReapEnded();
    if (!Application::IsUrlAllowed(url))
    {
        Log::Warning("Refused to open a URL with a scheme that is not allowed: " + url);
        return false;
    }
    if (url.starts_with(STORE_SCHEME))
    {
        Log::Info("No store app on this desktop; store link not opened: " + url);
        return false;
    }
    if (!url.starts_with(WEB_SCHEME))
    {
        Log::Warning("Only web pages open on this desktop: " + url);
        return false;
    }
    std::string error;
    // With default options the program's output goes to /dev/null and stays out of the
    // application's own.
    auto opener = ChildProcess::Start({ServiceSettings::DESKTOP_URL_OPENER.Read(), url}, {}, &error);
    if (!opener)
    {
        Log::Warning("Cannot open " + url + ": " + error);
        return false;
    }
    Log::Info("Opened " + url);
    Openers().push_back(std::move(opener));
    // Success means the program started; whether it shows the page is not known here.
    return true;
}

int DesktopUrlOpener::RunningCount()
{
    ReapEnded();
    return static_cast<int>(Openers().size());
}

} // namespace Platform
