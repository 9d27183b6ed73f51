#pragma once
// The simulated network behind the ad units: how loads turn out (the fill setting, or outcomes a
// test scripts), how long a full-screen ad stays up, and what is on screen now, so the front end
// can draw it as a panel and the player can close it.

#include <memory>
#include <string>

#include "platform/services/AdRequest.h"
#include "platform/services/AdUnit.h"

namespace Platform
{

class AdBanner;

enum class AdFill
{
    Fill,
    NoFill,
};

enum class AdVideoEnd
{
    // Plays to its end and grants its reward.
    Completed,
    // The player closes it half way: no reward.
    ClosedEarly,
    // Plays to its end; the network delivers the reward after the close.
    CompletedRewardAfterClose,
};

// A full-screen ad being shown.
struct AdOnScreen
{
    AdFormat format{AdFormat::Interstitial};
    std::string unitId;
    // Real seconds since it opened, and how long it stays up.
    float elapsedSeconds{0.0f};
    float lengthSeconds{0.0f};
};

class AdSimulator
{
public:
    // Outcomes for the next loads, in order, whatever the format; once used up, the fill setting decides.
    static void ScriptLoad(AdFill fill);
    // How the next shown videos end; once used up, a video plays to its end.
    static void ScriptVideo(AdVideoEnd end);
    static int ScriptedLoadsLeft();

    // Null when no full-screen ad is up.
    static const AdOnScreen* OnScreen();
    // The player closes the full-screen ad; a video closed before its end grants nothing.
    static void CloseOnScreen();
    // The player taps the ad and leaves for the advertised app.
    static void ClickOnScreen();
    // The banner to draw: the last one shown that is loaded, visible and alive.
    static std::shared_ptr<AdBanner> VisibleBanner();
    static void ClickBanner();

    // Loads started and ads shown since the reset (tests and diagnostics).
    static int LoadCount();
    static int ShowCount();

private:
    friend class AdUnit;
    friend class AdBanner;
    friend class AdInterstitial;
    friend class AdRewardedVideo;
    static void StartLoad(AdUnit& unit);
    static void Present(AdUnit& unit);
    static void Withdraw(AdUnit& unit);
    static void NoteBanner(const std::shared_ptr<AdBanner>& banner);
};

} // namespace Platform
