#pragma once
// The system's own full-screen promotion: one promoted app's icon and name, a close button usable
// after a short countdown, and a tap on the panel that opens the app's page.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class InterMyAds : public Platform::Behaviour
{
public:
    static constexpr const char* TYPE_NAME = "InterMyAds";

    static inline Platform::Handle<InterMyAds> _current;

    // The registered pop-up; when there is none, the first one in the loaded scenes.
    static InterMyAds* GetInstance();

    void OnCreated() override;

    // True once the promotion list holds a record (icons are not looked at).
    bool CheckInsterstitialAvailable() const;
    // Shows the next promoted app; nothing while no app is ready.
    void ShowInterstitial();
};
