#include "platform/identity/desktop_identity.h"

#include "engine/core/guarded.h"
#include "engine/crypto/crypto.h"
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

std::string NameOf(IdentityProvider provider) {
    return kProviderNames[static_cast<size_t>(provider)];
}

}  // namespace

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
