/*
 * Assembles a run from its options and opens its first scene. The constructor settles the
 * runtime's folder, clock and seed, installs the screen and the device, then chooses between a
 * named gateway, the server in this process and no network. The runtime has to exist first,
 * because the local server asks it for the data folder. Boot is a separate step that checks the
 * scene, marks the run as booted and loads it.
 */
#include "app/application.h"

#include <chrono>
#include <random>

#include "app/in_process_server.h"
#include "engine/draw/screen.h"
#include "engine/net/web.h"
#include "engine/scene/scenes.h"
#include "engine/storage/settings.h"
#include "game/foundation/save/cryp_player_prefs.h"
#include "game/player/quick_start.h"
#include "game/player/wallet/goods.h"
#include "game/server/network_define.h"
#include "game/server/network_manager.h"
#include "game/startup/scene_names.h"
#include "platform/device/desktop_device.h"
#include "platform/identity/desktop_identity.h"

namespace frizo {

using namespace engine;

namespace {

int64_t SystemClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The game gets the real clock and a fresh seed; the driver gets neither, so that its runs repeat.
Runtime::Options RuntimeOptions(Program program, const Options& options) {
    Runtime::Options run{.dataDir = options.dataDir};
    // Called while the constructor initialises its members, so this throw comes before the runtime
    // exists or a server is started.
    if (!std::filesystem::is_directory(run.contentDir / "scenes")) {
        throw std::runtime_error("The game's content is missing from " + run.contentDir.string() +
                                 ". Run ./play to bake it.");
    }
    if (program == Program::Game) {
        run.seed = std::random_device()();
        run.wallClock = SystemClockMs;
    } else {
        // ParseOptions refuses --seed and --time for the game, so only this branch reads them.
        // Without them the runtime's own defaults stay.
        run.seed = options.seed.value_or(run.seed);
        run.startTimeMs = options.startTimeMs.value_or(run.startTimeMs);
    }
    return run;
}

// When the server has lost its state or the device its identity, the next login calls the player new and would wipe the
// device. Progress made without an account is kept and uploaded, so the device forgets the account.
void KeepProgressOfLostAccount() {
    const int64_t userSeq = CrypPlayerPrefs::GetLong(FrizoNetworkManager::kUserSeqKey);
    if (userSeq > 0) {
        FrizoGoods::DisownHeartBoxes(userSeq);
        CrypPlayerPrefs::SetLong(FrizoNetworkManager::kUserSeqKey, FrizoNetworkManager::kPlayedOnlyLocally);
    }
}

// A local server elsewhere keeps the directory of identities beside its gateway.
std::string IdentityUrlBeside(const std::string& gateway) {
    constexpr std::string_view kGatewayPath = "/gw";
    // A gateway that ends in "/gw" has those three characters replaced by "/id". From any other
    // ending no directory is derived.
    return gateway.ends_with(kGatewayPath) ? gateway.substr(0, gateway.size() - kGatewayPath.size()) + "/id" : "";
}

void ConnectToServer(Program program, const Options& options) {
    if (!options.gateway.empty()) {
        Use<FrizoNetworkDefine>().SetGateway(options.gateway);
        Use<platform::DesktopIdentity>().directoryUrl = IdentityUrlBeside(options.gateway);
        Web::SetCaFile(options.caFile);
    } else if (!options.offline) {
        LocalServer& server = InProcessServer::Start();
        if (!server.HasPlayers()) {
            KeepProgressOfLostAccount();
        }
        if (program == Program::Driver) {
            server.LogRequests();
        }
    }
    // Stays below InProcessServer::Start, which has to create the server before Web is first used.
    Web::SetOffline(options.offline);
    Web::SetWaitForAnswers(program == Program::Driver);
}

}  // namespace

// The member options is declared before runtime, so it is already filled when RuntimeOptions reads
// it.
Application::Application(Program program, const Options& runOptions)
    : options(runOptions), runtime(RuntimeOptions(program, options)) {
    Install<Screen>(std::make_unique<Screen>(options.screenSize));
    if (!options.language.empty()) {
        Install<platform::Device>(std::make_unique<platform::DesktopDevice>(options.language));
    } else if (program == Program::Game) {
        Install<platform::Device>(std::make_unique<platform::DesktopDevice>(platform::DesktopDevice::SystemLocale()));
    }
    Use<Settings>();
    if (!Use<platform::DesktopIdentity>().HasAccounts()) {
        KeepProgressOfLostAccount();
    }
    ConnectToServer(program, options);
}

void Application::Boot() {
    const std::string scene = options.scene.empty() ? kSplashScene : options.scene;
    if (!std::filesystem::exists(runtime.ContentDir() / "scenes" / (scene + ".xml"))) {
        throw std::runtime_error("There is no scene called " + scene);
    }
    // The option decides, not the scene's name, so naming the splash with --scene still counts as
    // a start without the title.
    if (options.scene.empty()) {
        EndStartWithoutTitle();
    } else {
        StartWithoutTitle();
    }
    booted = true;
    Scenes::Load(scene);
}

}  // namespace frizo
