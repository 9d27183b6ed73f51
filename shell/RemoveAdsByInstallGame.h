#pragma once
// A pop-up that offers the rest of the run without full-screen ads in return for installing the
// first app of the promotion list. Its object is the pop-up.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Platform::UI
{
class Image;
}

struct RemoveAdsByInstallGameValues
{
    // Icon refresh period while shown.
    float _MAX_TIME{3.0f};
    float _timeCurent{0.0f};
    // The icon of the list's first app.
    Platform::Handle<Platform::UI::Image> _IconGame;

    friend bool operator==(const RemoveAdsByInstallGameValues&,
                           const RemoveAdsByInstallGameValues&) = default;
};

class RemoveAdsByInstallGame : public Platform::Behaviour, public RemoveAdsByInstallGameValues
{
public:
    RemoveAdsByInstallGame() = default;
    RemoveAdsByInstallGame(const RemoveAdsByInstallGame& other)
        : Platform::Behaviour(other), RemoveAdsByInstallGameValues(other)
    {
    }
    static constexpr const char* TYPE_NAME = "RemoveAdsByInstallGame";
    static constexpr const char* REMOVE_ADS_EVENT = "RemoveAds";
    static constexpr const char* STATE_PARAMETER = "State";
    static constexpr const char* ENTER_PREFIX = "Enter";
    static constexpr const char* NO_WIFI_VALUE = "NoWifi";
    static constexpr const char* REMOVED_VALUE = "OKRemoveByInstall";
    static constexpr const char* NOT_INSTALLED_VALUE = "NotInstallGame";
    static constexpr const char* REMOVED_TOAST = "Full screen Ads Removed!";
    static constexpr const char* NOT_INSTALLED_TOAST = "You must installed this game!";

    static inline Platform::Handle<RemoveAdsByInstallGame> _current;

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    void Show();
    void Close();
    // The install button: opens the first app's page.
    void EnterLink();
    // The check button: with the first app installed, no full-screen ads for the rest of the run.
    void CheckAppInstall();
    void Refresh();
};
