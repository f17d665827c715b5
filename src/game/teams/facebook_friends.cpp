#include "game/teams/facebook_friends.h"

namespace frizo {

REGISTER_COMPONENT(FrizoUIFacebookFriends);

void FrizoUIFacebookFriends::Initialize(UserLevelRankingResponse /*answer*/) {
    NotBuiltYet("FrizoUIFacebookFriends::Initialize");
}

}  // namespace frizo
