/*
 * Runs an endless routine that sends a request, polls it once a frame, stores the outcome in a
 * flag, logs it and then waits. The pause starts when a fetch ends, so the time a fetch takes adds
 * to the interval between probes.
 */
#include "helpers/InternetConnectionChecker.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/WebRequest.h"
#include "platform/services/ServiceSettings.h"

namespace
{
constexpr std::string_view RESULT_LINE = "Has internet connection = ";
constexpr std::string_view TRUE_TEXT = "True";
constexpr std::string_view FALSE_TEXT = "False";
} // namespace

InternetConnectionChecker::InternetConnectionChecker()
{
    URL = Platform::ServiceSettings::PROBE_URL.Read();
}

void InternetConnectionChecker::OnStarted()
{
    StartRoutine(CheckInternetConnection());
}

Platform::Routine InternetConnectionChecker::CheckInternetConnection()
{
    using Platform::Time;
    for (;;)
    {
        m_request = Platform::WebRequest::Get(URL);
        m_request->Send();
        float elapsed = 0.0f;
        float realElapsed = 0.0f;
        while (!m_request->IsDone())
        {
            elapsed += Time::DeltaTime();
            realElapsed += Time::UnscaledDeltaTime();
            // After 10 s of game time a fetch at 0.4 is given up and one at 0.6 goes on. Game time
            // stands still during a pause, hence the separate limit in real time.
            const bool slow = elapsed >= GIVE_UP_SECONDS && m_request->DownloadProgress() <= SLOW_PROGRESS;
            if (slow || realElapsed >= MAX_WAIT_SECONDS)
            {
                break;
            }
            co_await Platform::NextFrame{};
        }
        // Read before Abort, while the request still holds its own outcome; one that was given up
        // counts as no internet.
        hasInternet = m_request->IsDone() && m_request->Result() == Platform::WebResult::Success;
        // A fetch given up would otherwise keep its connection open until its own timeout.
        m_request->Abort();
        m_request.reset();

        std::string line(RESULT_LINE);
        line += hasInternet ? TRUE_TEXT : FALSE_TEXT;
        Platform::Log::Info(line);

        co_await Platform::WaitSeconds{PROBE_INTERVAL_SECONDS};
    }
}
