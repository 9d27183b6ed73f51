#pragma once
// The one advertising service of the application. Games report interstitial opportunities to it
// and ask it for rewarded videos; it decides what an opportunity shows and routes a granted reward
// to the running game. It lives on an object kept across scene loads.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class AdsAll : public Platform::Behaviour
{
public:
    static constexpr const char* TYPE_NAME = "AdsAll";
    // Absent means 1: the application has not yet finished a first start.
    static constexpr const char* FIRST_PLAY_KEY = "FIRSTTIMETOPLAYZZZ";

    static inline Platform::Handle<AdsAll> Instance;

    // True until the first start-up loading screen has finished (stored).
    static bool FirstimeToPlayGame();
    static void SetFirstimeToPlayGame(bool first);

    void OnCreated() override;
};
