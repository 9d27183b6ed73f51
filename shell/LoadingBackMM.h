#pragma once
// The return screen between a game and the hub: a short fake loading bar, then a tap anywhere
// goes back to the hub.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Platform::UI
{
class Slider;
class Text;
} // namespace Platform::UI

struct LoadingBackMMValues
{
    Platform::Handle<Platform::UI::Slider> _slide;
    float _MAXTIME_LOADING{3.5f};
    float _currentTime{0.0f};
    Platform::Handle<Platform::UI::Text> _loading;
    bool _isOK{false};

    friend bool operator==(const LoadingBackMMValues&, const LoadingBackMMValues&) = default;
};

class LoadingBackMM : public Platform::Behaviour, public LoadingBackMMValues
{
public:
    LoadingBackMM() = default;
    LoadingBackMM(const LoadingBackMM& other) : Platform::Behaviour(other), LoadingBackMMValues(other) {}
    static constexpr const char* SCENE_NAME = "LoadingBackMM";
    static constexpr const char* LOADING_TEXT = "LOADING...";
    static constexpr const char* CONTINUE_TEXT = "TOUCH TO CONTINUE!";
    static constexpr const char* RATING_FROM_RETURN = "BackMM";
    // The bar keeps counting this long past the loading phase, then stops.
    static constexpr float COUNT_PAST_END_SECONDS = 5.0f;

    void OnStarted() override;
    void OnFrame() override;

    // Full-screen tap area: back to the hub once the loading phase is over; earlier taps do nothing.
    void Close();
    // Rate button: reports the choice, then opens the app's store page.
    void Rate();
};
