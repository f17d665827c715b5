/*
 * Runs the local server inside the game's own process and points the gateway, the identity
 * directory and the certificates at it. The server reads a copy of the wall clock that is renewed
 * in each Commit phase, so its time stands still in between.
 */
#include "app/in_process_server.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/net/web.h"
#include "game/foundation/tables/episode_table.h"
#include "game/server/network_define.h"
#include "platform/identity/desktop_identity.h"

namespace frizo {

using namespace engine;

namespace {

std::filesystem::path ServerFolder() {
    const std::filesystem::path& dataDir = Runtime::Current().DataDir();
    // An empty folder stays empty, as joining it with "server" would name a folder in the working
    // directory.
    return dataDir.empty() ? dataDir : dataDir / "server";
}

}  // namespace

LocalServer& InProcessServer::Start() {
    LocalServer& server = Use<InProcessServer>().server;
    Use<FrizoNetworkDefine>().SetGateway(server.GatewayUrl());
    Use<platform::DesktopIdentity>().directoryUrl = server.IdentityUrl();
    Web::SetCaFile(server.CaFile());
    return server;
}

LocalServer* InProcessServer::Find() {
    InProcessServer* const self = FindService<InProcessServer>();
    return self ? &self->server : nullptr;
}

// wallClock is declared before server, so it holds a time before the server can ask for one.
InProcessServer::InProcessServer()
    : wallClock(Time::WallClockMs()),
      server({.dataDir = ServerFolder(),
              .clock = [this] { return wallClock.load(); },
              .lastStage = Table<FrizoEpisodeTable>().GetLastStage()}) {}

void InProcessServer::Run(Phase phase) {
    if (phase == Phase::Commit) {
        wallClock = Time::WallClockMs();
    }
}

}  // namespace frizo
