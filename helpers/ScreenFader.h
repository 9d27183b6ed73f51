#pragma once
// A full-screen image that clears the screen (fade out) when the scene starts and covers it
// again on request (fade in), then says so. The object is hidden while the screen is clear.
// Speed: FadeSpeed / 10 of full opacity per second of game time.

#include "helpers/SceneSingleton.h"
#include "helpers/TemplateEvent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

struct ScreenFaderValues
{
    // Designer values.
    Platform::Handle<Platform::UI::Canvas> renderingCanvas;
    float FadeSpeed{10.0f};
    Platform::Handle<Platform::UI::Image> target;
    // Raised once the screen is fully covered.
    TemplateEvent<> onFadeIn;

    friend bool operator==(const ScreenFaderValues&, const ScreenFaderValues&) = default;
};

class ScreenFader : public SceneSingleton<ScreenFader>, public ScreenFaderValues
{
public:
    ScreenFader() = default;
    ScreenFader(const ScreenFader& other) : SceneSingleton<ScreenFader>(other), ScreenFaderValues(other) {}
    static constexpr const char* TYPE_FULL_NAME = "ScreenFader";
    static constexpr float SPEED_DIVISOR = 10.0f;

    // Covered at once, then clearing.
    void StartFadeOut();
    // Clear at once, then covering.
    void StartFadeIn();
    // The image keeps its colour and takes this opacity.
    void SetAlpha(float alpha);

    bool IsFadeOut() const { return isFadeOut; }
    float CurrentAlpha() const { return currentAlpha; }

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    void Begin(bool fadeOut, float alpha);

    bool isFadeOut{false};
    float currentAlpha{0.0f};
};
