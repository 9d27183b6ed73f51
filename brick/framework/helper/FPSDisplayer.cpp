/*
 * Builds a text label on its own overlay canvas and keeps it showing the frame time and rate.
 * OnCreated measures the screen once and lays out the label, so a later change of resolution does
 * not resize it. OnFrame feeds the smoothed time, and OnLateFrame turns it into text.
 */
#include "brick/framework/helper/FPSDisplayer.h"

#include "platform/core/Format.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Qel::Helper
{

namespace
{
constexpr std::string_view CANVAS_NAME = "FPS Overlay";
constexpr std::string_view LABEL_NAME = "FPS Label";
constexpr float LABEL_X = 100.0f;
constexpr float LABEL_Y = 200.0f;
// Hundredths of the screen height the label is tall.
constexpr int HEIGHT_SHARE = 2;
} // namespace

void FPSDisplayer::OnCreated()
{
    const int width = Platform::Screen::Width();
    const int height = Platform::Screen::Height();
    // Integer arithmetic rounds down: a height of 1080 gives 2160 / 100 = 21 pixels, which is also
    // the font size.
    const int labelHeight = HEIGHT_SHARE * height / 100;
    m_rect = Platform::Rect(LABEL_X, LABEL_Y, static_cast<float>(width), static_cast<float>(labelHeight));
    m_guiStyle.fontSize = labelHeight;

    Platform::SceneObject* canvasObject = Platform::UI::CreateUIObject(CANVAS_NAME, &GetTransform());
    canvasObject->AddComponentWith<Platform::UI::Canvas>(
        [](Platform::UI::Canvas& canvas)
        {
            canvas.SetRenderMode(Platform::UI::RenderMode::ScreenSpaceOverlay);
            canvas.SetSortingOrder(OVERLAY_ORDER);
        });
    Platform::SceneObject* labelObject =
        Platform::UI::CreateUIObject(LABEL_NAME, &canvasObject->GetTransform());
    // The rect is measured from the top-left; the canvas from the bottom-left.
    Platform::UI::RectTransform& rect = Platform::UI::RectOf(*labelObject);
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta({m_rect.width, m_rect.height});
    // Anchor and pivot are both the top-left corner and y grows upwards, so 200 pixels down is
    // -200.
    rect.SetAnchoredPosition({m_rect.x, -m_rect.y});
    m_label = labelObject->AddComponentWith<Platform::UI::Text>(
        [this](Platform::UI::Text& text)
        {
            text.SetFontSize(m_guiStyle.fontSize);
            text.SetAlignment(m_guiStyle.alignment);
            text.SetColor(m_guiStyle.textColor);
            text.SetRaycastTarget(false);
            text.SetHorizontalOverflow(Platform::UI::HorizontalWrapMode::Overflow);
        });
}

void FPSDisplayer::OnFrame()
{
    // Moves a tenth of the way to the new frame time. Starting from 0, steady 20 ms frames give 2
    // ms, then 3.8 ms, so the first readings are low and the rate shown is high.
    m_deltaTime += (Platform::Time::UnscaledDeltaTime() - m_deltaTime) * SMOOTHING;
}

void FPSDisplayer::OnLateFrame()
{
    Platform::UI::Text* label = m_label.Get();
    if (!label)
    {
        return;
    }
    // Until a frame time has been taken in, the rate reads 0 instead of dividing by zero. A
    // smoothed 0.02 s gives 20 ms and 50 fps.
    const float fps = m_deltaTime > 0.0f ? 1.0f / m_deltaTime : 0.0f;
    label->SetText(Platform::Format(LABEL_FORMAT, m_deltaTime * 1000.0f, fps));
}

} // namespace Qel::Helper
