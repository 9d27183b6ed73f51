#pragma once
// HTTP and HTTPS GET, polled once a frame on the main thread (before routines resume), so a
// routine can wait for it:
//
//   auto request = WebRequest::Get(url);
//   co_await request->Send();
//   if (request->Result() != WebResult::Success) { Log::Warning(request->Error()); co_return; }
//
// Only http:// and https:// addresses are fetched, redirects stay within those two schemes (a
// request that starts on https follows https redirects only) and certificates are always checked.
// At most web.max_transfers run at once; later requests wait their turn in the order sent. A request that is
// dropped (its last owner released, as when the routine holding it dies with its object) or aborted is
// cancelled at once.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/core/Routine.h"
#include "platform/net/DecodedImage.h"

namespace Platform
{

enum class WebResult
{
    InProgress,
    Success,
    // No answer: refused, unreachable, timed out, certificate refused, address not allowed, aborted.
    ConnectionError,
    // The server answered with an error status (400 and above).
    ProtocolError,
    // The answer came but could not be used: over the size limit, not a picture.
    DataProcessingError,
};

class WebRequest;

// What `co_await request->Send()` waits on; resumes once the request is done.
class WebRequestWait
{
public:
    explicit WebRequestWait(std::shared_ptr<WebRequest> request) : m_request(std::move(request)) {}
    bool await_ready() const noexcept;
    void await_suspend(Routine::CoHandle routine);
    std::shared_ptr<WebRequest> await_resume() noexcept { return m_request; }

private:
    std::shared_ptr<WebRequest> m_request;
};

class WebRequest : public std::enable_shared_from_this<WebRequest>
{
public:
    // A GET whose body is kept as bytes (and text).
    static std::shared_ptr<WebRequest> Get(std::string url);
    // A GET whose body is decoded as a PNG or JPEG picture once it has arrived.
    static std::shared_ptr<WebRequest> GetTexture(std::string url);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Starts the transfer (only the first call does); a refused address is done at once.
    WebRequestWait Send();
    // Cancels a running transfer: done, with a connection error.
    void Abort();

    const std::string& Url() const { return m_url; }
    bool IsDone() const { return m_done; }
    bool IsSent() const { return m_sent; }
    WebResult Result() const { return m_result; }
    // Empty on success; otherwise a line saying what went wrong.
    const std::string& Error() const { return m_error; }
    // The last HTTP status received (0 when none came).
    long ResponseCode() const { return m_responseCode; }
    // Received share of the body, 0 to 1; 0 while the length is unknown, 1 once done.
    float DownloadProgress() const;
    std::size_t DownloadedBytes() const { return m_body.size(); }

    // The body; empty after a connection error (a body cut off midway is dropped).
    const std::string& Text() const { return m_body; }
    std::span<const std::uint8_t> Bytes() const
    {
        return {reinterpret_cast<const std::uint8_t*>(m_body.data()), m_body.size()};
    }
    // The decoded picture of a GetTexture request that succeeded; null otherwise.
    const DecodedImage* Texture() const { return m_hasTexture ? &m_texture : nullptr; }

    // Requests sent and not done: running or waiting their turn (tests and diagnostics).
    static int ActiveCount();
    // Transfers running now.
    static int RunningCount();

private:
    struct Transfer;
    friend class WebRequestSystem;

    WebRequest(std::string url, bool decodeTexture);
    void Finish(WebResult result, std::string error);
    void Complete(int curlCode);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);

    std::string m_url;
    bool m_decodeTexture{false};
    bool m_sent{false};
    bool m_done{false};
    bool m_overLimit{false};
    bool m_waiting{false};
    WebResult m_result{WebResult::InProgress};
    std::string m_error;
    long m_responseCode{0};
    std::string m_statusLine;
    std::string m_body;
    std::size_t m_bodyLimit{0};
    long long m_expectedBytes{-1};
    DecodedImage m_texture;
    bool m_hasTexture{false};
    std::unique_ptr<Transfer> m_transfer;
};

} // namespace Platform
