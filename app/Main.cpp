// The application's entry point: the desktop window (or, with --headless or without a display, the
// same run without drawing).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/Games.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "platform/core/Settings.h"
#include "platform/frontend/FrontEnd.h"
#include "platform/services/DesktopUrlOpener.h"
#include "shell/hub/ShellApp.h"

using namespace Platform;

namespace
{
constexpr std::string_view TOUR_FLAG = "--tour";

// --tour: the headless road through every game and back, printing each scene entered.
int RunTour()
{
    RegisterGames();
    ShellApp::RegisterScenes();
    const bool ok = ShellApp::RunTour(
        [](std::string_view line)
        {
            std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
            std::fflush(stdout);
        });
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
} // namespace

int main(int argc, char** argv)
{
    bool tour = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i)
    {
        if (i > 0 && argv[i] == TOUR_FLAG)
        {
            tour = true;
            continue;
        }
        args.push_back(argv[i]);
    }
    FrontEnd::Options options;
    std::string error;
    if (!FrontEnd::ParseOptions(static_cast<int>(args.size()), args.data(), options, error))
    {
        std::fprintf(stderr, "%s\n%s", error.c_str(), FrontEnd::Usage());
        return EXIT_FAILURE;
    }
    Application::SetPlatform(RuntimePlatform::Desktop);
    const std::string settings = Application::UserDataFolder() + "/settings.json";
    if (std::FILE* f = std::fopen(settings.c_str(), "rb"))
    {
        std::fclose(f);
        Settings::LoadFile(settings);
    }
    Prefs::OpenFile(Application::UserDataFolder() + "/prefs.db");
    DesktopUrlOpener::Install();
    if (tour)
    {
        const int result = RunTour();
        Prefs::Close();
        return result;
    }
    SceneManager::SceneLoaded().Add(
        [](const Scene& scene, LoadSceneMode)
        {
            std::printf("scene: %s\n", scene.name.c_str());
            std::fflush(stdout);
        });
    const int result = FrontEnd::Run(options,
                                     [&options]
                                     {
                                         RegisterGames();
                                         ShellApp::RegisterScenes();
                                         if (options.scene.empty())
                                         {
                                             ShellApp::Start();
                                         }
                                         else
                                         {
                                             SceneManager::LoadScene(options.scene);
                                         }
                                     });
    Prefs::Close();
    return result;
}
