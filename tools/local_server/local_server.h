#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frizo {

struct GatewayResponse;

// Something that goes wrong with a request, on purpose.
struct ServerFault {
    enum class Kind {
        LoseRequest,  // The connection breaks, and the server has done nothing.
        LoseAnswer,   // The connection breaks after the server has done its work.
        HttpStatus,   // `number`, and nothing done.
        ResultCode,   // `number`, and nothing done.
        Body,         // `body` as the whole reply, and nothing done.
    };
    static constexpr int kUntilCleared = -1;

    Kind kind = Kind::LoseRequest;
    std::string path;  // Such as "/usergame/sync". Empty: any request.
    int number = 0;
    std::string body;
    int times = 1;
};

// When the runs of one kind of live event fall: the first begins at firstBeginDt, and each `periodMs` later another.
// A run plays for `playMs`, pays out for `rewardMs` and stays on for `tailMs` after that. Lanes run side by side,
// each a part of the period later than the one before.
struct EventPlan {
    std::string kind;  // "league", "star race", "team race", "team chest", "checkmate" or "treasure hunt".
    int64_t firstBeginDt = 0;
    int64_t periodMs = 0;
    int64_t playMs = 0;
    int64_t rewardMs = 0;
    int64_t tailMs = 0;
    int lanes = 1;
};

// Stands in for the gateway and the game server: the real protocol over HTTPS on the loopback address, with its state
// in SQLite. It serves from threads of its own, answering one request at a time, for as long as the object lives.
class LocalServer {
  public:
    struct Options {
        std::filesystem::path dataDir;   // Empty: nothing is kept.
        std::function<int64_t()> clock;  // Unix milliseconds, called on the server's thread. Default: the system's.
        int port = 0;                    // 0: any free one.
        // The game's last stage, beyond which no scripted player plays. 0: that of the game beside the program.
        int lastStage = 0;
    };

    struct LoggedRequest {
        std::string path;
        std::string body;
    };

    // A connection that sends nothing for this long, in its handshake, before its request or within it, is closed.
    // The game moves its requests on once a frame, and this leaves room for a frame that loads a scene.
    static constexpr int kIdleSeconds = 5;

    // Throws std::runtime_error when the folder or the port cannot be used.
    explicit LocalServer(Options options);
    ~LocalServer();

    std::string GatewayUrl() const;
    // Where the desktop's authentication finds its directory of identities.
    std::string IdentityUrl() const;
    // The certificate that a client must trust.
    const std::filesystem::path& CaFile() const;
    // False until the first login, and again after its file was lost or found damaged.
    bool HasPlayers() const;

    // The rest is for tests and the driver. Of the faults that fit a request, the oldest strikes.
    void Fail(ServerFault fault);
    void ClearFaults();
    void EditGateway(const std::function<void(GatewayResponse&)>& edit);
    // False for an unknown kind, or spans that do not fit in the period.
    bool PlanEvent(const EventPlan& plan);
    // Leaves a gift in the player's heart history.
    void SendGiftHeart(int64_t userSeq, std::string_view fromNickname);
    // Has the player's team-mates fill the team's chat with that many lines.
    void TalkToPlayer(int64_t userSeq, int lines);
    // What the server holds of that player, counted by name (see handlers/audit.h). Nothing for an unknown name.
    std::optional<int64_t> Count(std::string_view what, int64_t userSeq) const;
    // Starts the log afresh. It is kept in memory only, and has also the requests that a fault strikes.
    void LogRequests();
    std::vector<LoggedRequest> Requests() const;

  private:
    class Host;
    std::unique_ptr<Host> host;
};

}  // namespace frizo
