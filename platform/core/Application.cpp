/*
 * Answers questions about the app and device from one process-wide state object. Texts and the
 * data folder are worked out on first request and then kept, while reachability follows its
 * setting until a caller overrides it. URLs pass an allow-list before they reach the opener that
 * was set, or the log when there is none. Quitting is just a flag for others to poll, and the test
 * reset puts the whole state back to its defaults.
 */
#include "platform/core/Application.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/AppSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace Platform
{

namespace
{
constexpr const char* DATA_FOLDER_NAME = "game-hub";

struct AppState
{
    RuntimePlatform platform{RuntimePlatform::Android};
    std::string version;
    std::string identifier;
    std::string company;
    std::string product;
    std::string userDataFolder;
    // InternetReachability() overwrites this on each call until a value has been set, so the
    // default itself is never returned.
    NetworkReachability reachability{NetworkReachability::ViaLocalArea};
    bool reachabilitySet{false};
    int targetFrameRate{-1};
    int vSyncCount{1};
    std::function<bool(const std::string&)> urlOpener;
    std::string lastOpenedUrl;
    bool quitting{false};
};

// A function-local static is built on first use, so other static initialisers can already call
// Application.
AppState& A()
{
    static AppState s_state;
    return s_state;
}

// An empty slot means "not read yet". Once filled, later changes to the setting are not seen until
// ResetForTests() empties the slot; a setting that reads as empty is read again on each call.
const std::string& Cached(std::string& slot, const TextSetting& setting)
{
    if (slot.empty())
    {
        slot = setting.Read();
    }
    return slot;
}
} // namespace

RuntimePlatform Application::Platform()
{
    return A().platform;
}
void Application::SetPlatform(RuntimePlatform platform)
{
    A().platform = platform;
}
bool Application::IsEditor()
{
    return A().platform == RuntimePlatform::Editor;
}
// True until SetPlatform() is called, since the state starts out as Android.
bool Application::IsMobilePlatform()
{
    return A().platform == RuntimePlatform::Android || A().platform == RuntimePlatform::IPhone;
}
const std::string& Application::Version()
{
    return Cached(A().version, AppSettings::VERSION);
}
const std::string& Application::Identifier()
{
    return Cached(A().identifier, AppSettings::IDENTIFIER);
}
const std::string& Application::CompanyName()
{
    return Cached(A().company, AppSettings::COMPANY);
}
const std::string& Application::ProductName()
{
    return Cached(A().product, AppSettings::PRODUCT);
}

const std::string& Application::UserDataFolder()
{
    AppState& a = A();
    if (a.userDataFolder.empty())
    {
        // The first variable that is set and not empty wins. HUB_USER_DATA is used as it stands,
        // while the others get a subfolder: HOME=/home/me gives /home/me/.local/share/game-hub.
        // The last resort is relative to the working directory.
        if (const char* overridden = std::getenv("HUB_USER_DATA"); overridden && *overridden)
        {
            a.userDataFolder = overridden;
        }
        else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        {
            a.userDataFolder = std::string(xdg) + "/" + DATA_FOLDER_NAME;
        }
        else if (const char* home = std::getenv("HOME"); home && *home)
        {
            a.userDataFolder = std::string(home) + "/.local/share/" + DATA_FOLDER_NAME;
        }
        else
        {
            a.userDataFolder = std::string("./") + DATA_FOLDER_NAME;
        }
        // The error_code overload reports failure without throwing. The path is kept and returned
        // even then, so the error is logged once and not on each call.
        std::error_code error;
        std::filesystem::create_directories(a.userDataFolder, error);
        if (error)
        {
            Log::Error("Cannot create the user data folder " + a.userDataFolder + ": " + error.message());
        }
    }
    return a.userDataFolder;
}

void Application::SetUserDataFolder(std::string folder)
{
    std::error_code error;
    // Has to come before the move below, which leaves the parameter without a dependable value.
    // Passing an empty folder makes the next UserDataFolder() resolve it from the environment
    // again.
    std::filesystem::create_directories(folder, error);
    A().userDataFolder = std::move(folder);
}

std::string Application::SystemLanguage()
{
    return AppSettings::SYSTEM_LANGUAGE.Read();
}

NetworkReachability Application::InternetReachability()
{
    AppState& a = A();
    // The flag stays false here, so a changed setting shows up on the next call. The setting
    // yields just two of the three values; ViaCarrier has to come from SetInternetReachability().
    if (!a.reachabilitySet)
    {
        a.reachability = AppSettings::NETWORK_REACHABLE.Read() ? NetworkReachability::ViaLocalArea
                                                               : NetworkReachability::NotReachable;
    }
    return a.reachability;
}

void Application::SetInternetReachability(NetworkReachability reachability)
{
    A().reachability = reachability;
    A().reachabilitySet = true;
}

int Application::TargetFrameRate()
{
    return A().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps)
{
    A().targetFrameRate = fps;
}
int Application::VSyncCount()
{
    return A().vSyncCount;
}
void Application::SetVSyncCount(int count)
{
    A().vSyncCount = count;
}

bool Application::IsUrlAllowed(std::string_view url)
{
    // Web pages and store pages only: nothing that could run a program or read a local file.
    static constexpr std::string_view ALLOWED[] = {"https://", "market://"};
    for (std::string_view prefix : ALLOWED)
    {
        if (url.size() > prefix.size() && url.substr(0, prefix.size()) == prefix)
        {
            for (char c : url)
            {
                // Refuses spaces and control characters anywhere in the URL. Without the cast, a
                // platform with signed char would see the bytes of non-ASCII UTF-8 text as
                // negative and refuse them as well.
                if (static_cast<unsigned char>(c) < 0x21 || c == '\x7f')
                {
                    return false;
                }
            }
            return true;
        }
    }
    return false;
}

bool Application::OpenURL(std::string_view url)
{
    if (!IsUrlAllowed(url))
    {
        Log::Warning("Refused to open a URL with a scheme that is not allowed: " + std::string(url));
        return false;
    }
    AppState& a = A();
    // Recorded before the opener runs, so it holds the URL even when the opener returns false. A
    // refused URL leaves the previous value in place.
    a.lastOpenedUrl = std::string(url);
    if (a.urlOpener)
    {
        return a.urlOpener(a.lastOpenedUrl);
    }
    Log::Info("Open URL: " + a.lastOpenedUrl);
    return true;
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener)
{
    A().urlOpener = std::move(opener);
}
const std::string& Application::LastOpenedUrl()
{
    return A().lastOpenedUrl;
}

void Application::Quit()
{
    // Stops nothing by itself: whoever runs the loop has to ask IsQuitting().
    A().quitting = true;
}
bool Application::IsQuitting()
{
    return A().quitting;
}

void Application::ResetForTests()
{
    // Assigns in place, so references handed out earlier, such as the one from Version(), stay
    // valid but now see an emptied string.
    A() = AppState{};
}

} // namespace Platform
