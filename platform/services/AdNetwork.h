#pragma once
// The mediation network's entry point. Loads made before Initialize fail.

#include <string>

namespace Platform
{

class AdNetwork
{
public:
    // The first call starts the network for `appId`; later ones change nothing (a different id is
    // logged as ignored).
    static void Initialize(std::string appId);
    static bool IsInitialized();
    static const std::string& AppId();

    // Whether the app pauses while a full-screen ad covers it (a phone option; kept for the record).
    static void SetPauseAppOnBackground(bool pause);
    static bool PausesAppOnBackground();
};

} // namespace Platform
