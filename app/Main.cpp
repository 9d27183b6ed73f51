// The application's entry point: the desktop window (or, with --headless or without a display, the
// same run without drawing).

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "platform/core/Settings.h"
#include "platform/frontend/FrontEnd.h"
#include "platform/render/Camera.h"
#include "platform/services/DesktopUrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace Platform;

namespace
{
void RegisterPlaceholderScenes()
{
    SceneManager::Register("Splash", 0, [] {
        SceneObject* cameraObject = SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        Camera* camera = cameraObject->AddComponent<Camera>();
        camera->SetBackgroundColor(Color(0.1f, 0.12f, 0.2f, 1.0f));
        SceneObject* canvasObject = UI::CreateUIObject("Canvas");
        canvasObject->AddComponent<UI::Canvas>();
        auto* scaler = canvasObject->AddComponent<UI::CanvasScaler>();
        (void)scaler;
        SceneObject* label = UI::CreateUIObject("Title", &canvasObject->GetTransform());
        UI::RectOf(*label).SetSizeDelta({900, 200});
        auto* text = label->AddComponent<UI::Text>();
        text->SetText("Game Hub");
        text->SetFontSize(90);
        text->SetAlignment(UI::TextAnchor::MiddleCenter);
    });
}
} // namespace

int main(int argc, char** argv)
{
    FrontEnd::Options options;
    std::string error;
    if (!FrontEnd::ParseOptions(argc, argv, options, error))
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
    SceneManager::SceneLoaded().Add([](const Scene& scene, LoadSceneMode) {
        std::printf("scene: %s\n", scene.name.c_str());
        std::fflush(stdout);
    });
    const int result = FrontEnd::Run(options, [&options] {
        RegisterPlaceholderScenes();
        if (options.scene.empty())
        {
            SceneManager::LoadScene(0);
        }
        else
        {
            SceneManager::LoadScene(options.scene);
        }
    });
    Prefs::Close();
    return result;
}
