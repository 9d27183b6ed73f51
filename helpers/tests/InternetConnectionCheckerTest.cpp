/*
 * Checks the connectivity probe against an HTTP server on the loopback interface. StartProbe
 * stores the address and loads a scene with the probe; a test then steps frames until no request
 * is pending and reads the flag, the log and the request count. Two clocks are at work: the
 * probe's interval and limits follow the stepped frames, while the server answers in real time, so
 * waiting for an answer has to allow for both.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "helpers/InternetConnectionChecker.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/net/WebRequest.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/TestScene.h"

using namespace Platform;
using Testing::LoopbackResponse;
using Testing::LoopbackServer;

namespace
{
constexpr std::string_view PROBE_KEY = "probe.url";
constexpr std::string_view ONLINE = "Has internet connection = True";
constexpr std::string_view OFFLINE = "Has internet connection = False";
// Real seconds. A probe that hangs then fails its test instead of blocking the run.
constexpr float WALL_CLOCK_LIMIT = 20.0f;
constexpr float FRAME = 1.0f / 60.0f;

// Steps frames, giving the server real time, until the condition holds or the wall clock runs out.
bool StepUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(WALL_CLOCK_LIMIT);
    // Checked before the first step, so a condition that already holds costs no frame.
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            return false;
        }
        Runner::Step(1, FRAME);
        // A stepped frame takes little real time, so without a pause the probe's limits could pass
        // before the server had answered. Even so, 1/60 s of game time per 2 ms lets game time run
        // up to about eight times faster than the wall clock.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class ProbeTest : public testing::Test
{
protected:
    // A fatal failure here makes the framework skip the test body, so no test runs without its
    // server.
    void SetUp() override { ASSERT_TRUE(m_server.Start()) << m_server.LastError(); }

    InternetConnectionChecker* StartProbe(const std::string& url)
    {
        // Set before the component exists, so that its first request already goes to this address.
        Settings::Set(PROBE_KEY, url);
        Testing::LoadScene("Probe",
                           [] { SceneObject::Create("Probe")->AddComponent<InternetConnectionChecker>(); });
        return InternetConnectionChecker::GetInstance();
    }

    // Waits, in real time, until the probe's fetch has received `bytes` bytes.
    bool WaitForBytes(InternetConnectionChecker& probe, std::size_t bytes)
    {
        // There may be no request, either before it starts or after it ends, so the pointer is
        // tested before it is used.
        return StepUntil(
            [&] { return probe.PendingRequest() && probe.PendingRequest()->DownloadedBytes() >= bytes; });
    }

    LoopbackServer m_server;
    LogCapture m_log;
};

struct ProbeCase
{
    const char* name;
    LoopbackResponse response;
    bool online;
};

class ProbeAnswerTest : public ProbeTest, public testing::WithParamInterface<ProbeCase>
{
};
} // namespace

TEST_P(ProbeAnswerTest, TheFlagFollowsTheAnswerOfThePage)
{
    // The route has to be in place before the probe starts asking.
    m_server.Route("/", GetParam().response);
    InternetConnectionChecker* probe = StartProbe(m_server.Url("/"));
    ASSERT_NE(probe, nullptr);
    // Until an answer arrives the probe reports a connection.
    EXPECT_TRUE(probe->HasInternet());
    ASSERT_TRUE(StepUntil([&] { return probe->PendingRequest() == nullptr; }));
    EXPECT_EQ(probe->HasInternet(), GetParam().online);
    EXPECT_TRUE(m_log.Contains(LogLevel::Info, GetParam().online ? ONLINE : OFFLINE));
    EXPECT_EQ(m_server.RequestCount("/"), 1);
}

// An error status counts as offline with or without a body. The case names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Answers, ProbeAnswerTest,
                         testing::Values(ProbeCase{"Reachable", {.body = "<html>ok</html>"}, true},
                                         ProbeCase{"NotFound", {.status = 404, .body = "missing"}, false},
                                         ProbeCase{"ServerError", {.status = 500}, false}),
                         [](const testing::TestParamInfo<ProbeCase>& info)
                         { return std::string(info.param.name); });

TEST_F(ProbeTest, ARefusedConnectionMeansNoInternet)
{
    // Nothing listens on an unused port, so the connection is refused rather than left waiting.
    InternetConnectionChecker* probe =
        StartProbe("http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) + "/");
    ASSERT_TRUE(StepUntil([&] { return probe->PendingRequest() == nullptr; }));
    EXPECT_FALSE(probe->HasInternet());
    EXPECT_TRUE(m_log.Contains(LogLevel::Info, OFFLINE));
}

TEST_F(ProbeTest, ItProbesAgainEveryFiveSecondsAndTheFlagFollows)
{
    m_server.Route("/", {.body = "ok"});
    InternetConnectionChecker* probe = StartProbe(m_server.Url("/"));
    ASSERT_TRUE(StepUntil([&] { return probe->PendingRequest() == nullptr; }));
    EXPECT_TRUE(probe->HasInternet());

    m_server.Route("/", {.status = 404});
    Testing::StepSeconds(4.9f, FRAME);
    EXPECT_EQ(m_server.RequestCount("/"), 1);
    // Both conditions are needed: the count can reach 2 while the answer is still on its way, and
    // no request is pending before the second one starts.
    ASSERT_TRUE(
        StepUntil([&] { return m_server.RequestCount("/") == 2 && probe->PendingRequest() == nullptr; }));
    EXPECT_FALSE(probe->HasInternet());
}

TEST_F(ProbeTest, AFetchStalledBeforeHalfwayIsGivenUpAndCancelledAfterTenSeconds)
{
    // 300 of 1000 bytes is below half. The 60 s stall outlasts the wall-clock limit, so only the
    // probe itself can end the wait.
    m_server.Route("/", {.body = std::string(1000, 'x'), .stallAfterBytes = 300, .stallSeconds = 60.0f});
    // Taken before the probe starts; the three frames of tolerance below cover the steps around
    // start and finish.
    const float started = Time::GameTime();
    InternetConnectionChecker* probe = StartProbe(m_server.Url("/"));
    ASSERT_TRUE(WaitForBytes(*probe, 300));
    ASSERT_TRUE(StepUntil([&] { return probe->PendingRequest() == nullptr; }));
    EXPECT_NEAR(Time::GameTime() - started, InternetConnectionChecker::GIVE_UP_SECONDS, 3.0f * FRAME);
    EXPECT_FALSE(probe->HasInternet());
    EXPECT_TRUE(m_log.Contains(LogLevel::Info, OFFLINE));
    // Shows that the request was really cancelled and not just let go by the probe.
    EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

TEST_F(ProbeTest, AFetchStalledPastHalfwayIsWaitedForButNotForever)
{
    m_server.Route("/", {.body = std::string(1000, 'x'), .stallAfterBytes = 600, .stallSeconds = 60.0f});
    InternetConnectionChecker* probe = StartProbe(m_server.Url("/"));
    ASSERT_TRUE(WaitForBytes(*probe, 600));

    // Beyond the ten-second limit, yet with 600 of 1000 bytes received the request must still be
    // running and the flag unchanged.
    Testing::StepSeconds(15.0f, FRAME);
    ASSERT_NE(probe->PendingRequest(), nullptr);
    EXPECT_FALSE(probe->PendingRequest()->IsDone());
    EXPECT_TRUE(probe->HasInternet());

    // Steps the rest of the longer limit. The frames used while waiting for the bytes count as
    // well, so the total is past it.
    Testing::StepSeconds(InternetConnectionChecker::MAX_WAIT_SECONDS - 15.0f, FRAME);
    EXPECT_EQ(probe->PendingRequest(), nullptr);
    EXPECT_FALSE(probe->HasInternet());
    EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

TEST_F(ProbeTest, TheProbeSurvivesSceneLoadsAndKeepsProbing)
{
    m_server.Route("/", {.body = "ok"});
    InternetConnectionChecker* probe = StartProbe(m_server.Url("/"));
    ASSERT_TRUE(StepUntil([&] { return probe->PendingRequest() == nullptr; }));
    Testing::LoadScene("Next", [] {});
    ASSERT_EQ(InternetConnectionChecker::GetInstance(), probe);
    // A second request proves that the interval keeps running after the scene change, not just
    // that the object is still there.
    ASSERT_TRUE(StepUntil([&] { return m_server.RequestCount("/") == 2; }));
}
