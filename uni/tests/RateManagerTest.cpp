/*
 * Drives the rate manager through runs of opportunities and checks when it asks for a rating and
 * when it just passes on. The fixture turns the manager's two static events into one ordered list
 * of outcomes, so a test can compare a whole run with an expected list. The counters and flags
 * live in Prefs, which tests also write directly to stage an earlier version. The last tests cover
 * a second manager and the path from an after-rate moment to the ads manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Settings.h"
#include "platform/testing/TestScene.h"
#include "uni/ads/AdsManager.h"
#include "uni/rate/InterstitialPlacementAfterRateOpportunity.h"
#include "uni/rate/SnakeRateManager.h"
#include "uni/tests/RemovedByNextFrame.h"

using namespace UniRate;
using Platform::Prefs;
using Platform::SceneObject;

namespace
{
// What each opportunity led to.
enum class Outcome
{
    Asked,
    After,
};

struct RateFixture : ::testing::Test
{
    SnakeRateManager* manager{nullptr};
    std::vector<Outcome> outcomes;

    void SetUp() override
    {
        manager = SceneObject::Create("RateManager")->AddComponent<SnakeRateManager>();
        // The handlers capture the fixture, so it has to outlive any notification that raises
        // these events.
        SnakeRateManager::onAskToRate.Add([this] { outcomes.push_back(Outcome::Asked); });
        SnakeRateManager::afterRateOpportunity.Add([this] { outcomes.push_back(Outcome::After); });
    }
    // The outcomes of `count` more opportunities.
    std::vector<Outcome> Opportunities(int count)
    {
        // Cleared first, so each call returns its own batch while the manager's stored count runs
        // on.
        outcomes.clear();
        for (int i = 0; i < count; ++i)
        {
            manager->NotifyRateOpportunity();
        }
        return outcomes;
    }
    // `asked` counts from one and must lie in 1 to `count`: AskedAt(11, 10) puts Asked at index 9
    // of 11.
    static std::vector<Outcome> AskedAt(int count, int asked)
    {
        std::vector<Outcome> expected(static_cast<std::size_t>(count), Outcome::After);
        expected[static_cast<std::size_t>(asked - 1)] = Outcome::Asked;
        return expected;
    }
};

TEST_F(RateFixture, AFreshInstallationAsksAtTheTenthOpportunityOnly)
{
    EXPECT_EQ(Opportunities(11), AskedAt(11, 10));
    EXPECT_EQ(Prefs::GetInt(SnakeRateManager::OPPORTUNITY_COUNT_KEY), 11);
    EXPECT_EQ(Prefs::GetString(SnakeRateManager::LAST_VERSION_KEY), Platform::Application::Version());
    EXPECT_EQ(Prefs::GetInt(SnakeRateManager::ALREADY_ASKED_KEY), 1);
    EXPECT_EQ(Prefs::GetInt(SnakeRateManager::ALREADY_RATED_KEY), 0);
    // The count passes 20 and 30 here, so asking does not repeat at later multiples of ten.
    EXPECT_EQ(Opportunities(20), std::vector<Outcome>(20, Outcome::After));
}

TEST_F(RateFixture, ANewVersionCountsAfreshAndMayAskOnceMore)
{
    Prefs::SetString(SnakeRateManager::LAST_VERSION_KEY, "0.0.1");
    Prefs::SetInt(SnakeRateManager::OPPORTUNITY_COUNT_KEY, 25);
    Prefs::SetInt(SnakeRateManager::ALREADY_ASKED_KEY, 1);
    // The stored version differs from the running one, so the 25 is dropped and this opportunity
    // counts as 1.
    EXPECT_EQ(Opportunities(1), std::vector<Outcome>{Outcome::After});
    EXPECT_EQ(SnakeRateManager::OpportunityCount(), 1);
    EXPECT_FALSE(SnakeRateManager::AlreadyAsked());
    // One opportunity is already counted, so the ninth of this batch is the tenth of the version.
    EXPECT_EQ(Opportunities(9), AskedAt(9, 9));
}

TEST_F(RateFixture, AfterRatingItNeverAsksAgainNotEvenInANewVersion)
{
    // Set before Rate(), because the opened address starts with this host.
    Platform::Settings::Set("store.host", "https://shop.example.org");
    manager->Rate();
    EXPECT_EQ(Prefs::GetInt(SnakeRateManager::ALREADY_RATED_KEY), 1);
    EXPECT_EQ(Platform::Application::LastOpenedUrl(),
              "https://shop.example.org/store/apps/details?id=" + Platform::Application::Identifier());
    EXPECT_EQ(Opportunities(15), std::vector<Outcome>(15, Outcome::After));
    Prefs::SetString(SnakeRateManager::LAST_VERSION_KEY, "0.0.1");
    // Fifteen passes the tenth opportunity, where a new version would ask if the rated flag did
    // not outlast the change.
    EXPECT_EQ(Opportunities(15), std::vector<Outcome>(15, Outcome::After));
    EXPECT_TRUE(SnakeRateManager::AlreadyRated());
}

TEST_F(RateFixture, TheDebugSwitchAsksAtEveryOpportunity)
{
    manager->debug_forceCanRate = true;
    EXPECT_EQ(Opportunities(3), std::vector<Outcome>(3, Outcome::Asked));
}

TEST_F(RateFixture, TheClosedPopUpIsAnAfterRateMoment)
{
    manager->NotifyHandleAskRateEnd();
    EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::After});
}

TEST_F(RateFixture, ADuplicateRemovesItsObjectSilently)
{
    Platform::LogCapture log;
    SnakeRateManager* second = SceneObject::Create("Second")->AddComponent<SnakeRateManager>();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(SnakeRateManager::Instance(), manager);
    EXPECT_TRUE(UniTesting::RemovedByNextFrame(*second));
}

TEST_F(RateFixture, AfterRateMomentsReachTheScenesAdsManagerWhenThereIsOne)
{
    SceneObject::Create("Placement")->AddComponent<InterstitialPlacementAfterRateOpportunity>();
    manager->AfterRateOpportunity(); // no ads manager: nothing happens
    auto* ads = SceneObject::Create("AdsManager")->AddComponent<UniAds::AdsManager>();
    manager->AfterRateOpportunity();
    manager->AfterRateOpportunity();
    // The call made before the ads manager existed is not made up for later, so three calls count
    // as two.
    EXPECT_EQ(ads->temp, 2);
}

} // namespace
