#pragma once
// Keeps a flag saying whether the internet was reachable at the last look: a persistent
// singleton that fetches a page (a setting) every 5 s of game time from its first update on.
// A fetch that hangs is given up, and cancelled, after 10 s while at most half of it has come;
// one further along is waited for, but never past 30 s of real time.

#include <memory>
#include <string>

#include "helpers/SceneSingleton.h"
#include "platform/core/Routine.h"

namespace Platform
{
class WebRequest;
}

struct InternetConnectionCheckerValues
{
    // The page probed; the setting's value unless a designer value replaces it.
    std::string URL;

    friend bool operator==(const InternetConnectionCheckerValues&,
                           const InternetConnectionCheckerValues&) = default;
};

class InternetConnectionChecker : public SceneSingleton<InternetConnectionChecker>,
                                  public InternetConnectionCheckerValues
{
public:
    InternetConnectionChecker(const InternetConnectionChecker& other)
        : SceneSingleton<InternetConnectionChecker>(other), InternetConnectionCheckerValues(other)
    {
    }
    static constexpr const char* TYPE_FULL_NAME = "InternetConnectionChecker";
    static constexpr float PROBE_INTERVAL_SECONDS = 5.0f;
    // Game time after which a fetch with at most SLOW_PROGRESS of its body is given up.
    static constexpr float GIVE_UP_SECONDS = 10.0f;
    static constexpr float SLOW_PROGRESS = 0.5f;
    // Real time after which any fetch is given up.
    static constexpr float MAX_WAIT_SECONDS = 30.0f;

    InternetConnectionChecker();

    // True until the first probe has ended.
    bool HasInternet() const { return hasInternet; }
    // The fetch under way (diagnostics); nullptr between fetches.
    const Platform::WebRequest* PendingRequest() const { return m_request.get(); }

protected:
    bool OrderDontDestroyOnLoad() const override { return true; }
    void OnStarted() override;

private:
    Platform::Routine CheckInternetConnection();

    bool hasInternet{true};
    std::shared_ptr<Platform::WebRequest> m_request;
};
