/*
 * Runs a Python HTTP server as a child process and steers it through files in a private temporary
 * folder. Start writes the script and the routes there, makes a certificate for HTTPS, launches
 * the child and reads the chosen port from its first output line. After that the two sides share
 * only files: WriteRoutes replaces the routes file that the script reads, and RequestedPaths reads
 * the log that the script appends to. Stop ends the child but keeps the folder, so the server can
 * start again; the destructor removes the folder.
 */
#include "platform/testing/LoopbackServer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/services/ChildProcess.h"

namespace Platform::Testing
{

namespace
{
constexpr int START_TIMEOUT_MS = 20000;
constexpr int CERTIFICATE_TIMEOUT_MS = 20000;
// The script spells out this name and the log's name itself, so a change here must be made there
// too.
constexpr const char* ROUTES_FILE = "routes.json";
constexpr const char* REQUEST_LOG = "requests.log";

// One request per connection; the routes file is read afresh for every request, so a test can
// change the answers while the server runs.
constexpr const char* SERVER_SCRIPT = R"PY(
import json, os, socket, ssl, struct, sys, threading, time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

folder = sys.argv[1]
log_lock = threading.Lock()

def routes():
    try:
        with open(os.path.join(folder, "routes.json")) as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}

class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def finish(self):
        try:
            super().finish()
        except (OSError, ValueError):
            pass  # the connection was reset on purpose

    def do_GET(self):
        with log_lock:
            with open(os.path.join(folder, "requests.log"), "a") as log:
                log.write(self.path + "\n")
        route = routes().get(self.path.split("?", 1)[0])
        if route is None:
            route = {"status": 404, "body_file": "", "type": "text/plain", "headers": [],
                     "delay": 0, "stall_after": -1, "stall_seconds": 0, "send_length": True,
                     "reset_after": -1, "drip_seconds": 0}
        time.sleep(route["delay"])
        body = b"not found"
        if route["body_file"]:
            with open(route["body_file"], "rb") as f:
                body = f.read()
        self.send_response(route["status"])
        self.send_header("Content-Type", route["type"])
        if route["send_length"]:
            self.send_header("Content-Length", str(len(body)))
        for name, value in route["headers"]:
            self.send_header(name, value)
        self.end_headers()
        reset = route["reset_after"]
        if 0 <= reset < len(body):
            self.wfile.write(body[:reset])
            self.wfile.flush()
            # A linger of zero makes the close a reset rather than an orderly end.
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.connection.close()
            return
        if route["drip_seconds"] > 0:
            try:
                for i in range(len(body)):
                    self.wfile.write(body[i:i + 1])
                    self.wfile.flush()
                    time.sleep(route["drip_seconds"])
            except OSError:
                pass  # the client gave up
            return
        cut = route["stall_after"]
        if cut < 0 or cut > len(body):
            cut = len(body)
        self.wfile.write(body[:cut])
        self.wfile.flush()
        if cut < len(body):
            time.sleep(route["stall_seconds"])
            self.wfile.write(body[cut:])

server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
if len(sys.argv) > 3:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[2], sys.argv[3])
    # The handshake happens in the request's thread, so a client that gives up blocks nothing.
    server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
print(server.server_address[1], flush=True)
server.serve_forever()
)PY";

bool IsAddress(const std::string& name)
{
    in_addr v4{};
    in6_addr v6{};
    return inet_pton(AF_INET, name.c_str(), &v4) == 1 || inet_pton(AF_INET6, name.c_str(), &v6) == 1;
}

// mkdtemp replaces the X's in place, so the string must be writable and holds the real path
// afterwards. An unset or empty TMPDIR falls back to /tmp; failure gives an empty string.
std::string MakeTempFolder()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/hub-loopback-XXXXXX";
    if (!mkdtemp(pattern.data()))
    {
        return {};
    }
    return pattern;
}

bool WriteFile(const std::string& path, std::string_view content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(out);
}
} // namespace

LoopbackServer::LoopbackServer(Scheme scheme, std::string certificateName)
    : m_scheme(scheme), m_certificateName(std::move(certificateName))
{
}

// The child is stopped first because its script opens files in the folder for each request. The
// error_code form of remove_all reports a failed removal without throwing, which would end the
// program in a destructor.
LoopbackServer::~LoopbackServer()
{
    Stop();
    if (!m_folder.empty())
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
}

bool LoopbackServer::Start()
{
    if (IsRunning())
    {
        return true;
    }
    // The folder is made once and kept over later starts, so the request log carries on after a
    // restart.
    if (m_folder.empty())
    {
        m_folder = MakeTempFolder();
        if (m_folder.empty())
        {
            m_error = "cannot create a temporary folder";
            return false;
        }
    }
    const std::string script = m_folder + "/server.py";
    if (!WriteFile(script, SERVER_SCRIPT))
    {
        m_error = "cannot write the server script";
        return false;
    }
    // Routes set before the first Start had no folder to be written to; this puts them in place
    // before the child can be asked for them.
    WriteRoutes();

    // The script takes the folder as its first argument and turns TLS on only when a certificate
    // and a key follow it. -u keeps Python from buffering its output.
    std::vector<std::string> argv{"python3", "-u", script, m_folder};
    if (m_scheme == Scheme::Https)
    {
        m_certificateFile = m_folder + "/certificate.pem";
        m_keyFile = m_folder + "/key.pem";
        const std::string altName = (IsAddress(m_certificateName) ? "IP:" : "DNS:") + m_certificateName;
        // Each HTTPS start makes a new key and certificate under the same paths, so a client that
        // loaded the earlier certificate must load it again. -nodes leaves the key unencrypted, so
        // the script needs no passphrase.
        auto openssl = ChildProcess::Start(
            {"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-days", "2", "-subj", "/CN=" + m_certificateName, "-addext", "subjectAltName=" + altName,
             "-keyout", m_keyFile, "-out", m_certificateFile},
            {}, &m_error);
        if (!openssl)
        {
            return false;
        }
        const std::optional<int> code = openssl->Wait(CERTIFICATE_TIMEOUT_MS);
        if (!code || *code != 0)
        {
            openssl->Terminate();
            m_error = "openssl could not make the test certificate";
            return false;
        }
        argv.push_back(m_certificateFile);
        argv.push_back(m_keyFile);
    }

    ChildProcessOptions options;
    // The port arrives on standard output, so it must be captured. Errors go to a file in the
    // folder, which lasts only as long as this object.
    options.captureStdout = true;
    options.stderrPath = m_folder + "/server.err";
    m_process = ChildProcess::Start(argv, options, &m_error);
    if (!m_process)
    {
        return false;
    }
    // The script prints its port after the socket is listening and any TLS set-up is done, so a
    // client may connect as soon as this line has been read.
    std::string line;
    if (!m_process->ReadLine(line, START_TIMEOUT_MS))
    {
        m_error = "the server did not report its port (see " + options.stderrPath + ")";
        Stop();
        return false;
    }
    // atoi gives 0 for text that is not a number, so the check below catches that as well. Stop
    // then clears the process and the port, and Start can be tried again.
    m_port = std::atoi(line.c_str());
    if (m_port <= 0)
    {
        m_error = "the server reported no port: " + line;
        Stop();
        return false;
    }
    return true;
}

// A second call finds no process and only zeroes the port again. Routes and log stay readable, and
// the next Start gets a newly picked port.
void LoopbackServer::Stop()
{
    if (m_process)
    {
        m_process->Terminate();
        m_process.reset();
    }
    m_port = 0;
}

// A path has one entry, so a repeated call replaces its answer. If several body effects are set,
// the script tries the reset first, then the drip, then the stall. With body "abcdef" and
// stallAfterBytes 2 it sends "ab", waits, then sends "cdef"; a reset or stall point at or beyond
// the body's length has no effect.
void LoopbackServer::Route(const std::string& path, LoopbackResponse response)
{
    auto it = std::find_if(m_routes.begin(), m_routes.end(), [&](const auto& r) { return r.first == path; });
    if (it != m_routes.end())
    {
        it->second = std::move(response);
    }
    else
    {
        m_routes.emplace_back(path, std::move(response));
    }
    WriteRoutes();
}

void LoopbackServer::ClearRoutes()
{
    m_routes.clear();
    WriteRoutes();
}

// Writes the whole table and every body anew on each change. Without a folder it does nothing, and
// Start calls it again once there is one.
void LoopbackServer::WriteRoutes()
{
    if (m_folder.empty())
    {
        return;
    }
    // Starting from an object makes an empty table "{}" rather than "null"; the script looks paths
    // up in it as a dictionary.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [path, response] : m_routes)
    {
        // The counter never goes back, so a request that has already read older routes still finds
        // its own body file unchanged. Setting route A and then B on a running new server writes
        // body 1 for A, then 2 for A and 3 for B.
        const std::string bodyFile = m_folder + "/body-" + std::to_string(++m_bodyCounter) + ".bin";
        WriteFile(bodyFile, response.body);
        // An explicit array keeps a route without headers as "[]", which the script can loop over;
        // null would fail there.
        nlohmann::json headers = nlohmann::json::array();
        for (const auto& [name, value] : response.headers)
        {
            headers.push_back({name, value});
        }
        // The script reads these keys by name without defaults, so a new key must also go into its
        // built-in 404 route.
        doc[path] = {{"status", response.status},
                     {"body_file", bodyFile},
                     {"type", response.contentType},
                     {"headers", headers},
                     {"delay", response.delaySeconds},
                     {"stall_after", response.stallAfterBytes},
                     {"stall_seconds", response.stallSeconds},
                     {"send_length", response.sendLength},
                     {"reset_after", response.resetAfterBytes},
                     {"drip_seconds", response.dripSeconds}};
    }
    // Replaced in one step so the server never reads half a file.
    const std::string temp = m_folder + "/" + ROUTES_FILE + ".tmp";
    // The temporary file lies in the same folder, so the rename stays within one file system.
    WriteFile(temp, doc.dump());
    std::error_code ignored;
    std::filesystem::rename(temp, m_folder + "/" + ROUTES_FILE, ignored);
}

// The path is appended as it stands, so it needs its leading slash and any escaping. Before Start
// the port in the result is 0.
std::string LoopbackServer::Url(std::string_view path) const
{
    return std::string(m_scheme == Scheme::Https ? "https" : "http") +
           "://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

// Reads the log afresh on each call; a log that does not exist yet gives an empty list. The script
// logs a request before its delay, so one still waiting for its answer is already listed.
std::vector<std::string> LoopbackServer::RequestedPaths() const
{
    std::vector<std::string> paths;
    std::ifstream in(m_folder + "/" + REQUEST_LOG);
    for (std::string line; std::getline(in, line);)
    {
        paths.push_back(line);
    }
    return paths;
}

// Compares whole lines, query included: a request for "/a?x=1" is answered by the route "/a" but
// is not counted under "/a".
int LoopbackServer::RequestCount(std::string_view path) const
{
    const std::vector<std::string> paths = RequestedPaths();
    return static_cast<int>(std::count(paths.begin(), paths.end(), path));
}

// Binding to port 0 lets the system choose, and getsockname reads the choice back. The socket
// never listens and is closed before returning, so the port is not reserved afterwards. Any
// failure gives 0.
int LoopbackServer::UnusedPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
    {
        return 0;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    {
        port = ntohs(address.sin_port);
    }
    close(fd);
    return port;
}

} // namespace Platform::Testing
