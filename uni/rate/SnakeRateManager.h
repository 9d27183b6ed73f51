#pragma once
// Decides when the scene may ask the player to rate the application (singleton, silent form).
// Opportunities are counted in the preference store per application version; once enough have
// come, it asks once in that version, and never again after the player went to the store page.
// Every opportunity that does not ask, and every question once its pop-up closed, is an after-rate
// moment.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace UniRate
{

struct SnakeRateManagerValues
{
    // Designer values.
    int opportunityCountBeforeCanRate{10};
    // The smallest star rating that leads to the store (read by the pop-up).
    int goodPreRating{4};
    // The other mobile platform's store id; nothing reads it.
    std::string iTunesAppId;
    bool debug_forceCanRate{false};

    friend bool operator==(const SnakeRateManagerValues&, const SnakeRateManagerValues&) = default;
};

class SnakeRateManager : public Platform::Behaviour, public SnakeRateManagerValues
{
public:
    SnakeRateManager() = default;
    SnakeRateManager(const SnakeRateManager& other)
        : Platform::Behaviour(other), SnakeRateManagerValues(other)
    {
    }
    // Stored values: opportunities in this version (int), the version of the last opportunity
    // (string), asked in this version and went to the store page (int, 1 for yes).
    static constexpr std::string_view OPPORTUNITY_COUNT_KEY = "RateManager_OpportunityCount2";
    static constexpr std::string_view LAST_VERSION_KEY = "RateManager_LastVersion2";
    static constexpr std::string_view ALREADY_ASKED_KEY = "RateManager_AlreadyAsked2";
    static constexpr std::string_view ALREADY_RATED_KEY = "RateManager_AlreadyRated2";

    static inline Platform::Handle<SnakeRateManager> instance;
    // Open the rate pop-up.
    static inline Platform::Event<> onAskToRate;
    // A moment at which the scene may report an interstitial opportunity.
    static inline Platform::Event<> afterRateOpportunity;

    static SnakeRateManager* Instance() { return instance.Get(); }

    static int OpportunityCount();
    static void SetOpportunityCount(int count);
    static std::string LastVersion();
    static void SetLastVersion(std::string_view version);
    static bool AlreadyAsked();
    static void SetAlreadyAsked(bool asked);
    static bool AlreadyRated();
    static void SetAlreadyRated(bool rated);

    void NotifyRateOpportunity();
    void AskToRate();
    void AfterRateOpportunity();
    // The rate pop-up has closed.
    void NotifyHandleAskRateEnd() { AfterRateOpportunity(); }
    // Remembers the rating and opens the application's store page.
    void Rate();
    // The application's store page: the store host (a setting) + the details path + its identifier.
    static std::string StorePageUrl();

    // Clears the statics (the test reset calls it).
    static void ResetStatics();

    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace UniRate
