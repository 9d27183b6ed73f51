#pragma once
// The brick game's screen manager, a per-scene singleton. A screen is a UILayer copied from the
// template "UI/" + its name and named after it. HUD layers are made once per name and kept: one is
// current, closed ones wait inactive in the storage container. Popups and tips stack above, the
// last one on top, and are destroyed when they close; tips do not make the UI modal. The manager
// also answers the back key, builds message boxes, drives the fade cover, shows the progress
// indicators and fits the root layer to the screen's shape and safe area.
//
// The event system is the runtime's single one: the drag threshold goes to it directly, and the
// UI raycasts are its casts (GetRaycasts keeps the hits inside the manager's canvas).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "brick/framework/SingletonBehaviour.h"
#include "brick/framework/ui/FadeImage.h"
#include "brick/framework/ui/UILayer.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace Qel::UI
{

class UIMessage;

struct UIManagerValues
{
    // One supported screen shape.
    struct RatioConfig
    {
        static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.UIManager.RatioConfig";
        static constexpr std::string_view TYPE_NAME = "RatioConfig";

        std::string m_comment;
        // The widest width-to-height ratio served.
        float m_ratio{0.0f};
        // Read by nothing.
        float m_topOffset{0.0f};
        float m_bottomOffset{0.0f};
        // 0 follows the width, 1 the height.
        float m_canvasScalerMatch{0.0f};
        // Read by the board.
        float m_boardScale{1.0f};
        bool m_availableTopBanner{false};

        friend bool operator==(const RatioConfig&, const RatioConfig&) = default;
    };
    // Designer values (the scene sets the containers and the indicators).
    // The scene's main camera when unset.
    Platform::Handle<Platform::Camera> m_camera;
    // The canvas on this object when unset.
    Platform::Handle<Platform::UI::Canvas> m_canvas;
    float m_inchToCm{2.54f};
    float m_dragThresholdCM{0.5f};
    bool m_usingSafeCanvas{true};
    Platform::Handle<Platform::UI::RectTransform> m_rootLayer;
    Platform::Handle<Platform::UI::RectTransform> m_hudLayer;
    Platform::Handle<Platform::UI::RectTransform> m_popupLayer;
    Platform::Handle<Platform::UI::RectTransform> m_popupStorage;
    Platform::Handle<Platform::SceneObject> m_blankProgressBar;
    Platform::Handle<Platform::SceneObject> m_systemProgressBar;
    // The first FadeImage among this object's children (inactive ones included) when unset.
    Platform::Handle<FadeImage> m_fadeController;
    std::string m_uiPath{"UI"};
    std::vector<RatioConfig> m_ratioConfigs;
    // Read by nothing.
    float m_bannerSize{96.0f};

    friend bool operator==(const UIManagerValues&, const UIManagerValues&) = default;
};

class UIManager : public Generic::SingletonBehaviour<UIManager>, public UIManagerValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.UIManager";
    static constexpr std::string_view TYPE_NAME = "UIManager";

    static constexpr std::string_view MESSAGE_UI = "Message";
    static constexpr std::string_view QUIT_UI = "Quit";
    // Canvas units kept free at the bottom of the root layer.
    static constexpr float BOTTOM_BAND = 120.0f;

    UIManager() = default;
    // A copy takes the designer values; it holds no layers.
    UIManager(const UIManager& other) : Generic::SingletonBehaviour<UIManager>(other), UIManagerValues(other)
    {
    }

    // Opening, finding, closing. Layers are found by their exact name.
    // A popup or tip of the name already open (and not closing) only comes to the top: its Open
    // is not run again and `args` are not used. Otherwise the kept HUD of the name, or a new copy
    // of its template, is placed, activated and opened with `args`. None when there is no
    // template (logged).
    UILayer* Open(std::string_view uiName, const Arguments& args = {});
    // The same; none when the layer is not a T (the layer stays open).
    template <class T> T* Open(std::string_view uiName, const Arguments& args = {})
    {
        return dynamic_cast<T*>(Open(uiName, args));
    }
    // The kept HUD of the name (open or parked), else the top-most popup or tip of the name.
    UILayer* Find(std::string_view uiName) const;
    template <class T> T* Find(std::string_view uiName) const { return dynamic_cast<T*>(Find(uiName)); }
    // Whether a popup or tip of the name is on the stack (HUD layers never count).
    bool IsOpen(std::string_view uiName) const;
    // Keeps an existing layer as a HUD under its object name, deactivated. A name already kept is
    // reported and nothing changes.
    void Register(UILayer& uiLayer);
    // The end of a layer's closing: a popup or tip leaves the stack and is destroyed; a HUD is
    // deactivated and parked (it stays the current HUD).
    void OnClose(UILayer& uiLayer);

    // Message boxes, each the screen "Message". The plain forms localise every text; the
    // Indirect forms pass texts unchanged (MessageIndirect localises all but the message).
    static UIMessage* MessageBox(std::string_view caption, std::string_view message);
    static UIMessage* MessageIndirect(std::string_view caption, std::string_view message);
    static UIMessage* MessageBox(std::string_view caption, std::string_view message, Action callBack,
                                 std::string_view buttonText);
    static UIMessage* MessageBoxIndirect(std::string_view caption, std::string_view message, Action callBack,
                                         std::string_view buttonText);
    static UIMessage* MessageBox(std::string_view caption, std::string_view message,
                                 Action leftButtonCallBack, std::string_view strLeftButton,
                                 Action rightButtonCallBack, std::string_view strRightButton);
    static UIMessage* MessageBoxIndirect(std::string_view caption, std::string_view message,
                                         Action leftButtonCallBack, std::string_view strLeftButton,
                                         Action rightButtonCallBack, std::string_view strRightButton);

    // The fade cover. Without one the fades call their action at once and FadeSet does nothing.
    void FadeSet(float alpha);
    void FadeIn(float duration, const Action& action);
    void FadeOut(float duration, const Action& action);
    void FadeCall(const Action& action, float duration);

    // The blank indicator when asked for and present, else the system one when present.
    void ShowProgress(bool visible, bool useBlank);

    // A popup (not a tip) is open.
    bool IsModalOpen() const;
    // Modal, or the pointer is over an image that catches it, an interactable control or a popup.
    bool IsCoveredUI();
    bool IsPointerOverUIObject();
    // The manager's canvas's hits at a screen point, top-most first.
    std::vector<Platform::UI::RaycastResult> GetRaycasts(Platform::Vector2 position);

    // The manager's camera; none while no manager lives.
    static Platform::Camera* Camera();
    // The UI camera's width over height (the screen's without a camera).
    float AspectRatio() const;
    // The canvas scaler's reference width over height; the camera's ratio without a scaler.
    float ReferenceAspectRatio() const;
    // None when no configuration fits the camera.
    const RatioConfig* CurrentRatioConfig() const;
    bool IsAvailableTopBanner() const;
    // Applies a configuration's match and, with the safe canvas, the safe area; then the band.
    void UpdateCanvasScaler(const RatioConfig& config);

    // The layers on the popup stack, bottom first, and the current HUD.
    const std::vector<Platform::Handle<UILayer>>& PopupStack() const { return m_popupLayerStack; }
    UILayer* CurrentHud() const { return m_curHudLayer.Get(); }

    // The brick game asks for a full collection of unreachable memory before a level; memory
    // here is freed as it goes, so it is only traced.
    static void CollectUnreachableMemory();

protected:
    void OnAwakeSingleton() override;
    void OnInitialize() override;
    void OnFrame() override;

private:
    static void HideProgressAfterStartUp();
    static UIMessage* OpenMessage(const Arguments& args);

    // The top-most popup or tip of the name, none when there is none; closing ones only when asked.
    UILayer* FindOnStack(std::string_view uiName, bool includeClosing) const;
    UILayer* GetSafeLayer(std::string_view uiName);
    UILayer* InstantiateLayer(std::string_view uiName);
    void SetRectTransform(UILayer& layer, Platform::UI::RectTransform* container);
    void ProcessBackKey();
    void UpdateSaferect();
    void DropDeadLayers();

    Platform::Handle<Platform::UI::CanvasScaler> m_canvasScaler;
    std::map<std::string, Platform::Handle<UILayer>, std::less<>> m_storedLayerList;
    std::vector<Platform::Handle<UILayer>> m_popupLayerStack;
    Platform::Handle<UILayer> m_curHudLayer;
    Platform::UI::PointerEventData m_pointerEventData;
    std::vector<Platform::UI::RaycastResult> m_raycastResults;
    RatioConfig m_currentRatioConfig;
    bool m_hasRatioConfig{false};
};

} // namespace Qel::UI
