/*
 * Exercises WebRequest end to end against a server on the loopback interface: downloads,
 * redirects, pictures, failures, queueing, cancelling and certificate checks. A typical test
 * registers an answer with Route, sends a request, steps frames until the request is done, and
 * then reads its result, error, status code and body. Transfers progress while the test alternates
 * between Runner::Step and short real-time sleeps, so nothing can be read straight after Send
 * except a refusal. Limits and timeouts go through Settings, and tests set them before sending the
 * request they should affect. Two small Behaviour types cover the case where a routine awaits the
 * request instead of the test polling it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Settings.h"
#include "platform/net/WebRequest.h"
#include "platform/services/ImageEncoder.h"
#include "platform/testing/LoopbackServer.h"

using namespace Platform;
using Testing::LoopbackResponse;
using Testing::LoopbackServer;

namespace
{
// Far above the 1 and 2 second timeouts set by the tests, so a request that runs into its own
// timeout still finishes inside the wait, and only a request that never ends exhausts it.
constexpr float MAX_WAIT_SECONDS = 20.0f;

// Steps frames, giving the server real time, until the condition holds or the wall clock runs out.
bool StepUntil(const std::function<bool()>& condition, float seconds = MAX_WAIT_SECONDS)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    // The condition is tested before the first step, so one that already holds returns true
    // without advancing a frame. On a timeout the function returns false instead of hanging, which
    // is why callers wrap it in ASSERT_TRUE.
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            return false;
        }
        Runner::Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

bool WaitDone(const std::shared_ptr<WebRequest>& request)
{
    return StepUntil([&] { return request->IsDone(); });
}

// Builds a picture with four bytes per pixel, row by row. Where x + y is even the pixel is 0, 0,
// 255, 255; where it is odd, 255, 0, 0, 255. Since neighbours and the first and third bytes
// differ, swapped channels or swapped rows change the pixel data.
DecodedImage Checker(int width, int height)
{
    DecodedImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const std::uint8_t v = ((x + y) % 2) ? 255 : 0;
            image.pixels.insert(image.pixels.end(), {v, 0, static_cast<std::uint8_t>(255 - v), 255});
        }
    }
    return image;
}

// Copies the outcome of an awaited request into plain fields, because the request itself lives
// only inside the routine. The routine does not suspend again after setting resumed, so a test
// that sees it true between frames also sees the final result and text.
class Fetcher : public Behaviour
{
public:
    std::string text;
    WebResult result{WebResult::InProgress};
    bool resumed{false};

    // The address is taken by value so that the coroutine frame owns it; a reference to the
    // caller's temporary would dangle once the routine suspends. The local request is owned by the
    // same frame, so destroying the routine releases it.
    Routine Fetch(std::string url)
    {
        auto request = WebRequest::Get(std::move(url));
        co_await request->Send();
        resumed = true;
        result = request->Result();
        text = request->Text();
    }
};

class WebRequestTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(m_http.Start()) << m_http.LastError();
        // Tests that need another limit set it again in their body, which runs after this.
        Settings::Set("web.timeout_seconds", "2");
    }

    // GoogleTest builds a new fixture object for each test, so routes and recorded requests do not
    // carry over between tests.
    LoopbackServer m_http;
};
} // namespace

TEST_F(WebRequestTest, DownloadsTextOverHttp)
{
    m_http.Route("/list.txt", {.body = "header*one*two"});
    auto request = WebRequest::Get(m_http.Url("/list.txt"));
    request->Send();
    EXPECT_FALSE(request->IsDone()) << "a transfer never completes inside the call that starts it";
    ASSERT_TRUE(WaitDone(request));

    EXPECT_EQ(request->Result(), WebResult::Success);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), "header*one*two");
    // Six, three and three letters plus two separators make 14 bytes.
    EXPECT_EQ(request->Bytes().size(), 14u);
    EXPECT_FLOAT_EQ(request->DownloadProgress(), 1.0f);
    // The test still holds the request here, so the count covers unfinished requests, not existing
    // ones.
    EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

TEST_F(WebRequestTest, ARoutineResumesWithTheBodyOnceTheRequestIsDone)
{
    m_http.Route("/a", {.body = "hello"});
    SceneObject* host = SceneObject::Create("host");
    Fetcher* fetcher = host->AddComponent<Fetcher>();
    fetcher->StartRoutine(fetcher->Fetch(m_http.Url("/a")));
    EXPECT_FALSE(fetcher->resumed);

    ASSERT_TRUE(StepUntil([&] { return fetcher->resumed; }));
    EXPECT_EQ(fetcher->result, WebResult::Success);
    EXPECT_EQ(fetcher->text, "hello");
}

TEST_F(WebRequestTest, FollowsARedirectWithinHttp)
{
    // The Location is a path without scheme or host, so it has to be resolved against the address
    // of the first request.
    m_http.Route("/old", {.status = 302, .headers = {{"Location", "/new"}}});
    m_http.Route("/new", {.body = "moved here"});
    auto request = WebRequest::Get(m_http.Url("/old"));
    request->Send();
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request->Result(), WebResult::Success);
    EXPECT_EQ(request->Text(), "moved here");
}

TEST_F(WebRequestTest, DecodesPngAndJpegPicturesToTheirSize)
{
    const DecodedImage picture = Checker(7, 5);
    m_http.Route("/icon.png", {.body = EncodePng(picture), .contentType = "image/png"});
    m_http.Route("/icon.jpg", {.body = EncodeJpeg(picture), .contentType = "image/jpeg"});

    // JPEG is lossy, so this loop compares only the dimensions and the buffer size; exact pixels
    // are checked with PNG in the next test. The size 7 * 5 * 4 = 140 also requires four bytes per
    // pixel from JPEG, which stores no alpha.
    for (const char* path : {"/icon.png", "/icon.jpg"})
    {
        SCOPED_TRACE(path);
        auto request = WebRequest::GetTexture(m_http.Url(path));
        request->Send();
        ASSERT_TRUE(WaitDone(request));
        ASSERT_EQ(request->Result(), WebResult::Success) << request->Error();
        const DecodedImage* texture = request->Texture();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width, 7);
        EXPECT_EQ(texture->height, 5);
        EXPECT_EQ(texture->pixels.size(), 7u * 5u * 4u);
    }
}

TEST_F(WebRequestTest, PngPixelsArriveUnchanged)
{
    const DecodedImage picture = Checker(3, 2);
    m_http.Route("/p.png", {.body = EncodePng(picture)});
    auto request = WebRequest::GetTexture(m_http.Url("/p.png"));
    request->Send();
    ASSERT_TRUE(WaitDone(request));
    ASSERT_NE(request->Texture(), nullptr);
    EXPECT_EQ(request->Texture()->pixels, picture.pixels);
}

namespace
{
// Every failure ends the request with an error result and a message, never a crash.
struct FailureCase
{
    // Used as the suffix of the generated test name, so it must be unique within the suite and
    // hold only letters, digits and underscores.
    const char* name;
    LoopbackResponse response;
    WebResult expected;
    // Stays 0 when no status line arrived. For a refused redirect it is the status of the
    // redirecting answer, such as 302.
    long code;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailureCase. Without it, failure output would show the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}
} // namespace

class WebFailureTest : public WebRequestTest, public testing::WithParamInterface<FailureCase>
{
};

TEST_P(WebFailureTest, EndsWithAnErrorResult)
{
    const FailureCase& c = GetParam();
    // The limit lies between the bodies of at most 900 bytes, which must fail for other reasons,
    // and the 5000-byte ones, which must fail because of it.
    Settings::Set("web.max_body_bytes", "1000");
    // Shortens the 2 seconds from SetUp, since several cases last until the timeout.
    Settings::Set("web.timeout_seconds", "1");
    m_http.Route("/target", c.response);
    auto request = WebRequest::Get(m_http.Url("/target"));
    request->Send();
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request->Result(), c.expected) << request->Error();
    EXPECT_NE(request->Error(), "");
    EXPECT_EQ(request->ResponseCode(), c.code);
    if (c.expected == WebResult::ConnectionError)
    {
        // What arrived before the transfer broke is not handed out.
        EXPECT_EQ(request->Text(), "");
    }
    EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

// The stalls last 10 seconds against a 1 second timeout, and the drip would need 400 * 0.05 = 20
// seconds, so the timeout ends all three. The case without a length announces no size, so the
// excess can only be noticed by counting the bytes that arrive. The status tells when a transfer
// broke: 0 before any answer, 200 once the body had begun. The final lambda turns each name into
// the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Failures, WebFailureTest,
    testing::Values(
        FailureCase{"NotFound", {.status = 404, .body = "no such page"}, WebResult::ProtocolError, 404},
        FailureCase{"ServerError", {.status = 500, .body = "broken"}, WebResult::ProtocolError, 500},
        FailureCase{
            "StallsBeforeAnswering", {.body = "late", .delaySeconds = 10.0f}, WebResult::ConnectionError, 0},
        FailureCase{"StallsMidBody",
                    {.body = std::string(900, 'x'), .stallAfterBytes = 100, .stallSeconds = 10.0f},
                    WebResult::ConnectionError,
                    200},
        FailureCase{"ResetMidBody",
                    {.body = std::string(900, 'x'), .resetAfterBytes = 100},
                    WebResult::ConnectionError,
                    200},
        // One byte every 50 ms keeps the connection busy; the whole-transfer limit still ends it.
        FailureCase{"SlowDrip",
                    {.body = std::string(400, 'x'), .dripSeconds = 0.05f},
                    WebResult::ConnectionError,
                    200},
        FailureCase{
            "BodyOverTheLimit", {.body = std::string(5000, 'x')}, WebResult::DataProcessingError, 200},
        FailureCase{"BodyOverTheLimitWithoutALength",
                    {.body = std::string(5000, 'x'), .sendLength = false},
                    WebResult::DataProcessingError,
                    200},
        FailureCase{"RedirectToFtp",
                    {.status = 302, .headers = {{"Location", "ftp://127.0.0.1/file"}}},
                    WebResult::ConnectionError,
                    302},
        FailureCase{"RedirectToALocalFile",
                    {.status = 301, .headers = {{"Location", "file:///etc/passwd"}}},
                    WebResult::ConnectionError,
                    301}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A host that never answers holds at most web.max_transfers transfers; the others wait their turn in
// the order sent, a dropped one leaves the queue without reaching the host, and all end.
TEST_F(WebRequestTest, TransfersRunAtMostTheLimitAtOnceAndTheRestWaitInOrder)
{
    Settings::Set("web.max_transfers", "2");
    Settings::Set("web.timeout_seconds", "2");
    m_http.Route("/stall", {.body = "late", .delaySeconds = 30.0f});
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (int i = 0; i < 5; ++i)
    {
        // The number in the query tells the requests apart in RequestedPaths, while one route
        // serves them all.
        requests.push_back(WebRequest::Get(m_http.Url("/stall?" + std::to_string(i))));
        requests.back()->Send();
    }
    // ActiveCount includes waiting requests and RunningCount does not. Both are already right
    // after Send, before any frame has been stepped.
    EXPECT_EQ(WebRequest::ActiveCount(), 5);
    EXPECT_EQ(WebRequest::RunningCount(), 2);
    // Requests 0 and 1 are running, so number 3 is still waiting. The vector holds its only
    // reference, so the reset cancels it and leaves a null slot that the later loops must skip.
    requests[3].reset();
    EXPECT_EQ(WebRequest::ActiveCount(), 4);
    int mostRunning = 0;
    ASSERT_TRUE(StepUntil(
        [&]
        {
            // Sampled once per frame, so a moment with more than two running would show up in the
            // maximum. With a 2 second timeout the two pairs take about 4 seconds, well inside the
            // wait.
            mostRunning = std::max(mostRunning, WebRequest::RunningCount());
            return std::all_of(requests.begin(), requests.end(),
                               [](const auto& r) { return !r || r->IsDone(); });
        }));
    EXPECT_EQ(mostRunning, 2);
    for (const auto& request : requests)
    {
        if (request)
        {
            EXPECT_EQ(request->Result(), WebResult::ConnectionError) << request->Url();
        }
    }
    // Two at a time, in the order sent (the two of a pair may reach the host either way round).
    std::vector<std::string> paths = m_http.RequestedPaths();
    // Four paths, because the dropped request never reached the host. The assertion must come
    // before the sorts, as begin() + 2 is undefined on a shorter vector.
    ASSERT_EQ(paths.size(), 4u);
    // Each pair is sorted on its own: this hides the order within a pair but still fails if a
    // later request overtook an earlier pair.
    std::sort(paths.begin(), paths.begin() + 2);
    std::sort(paths.begin() + 2, paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"/stall?0", "/stall?1", "/stall?2", "/stall?4"}));
    EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

TEST_F(WebRequestTest, ARefusedConnectionIsAConnectionError)
{
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) + "/");
    request->Send();
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request->Result(), WebResult::ConnectionError);
    EXPECT_NE(request->Error(), "");
    // No answer arrived, so there is no status to report.
    EXPECT_EQ(request->ResponseCode(), 0);
}

TEST_F(WebRequestTest, APictureThatIsNotAPictureIsADataProcessingError)
{
    // The transfer itself succeeds here; it is the decoding that fails, hence a different result
    // from a broken connection.
    m_http.Route("/icon.png", {.body = "<html>not a picture</html>"});
    auto request = WebRequest::GetTexture(m_http.Url("/icon.png"));
    request->Send();
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request->Result(), WebResult::DataProcessingError);
    EXPECT_EQ(request->Texture(), nullptr);
    EXPECT_NE(request->Error(), "");
}

TEST_F(WebRequestTest, APictureLargerThanTheLimitIsRefused)
{
    Settings::Set("web.max_image_pixels", "100");
    // 20 * 20 = 400 pixels against a limit of 100.
    m_http.Route("/big.png", {.body = EncodePng(Checker(20, 20))});
    auto request = WebRequest::GetTexture(m_http.Url("/big.png"));
    request->Send();
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request->Result(), WebResult::DataProcessingError);
    EXPECT_EQ(request->Texture(), nullptr);
}

// Covers other schemes, an empty address, missing hosts, a space in the path and a scheme that
// merely starts with http. Unlike an accepted request, a refused one is done as soon as Send
// returns, with no frame stepped.
TEST_F(WebRequestTest, AddressesOtherThanHttpAndHttpsFailAtOnce)
{
    for (const char* url :
         {"file:///etc/passwd", "ftp://127.0.0.1/x", "javascript:alert(1)", "market://details?id=a", "",
          "http://", "https:///path", "http://127.0.0.1/a b", "httpx://127.0.0.1/"})
    {
        SCOPED_TRACE(url);
        // Declared inside the loop so that each address has to produce its own warning.
        LogCapture log;
        auto request = WebRequest::Get(url);
        request->Send();
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->Result(), WebResult::ConnectionError);
        EXPECT_NE(request->Error(), "");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Refused to fetch"));
    }
    EXPECT_EQ(WebRequest::ActiveCount(), 0);
    EXPECT_EQ(m_http.RequestedPaths().size(), 0u);
}

TEST_F(WebRequestTest, SchemeCaseDoesNotMatter)
{
    m_http.Route("/a", {.body = "ok"});
    std::string url = m_http.Url("/a");
    // Overwrites the first four characters, which relies on the server's address starting with
    // http.
    url.replace(0, 4, "HTTP");
    auto request = WebRequest::Get(url);
    request->Send();
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request->Result(), WebResult::Success);
}

TEST_F(WebRequestTest, ProgressFollowsTheBodyWhileItArrives)
{
    // The pause of 0.6 seconds is long enough to be seen by polling every few milliseconds and
    // short enough to stay under the 2 second timeout.
    m_http.Route("/slow", {.body = std::string(1000, 'x'), .stallAfterBytes = 600, .stallSeconds = 0.6f});
    auto request = WebRequest::Get(m_http.Url("/slow"));
    request->Send();
    // Also stops when the request is done, so an early failure is reported by the next assertion
    // at once instead of after the full wait.
    ASSERT_TRUE(StepUntil([&] { return request->DownloadedBytes() >= 600 || request->IsDone(); }));
    ASSERT_FALSE(request->IsDone());
    // 600 of 1000 bytes is 0.6; the tolerance equals one byte.
    EXPECT_NEAR(request->DownloadProgress(), 0.6f, 0.001f);
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request->Result(), WebResult::Success);
    EXPECT_EQ(request->Text().size(), 1000u);
}

TEST_F(WebRequestTest, ADroppedRequestIsCancelled)
{
    m_http.Route("/slow", {.body = "x", .delaySeconds = 10.0f});
    auto request = WebRequest::Get(m_http.Url("/slow"));
    request->Send();
    Runner::Step(2);
    EXPECT_EQ(WebRequest::ActiveCount(), 1);
    // Releases the only reference. The count must fall at once, without a frame in between, and
    // the steps that follow run the loop with the request gone.
    request.reset();
    EXPECT_EQ(WebRequest::ActiveCount(), 0);
    Runner::Step(2);
}

TEST_F(WebRequestTest, ARequestDiesWithTheObjectOfTheRoutineWaitingForIt)
{
    m_http.Route("/slow", {.body = "x", .delaySeconds = 10.0f});
    SceneObject* host = SceneObject::Create("host");
    Fetcher* fetcher = host->AddComponent<Fetcher>();
    fetcher->StartRoutine(fetcher->Fetch(m_http.Url("/slow")));
    Runner::Step(2);
    EXPECT_EQ(WebRequest::ActiveCount(), 1);

    // Destroying the host has to end its routine, whose frame holds the only reference to the
    // request. The count is read after one more frame, so cleanup need not happen inside Destroy
    // itself.
    Object::Destroy(host);
    Runner::Step(1);
    EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

TEST_F(WebRequestTest, AnAbortedRequestIsDoneWithAnErrorAndItsRoutineResumes)
{
    m_http.Route("/slow", {.body = "x", .delaySeconds = 10.0f});
    std::shared_ptr<WebRequest> request = WebRequest::Get(m_http.Url("/slow"));
    bool resumed = false;
    struct Waiter : Behaviour
    {
        // The frame keeps its own shared pointer but only a reference to the flag, so the caller's
        // variable must outlive the routine.
        Routine Wait(std::shared_ptr<WebRequest> r, bool& flag)
        {
            co_await r->Send();
            flag = true;
        }
    };
    Waiter* waiter = SceneObject::Create("host")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Wait(request, resumed));
    Runner::Step(2);
    // The request is done as soon as Abort returns, while the waiting routine is given one more
    // frame to resume.
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebResult::ConnectionError);
    EXPECT_EQ(WebRequest::ActiveCount(), 0);
    Runner::Step(1);
    EXPECT_TRUE(resumed);
}

// HTTPS against a certificate made for the test.
class SecureWebRequestTest : public testing::Test
{
protected:
    // Expects the server to be started and the route registered already. It uses EXPECT_TRUE
    // because the ASSERT macros return without a value and so cannot be used in a function that
    // returns one; after a timeout the caller therefore gets an unfinished request.
    static std::shared_ptr<WebRequest> Fetch(const LoopbackServer& server)
    {
        auto request = WebRequest::Get(server.Url("/secure.txt"));
        request->Send();
        EXPECT_TRUE(WaitDone(request));
        return request;
    }
};

TEST_F(SecureWebRequestTest, DownloadsWhenTheCertificateIsTrusted)
{
    LoopbackServer server(LoopbackServer::Scheme::Https);
    ASSERT_TRUE(server.Start()) << server.LastError();
    server.Route("/secure.txt", {.body = "secret-free text"});
    // Names the server's own certificate as the one to accept, and must be set before the request
    // is sent. The next test leaves this out and expects a ConnectionError.
    Settings::Set("web.trusted_certificates_file", server.CertificateFile());

    auto request = Fetch(server);
    EXPECT_EQ(request->Result(), WebResult::Success) << request->Error();
    EXPECT_EQ(request->Text(), "secret-free text");
}

TEST_F(SecureWebRequestTest, ACertificateThatDoesNotVerifyIsAConnectionError)
{
    LoopbackServer server(LoopbackServer::Scheme::Https);
    ASSERT_TRUE(server.Start()) << server.LastError();
    server.Route("/secure.txt", {.body = "should not arrive"});

    // The system's store does not know the test certificate.
    auto request = Fetch(server);
    EXPECT_EQ(request->Result(), WebResult::ConnectionError);
    EXPECT_NE(request->Error(), "");
    EXPECT_EQ(request->Text(), "");
}

// A request that starts on https follows https redirects only: plain http is never fetched.
TEST_F(SecureWebRequestTest, RedirectsStayOnHttps)
{
    LoopbackServer secure(LoopbackServer::Scheme::Https);
    LoopbackServer plain;
    ASSERT_TRUE(secure.Start()) << secure.LastError();
    ASSERT_TRUE(plain.Start()) << plain.LastError();
    Settings::Set("web.trusted_certificates_file", secure.CertificateFile());
    // This redirect from https to https must succeed, which shows that the failures below come
    // from the change of scheme and not from redirects as such.
    secure.Route("/moved", {.status = 302, .headers = {{"Location", secure.Url("/secure.txt")}}});
    secure.Route("/secure.txt", {.body = "still secure"});
    secure.Route("/downgrade", {.status = 302, .headers = {{"Location", plain.Url("/taken.txt")}}});
    plain.Route("/taken.txt", {.body = "taken over plain http"});

    auto moved = WebRequest::Get(secure.Url("/moved"));
    moved->Send();
    ASSERT_TRUE(WaitDone(moved));
    EXPECT_EQ(moved->Result(), WebResult::Success) << moved->Error();
    EXPECT_EQ(moved->Text(), "still secure");

    // Text and texture requests are both tried, so the rule has to hold for either way of creating
    // a request.
    for (auto request :
         {WebRequest::Get(secure.Url("/downgrade")), WebRequest::GetTexture(secure.Url("/downgrade"))})
    {
        request->Send();
        ASSERT_TRUE(WaitDone(request));
        EXPECT_EQ(request->Result(), WebResult::ConnectionError);
        EXPECT_EQ(request->Text(), "");
        EXPECT_NE(request->Error(), "");
    }
    // The error result alone would not show that the plain server was left alone; its own request
    // count does.
    EXPECT_EQ(plain.RequestCount("/taken.txt"), 0);
}

TEST_F(SecureWebRequestTest, ATrustedCertificateForAnotherNameIsAConnectionError)
{
    // The certificate is issued for a name other than the host in the address. As it is also set
    // as accepted below, the name mismatch is the only thing left to fail on.
    LoopbackServer server(LoopbackServer::Scheme::Https, "other.invalid");
    ASSERT_TRUE(server.Start()) << server.LastError();
    server.Route("/secure.txt", {.body = "should not arrive"});
    Settings::Set("web.trusted_certificates_file", server.CertificateFile());

    auto request = Fetch(server);
    EXPECT_EQ(request->Result(), WebResult::ConnectionError);
    EXPECT_EQ(request->Text(), "");
}
