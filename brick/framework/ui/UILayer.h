#pragma once
// Base of every brick screen: HUD screens, popups and tips. It keeps the arguments of its last
// open, plays its open and close animations and sounds, answers the back key and tells one
// listener once it has closed. The UI manager creates, places and removes layers.
//
// Arguments are positional and of any kind, so they are a std::vector<std::any>: texts travel as
// std::string, callbacks as Action, numbers as int or float; an empty std::any is "none". The
// readers below give an empty value for a missing element or one of another kind.

#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "brick/framework/tween/Tweener.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Qel::UI
{

// A parameterless callback; empty is "none".
using Action = std::function<void()>;
using Arguments = std::vector<std::any>;

// The element as a text: empty when it is missing or not a std::string (or a C string).
std::string ArgumentText(const Arguments& args, std::size_t index);
// The element as a callback: empty when it is missing, empty or not an Action.
Action ArgumentAction(const Arguments& args, std::size_t index);
// Whether the element is missing or an empty std::any.
bool IsArgumentEmpty(const Arguments& args, std::size_t index);

struct UILayerValues
{
    static constexpr std::string_view DEFAULT_OPEN_CLIP = "dialog_open";
    static constexpr std::string_view DEFAULT_CLOSE_CLIP = "dialog_close";
    enum class Type
    {
        Hud = 0,
        Popup = 1,
        Tip = 2,
    };
    struct RatioOffset
    {
        static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.UILayer.RatioOffset";
        static constexpr std::string_view TYPE_NAME = "RatioOffset";

        Platform::Handle<Platform::UI::RectTransform> m_offsetTarget;
        Platform::Vector2 m_offset{};

        friend bool operator==(const RatioOffset&, const RatioOffset&) = default;
    };
    // Carried with the templates; nothing applies it.
    struct RatioOffsetTarget
    {
        static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.UILayer.RatioOffsetTarget";
        static constexpr std::string_view TYPE_NAME = "RatioOffsetTarget";

        std::string m_comment;
        float m_ratio{0.0f};
        std::vector<RatioOffset> m_offsets;

        friend bool operator==(const RatioOffsetTarget&, const RatioOffsetTarget&) = default;
    };
    // Designer values; durations in seconds.
    Type m_layerType{Type::Popup};
    bool m_closeByBackkey{false};
    // What slides during the animations; the layer's own transform when unset.
    Platform::Handle<Platform::Transform> m_contentTransform;
    bool m_usingDefaultAnimation{true};
    bool m_usingOpenAnimation{true};
    bool m_usingCloseAnimation{true};
    float m_openDuration{0.8f};
    float m_closeDuration{0.3f};
    Platform::Ease m_openEaseType{Platform::Ease::OutQuad};
    Platform::Ease m_closeEaseType{Platform::Ease::InQuad};
    // Read by nothing.
    bool m_playDefaultTweener{true};
    std::vector<Platform::Handle<Tween::Tweener>> m_defaultTweeners;
    std::string m_openClipName{DEFAULT_OPEN_CLIP};
    std::string m_closeClipName{DEFAULT_CLOSE_CLIP};
    std::vector<RatioOffsetTarget> m_ratioTargets;

    friend bool operator==(const UILayerValues&, const UILayerValues&) = default;
};

class UILayer : public Platform::Behaviour, public UILayerValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.UILayer";
    static constexpr std::string_view TYPE_NAME = "UILayer";

    // Canvas units the content rises while opening and sinks while closing.
    static constexpr float OPEN_SLIDE = 30.0f;
    static constexpr float CLOSE_SLIDE = 20.0f;

    // Called once after the layer has closed, then cleared.
    Action OnClosedCallback;

    UILayer() = default;
    // A copy takes the designer values; it is not open and has no callback.
    UILayer(const UILayer& other) : Platform::Behaviour(other), UILayerValues(other) {}

    Type LayerType() const { return m_layerType; }
    bool IsStarted() const { return m_isStarted; }
    bool IsClosing() const { return m_isClosing; }
    const Arguments& GetArguments() const { return m_arguments; }
    // The group whose opacity the animations move; none: the layer never fades.
    Platform::UI::CanvasGroup* GetCanvasGroup() const { return m_canvasGroup.Get(); }

    // Called by the UI manager once the layer is placed and active. Overrides call the base
    // first, then read GetArguments() in OnOpen.
    virtual void Open(const Arguments& args);
    // Plays the open sound.
    virtual void OnOpen();
    // Starts closing; a second call before the next Open does nothing.
    virtual void Close();
    // The end of closing; overrides call the base.
    virtual void OnClose();
    // The back key's hook for a HUD layer: true when handled. The base handles nothing.
    virtual bool Back();

    // Every default tweener, in order, rewound and played in that direction.
    void PlayDefaultTweener(bool isForward);

protected:
    // Overrides call the base first.
    void OnCreated() override;
    void OnStarted() override;

private:
    void Prepare();
    void KillAnimation();
    Platform::Transform& Content();

    Platform::Handle<Platform::UI::CanvasGroup> m_canvasGroup;
    Platform::Handle<Platform::Transform> m_transform;
    Arguments m_arguments;
    Platform::Tween m_fadeTween;
    Platform::Tween m_slideTween;
    bool m_isStarted{false};
    bool m_isClosing{false};
    bool m_prepared{false};
};

} // namespace Qel::UI
