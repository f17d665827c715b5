#include "platform/identity/desktop_identity.h"

#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/crypto/crypto.h"
#include "engine/net/web.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "platform/identity/apple_sign_in.h"

namespace platform {
namespace {

constexpr size_t kIdBytes = 12;
constexpr const char* kProviderNames[] = {"guest", "google", "apple", "facebook"};

std::filesystem::path File() {
    return engine::DataFolder() / "identity.json";
}

struct DirectoryReply {
    int code = -1;
    std::optional<IdentityAnswer> data;
    JSON_FIELDS(code, data)
};

bool IsProvider(std::string_view name) {
    return std::ranges::count(kProviderNames, name) > 0;
}

// The guest's id is made here and nowhere else, so any other is damage; the other providers' accounts may be given.
bool IsWholeAccount(const std::string& provider, const std::string& account) {
    const std::string guest = DesktopIdentity::NameOf(IdentityProvider::Anonymous);
    if (!IsProvider(provider) || account.empty()) {
        return false;
    }
    if (provider != guest) {
        return true;
    }
    const std::string prefix = guest + "-";
    if (!account.starts_with(prefix)) {
        return false;
    }
    const std::string_view hex = std::string_view(account).substr(prefix.size());
    const std::optional<std::string> bytes = engine::crypto::FromHex(hex);
    return bytes && bytes->size() == kIdBytes && engine::crypto::ToHex(*bytes) == hex;
}

// The guest signs in as its own account; any other user comes through another provider's account, with whichever user
// the directory holds it for. A guest alone beside another user has been changed by damage, or that user has.
bool ContradictsItself(const engine::OrderedMap<std::string, std::string>& accounts, const std::string& currentUser) {
    const std::string guest = DesktopIdentity::NameOf(IdentityProvider::Anonymous);
    const auto guestAccount = accounts.find(guest);
    const bool guestAlone = accounts.size() == 1 && guestAccount != accounts.end();
    return guestAlone && !currentUser.empty() && guestAccount->second != currentUser;
}

}  // namespace

std::string DesktopIdentity::NameOf(IdentityProvider provider) {
    return kProviderNames[static_cast<size_t>(provider)];
}

DesktopIdentity::DesktopIdentity() : saved(Load()) {}

// A guest account that damage has changed signs in as a new player, and the game, taking the device for another
// player's, wipes its progress; an identity that is lost keeps it. So a file that is no whole record is lost whole, an
// account or authorisation that damage has made is dropped, a guest who is not the user signed in is too, and either is
// said once.
DesktopIdentity::Saved DesktopIdentity::Load() {
    const std::optional<std::string> text = engine::ReadFile(File());
    if (!text) {
        return {};
    }
    std::optional<Saved> read = engine::FromWholeJson<Saved>(*text);
    if (!read) {
        engine::LogWarning("{} was damaged: it is begun anew", File().filename().string());
        return {};
    }
    Saved whole;
    for (const auto& [provider, account] : read->accounts) {
        if (IsWholeAccount(provider, account)) {
            whole.accounts[provider] = account;
        }
    }
    if (ContradictsItself(whole.accounts, read->currentUser)) {
        whole.accounts.clear();
    }
    std::ranges::copy_if(read->authorized, std::back_inserter(whole.authorized), IsProvider);
    whole.currentUser = std::move(read->currentUser);
    const size_t dropped =
        read->accounts.size() + read->authorized.size() - whole.accounts.size() - whole.authorized.size();
    if (dropped > 0) {
        engine::LogWarning("{} was damaged: {} of its entries are dropped", File().filename().string(), dropped);
    }
    return whole;
}

void DesktopIdentity::Save() const {
    engine::WriteFileAtomically(File(), engine::ToJson(saved));
}

SignInOutcome DesktopIdentity::Prompt(IdentityProvider provider) {
    ++promptsShown;
    const SignInOutcome outcome = outcomes[provider];
    if (outcome == SignInOutcome::Success && !IsAuthorized(provider)) {
        saved.authorized.push_back(NameOf(provider));
        Save();
    }
    return outcome;
}

bool DesktopIdentity::IsAuthorized(IdentityProvider provider) const {
    return std::ranges::count(saved.authorized, NameOf(provider)) > 0;
}

void DesktopIdentity::Revoke(IdentityProvider provider) {
    std::erase(saved.authorized, NameOf(provider));
    Save();
    if (provider == IdentityProvider::Apple) {
        engine::Use<AppleSignIn>().credentialsRevoked.Raise();
    }
}

std::string DesktopIdentity::Account(IdentityProvider provider) {
    std::string& account = saved.accounts[NameOf(provider)];
    if (account.empty()) {
        account = NameOf(provider) + "-" + engine::crypto::ToHex(engine::crypto::RandomBytes(kIdBytes));
        Save();
    }
    return account;
}

void DesktopIdentity::UseAccount(IdentityProvider provider, std::string account) {
    saved.accounts[NameOf(provider)] = std::move(account);
    Save();
}

void DesktopIdentity::ForgetGuest() {
    saved.accounts.erase(NameOf(IdentityProvider::Anonymous));
    saved.currentUser.clear();
    Save();
}

void DesktopIdentity::AskDirectory(const char* path, const IdentityCall& call,
                                   std::function<void(std::optional<IdentityAnswer>)> callback) {
    if (directoryUrl.empty()) {
        return Answer([callback] { callback(std::nullopt); });
    }
    engine::WebRequest request{.url = directoryUrl + path, .body = engine::ToJson(call)};
    request.headers.emplace_back("Content-Type", "application/json");
    engine::Web::Send(std::move(request), [callback](const engine::WebResponse& response) {
        const std::optional<DirectoryReply> reply =
            response.IsOk() ? engine::FromJson<DirectoryReply>(response.body) : std::nullopt;
        callback(reply && reply->code == 0 ? reply->data : std::nullopt);
    });
}

void DesktopIdentity::SetCurrentUserId(std::string id) {
    saved.currentUser = std::move(id);
    Save();
}

void DesktopIdentity::Run(engine::Phase phase) {
    if (phase != engine::Phase::Input) {
        return;
    }
    for (const std::function<void()>& answer : std::exchange(answers, {})) {
        engine::Guarded(nullptr, "an identity provider's answer", answer);
    }
}

}  // namespace platform
