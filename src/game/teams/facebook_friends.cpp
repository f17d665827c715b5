/*
 * Fetches a level's ranking and shows its three best scores. ShowRanking asks the server,
 * Initialize sorts the answer and deals it out to the places, and Fill asks for each player's
 * picture before it writes the place. Places are thus switched on at once but get their contents
 * one by one, in whatever order the pictures come.
 */
#include "game/teams/facebook_friends.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/ui/layout.h"
#include "game/foundation/localization/localization.h"
#include "game/player/user_info.h"
#include "game/server/network_manager.h"
#include "game/startup/sign_in/facebook_manager.h"

namespace frizo {
namespace {

using RankInfo = UserLevelRankingResponse::RankInfo;

// A player who has not chosen a name yet gets a word in place of a gap.
std::string NameOf(const RankInfo& entry, bool isMe) {
    if (!entry.nickname.empty()) {
        return entry.nickname;
    }
    // The server's entry may lack a name that the local record holds, so the player's own is
    // looked up there before the stock word.
    if (isMe && !Player().nickname.empty()) {
        return Player().nickname;
    }
    return Localized(OutGame, isMe ? "Ready_FriendYou" : "Ready_FriendNoName");
}

void Fill(FrizoUIFacebookFriendsUnit& slot, const RankInfo& entry) {
    const bool isMe = entry.userSeq == FrizoNetworkManager::Instance()->userSeq;
    // Name and score are copied, because the picture may come after the answer that entry refers
    // to is gone.
    const auto show = [&slot, name = NameOf(entry, isMe), score = entry.score,
                       isMe](std::shared_ptr<const Texture> picture) {
        slot.Initialize(name, score, isMe, std::move(picture));
    };
    FrizoFacebookManager::GetProfilePicture(entry.appScopedUserId, slot.Bind(show));
}

}  // namespace

COMPONENT(FrizoUIFacebookFriendsUnit) {
    FIELDS(rankMe, rankOther, profile, noProfile, labelName, labelScore);
}

void FrizoUIFacebookFriendsUnit::Initialize(std::string name, int score, bool isMe,
                                            std::shared_ptr<const Texture> picture) {
    rankMe->SetActive(isMe);
    rankOther->SetActive(!isMe);
    this->picture.Show(std::move(picture), *profile, *noProfile);
    labelName->SetText(std::move(name));
    labelScore->SetText(std::to_string(score));
}

COMPONENT(FrizoUIFacebookFriends) {
    FIELDS(first, second, third, grid);
}

void FrizoUIFacebookFriends::ShowRanking(int level, Handle<Node> panel) {
    const auto show = [this, panel](const UserLevelRankingResponse& answer) {
        if (!answer.rankInfo.empty()) {
            panel->SetActive(true);
            Initialize(answer);
        }
    };
    const Handle<FrizoNetworkManager> network = FrizoNetworkManager::Instance();
    // Runs as the network manager's routine, since this widget may still sit in a hidden panel.
    network->StartRoutine(network->UserLevelRanking(level, Bind(show)));
}

void FrizoUIFacebookFriends::Initialize(UserLevelRankingResponse answer) {
    // Highest first: 300, 900 and 500 become 900, 500 and 300.
    std::ranges::sort(answer.rankInfo, std::greater(), &RankInfo::score);
    const std::array slots = {first, second, third};
    for (size_t place = 0; place < slots.size(); ++place) {
        // With two entries the third place is hidden, and a fourth entry is left out.
        const bool isTaken = place < answer.rankInfo.size();
        slots[place]->GetNode().SetActive(isTaken);
        if (isTaken) {
            Fill(*slots[place], answer.rankInfo[place]);
        }
    }
    // Laid out after the loop, when it is settled which places are on.
    grid->Reposition();
}

}  // namespace frizo
