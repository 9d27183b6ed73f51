#pragma once
// The brick game's entry scene: it sets the game's frame rate and input, initialises the
// persistent services (tables, then configuration and sound) and loads the main scene
// asynchronously behind a progress bar and a black cover, letting it in once it is ready.

#include <memory>
#include <string>
#include <string_view>

#include "brick/framework/Scene.h"
#include "platform/core/Object.h"
#include "platform/core/Scenes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Talvor
{

struct IntroSceneValues
{
    Platform::Handle<Platform::UI::Slider> m_loadingSlider;
    Platform::Handle<Platform::UI::Text> m_loadingText;
    // A full-screen image used as the black cover.
    Platform::Handle<Platform::UI::Image> m_fadeImage;
    // Switched on once the main scene is ready.
    Platform::Handle<Platform::SceneObject> m_dummyForAtlas;

    friend bool operator==(const IntroSceneValues&, const IntroSceneValues&) = default;
};

class IntroScene : public Qel::Scene, public IntroSceneValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.IntroScene";
    static constexpr std::string_view TYPE_NAME = "IntroScene";
    static constexpr std::string_view SCENE_NAME = "introScene";
    static constexpr std::string_view MAIN_SCENE = "MainScene";
    static constexpr std::string_view LOADING_ROUTINE = "LoadingMainScene";
    static constexpr std::string_view PROGRESS_FORMAT = "{0:P1}";
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr int VSYNC_COUNT = 1;
    static constexpr float FADE_TIME = 1.0f;
    static constexpr float SLIDER_GROW_TIME = 0.3f;
    // The asynchronous load reports this once the scene is ready and held.
    static constexpr float READY_PROGRESS = 0.9f;

    IntroScene() = default;
    IntroScene(const IntroScene& other) : Scene(other), IntroSceneValues(other) {}

    // The progress text of a value: "45.0%".
    static std::string ProgressText(float value);

    // The pending load of the main scene; none before the routine asks for it.
    const std::shared_ptr<Platform::AsyncLoad>& PendingLoad() const { return m_load; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Platform::Routine LoadingMainScene();
    void ShowProgress(float value);

    std::shared_ptr<Platform::AsyncLoad> m_load;
};

} // namespace Talvor
