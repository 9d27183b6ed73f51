/*
 * Downloads http and https addresses with libcurl without blocking the caller. Send checks the
 * address and hands the request to one process-wide system, which starts a transfer or queues it
 * when the limit is reached. In each OnBeforeRoutines call Poll advances the transfers, during
 * which the callbacks collect body and status line; ended ones go through Complete, which picks
 * the result, and Finish, which marks the request done. Routines awaiting Send resume on that
 * mark. The system keeps plain pointers, so a request withdraws itself when destroyed.
 */
#include "platform/net/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <string_view>
#include <vector>

#include <curl/curl.h>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/net/WebSettings.h"

namespace Platform
{

namespace
{
// For the first address and for the redirects of a request that starts on http; one that starts
// on https is never led to plain http.
constexpr const char* ALLOWED_PROTOCOLS = "http,https";
constexpr const char* SECURE_PROTOCOL = "https";
constexpr std::string_view HTTPS_SCHEME = "https://";
constexpr std::string_view ALLOWED_SCHEMES[] = {"http://", "https://"};
constexpr const char* ABORTED = "Request aborted";
constexpr const char* TIMED_OUT = "Request timeout";

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
    {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i)
    {
        // The cast matters: std::tolower is undefined for negative values, which a plain char can
        // hold for bytes above 0x7F.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
        {
            return false;
        }
    }
    return true;
}

// An http or https address with a host and no blanks or control characters.
bool IsFetchable(std::string_view url)
{
    for (std::string_view scheme : ALLOWED_SCHEMES)
    {
        if (StartsWithNoCase(url, scheme))
        {
            if (url.size() == scheme.size() || url[scheme.size()] == '/')
            {
                return false;
            }
            // Compared as unsigned so that UTF-8 bytes, negative in a signed char, do not count as
            // control characters.
            return std::none_of(url.begin(), url.end(),
                                [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == '\x7f'; });
        }
    }
    return false;
}

std::string Trimmed(std::string_view text)
{
    // Header lines arrive with their line break, which has to go before the status line can serve
    // as an error text.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    {
        text.remove_suffix(1);
    }
    return std::string(text);
}
} // namespace

// libcurl writes into errorText through a plain pointer, so this stays at one heap address from
// StartNow until Remove has closed the handle.
struct WebRequest::Transfer
{
    CURL* easy{nullptr};
    char errorText[CURL_ERROR_SIZE]{};
};

// Owns the multi handle; polled in the frame phase before routines resume.
class WebRequestSystem final : public RuntimeSystem
{
public:
    static WebRequestSystem& Instance()
    {
        // Lives for the process: requests may outlive any static destruction order.
        static auto* s_system = new WebRequestSystem();
        return *s_system;
    }

    // Starts the transfer, or queues it while the most transfers allowed are running.
    bool Start(WebRequest& request, std::string& error);
    void Cancel(WebRequest& request);
    // Counts queued requests too; RunningCount leaves them out.
    int ActiveCount() const { return static_cast<int>(m_active.size() + m_waiting.size()); }
    int RunningCount() const { return static_cast<int>(m_active.size()); }

    void OnBeforeRoutines() override
    {
        // Polling first frees the places of ended transfers, so queued requests can take them in
        // the same frame.
        Poll();
        StartWaiting();
    }
    void OnReset() override
    {
        // Abort takes the request off its list through Cancel, which is what ends these loops. It
        // relies on listed requests not being done yet: Poll and StartWaiting both unlist a
        // request before finishing it.
        while (!m_waiting.empty())
        {
            m_waiting.back()->Abort();
        }
        while (!m_active.empty())
        {
            m_active.back()->Abort();
        }
    }

private:
    WebRequestSystem()
    {
        // Global setup has to precede other libcurl calls. A failed curl_multi_init leaves m_multi
        // null, which StartNow reports for each request.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        Runtime::AddSystem(this);
    }
    bool StartNow(WebRequest& request, std::string& error);
    void StartWaiting();
    void Poll();
    void Remove(WebRequest& request);

    CURLM* m_multi{nullptr};
    // Not owned: the destructor of a request removes its pointer. The size of this list is what
    // MAX_TRANSFERS limits.
    std::vector<WebRequest*> m_active;
    // Sent, in the order they were sent, until a transfer is free.
    std::deque<WebRequest*> m_waiting;
};

// True means accepted, not started: a queued request that later fails to start is finished with
// the error by StartWaiting. The limit is read on each call, and lowering it does not stop running
// transfers.
bool WebRequestSystem::Start(WebRequest& request, std::string& error)
{
    if (static_cast<int>(m_active.size()) < WebSettings::MAX_TRANSFERS.Read())
    {
        return StartNow(request, error);
    }
    request.m_waiting = true;
    m_waiting.push_back(&request);
    return true;
}

void WebRequestSystem::StartWaiting()
{
    while (!m_waiting.empty() && static_cast<int>(m_active.size()) < WebSettings::MAX_TRANSFERS.Read())
    {
        WebRequest* request = m_waiting.front();
        m_waiting.pop_front();
        request->m_waiting = false;
        std::string error;
        // A failed start adds nothing to m_active, so the loop goes on to the next request with
        // the place still free.
        if (!StartNow(*request, error))
        {
            request->Finish(WebResult::ConnectionError, error);
        }
    }
}

// The request is changed only after libcurl has accepted the handle. Until then the handle belongs
// to this function, and each failure path closes it.
bool WebRequestSystem::StartNow(WebRequest& request, std::string& error)
{
    auto transfer = std::make_unique<WebRequest::Transfer>();
    CURL* easy = curl_easy_init();
    if (!easy || !m_multi)
    {
        if (easy)
        {
            curl_easy_cleanup(easy);
        }
        error = "The web client could not be set up";
        return false;
    }
    transfer->easy = easy;

    // At least one second, because libcurl reads a timeout of 0 as no time limit at all. A setting
    // of 0 thus gives 1000 ms.
    const long timeoutMs = std::max(1, WebSettings::TIMEOUT_SECONDS.Read()) * 1000L;
    const long connectMs = std::max(1, WebSettings::CONNECT_TIMEOUT_SECONDS.Read()) * 1000L;
    const std::string certificates = WebSettings::TRUSTED_CERTIFICATES_FILE.Read();
    const std::string agent = Application::ProductName() + "/" + Application::Version();

    // After the first failure the && skips the remaining options and the shared check below
    // reports it. libcurl copies these strings, so the local ones may end with this function; the
    // error buffer is not copied.
    bool ok = curl_easy_setopt(easy, CURLOPT_URL, request.m_url.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, ALLOWED_PROTOCOLS) == CURLE_OK;
    const bool secure = StartsWithNoCase(request.m_url, HTTPS_SCHEME);
    ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                                secure ? SECURE_PROTOCOL : ALLOWED_PROTOCOLS) == CURLE_OK;
    // The first option checks the certificate chain, the second that the certificate names the
    // host being contacted.
    ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    // Without a file of our own, libcurl keeps its default certificates.
    if (!certificates.empty())
    {
        ok = ok && curl_easy_setopt(easy, CURLOPT_CAINFO, certificates.c_str()) == CURLE_OK;
    }
    // Keeps libcurl from using signals for timeouts, which does not go well with several threads.
    ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_MAXREDIRS,
                                static_cast<long>(WebSettings::MAX_REDIRECTS.Read())) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectMs) == CURLE_OK;
    // Refuses early when the server announces too large a body; OnBody catches those sent without
    // a length. libcurl takes 0 as unlimited, but OnBody then still refuses the first byte.
    ok = ok && curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                                static_cast<curl_off_t>(request.m_bodyLimit)) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_USERAGENT, agent.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText) == CURLE_OK;
    // Poll gets the request back from the handle through this pointer, and the callbacks receive
    // the same one. The request must therefore stay at its address while the transfer runs.
    ok = ok && curl_easy_setopt(easy, CURLOPT_PRIVATE, &request) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERDATA, &request) == CURLE_OK;
    if (!ok || curl_multi_add_handle(m_multi, easy) != CURLM_OK)
    {
        curl_easy_cleanup(easy);
        error = "The web client refused the request settings";
        return false;
    }
    // Moving the unique_ptr leaves the Transfer where it is, so the error buffer given to libcurl
    // stays valid.
    request.m_transfer = std::move(transfer);
    m_active.push_back(&request);
    return true;
}

void WebRequestSystem::Remove(WebRequest& request)
{
    if (request.m_transfer)
    {
        // The order is fixed: libcurl wants a handle out of the multi handle before it is closed,
        // and the error buffer must outlive the handle.
        curl_multi_remove_handle(m_multi, request.m_transfer->easy);
        curl_easy_cleanup(request.m_transfer->easy);
        request.m_transfer.reset();
    }
    std::erase(m_active, &request);
}

void WebRequestSystem::Cancel(WebRequest& request)
{
    // A waiting request has no libcurl handle yet, so leaving the queue is enough.
    if (request.m_waiting)
    {
        std::erase(m_waiting, &request);
        request.m_waiting = false;
        return;
    }
    Remove(request);
}

void WebRequestSystem::Poll()
{
    if (m_active.empty())
    {
        return;
    }
    int running = 0;
    // Does what can be done without waiting and returns. OnHeader and OnBody run inside this call.
    curl_multi_perform(m_multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &left))
    {
        if (message->msg != CURLMSG_DONE)
        {
            continue;
        }
        char* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        auto* request = reinterpret_cast<WebRequest*>(owner);
        // Copied out now, because removing the handle below makes the message invalid.
        const CURLcode code = message->data.result;
        if (!request || !request->m_transfer)
        {
            continue;
        }
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        request->m_responseCode = status;
        // A copy, since Remove frees the buffer. The response code above is read before Remove for
        // the same reason: it needs the open handle.
        const std::string detail = request->m_transfer->errorText;
        Remove(*request);
        if (code != CURLE_OK && !detail.empty())
        {
            request->m_error = detail;
        }
        // Called after Remove, so the request is already off the list and holds no transfer when
        // it is marked done.
        request->Complete(static_cast<int>(code));
    }
}

// ---------------------------------------------------------------------------------------------

bool WebRequestWait::await_ready() const noexcept
{
    // A request refused or failed inside Send is already done, so awaiting it goes straight on
    // without suspending.
    return !m_request || m_request->IsDone();
}

void WebRequestWait::await_suspend(Routine::CoHandle routine)
{
    // The condition holds only a weak pointer and so does not itself keep the request alive. A
    // request that is gone counts as done, or the routine would wait forever.
    Detail::SuspendRoutineOnCondition(routine.promise().record,
                                      [request = std::weak_ptr<WebRequest>(m_request)]
                                      {
                                          const std::shared_ptr<WebRequest> r = request.lock();
                                          return !r || r->IsDone();
                                      });
}

// Nothing is fetched until Send. The shared_ptr is required, as Send calls shared_from_this.
std::shared_ptr<WebRequest> WebRequest::Get(std::string url)
{
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), false));
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url)
{
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), true));
}

WebRequest::WebRequest(std::string url, bool decodeTexture)
    : m_url(std::move(url)), m_decodeTexture(decodeTexture)
{
}

WebRequest::~WebRequest()
{
    // Without this the system would keep a dangling pointer in one of its lists, and libcurl would
    // call back into freed memory.
    if (m_transfer || m_waiting)
    {
        WebRequestSystem::Instance().Cancel(*this);
    }
}

int WebRequest::ActiveCount()
{
    return WebRequestSystem::Instance().ActiveCount();
}

int WebRequest::RunningCount()
{
    return WebRequestSystem::Instance().RunningCount();
}

WebRequestWait WebRequest::Send()
{
    // Later calls start nothing and only return another wait on the same request, so several
    // routines can await it.
    if (!m_sent)
    {
        m_sent = true;
        if (!IsFetchable(m_url))
        {
            Log::Warning("Refused to fetch an address that is not http or https: " + m_url);
            Finish(WebResult::ConnectionError, "Only http and https addresses can be fetched: " + m_url);
        }
        else
        {
            // Fixed here for the whole transfer. A negative setting becomes 0; cast directly to
            // size_t it would turn into an enormous limit.
            m_bodyLimit = static_cast<std::size_t>(std::max(0, WebSettings::MAX_BODY_BYTES.Read()));
            std::string error;
            if (!WebRequestSystem::Instance().Start(*this, error))
            {
                Finish(WebResult::ConnectionError, error);
            }
        }
    }
    return WebRequestWait(shared_from_this());
}

void WebRequest::Abort()
{
    // A finished request keeps its result and body.
    if (m_done)
    {
        return;
    }
    if (m_transfer || m_waiting)
    {
        WebRequestSystem::Instance().Cancel(*this);
    }
    // Covers an abort before Send: a later Send then finds the request sent and done, and fetches
    // nothing.
    m_sent = true;
    Finish(WebResult::ConnectionError, ABORTED);
}

float WebRequest::DownloadProgress() const
{
    if (m_done)
    {
        return 1.0f;
    }
    // The length is unknown until the first body data arrives, and stays so if the server names
    // none; progress is then 0 until it jumps to 1 at the end.
    if (m_expectedBytes <= 0)
    {
        return 0.0f;
    }
    return std::min(1.0f, static_cast<float>(m_body.size()) / static_cast<float>(m_expectedBytes));
}

void WebRequest::Finish(WebResult result, std::string error)
{
    // Part of a body cut off is never handed out as if it were the answer.
    if (result == WebResult::ConnectionError)
    {
        m_body.clear();
    }
    // The body survives the other failures, so the page sent with a 404 can still be read. m_done
    // comes last, after the result and the error it announces.
    m_result = result;
    m_error = result == WebResult::Success ? std::string() : std::move(error);
    m_done = true;
}

void WebRequest::Complete(int curlCode)
{
    const auto code = static_cast<CURLcode>(curlCode);
    // Must come before the general failure test: when OnBody refuses data, libcurl reports only a
    // write error, which would hide the real cause.
    if (m_overLimit || code == CURLE_FILESIZE_EXCEEDED)
    {
        m_body.clear();
        Finish(WebResult::DataProcessingError,
               "The response is larger than the limit of " + std::to_string(m_bodyLimit) + " bytes");
        return;
    }
    if (code != CURLE_OK)
    {
        // Poll has stored libcurl's detailed text in m_error if there was one; otherwise the
        // general text for the code is used.
        std::string detail = m_error.empty() ? curl_easy_strerror(code) : m_error;
        if (code == CURLE_OPERATION_TIMEDOUT)
        {
            detail = std::string(TIMED_OUT) + ": " + detail;
        }
        else if (code == CURLE_UNSUPPORTED_PROTOCOL)
        {
            detail = "A redirect led to an address of a scheme this request may not follow: " + detail;
        }
        Finish(WebResult::ConnectionError, std::move(detail));
        return;
    }
    // For libcurl a 404 is a successful transfer, so error statuses are sorted out here. The
    // message is the status line, such as "HTTP/1.1 404 Not Found".
    if (m_responseCode >= 400)
    {
        Finish(WebResult::ProtocolError,
               m_statusLine.empty() ? "HTTP error " + std::to_string(m_responseCode) : m_statusLine);
        return;
    }
    if (m_decodeTexture)
    {
        std::string error;
        const long long maxPixels = std::max(1, WebSettings::MAX_IMAGE_PIXELS.Read());
        // On failure m_texture has been emptied by DecodeImage and m_hasTexture is not set, while
        // the downloaded bytes stay in the body.
        if (!DecodeImage(Bytes(), maxPixels, m_texture, error))
        {
            Finish(WebResult::DataProcessingError, std::move(error));
            return;
        }
        m_hasTexture = true;
    }
    Finish(WebResult::Success, {});
}

std::size_t WebRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self)
{
    auto* request = static_cast<WebRequest*>(self);
    const std::size_t length = size * count;
    // Tested before appending, so the body does not grow past the limit. With a limit of 1000 and
    // 900 bytes held, a block of 100 fits and one of 101 does not.
    if (request->m_body.size() + length > request->m_bodyLimit)
    {
        // Returning short makes the transfer fail with a write error.
        request->m_overLimit = true;
        return 0;
    }
    // Asked at the first block of each response, since OnHeader sets the value back to -1. If no
    // length was announced libcurl gives -1 again, and the next block repeats the question.
    if (request->m_expectedBytes < 0 && request->m_transfer)
    {
        curl_off_t expected = -1;
        if (curl_easy_getinfo(request->m_transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected) ==
            CURLE_OK)
        {
            request->m_expectedBytes = expected;
        }
    }
    request->m_body.append(data, length);
    return length;
}

std::size_t WebRequest::OnHeader(char* data, std::size_t size, std::size_t count, void* self)
{
    auto* request = static_cast<WebRequest*>(self);
    const std::size_t length = size * count;
    // libcurl does not end the line with a null character, so its length has to go along.
    const std::string_view line(data, length);
    if (line.starts_with("HTTP/"))
    {
        // A new response (after a redirect): what came before belongs to the earlier one.
        request->m_statusLine = Trimmed(line);
        request->m_body.clear();
        request->m_expectedBytes = -1;
    }
    // Any other count would make libcurl abort the transfer.
    return length;
}

} // namespace Platform
