#include "game/startup/sign_in/facebook_manager.h"

#include "game/server/connection_state.h"
#include "game/server/network_manager.h"

namespace frizo {
namespace {

using platform::Facebook;
using GraphResult = std::optional<Facebook::GraphAnswer>;

struct GraphUser {
    std::string id;
    std::string name;
    JSON_FIELDS(id, name)
};

struct GraphFriends {
    std::vector<GraphUser> data;
    JSON_FIELDS(data)
};

template <class Record>
std::optional<Record> Read(const GraphResult& answer) {
    return answer ? FromJson<Record>(answer->json) : std::nullopt;
}

}  // namespace

COMPONENT(FrizoFacebookManager) {}

void FrizoFacebookManager::Awake() {
    const Handle<FrizoFacebookManager> self(this);
    FrizoNetworkManager::appScopedUserIds.Set(this, [self] { return self->ALLIDs(); });
}

void FrizoFacebookManager::OnDestroy() {
    FrizoNetworkManager::appScopedUserIds.Clear(this);
}

void FrizoFacebookManager::Initialize() {
    const auto activate = [] { Use<Facebook>().ActivateApp(); };
    if (IsInitialized()) {
        return activate();
    }
    Use<Facebook>().Initialize(activate, [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
}

bool FrizoFacebookManager::IsInitialized() {
    return Use<Facebook>().IsInitialized();
}

Routine FrizoFacebookManager::Login(Facebook::LoginCallback callback) {
    if (!IsInitialized()) {
        LogError("FB Module Error::Not Initialized");
        co_return;
    }
    std::optional<Facebook::AccessToken> token = Use<Facebook>().CurrentAccessToken();
    if (!token || FrizoConnectionState::CurrentPlatform() != eLoginPlatform::facebook) {
        Pending<std::optional<Facebook::AccessToken>> answer;
        Use<Facebook>().LogInWithReadPermissions({"public_profile", "user_friends", "email"}, answer.Setter());
        token = co_await answer;
    }
    if (token) {
        Me.appScopedUserId = token->userId;
        GetMyInfo();
        GetFriendList();
    }
    callback(token);
}

void FrizoFacebookManager::LogOut() {
    friendList.clear();
    isFriendsLoaded = false;
}

void FrizoFacebookManager::GetMyInfo() {
    Use<Facebook>().GraphGet("/me", Bind([this](const GraphResult& answer) {
                                 if (const auto user = Read<GraphUser>(answer)) {
                                     Me.name = user->name;
                                 }
                             }));
}

void FrizoFacebookManager::GetFriendList() {
    friendList.clear();
    Use<Facebook>().GraphGet("/me/friends", Bind([this](const GraphResult& answer) {
                                 const GraphFriends friends = Read<GraphFriends>(answer).value_or(GraphFriends());
                                 for (const GraphUser& user : friends.data) {
                                     friendList.push_back({.appScopedUserId = user.id, .name = user.name});
                                 }
                                 isFriendsLoaded = true;
                             }));
}

// The id comes from the game's server, and must not be able to name another request.
void FrizoFacebookManager::GetProfilePicture(std::string_view userid, std::function<void(Picture)> callback) {
    Use<Facebook>().GraphGet(UrlEscape(userid) + "/picture",
                             [callback](const GraphResult& answer) { callback(answer ? answer->picture : nullptr); });
}

std::optional<std::string> FrizoFacebookManager::AppScopedUserId() const {
    return Me.appScopedUserId.empty() ? std::nullopt : std::optional(Me.appScopedUserId);
}

std::vector<std::string> FrizoFacebookManager::ALLIDs() const {
    std::vector<std::string> ids;
    for (const Friend& other : friendList) {
        ids.push_back(other.appScopedUserId);
    }
    if (const auto own = AppScopedUserId()) {
        ids.push_back(*own);
    }
    return ids;
}

}  // namespace frizo
