#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "engine/text/strings.h"
#include "game/server/network_define.h"
#include "support/server_test.h"

namespace frizo {
namespace {

using std::chrono::steady_clock;

constexpr int kAnswerSeconds = 5;

// A TLS connection that sends whatever it is given, as no client library would: a length that lies, or none of the
// promised body.
class RawConnection {
  public:
    explicit RawConnection(const std::string& hostAndPort, int patienceSeconds = kAnswerSeconds)
        : context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free),
          bio(BIO_new_ssl_connect(context.get()), BIO_free_all) {
        BIO_set_conn_hostname(bio.get(), hostAndPort.c_str());
        EXPECT_EQ(BIO_do_connect(bio.get()), 1);
        EXPECT_EQ(BIO_do_handshake(bio.get()), 1);
        const int socket = static_cast<int>(BIO_get_fd(bio.get(), nullptr));
        const timeval patience{.tv_sec = patienceSeconds, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }

    void Write(std::string_view text) {
        EXPECT_EQ(BIO_write(bio.get(), text.data(), static_cast<int>(text.size())), static_cast<int>(text.size()));
    }

    // The status line of the answer, or nothing when none comes in time.
    std::string StatusLine() {
        const std::string answer = ReadUntil("\r\n");
        return answer.substr(0, answer.find("\r\n"));
    }

    // The lines of the answer's header, its status line first.
    std::vector<std::string> HeaderLines() {
        const std::string answer = ReadUntil("\r\n\r\n");
        return engine::Split(answer.substr(0, answer.find("\r\n\r\n")), "\r\n");
    }

  private:
    // What has come once the end has, or once the server stops sending.
    std::string ReadUntil(std::string_view end) {
        char buffer[512];
        while (received.find(end) == std::string::npos) {
            const int length = BIO_read(bio.get(), buffer, sizeof buffer);
            if (length <= 0) {
                break;
            }
            received.append(buffer, static_cast<size_t>(length));
        }
        return received;
    }

    std::string received;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context;
    std::unique_ptr<BIO, decltype(&BIO_free_all)> bio;
};

// A connection that never begins its handshake.
class SilentSocket {
  public:
    SilentSocket(uint16_t port, int patienceSeconds) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        const timeval patience{.tv_sec = patienceSeconds, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    SilentSocket(const SilentSocket&) = delete;
    ~SilentSocket() { close(socket); }

    // True once the server has closed its end, false when it has not in time.
    bool IsClosed() {
        char byte = 0;
        return recv(socket, &byte, 1, 0) == 0;
    }

  private:
    int socket;
};

class HttpLimitsTest : public ServerTest {
  protected:
    std::string HostAndPort() const {
        const std::string url = server.GatewayUrl();
        const size_t begin = url.find("://") + 3;
        return url.substr(begin, url.find('/', begin) - begin);
    }

    uint16_t Port() const {
        const std::string hostAndPort = HostAndPort();
        return static_cast<uint16_t>(std::stoi(hostAndPort.substr(hostAndPort.find(':') + 1)));
    }

    // Only the header of a request to the game server, with that length.
    static std::string Header(std::string_view length) {
        return fmt::format(
            "POST /api/usergame/fetch HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
            "Content-Length: {}\r\n\r\n",
            length);
    }
};

// What is refused is refused from the header, at once, with no byte of the body sent.
TEST_F(HttpLimitsTest, ALengthTooLongOrUnreadableIsRefusedFromTheHeader) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1048577", "HTTP/1.1 413"}, {"1073741824", "HTTP/1.1 413"}, {"99999999999999999999999", "HTTP/1.1 400"},
        {"-1", "HTTP/1.1 400"},      {"12abc", "HTTP/1.1 400"},      {"", "HTTP/1.1 400"},
        {"0x10", "HTTP/1.1 400"},    {"5, 5", "HTTP/1.1 400"},
    };
    for (const auto& [length, status] : cases) {
        RawConnection connection(HostAndPort());
        const auto before = steady_clock::now();
        connection.Write(Header(length));
        EXPECT_TRUE(connection.StatusLine().starts_with(status)) << length;
        EXPECT_LT(steady_clock::now() - before, std::chrono::seconds(kAnswerSeconds)) << length;
    }
    for (const char* header : {"Content-Length: 2\r\nContent-Length: 3\r\n", ""}) {
        RawConnection connection(HostAndPort());
        connection.Write(fmt::format("POST /api/usergame/fetch HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n", header));
        EXPECT_TRUE(connection.StatusLine().starts_with("HTTP/1.1 400")) << header;
    }
}

// An answer that the server ends the connection after says so once, whether it refused the request from its header,
// cut a body off past the limit, or stopped waiting for the rest of a request.
TEST_F(HttpLimitsTest, AnAnswerThatEndsTheConnectionSaysSoOnce) {
    constexpr size_t kPastTheLimit = (1 << 20) + 1;
    constexpr int kPatience = LocalServer::kIdleSeconds + kAnswerSeconds;
    struct Case {
        std::string_view name;
        std::string request;
        std::string_view status;
    };
    const std::string chunked =
        "POST /api/usergame/fetch HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    const Case cases[] = {
        {"a length past the limit", Header(std::to_string(kPastTheLimit)), "HTTP/1.1 413"},
        {"a chunk past the limit", fmt::format("{}{:x}\r\n{}", chunked, kPastTheLimit, std::string(kPastTheLimit, 'x')),
         "HTTP/1.1 413"},
        {"a body that stops", Header("100") + R"({"userSeq":)", "HTTP/1.1 408"},
        {"a header that stops", Header("100").substr(0, Header("100").find("Content-Length")), "HTTP/1.1 408"},
    };
    std::vector<std::unique_ptr<RawConnection>> connections;
    for (const Case& c : cases) {
        connections.push_back(std::make_unique<RawConnection>(HostAndPort(), kPatience));
        connections.back()->Write(c.request);
    }
    const auto isConnection = [](const std::string& line) { return engine::ToLower(line).starts_with("connection:"); };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::vector<std::string> lines = connections[i]->HeaderLines();
        EXPECT_TRUE(lines.front().starts_with(cases[i].status)) << cases[i].name << ": " << lines.front();
        EXPECT_EQ(std::ranges::count_if(lines, isConnection), 1) << cases[i].name;
    }
}

// As many connections as the server once had workers, and more, of each kind that sends nothing: one that never begins
// its handshake, one that sends no request, one that stops within its header, one that promised a body and sends none,
// and one that stops half-way through its body. A request that comes meanwhile waits for none of them, and each of them
// is closed once idle.
TEST_F(HttpLimitsTest, IdleConnectionsHoldUpNoOtherRequestAndAreClosed) {
    constexpr int kEachKind = 10;
    constexpr int kPatience = LocalServer::kIdleSeconds + kAnswerSeconds;
    std::vector<std::unique_ptr<SilentSocket>> unshaken;
    std::vector<std::unique_ptr<RawConnection>> silent;
    std::vector<std::unique_ptr<RawConnection>> headless;
    std::vector<std::unique_ptr<RawConnection>> bodiless;
    std::vector<std::unique_ptr<RawConnection>> halfSent;
    const auto opened = steady_clock::now();
    for (int i = 0; i < kEachKind; ++i) {
        unshaken.push_back(std::make_unique<SilentSocket>(Port(), kPatience));
        silent.push_back(std::make_unique<RawConnection>(HostAndPort(), kPatience));
        headless.push_back(std::make_unique<RawConnection>(HostAndPort(), kPatience));
        headless.back()->Write(Header("100").substr(0, Header("100").find("Content-Length")));
        bodiless.push_back(std::make_unique<RawConnection>(HostAndPort(), kPatience));
        bodiless.back()->Write(Header("100"));
        halfSent.push_back(std::make_unique<RawConnection>(HostAndPort(), kPatience));
        halfSent.back()->Write(Header("100") + R"({"userSeq":)");
    }
    // Each connection's handshake is taken at once, however many idle ones came before it.
    EXPECT_LT(steady_clock::now() - opened, std::chrono::seconds(LocalServer::kIdleSeconds));
    const auto before = steady_clock::now();
    EXPECT_GT(SignIn().userSeq, 0);
    EXPECT_LT(steady_clock::now() - before, std::chrono::seconds(1));

    for (int i = 0; i < kEachKind; ++i) {
        EXPECT_TRUE(unshaken[i]->IsClosed()) << i;
        EXPECT_EQ(silent[i]->StatusLine(), "") << i;
        EXPECT_EQ(headless[i]->StatusLine(), "HTTP/1.1 408 Request Timeout") << i;
        EXPECT_EQ(bodiless[i]->StatusLine(), "HTTP/1.1 408 Request Timeout") << i;
        EXPECT_EQ(halfSent[i]->StatusLine(), "HTTP/1.1 408 Request Timeout") << i;
    }
    EXPECT_LT(steady_clock::now() - before, std::chrono::seconds(kPatience));
}

}  // namespace
}  // namespace frizo
