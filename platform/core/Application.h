#pragma once
// What the application knows about itself and the device it runs on.

#include <functional>
#include <string>
#include <string_view>

namespace Platform
{

enum class RuntimePlatform
{
    Android,
    IPhone,
    Desktop,
    Editor,
};

enum class NetworkReachability
{
    NotReachable,
    ViaCarrier,
    ViaLocalArea,
};

class Application
{
public:
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool IsEditor();
    static bool IsMobilePlatform();
    static const std::string& Version();
    static const std::string& Identifier();
    static const std::string& CompanyName();
    static const std::string& ProductName();

    // The folder for the preference store, analytics and captures (created on first use).
    static const std::string& UserDataFolder();
    static void SetUserDataFolder(std::string folder);

    // The device's language by its English name ("English", "French"...): the setting
    // "app.system_language", English when unset.
    static std::string SystemLanguage();

    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int VSyncCount();
    static void SetVSyncCount(int count);

    // Opens a URL only when its scheme is on the allow-list; false (logged) otherwise.
    static bool OpenURL(std::string_view url);
    static bool IsUrlAllowed(std::string_view url);
    // What actually opens an allowed URL (the front end sets one; the default only logs).
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
    static const std::string& LastOpenedUrl();

    static void Quit();
    static bool IsQuitting();

    static void ResetForTests();
};

} // namespace Platform
