#include "platform/identity/desktop_identity.h"

#include "engine/core/guarded.h"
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

}  // namespace

std::string DesktopIdentity::NameOf(IdentityProvider provider) {
    return kProviderNames[static_cast<size_t>(provider)];
}

DesktopIdentity::DesktopIdentity()
    : saved(engine::FromJson<Saved>(engine::ReadFile(File()).value_or("{}")).value_or(Saved())) {}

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
