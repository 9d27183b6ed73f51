// The application's entry point. Until the games and the window join, it runs headless: it
// registers the start-up scenes, steps frames and prints each scene it enters.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"

using namespace Platform;

namespace
{
struct Options
{
    bool headless{false};
    float seconds{10.0f};
    std::string scene;
};

Options ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        if (arg == "--headless")
        {
            options.headless = true;
        }
        else if (arg == "--seconds" && i + 1 < argc)
        {
            options.seconds = std::strtof(argv[++i], nullptr);
        }
        else if (arg == "--scene" && i + 1 < argc)
        {
            options.scene = argv[++i];
        }
    }
    return options;
}

void RegisterPlaceholderScenes()
{
    SceneManager::Register("Splash", 0, [] { SceneObject::Create("Splash"); });
    SceneManager::Register("MainMenu", 2, [] { SceneObject::Create("Hub"); });
}
} // namespace

int main(int argc, char** argv)
{
    const Options options = ParseOptions(argc, argv);
    Application::SetPlatform(RuntimePlatform::Desktop);
    Prefs::OpenFile(Application::UserDataFolder() + "/prefs.db");
    RegisterPlaceholderScenes();
    SceneManager::SceneLoaded().Add([](const Scene& scene, LoadSceneMode) {
        std::printf("scene: %s\n", scene.name.c_str());
        std::fflush(stdout);
    });
    if (options.scene.empty())
    {
        SceneManager::LoadScene(0);
    }
    else
    {
        SceneManager::LoadScene(options.scene);
    }
    constexpr float FRAME = 1.0f / 60.0f;
    const int frames = static_cast<int>(options.seconds / FRAME);
    for (int i = 0; i < frames && !Runtime::QuitRequested(); ++i)
    {
        Runtime::Frame(FRAME);
        if (i == 60)
        {
            SceneManager::LoadScene("MainMenu");
        }
    }
    Runtime::SendApplicationQuit();
    Prefs::Close();
    return EXIT_SUCCESS;
}
