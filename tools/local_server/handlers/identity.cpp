// The directory behind the desktop's authentication: which user each provider's account signs in as. A user is the
// game's player of the same id, so deleting one deletes the other.
#include "local_server/handlers/handlers.h"
#include "platform/identity/identity_directory.h"

namespace frizo::local_server {
namespace {

using platform::IdentityAnswer;
using platform::IdentityCall;

constexpr char kIdentityTables[] = R"(
    CREATE TABLE IF NOT EXISTS identities (
        provider TEXT, account TEXT, userId TEXT NOT NULL,
        PRIMARY KEY (provider, account));
)";

std::optional<std::string> Holder(const Call& call, const IdentityCall& identity) {
    engine::Rows rows = call.database.Query("SELECT userId FROM identities WHERE provider = ? AND account = ?",
                                            {identity.provider, identity.account});
    return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
}

void RequireAccount(const IdentityCall& identity) {
    Require(!identity.provider.empty() && !identity.account.empty());
}

// An account that nobody holds yet is a new user of its own.
IdentityAnswer SignIn(const Call& call, const IdentityCall& identity) {
    RequireAccount(identity);
    if (const std::optional<std::string> holder = Holder(call, identity)) {
        return {*holder};
    }
    call.database.Execute("INSERT INTO identities VALUES (?, ?, ?)",
                          {identity.provider, identity.account, identity.account});
    return {identity.account};
}

bool HoldsProvider(const Call& call, const IdentityCall& identity) {
    engine::Rows rows = call.database.Query("SELECT 1 FROM identities WHERE provider = ? AND userId = ?",
                                            {identity.provider, identity.userId});
    return rows.Next();
}

// As a real sign-in service does, a user holds one account of each provider: linking a provider that the user holds
// already, by the same account or another, changes nothing and says so.
IdentityAnswer Link(const Call& call, const IdentityCall& identity) {
    RequireAccount(identity);
    Require(!identity.userId.empty());
    const std::optional<std::string> holder = Holder(call, identity);
    if (holder && *holder != identity.userId) {
        return {.userId = identity.userId, .inUse = true};
    }
    if (holder || HoldsProvider(call, identity)) {
        return {.userId = identity.userId, .alreadyLinked = true};
    }
    call.database.Execute("INSERT INTO identities VALUES (?, ?, ?)",
                          {identity.provider, identity.account, identity.userId});
    return {identity.userId};
}

IdentityAnswer Delete(const Call& call, const IdentityCall& identity) {
    Require(!identity.userId.empty());
    call.database.Execute("DELETE FROM identities WHERE userId = ?", {identity.userId});
    engine::Rows player = call.database.Query("SELECT userSeq FROM players WHERE platformId = ?", {identity.userId});
    if (player.Next()) {
        const int64_t userSeq = player.Integer(0);
        call.database.Execute("DELETE FROM records WHERE userSeq = ?", {userSeq});
        call.database.Execute("DELETE FROM gifts WHERE userSeq = ?", {userSeq});
        call.database.Execute("DELETE FROM players WHERE userSeq = ?", {userSeq});
    }
    return {identity.userId};
}

}  // namespace

static void AddIdentityHandlers(Backend& backend) {
    backend.OnOpen<IdentityCall>(IdentityCall::kSignIn, SignIn);
    backend.OnOpen<IdentityCall>(IdentityCall::kLink, Link);
    backend.OnOpen<IdentityCall>(IdentityCall::kDelete, Delete);
}

const Backend::Feature kIdentityFeature{kIdentityTables, AddIdentityHandlers};

}  // namespace frizo::local_server
