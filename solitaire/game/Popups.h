#pragma once
// The result pop-up (stars and level in arcade, the best three times in classic), the rate
// pop-up, the one-second loading screen and the spare start menu.

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace Platform::UI
{
class Button;
class CanvasGroup;
class Text;
} // namespace Platform::UI

class PopupController : public Platform::Behaviour
{
public:
    static constexpr const char* LEVEL_PATTERN = "Level {0}";
    static constexpr const char* TOP_PATTERN = "{0}   {1}:{2:00}";
    static constexpr const char* TOP_WORD = "TOP ";
    static constexpr const char* YOUR_PATTERN = "{0} {1}:{2:00}";
    static constexpr const char* YOUR_WORD = "Your Time :";
    static constexpr const char* SECONDS_MARK = "s";

    Platform::Handle<Platform::UI::CanvasGroup> Alpha;
    Platform::Handle<Platform::SceneObject> Stars;
    Platform::Handle<Platform::SceneObject> Panel;
    std::array<Platform::Handle<Platform::SceneObject>, 3> Star;
    Platform::Handle<Platform::SceneObject> TopScore;
    std::array<Platform::Handle<Platform::UI::Text>, 3> Top;
    Platform::Handle<Platform::UI::Text> YourScore;
    Platform::Handle<Platform::UI::Text> Level;
    Platform::Handle<Platform::UI::Button> Retry;

    PopupController() = default;
    PopupController(const PopupController&) = default;
    static PopupController* instance();
    void OnCreated() override;

    void ShowPopup(int time);
    void HidePopup();
    bool IsShown() const;
    void OnButtonRetryClick();
    void OnButtonNextClick();

    static std::string TopLine(int rank, int time);
    static std::string YourTimeLine(int time);

private:
    void ShowPopUpModeArcade(int time);
    void ShowPopUpModeClassis(int time, const std::vector<int>& topscore);

    static Platform::Handle<PopupController> s_instance;
};

class PopUpRateController : public Platform::Behaviour
{
public:
    static constexpr const char* STORE_URL = "market://details?id=";

    Platform::Handle<Platform::UI::CanvasGroup> Alpha;

    PopUpRateController() = default;
    PopUpRateController(const PopUpRateController&) = default;
    void ShowPopUpRate();
    void HidePopUpRate();
    bool IsShown() const;
    void OnButtonRateClick();
    void OnButtonNotNowClick();
};

class LoadingController : public Platform::Behaviour
{
public:
    static constexpr float LOADING_SECONDS = 1.0f;

    Platform::Handle<Platform::UI::CanvasGroup> Loading;

    LoadingController() = default;
    LoadingController(const LoadingController&) = default;
    void ShowLoading();
    void HideLoading();
    bool IsShown() const;
};

class MainMenuController : public Platform::Behaviour
{
public:
    Platform::Handle<Platform::UI::CanvasGroup> HomeMenu;

    MainMenuController() = default;
    MainMenuController(const MainMenuController&) = default;
    void ShowHome();
    void HideHome();
    void OnStartGameClick();
    void OnSettingClick();
};
