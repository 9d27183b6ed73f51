#pragma once
// A small HTTP or HTTPS server on 127.0.0.1 for tests: it listens on a port the system picks,
// serves the routes the test sets (they may change while it runs) and stops with its owner.
// It runs as a child process; nothing in it needs the network beyond the loopback interface.
//
//   Testing::LoopbackServer server(Testing::LoopbackServer::Scheme::Https);
//   ASSERT_TRUE(server.Start()) << server.LastError();
//   server.Route("/list.txt", {.body = "a*b"});
//   Settings::Set("web.trusted_certificates_file", server.CertificateFile());
//   auto request = WebRequest::Get(server.Url("/list.txt"));

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform
{
class ChildProcess;
}

namespace Platform::Testing
{

struct LoopbackResponse
{
    int status{200};
    std::string body{};
    std::string contentType{"text/plain"};
    // Extra header lines, such as {"Location", "ftp://127.0.0.1/"}.
    std::vector<std::pair<std::string, std::string>> headers{};
    // Seconds to wait before answering at all.
    float delaySeconds{0.0f};
    // Sends the headers (with the full length) and this many body bytes, then waits stallSeconds
    // before the rest; negative sends the body at once.
    long long stallAfterBytes{-1};
    float stallSeconds{0.0f};
    // Without a length the body ends when the connection closes.
    bool sendLength{true};
    // Sends the headers (with the full length) and this many body bytes, then resets the
    // connection; negative never resets.
    long long resetAfterBytes{-1};
    // Sends the body one byte at a time, this many seconds apart; 0 sends it at once.
    float dripSeconds{0.0f};
};

class LoopbackServer
{
public:
    enum class Scheme
    {
        Http,
        Https,
    };

    // `certificateName` is the name the HTTPS certificate is made out to (an address or a host name).
    explicit LoopbackServer(Scheme scheme = Scheme::Http, std::string certificateName = "127.0.0.1");
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // False, with LastError set, when the server could not be started.
    bool Start();
    void Stop();
    bool IsRunning() const { return m_port > 0; }

    // Path without the query; a request for a path without a route gets 404.
    void Route(const std::string& path, LoopbackResponse response);
    void ClearRoutes();

    int Port() const { return m_port; }
    // "http://127.0.0.1:PORT" + path (or https).
    std::string Url(std::string_view path) const;
    // The PEM certificate of an HTTPS server, to be trusted by the client under test.
    const std::string& CertificateFile() const { return m_certificateFile; }
    const std::string& Folder() const { return m_folder; }
    const std::string& LastError() const { return m_error; }

    // Every request path received so far, query included, in arrival order.
    std::vector<std::string> RequestedPaths() const;
    int RequestCount(std::string_view path) const;

    // A loopback port that nothing listens on (for connection-refused cases).
    static int UnusedPort();

private:
    void WriteRoutes();

    Scheme m_scheme;
    std::string m_certificateName;
    std::string m_folder;
    std::string m_certificateFile;
    std::string m_keyFile;
    std::string m_error;
    int m_port{0};
    int m_bodyCounter{0};
    std::vector<std::pair<std::string, LoopbackResponse>> m_routes;
    std::unique_ptr<ChildProcess> m_process;
};

} // namespace Platform::Testing
