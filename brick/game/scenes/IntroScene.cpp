/*
 * Runs the opening of the game as one coroutine. OnCreated sets the starting picture, with the
 * black cover on and the progress bar hidden; OnStarted initialises the tables and then starts the
 * routine, which sets up configuration and sound before it asks for the main scene. That scene is
 * held back from activation while ShowProgress follows its loading, and is released at the end. UI
 * handles are tested at each use, so a scene lacking one of these elements still gets through the
 * sequence.
 */
#include "brick/game/scenes/IntroScene.h"

#include "brick/framework/Log.h"
#include "brick/framework/sound/SoundManager.h"
#include "brick/framework/table/TableManager.h"
#include "brick/game/config/Configure.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Talvor
{

namespace
{
constexpr std::string_view INITIALIZE_TRACE = "Initialize Managers.";
constexpr std::string_view GAME_SERVICE_TRACE = "Initialize the platform game service.";
} // namespace

std::string IntroScene::ProgressText(float value)
{
    return Platform::Format(PROGRESS_FORMAT, value);
}

void IntroScene::OnCreated()
{
    if (Platform::UI::Slider* slider = m_loadingSlider.Get())
    {
        slider->SetValue(0.0f);
        slider->GetSceneObject().SetActive(false);
    }
    if (Platform::UI::Image* cover = m_fadeImage.Get())
    {
        cover->GetSceneObject().SetActive(true);
        cover->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    }
    Platform::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    Platform::Application::SetVSyncCount(VSYNC_COUNT);
    Platform::Input::SetMultiTouchEnabled(false);
}

void IntroScene::OnStarted()
{
    Scene::OnStarted();
    if (Qel::Table::TableManager* tables = Qel::Table::TableManager::Instance())
    {
        // The tables come before the routine starts, so they have been initialised by the time it
        // reaches configuration and sound.
        tables->Initialize(nullptr);
    }
    StartRoutine(LOADING_ROUTINE, LoadingMainScene());
}

void IntroScene::OnDestroyed()
{
    StopRoutine(LOADING_ROUTINE);
    Scene::OnDestroyed();
}

void IntroScene::ShowProgress(float value)
{
    if (Platform::UI::Slider* slider = m_loadingSlider.Get())
    {
        slider->SetValue(value);
        // Reads the value back so that the text agrees with the bar if the slider has limited the
        // value to its range.
        value = slider->Value();
    }
    if (Platform::UI::Text* text = m_loadingText.Get())
    {
        text->SetText(ProgressText(value));
    }
}

Platform::Routine IntroScene::LoadingMainScene()
{
    // Waiting for the end of the frame lets the black cover be drawn once before it begins to
    // fade.
    co_await Platform::EndOfFrame{};
    if (Platform::UI::Image* cover = m_fadeImage.Get())
    {
        Platform::Tweens::Fade(*cover, 0.0f, FADE_TIME).SetLink(*this);
    }
    Qel::Log::Trace(INITIALIZE_TRACE);
    if (Configure* configure = Configure::Instance())
    {
        configure->Initialize(nullptr);
    }
    if (Qel::Sound::SoundManager* sound = Qel::Sound::SoundManager::Instance())
    {
        sound->Initialize(nullptr);
    }
    Qel::Log::Trace(GAME_SERVICE_TRACE);
    co_await Platform::EndOfFrame{};

    if (Platform::UI::Slider* slider = m_loadingSlider.Get())
    {
        Platform::Transform& bar = slider->GetTransform();
        // The bar is flattened to zero height before it is switched on; otherwise it could show at
        // full size before the growing tween takes hold.
        bar.SetLocalScale({1.0f, 0.0f, 1.0f});
        slider->GetSceneObject().SetActive(true);
        Platform::Tweens::ScaleY(bar, 1.0f, SLIDER_GROW_TIME).SetLink(*this);
    }
    m_load = Platform::SceneManager::LoadSceneAsync(MAIN_SCENE);
    if (!m_load)
    {
        co_return;
    }
    m_load->SetAllowActivation(false);
    // A held load stops at 0.9, so waiting for 1.0 here would never end.
    while (m_load->Progress() < READY_PROGRESS)
    {
        ShowProgress(m_load->Progress());
        co_await Platform::NextFrame{};
    }
    co_await Platform::EndOfFrame{};
    if (Platform::SceneObject* atlas = m_dummyForAtlas.Get())
    {
        atlas->SetActive(true);
    }
    // Fills the last step by hand, since the loop ends at 0.9: the text goes to "100.0%" instead
    // of staying near "90.0%".
    ShowProgress(1.0f);
    if (Platform::UI::Image* cover = m_fadeImage.Get())
    {
        cover->GetSceneObject().SetActive(true);
        Platform::Tweens::Fade(*cover, 1.0f, FADE_TIME).SetLink(*this);
    }
    m_load->SetAllowActivation(true);
}

} // namespace Talvor
