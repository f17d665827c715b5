#include "local_server/local_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/storage/files.h"
#include "game/foundation/tables/episode_table.h"
#include "local_server/backend.h"
#include "local_server/certificate.h"
#include "local_server/connection_threads.h"
#include "local_server/handlers/audit.h"
#include "local_server/handlers/event_schedule.h"
#include "local_server/handlers/handlers.h"

namespace frizo {
namespace {

constexpr char kAddress[] = "127.0.0.1";
constexpr char kJson[] = "application/json";
constexpr size_t kMaxRequestBytes = 1 << 20;
constexpr int kHttpBadRequest = 400;
constexpr int kHttpNotFound = 404;
constexpr int kHttpTimedOut = 408;
constexpr int kHttpTooLarge = 413;
constexpr std::string_view kIdentityPaths = "/identity/";

int64_t SystemTimeMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The file of the game's episode table.
struct EpisodeFile {
    FrizoEpisodeData episodeData;

    JSON_FIELDS(episodeData)
};

// A server on its own reads the game's episodes from the content beside it. Without them it cannot keep its scripted
// players within the game, and will not start.
int LastStageBesideProgram() {
    const std::filesystem::path file = engine::Runtime::ContentBesideProgram() / "tables" / FrizoEpisodeTable::kFile;
    const std::optional<std::string> text = engine::ReadFile(file);
    const std::optional<EpisodeFile> table = text ? engine::FromJson<EpisodeFile>(*text) : std::nullopt;
    const int lastStage = table ? table->episodeData.LastStage() : 0;
    if (lastStage < 1) {
        throw std::runtime_error("The local server finds no stages in " + file.string());
    }
    return lastStage;
}

// Promises a body and sends none. A connection that closed before any byte could make the client send again.
void BreakConnection(httplib::Response& response) {
    response.set_content_provider(1, kJson, [](size_t, size_t, httplib::DataSink&) { return false; });
}

// The length of the body that the header promises, when it is a plain decimal number.
std::optional<uint64_t> AnnouncedLength(const httplib::Request& request) {
    const std::string text = request.get_header_value("Content-Length");
    uint64_t length = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || problem != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return length;
}

bool IsChunked(const httplib::Request& request) {
    const std::string coding = request.get_header_value("Transfer-Encoding");
    return std::ranges::equal(coding, std::string_view("chunked"),
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Refuses from the header alone a body that is too long or whose length cannot be read, before any of it is read:
// the library would otherwise read a long body whole to throw it away, take a malformed length for another, and wait
// for the end of a body that announces no length (an empty length among them, which it drops) until the connection
// closes.
httplib::Server::HandlerResponse CheckAnnouncedLength(const httplib::Request& request, httplib::Response& response) {
    const size_t lengths = request.get_header_value_count("Content-Length");
    if (IsChunked(request) || (lengths == 0 && request.method != "POST")) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    const std::optional<uint64_t> length = AnnouncedLength(request);
    bool agree = true;
    for (size_t i = 1; i < lengths; ++i) {
        agree = agree && request.get_header_value("Content-Length", i) == request.get_header_value("Content-Length");
    }
    if (length && agree && *length <= kMaxRequestBytes) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    // The body that may follow is not read, so the connection can serve nothing else: it ends with the answer, as
    // every connection does here.
    response.status = length && agree ? kHttpTooLarge : kHttpBadRequest;
    return httplib::Server::HandlerResponse::Handled;
}

// The library answers 400 to a header that stops coming before its end. It has read the request line by then, but it
// takes the peer's address only once the header is whole: such a request has been idle too long, like a body that
// stops. A header line longer than the library reads ends the same way, and no client of ours sends one.
httplib::Server::HandlerResponse AnswerStoppedHeader(const httplib::Request& request, httplib::Response& response) {
    if (response.status == kHttpBadRequest && !request.path.empty() && request.remote_addr.empty()) {
        response.status = kHttpTimedOut;
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

}  // namespace

// The HTTPS end of the server, and the faults that tests put in front of the backend.
class LocalServer::Host {
  public:
    explicit Host(const Options& options);
    ~Host();

    std::optional<engine::TemporaryFolder> scratch;
    const local_server::Certificate certificate;
    std::string origin;

    std::mutex mutex;  // Guards the three below.
    local_server::Backend backend;
    std::vector<ServerFault> faults;
    std::optional<std::vector<LoggedRequest>> log;

  private:
    void Listen(int port);
    void Receive(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader);
    void Serve(const httplib::Request& request, const std::string& body, httplib::Response& response);
    void Strike(const ServerFault& fault, const std::string& path, const std::string& body,
                httplib::Response& response);
    std::optional<ServerFault> TakeFault(std::string_view path);

    httplib::SSLServer https;
    std::thread thread;
};

LocalServer::Host::Host(const Options& options)
    : certificate(local_server::LoadOrMakeCertificate(
          options.dataDir.empty() ? scratch.emplace().Path() : options.dataDir, kAddress)),
      backend(options.dataDir.empty() ? "" : options.dataDir / "server.db",
              options.clock ? options.clock : SystemTimeMs,
              options.lastStage > 0 ? options.lastStage : LastStageBesideProgram()),
      https(certificate.file.c_str(), certificate.keyFile.c_str()) {
    // Connections are read side by side; the backend still answers one request at a time, so that runs repeat all the
    // same: the driver sends one request at a time and waits for its answer.
    https.new_task_queue = [] { return new local_server::ConnectionThreads(); };
    // One request a connection: the library closes each after its answer and says so in the answer's header, so that
    // a body left unread is never taken for the next request.
    https.set_keep_alive_max_count(1);
    https.set_keep_alive_timeout(LocalServer::kIdleSeconds);
    https.set_read_timeout(LocalServer::kIdleSeconds);
    https.set_tcp_nodelay(true);
    https.set_payload_max_length(kMaxRequestBytes);
    https.set_pre_routing_handler(CheckAnnouncedLength);
    https.set_error_handler(httplib::Server::HandlerWithResponse(AnswerStoppedHeader));
    // The default would let a second server share the port.
    https.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    https.Post("/(gw|api|id)(.{0,100})",
               [this](const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& reader) { Receive(request, response, reader); });
    Listen(options.port);
}

LocalServer::Host::~Host() {
    https.stop();
    thread.join();
}

void LocalServer::Host::Listen(int port) {
    const int bound = port == 0 ? https.bind_to_any_port(kAddress) : https.bind_to_port(kAddress, port) ? port : -1;
    if (bound < 0) {
        throw std::runtime_error(fmt::format("The local server cannot listen on {}:{}", kAddress, port));
    }
    origin = fmt::format("https://{}:{}", kAddress, bound);
    backend.gateway.gameServerAddr = origin + "/api";
    thread = std::thread([this] { https.listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!https.is_running()) {
        std::this_thread::yield();
    }
}

// The limit on a body's length holds however it is sent: a chunked body is cut off where it passes the limit, instead
// of being read whole first. A body that stops coming before its end has been idle too long.
void LocalServer::Host::Receive(const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& reader) {
    std::string body;
    const bool whole = reader([&body](const char* data, size_t length) {
        body.append(data, std::min(length, kMaxRequestBytes + 1 - body.size()));
        return body.size() <= kMaxRequestBytes;
    });
    // The rest of the body is not read: the connection ends with the answer, as every one does here.
    if (!whole) {
        response.status = body.size() > kMaxRequestBytes ? kHttpTooLarge : kHttpTimedOut;
        return;
    }
    Serve(request, body, response);
}

void LocalServer::Host::Serve(const httplib::Request& request, const std::string& body, httplib::Response& response) {
    const std::scoped_lock lock(mutex);
    const std::string path = request.matches[2];
    // The directory of identities stands for a service of its own: its calls are neither logged nor struck by faults.
    const bool isIdentity = path.starts_with(kIdentityPaths);
    if (request.matches[1] == "id" || isIdentity) {
        if (request.matches[1] != "id" || !isIdentity || !backend.Serves(path)) {
            response.status = kHttpNotFound;
        } else {
            response.set_content(backend.Answer(path, body), kJson);
        }
        return;
    }
    if (log) {
        log->push_back({path, body});
    }
    const bool askedAtGateway = request.matches[1] == "gw";
    if (askedAtGateway != (path == GetStringValue(FrizoAPI::Gateway)) || !backend.Serves(path)) {
        response.status = kHttpNotFound;
    } else if (const std::optional<ServerFault> fault = TakeFault(path)) {
        Strike(*fault, path, body, response);
    } else {
        response.set_content(backend.Answer(path, body), kJson);
    }
}

void LocalServer::Host::Strike(const ServerFault& fault, const std::string& path, const std::string& body,
                               httplib::Response& response) {
    switch (fault.kind) {
        case ServerFault::Kind::LoseAnswer:
            backend.Answer(path, body);
            [[fallthrough]];
        case ServerFault::Kind::LoseRequest:
            BreakConnection(response);
            break;
        case ServerFault::Kind::HttpStatus:
            response.status = fault.number;
            break;
        case ServerFault::Kind::ResultCode:
            response.set_content(backend.Reply(static_cast<ErrorType>(fault.number)), kJson);
            break;
        case ServerFault::Kind::Body:
            response.set_content(fault.body, kJson);
            break;
    }
}

std::optional<ServerFault> LocalServer::Host::TakeFault(std::string_view path) {
    const auto found =
        std::ranges::find_if(faults, [path](const auto& fault) { return fault.path.empty() || fault.path == path; });
    if (found == faults.end()) {
        return std::nullopt;
    }
    ServerFault fault = *found;
    if (found->times != ServerFault::kUntilCleared && --found->times <= 0) {
        faults.erase(found);
    }
    return fault;
}

LocalServer::LocalServer(Options options) {
    try {
        if (!options.dataDir.empty()) {
            // The players' records and the server's key are for its user alone, in a folder an older version made too.
            engine::MakePrivateFolder(options.dataDir);
            engine::KeepPrivate(options.dataDir);
        }
        host = std::make_unique<Host>(options);
    } catch (const engine::StorageError& error) {
        throw std::runtime_error(
            fmt::format("The local server cannot use {}: {}", options.dataDir.string(), error.what()));
    }
}

LocalServer::~LocalServer() = default;

std::string LocalServer::GatewayUrl() const {
    return host->origin + "/gw";
}

std::string LocalServer::IdentityUrl() const {
    return host->origin + "/id";
}

const std::filesystem::path& LocalServer::CaFile() const {
    return host->certificate.file;
}

bool LocalServer::HasPlayers() const {
    const std::scoped_lock lock(host->mutex);
    return host->backend.HasPlayers();
}

void LocalServer::Fail(ServerFault fault) {
    const std::scoped_lock lock(host->mutex);
    host->faults.push_back(std::move(fault));
}

void LocalServer::ClearFaults() {
    const std::scoped_lock lock(host->mutex);
    host->faults.clear();
}

void LocalServer::EditGateway(const std::function<void(GatewayResponse&)>& edit) {
    const std::scoped_lock lock(host->mutex);
    edit(host->backend.gateway);
}

bool LocalServer::PlanEvent(const EventPlan& plan) {
    const std::scoped_lock lock(host->mutex);
    try {
        local_server::PlanEvent(host->backend.CallFor(0), plan);
        return true;
    } catch (const local_server::Refusal&) {
        return false;
    }
}

void LocalServer::SendGiftHeart(int64_t userSeq, std::string_view fromNickname) {
    const std::scoped_lock lock(host->mutex);
    local_server::AddGiftHeart(host->backend.CallFor(userSeq), fromNickname);
}

void LocalServer::TalkToPlayer(int64_t userSeq, int lines) {
    const std::scoped_lock lock(host->mutex);
    local_server::TalkToThePlayer(host->backend.CallFor(userSeq), lines);
}

std::optional<int64_t> LocalServer::Count(std::string_view what, int64_t userSeq) const {
    const std::scoped_lock lock(host->mutex);
    return local_server::Count(host->backend.CallFor(userSeq), what);
}

void LocalServer::LogRequests() {
    const std::scoped_lock lock(host->mutex);
    host->log.emplace();
}

std::vector<LocalServer::LoggedRequest> LocalServer::Requests() const {
    const std::scoped_lock lock(host->mutex);
    return host->log.value_or(std::vector<LoggedRequest>());
}

}  // namespace frizo
