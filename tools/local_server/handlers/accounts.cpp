#include "engine/crypto/crypto.h"
#include "engine/text/strings.h"
#include "game/server/name_limits.h"
#include "local_server/handlers/handlers.h"

namespace frizo::local_server {
namespace {

namespace crypto = engine::crypto;

constexpr size_t kTokenBytes = 24;

std::string Digest(std::string_view token) {
    return crypto::ToHex(crypto::Sha256(token));
}

PingResponse Ping(const Call& call, const PingRequest&) {
    return {"pong", call.now};
}

// A player is their identity's id, which stays the same when a guest links a platform. There is no provider here to
// ask about the identity's token.
LoginResponseData Login(const Call& call, const LoginRequest& request) {
    const LoginRequest::LoginParam& login = request.param;
    Require(!login.platformId.empty() && !login.accessToken.empty());
    const std::string& type = login.platformType;
    Require(type == "guest" || type == "google" || type == "apple" || type == "facebook",
            ErrorType::INVALID_PLATFORM_TYPE);

    LoginResponseData answer{.accessToken = crypto::ToHex(crypto::RandomBytes(kTokenBytes))};
    answer.newUser =
        call.database.Execute("INSERT OR IGNORE INTO players (platformId) VALUES (?)", {login.platformId}) > 0;
    call.database.Execute(
        "UPDATE players SET formerTokenDigest = coalesce(formerTokenDigest, tokenDigest), tokenDigest = ?, "
        "appScopedUserId = ? WHERE platformId = ?",
        {Digest(answer.accessToken), login.appScopedUserId.value_or(""), login.platformId});
    engine::Rows player = call.database.Query("SELECT userSeq FROM players WHERE platformId = ?", {login.platformId});
    player.Next();
    answer.userSeq = static_cast<int>(player.Integer(0));
    return answer;
}

void CheckNickname(const std::string& nickname) {
    const bool printable = std::ranges::none_of(nickname, [](unsigned char byte) { return byte < ' '; });
    // As short a name as the game's field refuses to send is refused here too, counted by what shows of it.
    Require(printable && engine::VisibleCharacterCount(nickname) >= NameLimits::kShortestName &&
                engine::CharacterCount(nickname) <= NameLimits::kLongestNickname,
            ErrorType::NICKNAME_VALIDATION_FAIL);
}

// Both take the same name again, as a client sends it whose answer was lost.
EmptyRecord SetNickname(const Call& call, const UserNickParam& param) {
    CheckNickname(param.nickname);
    const int changed = call.database.Execute(
        "UPDATE players SET nickname = ?1 WHERE userSeq = ?2 AND nickname IN ('', ?1)", {param.nickname, call.userSeq});
    Require(changed > 0, ErrorType::ALREADY_CHANGED_NICKNAME);
    return {};
}

EmptyRecord ChangeNickname(const Call& call, const UserNickParam& param) {
    CheckNickname(param.nickname);
    const int changed = call.database.Execute(
        "UPDATE players SET nickname = ?1, nicknameChanged = 1 "
        "WHERE userSeq = ?2 AND (NOT nicknameChanged OR nickname = ?1)",
        {param.nickname, call.userSeq});
    Require(changed > 0, ErrorType::ALREADY_CHANGED_NICKNAME);
    return {};
}

}  // namespace

// The token from before a login holds until the new one is first used: requests may have been on their way meanwhile.
void CheckToken(const Call& call, std::string_view token) {
    engine::Rows player =
        call.database.Query("SELECT tokenDigest, formerTokenDigest FROM players WHERE userSeq = ?", {call.userSeq});
    Require(player.Next(), ErrorType::UNKNOWN_USER);
    const std::string digest = Digest(token);
    const bool isCurrent = crypto::SecretsEqual(digest, player.Text(0));
    const bool hasFormer = !player.IsNull(1);
    Require(isCurrent || (hasFormer && crypto::SecretsEqual(digest, player.Text(1))), ErrorType::INVALID_ACCESS_TOKEN);
    if (isCurrent && hasFormer) {
        call.database.Execute("UPDATE players SET formerTokenDigest = NULL WHERE userSeq = ?", {call.userSeq});
    }
}

static void AddAccountHandlers(Backend& backend) {
    backend.OnOpen<GatewayRequest>(FrizoAPI::Gateway, [&backend](const Call& call, const GatewayRequest&) {
        GatewayResponse answer = backend.gateway;
        answer.ts = call.now;
        return answer;
    });
    backend.OnOpen<PingRequest>(FrizoAPI::ManagePing, Ping);
    backend.OnOpen<LoginRequest>(FrizoAPI::AuthLogin, Login);
    backend.On(FrizoAPI::UserSetNickname, SetNickname);
    backend.On(FrizoAPI::UserChangeNickname, ChangeNickname);
}

const Backend::Feature kAccountFeature{"", AddAccountHandlers};

}  // namespace frizo::local_server
