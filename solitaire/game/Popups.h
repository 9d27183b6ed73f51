/*
 * Declares four screens, each split into a struct of scene handles and a behaviour class that
 * inherits it. The handles can thus be compared and copied as one value, apart from the logic. No
 * class keeps a shown flag of its own: whether a screen is visible lives in its canvas group.
 */
#pragma once
// The result pop-up (stars and level in arcade, the best three times in classic), the rate
// pop-up, the one-second loading screen and the spare start menu.

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"

namespace Platform::UI
{
class Button;
class CanvasGroup;
class Text;
} // namespace Platform::UI

struct PopupControllerValues
{
    // Opacity, place and input of the whole pop-up; IsShown reads its opacity.
    Platform::Handle<Platform::UI::CanvasGroup> Alpha;
    Platform::Handle<Platform::SceneObject> Stars;
    // Set active by showing and by hiding alike, so Alpha alone decides whether the pop-up is
    // seen.
    Platform::Handle<Platform::SceneObject> Panel;
    // Lit from index 0 upwards; a win earns at least one star, so the first is on in arcade.
    std::array<Platform::Handle<Platform::SceneObject>, 3> Star;
    Platform::Handle<Platform::SceneObject> TopScore;
    // Index 0 is rank 1; times beyond the third are not displayed.
    std::array<Platform::Handle<Platform::UI::Text>, 3> Top;
    Platform::Handle<Platform::UI::Text> YourScore;
    Platform::Handle<Platform::UI::Text> Level;
    // On in arcade and off in classic. HidePopup leaves it alone, since each layout sets it.
    Platform::Handle<Platform::UI::Button> Retry;

    friend bool operator==(const PopupControllerValues&, const PopupControllerValues&) = default;
};

class PopupController : public Platform::Behaviour, public PopupControllerValues
{
public:
    static constexpr const char* LEVEL_PATTERN = "Level {0}";
    static constexpr const char* TOP_PATTERN = "{0}   {1}:{2:00}";
    static constexpr const char* TOP_WORD = "TOP ";
    static constexpr const char* YOUR_PATTERN = "{0} {1}:{2:00}";
    static constexpr const char* YOUR_WORD = "Your Time :";
    static constexpr const char* SECONDS_MARK = "s";

    PopupController() = default;
    // Both bases have to be named here: a hand-written copy constructor would otherwise
    // default-construct them and the copy would lose its handles.
    PopupController(const PopupController& other) : Platform::Behaviour(other), PopupControllerValues(other)
    {
    }
    static PopupController* instance();
    void OnCreated() override;

    // Takes seconds. In classic mode it also saves the time, so it should run once per win.
    void ShowPopup(int time);
    void HidePopup();
    bool IsShown() const;
    void OnButtonRetryClick();
    void OnButtonNextClick();

    // The rank counts from 1 and is printed as given.
    static std::string TopLine(int rank, int time);
    static std::string YourTimeLine(int time);

private:
    void ShowPopUpModeArcade(int time);
    // The position in topscore becomes the rank; nothing is sorted here, so the list has to arrive
    // best first.
    void ShowPopUpModeClassis(int time, const std::vector<int>& topscore);

    static Platform::Handle<PopupController> s_instance;
};

struct PopUpRateControllerValues
{
    Platform::Handle<Platform::UI::CanvasGroup> Alpha;

    friend bool operator==(const PopUpRateControllerValues&, const PopUpRateControllerValues&) = default;
};

class PopUpRateController : public Platform::Behaviour, public PopUpRateControllerValues
{
public:
    // A prefix only; on Android the market scheme opens the store app.
    static constexpr const char* STORE_URL = "market://details?id=";

    PopUpRateController() = default;
    PopUpRateController(const PopUpRateController& other)
        : Platform::Behaviour(other), PopUpRateControllerValues(other)
    {
    }
    void ShowPopUpRate();
    void HidePopUpRate();
    bool IsShown() const;
    void OnButtonRateClick();
    void OnButtonNotNowClick();
};

struct LoadingControllerValues
{
    Platform::Handle<Platform::UI::CanvasGroup> Loading;

    friend bool operator==(const LoadingControllerValues&, const LoadingControllerValues&) = default;
};

class LoadingController : public Platform::Behaviour, public LoadingControllerValues
{
public:
    static constexpr float LOADING_SECONDS = 1.0f;

    LoadingController() = default;
    LoadingController(const LoadingController& other)
        : Platform::Behaviour(other), LoadingControllerValues(other)
    {
    }
    void ShowLoading();
    // Calling it early does not cancel the running tween, which calls it again at its end.
    void HideLoading();
    bool IsShown() const;
};

struct MainMenuControllerValues
{
    Platform::Handle<Platform::UI::CanvasGroup> HomeMenu;

    friend bool operator==(const MainMenuControllerValues&, const MainMenuControllerValues&) = default;
};

class MainMenuController : public Platform::Behaviour, public MainMenuControllerValues
{
public:
    MainMenuController() = default;
    MainMenuController(const MainMenuController& other)
        : Platform::Behaviour(other), MainMenuControllerValues(other)
    {
    }
    void ShowHome();
    void HideHome();
    // Closes this menu before handing over to the home controller.
    void OnStartGameClick();
    void OnSettingClick();
};
