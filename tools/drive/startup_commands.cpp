// The commands that work the identity providers, and what `state` tells of the sign-in.
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "game/server/connection_state.h"
#include "game/server/network_manager.h"
#include "platform/device/desktop_device.h"
#include "platform/identity/desktop_identity.h"

namespace frizo::drive {
namespace {

using platform::IdentityProvider;
using platform::SignInOutcome;

const std::map<std::string, IdentityProvider> kProviders = {
    {"guest", IdentityProvider::Anonymous},
    {"google", IdentityProvider::Google},
    {"apple", IdentityProvider::Apple},
    {"facebook", IdentityProvider::Facebook},
};

const std::map<std::string, SignInOutcome> kOutcomes = {
    {"succeeds", SignInOutcome::Success},
    {"cancels", SignInOutcome::Cancelled},
    {"fails", SignInOutcome::Failed},
};

// Success is an empty value, so "link succeeds" also clears a cancel or failure set before.
const std::map<std::string, std::optional<platform::LinkOutcome>> kLinkOutcomes = {
    {"succeeds", std::nullopt},
    {"cancels", platform::LinkOutcome::Cancelled},
    {"fails", platform::LinkOutcome::Failed},
};

// Reads two words, and a third only after "is", as the account for that provider. Each lookup with
// at() follows a contains() on the same table, so an unknown word ends in the CommandError and
// changes nothing.
void Identity(Driver&, Arguments& arguments, Json&) {
    platform::DesktopIdentity& identity = engine::Use<platform::DesktopIdentity>();
    const std::string subject = arguments.Word();
    const std::string outcome = arguments.Word();
    if (subject == "services" && outcome == "fail") {
        identity.facebookStarts = false;
    } else if (subject == "link" && kLinkOutcomes.contains(outcome)) {
        identity.linkOutcome = kLinkOutcomes.at(outcome);
        // Naming an outcome also ends an earlier "loses-answers".
        identity.linkAnswerLost = false;
    } else if (subject == "link" && outcome == "loses-answers") {
        // The outcome stays as it was: "link fails" and then "link loses-answers" keeps the
        // failure, while the reverse order leaves only the failure.
        identity.linkAnswerLost = true;
    } else if (kProviders.contains(subject) && outcome == "is") {
        identity.UseAccount(kProviders.at(subject), arguments.Word());
    } else if (kProviders.contains(subject) && kOutcomes.contains(outcome)) {
        identity.outcomes[kProviders.at(subject)] = kOutcomes.at(outcome);
    } else {
        throw CommandError(
            "a provider or the link succeeds, cancels or fails; the link loses-answers; a provider is an account; or "
            "the "
            "services fail");
    }
}

void State(Driver& driver, Arguments&, Json& answer) {
    answer["platform"] = EnumName(FrizoConnectionState::CurrentPlatform());
    answer["signedIn"] = FrizoConnectionState::IsSignedIn();
    answer["offline"] = FrizoConnectionState::IsAirplaneMode();
    answer["quitting"] = driver.GetRuntime().IsQuitRequested();
    // The cast is to a reference, so a device of another type throws std::bad_cast instead of
    // giving null.
    answer["links"] = dynamic_cast<platform::DesktopDevice&>(engine::Use<platform::Device>()).OpenedUrls();
    // Without a network manager in the scene the key is left out, which a reader can tell from a
    // userSeq of 0.
    if (const auto network = SceneInstance<FrizoNetworkManager>()) {
        answer["userSeq"] = network->userSeq;
    }
}

// The store and lesson commands have a "state" of their own that writes other keys, so a new key
// here should not repeat one of theirs.
const Driver::Commands kCommands = {{"identity", Identity}, {"state", State}};

}  // namespace
}  // namespace frizo::drive
