// The commands that steer the stand-in store.
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "platform/store/desktop_store.h"

namespace frizo::drive {
namespace {

using platform::DesktopStore;
using Outcome = DesktopStore::Outcome;

const std::map<std::string, Outcome> kOutcomes = {
    {"decline", Outcome::Decline}, {"defer", Outcome::Defer}, {"forge", Outcome::Forge}};

void Store(Driver&, Arguments& arguments, Json&) {
    DesktopStore& store = DesktopStore::Get();
    const std::string order = arguments.Word();
    if (kOutcomes.contains(order)) {
        store.nextOutcome = kOutcomes.at(order);
    } else if (order == "approve") {
        store.ApproveDeferred();
    } else if (order == "lose-confirmations") {
        store.losesConfirmations = true;
    } else if (order == "unavailable") {
        store.isAvailable = false;
    } else {
        throw CommandError("the store cannot " + order);
    }
}

// A ledger that cannot be read leaves the store unavailable, and the rest of the state is still told.
void State(Driver&, Arguments&, Json& answer) {
    try {
        answer["pendingPurchases"] = DesktopStore::Get().PendingCount();
    } catch (const engine::StorageError&) {
    }
}

const Driver::Commands kCommands = {{"store", Store}, {"state", State}};

}  // namespace
}  // namespace frizo::drive
