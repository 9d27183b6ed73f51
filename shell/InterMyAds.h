#pragma once
// The system's own full-screen promotion: one promoted app's icon and name, a close button usable
// only after a 3 s countdown, and a tap on the panel that opens the app's page. Its object is the
// pop-up: shown and hidden by activating it.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Platform::UI
{
class Image;
class Text;
} // namespace Platform::UI

struct InterMyAdsValues
{
    Platform::Handle<Platform::UI::Image> _iConGame;
    Platform::Handle<Platform::UI::Text> _name;
    Platform::Handle<Platform::UI::Text> _des;
    // The close button's label: the countdown's whole seconds, then "X".
    Platform::Handle<Platform::UI::Text> _BtClose;
    int _indexAds{-1};
    float _timeClose{-1.0f};
    bool _isOkToClose{false};
    int _currentAdsShow{0};

    friend bool operator==(const InterMyAdsValues&, const InterMyAdsValues&) = default;
};

class InterMyAds : public Platform::Behaviour, public InterMyAdsValues
{
public:
    InterMyAds() = default;
    InterMyAds(const InterMyAds& other) : Platform::Behaviour(other), InterMyAdsValues(other) {}
    static constexpr const char* TYPE_NAME = "InterMyAds";
    static constexpr float CLOSE_COUNTDOWN_SECONDS = 3.0f;
    static constexpr const char* CLOSE_LABEL = "X";
    static constexpr const char* PANEL_TAP_PREFIX = "INTERN";

    static inline Platform::Handle<InterMyAds> _current;

    // The registered pop-up; when there is none, the first one in the loaded scenes.
    static InterMyAds* GetInstance();

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    // True once the promotion list holds a record (icons are not looked at).
    bool CheckInsterstitialAvailable() const;
    // Shows the next promoted app that is not installed; nothing while its icon has not loaded
    // (the next call moves past it).
    void ShowInterstitial();
    // The close button: hides the pop-up once the countdown is over.
    void CloseAds();
    // The panel: opens the shown app's page and hides the pop-up, countdown or not.
    void ClickAds();

    bool IsShown() const;
};
