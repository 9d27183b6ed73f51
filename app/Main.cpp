// The application's entry point: the desktop window (or, with --headless or without a display, the
// same run without drawing).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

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
// --tour: the headless road through every game and back, printing each scene entered.
int RunTour()
{
    RegisterGames();
    ShellApp::RegisterScenes();
    // The tour hands over one line per call. Its bool result becomes the process's exit status, so
    // a script can tell a failed tour without reading the output.
    const bool ok = ShellApp::RunTour(
        [](std::string_view line)
        {
            // A string_view need not end in a null character, so the precision bounds the print;
            // printf requires that precision to be an int.
            std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
            std::fflush(stdout);
        });
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
} // namespace

// Both paths past the opening of Prefs, the tour and the normal run, keep their result in a
// variable so that Prefs is closed after the scenes have run and before main returns.
int main(int argc, char** argv)
{
    FrontEnd::Options options;
    std::string error;
    if (!FrontEnd::ParseOptions(argc, argv, options, error))
    {
        std::fprintf(stderr, "%s\n%s", error.c_str(), FrontEnd::Usage());
        return EXIT_FAILURE;
    }
    if (options.help)
    {
        std::fputs(FrontEnd::Usage(), stdout);
        return EXIT_SUCCESS;
    }
    if (options.log)
    {
        Log::KeepOn();
    }
    // Printed so that any run can be repeated with --seed.
    std::printf("seed: %u\n", FrontEnd::SeedRandom(options));
    std::fflush(stdout);
    Application::SetPlatform(RuntimePlatform::Desktop);
    const std::string settings = Application::UserDataFolder() + "/settings.json";
    // The file is opened only to see whether it can be read. Without one, LoadFile is not called
    // and the run goes on.
    if (std::FILE* f = std::fopen(settings.c_str(), "rb"))
    {
        std::fclose(f);
        Settings::LoadFile(settings);
    }
    Prefs::OpenFile(Application::UserDataFolder() + "/prefs.db");
    DesktopUrlOpener::Install();
    if (options.tour)
    {
        const int result = RunTour();
        Prefs::Close();
        return result;
    }
    // Added before Run, so the first scene loaded is printed too. The tour has returned by now and
    // prints its own lines instead.
    SceneManager::SceneLoaded().Add(
        [](const Scene& scene, LoadSceneMode)
        {
            std::printf("scene: %s\n", scene.name.c_str());
            std::fflush(stdout);
        });
    // The callback holds options by reference, which works because Run is called while main's
    // options still exists. Scenes are registered before one is loaded by name: "MainMenu" in
    // options.scene loads that scene directly, an empty name starts the shell.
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
