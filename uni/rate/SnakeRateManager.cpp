/*
 * Counts rate opportunities and answers each one by raising either onAskToRate or
 * afterRateOpportunity. NotifyRateOpportunity is the entry point; after a question,
 * NotifyHandleAskRateEnd raises the second event once the pop-up has closed. The count and flags
 * live in the preference store, not in the object, so they are shared by all managers and read
 * afresh on each call.
 */
#include "uni/rate/SnakeRateManager.h"

#include "platform/core/Application.h"
#include "platform/core/Prefs.h"
#include "platform/core/ResetHook.h"
#include "platform/services/ServiceSettings.h"
#include "uni/SilentSingletonClaim.h"

namespace UniRate
{

namespace
{
using Platform::Prefs;

constexpr std::string_view STORE_DETAILS_PATH = "/store/apps/details?id=";

bool ReadFlag(std::string_view key)
{
    // A missing key reads as 0, so a flag is false until it is first written.
    return Prefs::GetInt(key, 0) == 1;
}

void WriteFlag(std::string_view key, bool value)
{
    Prefs::SetInt(key, value ? 1 : 0);
}
} // namespace

void SnakeRateManager::ResetStatics()
{
    instance.Reset();
    onAskToRate.Clear();
    afterRateOpportunity.Clear();
}

void SnakeRateManager::OnCreated()
{
    // A function-local static, so the hook is registered once however many managers are created.
    static const Platform::ResetHook s_resetRegistered{&SnakeRateManager::ResetStatics};
    Uni::ClaimSingletonSilently(instance, *this);
}

void SnakeRateManager::OnDestroyed()
{
    // Only the manager that holds the handle clears it; destroying another one leaves it alone.
    if (instance.Get() == this)
    {
        instance.Reset();
    }
}

int SnakeRateManager::OpportunityCount()
{
    return Prefs::GetInt(OPPORTUNITY_COUNT_KEY, 0);
}
void SnakeRateManager::SetOpportunityCount(int count)
{
    Prefs::SetInt(OPPORTUNITY_COUNT_KEY, count);
}
std::string SnakeRateManager::LastVersion()
{
    return Prefs::GetString(LAST_VERSION_KEY, "");
}
void SnakeRateManager::SetLastVersion(std::string_view version)
{
    Prefs::SetString(LAST_VERSION_KEY, version);
}
bool SnakeRateManager::AlreadyAsked()
{
    return ReadFlag(ALREADY_ASKED_KEY);
}
void SnakeRateManager::SetAlreadyAsked(bool asked)
{
    WriteFlag(ALREADY_ASKED_KEY, asked);
}
bool SnakeRateManager::AlreadyRated()
{
    return ReadFlag(ALREADY_RATED_KEY);
}
void SnakeRateManager::SetAlreadyRated(bool rated)
{
    WriteFlag(ALREADY_RATED_KEY, rated);
}

void SnakeRateManager::NotifyRateOpportunity()
{
    int count = OpportunityCount();
    bool asked = AlreadyAsked();
    const bool rated = AlreadyRated();
    const std::string& version = Platform::Application::Version();
    if (version != LastVersion())
    {
        // A new version counts afresh and may ask once more; a rating is kept.
        SetLastVersion(version);
        SetAlreadyAsked(false);
        asked = false;
        count = 0;
    }
    ++count;
    SetOpportunityCount(count);
    // With the default of 10, the first nine opportunities of a version go to AfterRateOpportunity
    // and the tenth asks. The debug flag bypasses the count and both flags.
    if (debug_forceCanRate || (!rated && !asked && count >= opportunityCountBeforeCanRate))
    {
        AskToRate();
    }
    else
    {
        AfterRateOpportunity();
    }
}

void SnakeRateManager::AskToRate()
{
    // Stored before the event, so the question counts as asked even when no listener opens a
    // pop-up.
    SetAlreadyAsked(true);
    onAskToRate.Invoke();
}

void SnakeRateManager::AfterRateOpportunity()
{
    afterRateOpportunity.Invoke();
}

std::string SnakeRateManager::StorePageUrl()
{
    return Platform::ServiceSettings::STORE_HOST.Read() + std::string(STORE_DETAILS_PATH) +
           Platform::Application::Identifier();
}

void SnakeRateManager::Rate()
{
    // No version change clears this flag, so going to the store once ends the normal questions for
    // good.
    SetAlreadyRated(true);
    Platform::Application::OpenURL(StorePageUrl());
}

} // namespace UniRate
