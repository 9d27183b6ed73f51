#pragma once
// A frame-time overlay for testing: a yellow label near the top-left of the screen showing the
// smoothed real frame time and the rate it gives. The label is a UI text on an overlay canvas of
// its own, made under this component's object when it is created.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/ui/Text.h"

namespace Qel::Helper
{

class FPSDisplayer : public Platform::Behaviour
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Helper.FPSDisplayer";
    static constexpr std::string_view TYPE_NAME = "FPSDisplayer";
    static constexpr std::string_view LABEL_FORMAT = "{0:0.0} ms ({1:0.} fps)";
    // Share of each new frame time taken into the smoothed one.
    static constexpr float SMOOTHING = 0.1f;
    // Drawn above every other canvas.
    static constexpr int OVERLAY_ORDER = 32000;

    // How the label is drawn.
    struct GuiStyle
    {
        static constexpr std::string_view TYPE_FULL_NAME = "Qel.Helper.FPSDisplayer.GuiStyle";
        static constexpr std::string_view TYPE_NAME = "GuiStyle";

        int fontSize{0};
        Platform::UI::TextAnchor alignment{Platform::UI::TextAnchor::UpperLeft};
        Platform::Color textColor{Platform::Color::Yellow()};
    };

    FPSDisplayer() = default;
    // A copy makes its own overlay.
    FPSDisplayer(const FPSDisplayer& other) : Behaviour(other) {}

    // Seconds.
    float SmoothedDeltaTime() const { return m_deltaTime; }
    // Screen pixels from the top-left, as the label is laid out.
    Platform::Rect LabelRect() const { return m_rect; }
    const GuiStyle& Style() const { return m_guiStyle; }
    // The overlay's label; none before creation.
    Platform::UI::Text* Label() const { return m_label.Get(); }

protected:
    void OnCreated() override;
    void OnFrame() override;
    // The drawing pass.
    void OnLateFrame() override;

private:
    float m_deltaTime{0.0f};
    GuiStyle m_guiStyle;
    Platform::Rect m_rect{};
    Platform::Handle<Platform::UI::Text> m_label;
};

} // namespace Qel::Helper
