/*
 * Runs the list of gift hearts, from fetching them to claiming or losing them. LoadHeartStorage
 * starts a routine that shows the stored gifts, collects new ones from the server and shows the
 * list again. The rows hold copies of the gifts and hand taps and expiry back to the storage,
 * which changes the wallet's heartBoxes, the list that counts. Rows and gifts are matched by
 * msgSeq, as a row's copy can outlast its gift.
 */
#include "game/player/shop/hearts/heart_storage.h"

#include "engine/draw/label.h"
#include "engine/ui/layout.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/localization/text_util.h"
#include "game/foundation/user_permission.h"
#include "game/player/shop/hearts/heart_counter.h"
#include "game/player/user_info_manager.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/screens/overlays/toast_message.h"
#include "game/server/connection_state.h"
#include "game/server/network_manager.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

// A service, so that the listeners go with the run.
struct HeartStorageEvents : Service {
    Event<> teamTabAsked;
};

// Creation time minus now is negative and grows with age, and the lifetime is added to it. A gift
// made an hour ago that lasts a day has -1 + 24 = 23 hours left. Zero or less means expired.
TimeSpan TimeLeft(const UserHeartBox& box) {
    return TimeSpan(box.clientCreatedDt - ServerSyncTimeManager::NowMs()) +
           std::chrono::seconds(FrizoGoods::kHeartBoxLifeSeconds);
}

// The game's own gifts carry the name of the feature that gave them.
std::string SenderOf(const UserHeartBox& box, bool isMine) {
    // The name is looked up for the player's own gifts alone, so a team member whose nickname
    // happens to equal a feature's name is still shown by that nickname.
    const bool isFeature = isMine && ParseEnum<ContentType>(box.fromNickname);
    return isFeature ? Localized(OutGame, "Lives_From_" + box.fromNickname) : box.fromNickname;
}

// Matches parts of the sender's name, and whatever fits neither feature counts as a gift from the
// team.
const char* ClaimEventOf(const UserHeartBox& box) {
    if (Contains(box.fromNickname, "Zublina")) {
        return "GetLife_ZublinaGift";
    }
    return Contains(box.fromNickname, "ZubkinsParty") ? "GetLife_ZubkinsParty" : "GetLife_MyTeam";
}

}  // namespace

COMPONENT(FrizoUIHeartStorageUnit) {
    FIELDS(heartMember, heartMine, fromLabel, msgLabel, timerLabel);
    HANDLERS(OnClickGetButton);
}

COMPONENT(FrizoUIHeartStorage) {
    FIELDS(table, rowTemplate, noHeartWindow, heartWindow, fixingNow, tapGuard);
    HANDLERS(OnClickAskLives);
}

void FrizoUIHeartStorageUnit::Initialize(const UserHeartBox& box) {
    heartBoxInfo = box;
    // The game's own gifts reach the player with the player as sender, which is how they are told
    // from those of team members.
    const bool isMine = box.fromUserSeq == box.userSeq;
    heartMine->SetActive(isMine);
    heartMember->SetActive(!isMine);
    fromLabel->SetText(SenderOf(box, isMine));
    msgLabel->SetText(Localized(OutGame, isMine ? "Lives_Desc_Free" : "Lives_Desc_Sent"));
    isInitialized = true;
}

// By the server's clock, which also runs while the row is hidden or the app is suspended.
void FrizoUIHeartStorageUnit::Update() {
    // Before Initialize the row has no gift, and an unset creation time could pass for an expired
    // one and send the row off to be removed.
    if (!isInitialized) {
        return;
    }
    if (const TimeSpan left = TimeLeft(heartBoxInfo); left > TimeSpan(0)) {
        timerLabel->SetText(TextUtil::GetTimeNumber(left, 3));
    } else {
        OnExpire();
    }
}

void FrizoUIHeartStorageUnit::OnExpire() {
    FrizoUIHeartStorage::Instance()->ExpireHeart(*this);
}

void FrizoUIHeartStorageUnit::OnClickGetButton() {
    // A heart would be wasted while hearts are infinite, so the gift stays in storage, where its
    // time runs on.
    if (Player().userExpireInfo.isInfiniteHeart) {
        ShowToast(FrizoUIToastMessage::kTop, "Toast_LivesFull");
    } else {
        FrizoUIHeartStorage::Instance()->GetHeart(*this);
    }
}

Handle<FrizoUIHeartStorage> FrizoUIHeartStorage::Instance() {
    return SceneInstance<FrizoUIHeartStorage>();
}

Event<>& FrizoUIHeartStorage::OnTeamTabAsked() {
    return Use<HeartStorageEvents>().teamTabAsked;
}

bool FrizoUIHeartStorage::checkExFire(const UserHeartBox& box) {
    return FrizoUserInfoManager::checkExFire(box);
}

void FrizoUIHeartStorage::LoadHeartStorage() {
    const bool isOpen = UserPermission::Allows(UserPermission::Permission::Lobby_HeartBox);
    // While the feature is switched off, the notice replaces both windows. Otherwise ShowWindow
    // picks one of the two by whether gifts are left.
    fixingNow->SetActive(!isOpen);
    if (!isOpen) {
        noHeartWindow->SetActive(false);
        heartWindow->SetActive(false);
    } else if (GetNode().IsActiveInTree() && !IsRoutineRunning(loading)) {
        // The id is kept so that the next call can tell that this load is still running. Two loads
        // at once would collect the same gifts side by side.
        loading = StartRoutine(Load());
    }
}

// What is in storage shows at once, however long the server takes.
Routine FrizoUIHeartStorage::Load() {
    ShowRows();
    // Without a connection the stored gifts are the whole list, and the load still counts as done.
    if (!FrizoConnectionState::IsAirplaneMode()) {
        co_await CollectGifts();
        ShowRows();
    }
    isLoaded = true;
}

// The gifts are saved before the server hears that they have been collected.
Routine FrizoUIHeartStorage::CollectGifts() {
    const Handle<FrizoNetworkManager> network = FrizoNetworkManager::Instance();
    // Turns the callback of the request into something that this routine can wait for. The
    // optional stays empty when no usable answer comes.
    Pending<std::optional<UserGameFetchResponse>> fetched;
    StartRoutine(network->FetchUserGame(fetched.Setter()));
    const std::optional<UserGameFetchResponse> answer = co_await fetched;
    if (!answer || answer->userHeartBoxHistory.empty()) {
        co_return;
    }
    // Returns the ids of the gifts taken in, which are then reported to the server as collected.
    const std::vector<int64_t> collected = Player().GoodsInfo.CollectGifts(answer->userHeartBoxHistory);
    const Handle<FrizoUserInfoManager> manager = FrizoUserInfoManager::Instance();
    manager->NoteLocalChange();
    Pending<> acknowledged;
    manager->CheckOutHeartHistory(collected, acknowledged.Setter());
    // The sync waits until the server has dealt with the report.
    co_await acknowledged;
    manager->SyncData();
}

void FrizoUIHeartStorage::ShowRows() {
    std::vector<UserHeartBox>& boxes = Player().GoodsInfo.heartBoxes;
    // Expired gifts go first, so that the row count, the rows and the choice of window below rest
    // on the same list.
    std::erase_if(boxes, checkExFire);
    // The pool of rows grows but does not shrink. With five rows and three gifts, the first three
    // are filled again and the last two hidden.
    while (userHeartUnits.size() < boxes.size()) {
        const Handle<Node> row = Instantiate(rowTemplate.Get(), &table->GetNode());
        userHeartUnits.push_back(row->GetComponent<FrizoUIHeartStorageUnit>());
        // The copy still has the template's "Claim", so Find succeeds. The size already counts the
        // new row, so the names start at "Claim1" and the buttons can be told apart.
        row->Find("Claim")->SetName(Format("Claim{0}", userHeartUnits.size()));
    }
    for (size_t i = 0; i < userHeartUnits.size(); ++i) {
        userHeartUnits[i]->GetNode().SetActive(i < boxes.size());
        if (i < boxes.size()) {
            userHeartUnits[i]->Initialize(boxes[i]);
        }
    }
    ShowWindow();
}

void FrizoUIHeartStorage::ShowWindow() {
    const bool isEmpty = Player().GoodsInfo.heartBoxes.empty();
    noHeartWindow->SetActive(isEmpty);
    heartWindow->SetActive(!isEmpty);
    table->Reposition();
}

void FrizoUIHeartStorage::GetHeart(FrizoUIHeartStorageUnit& unit) {
    FrizoGoods& wallet = Player().GoodsInfo;
    // The gift may have gone since the row was drawn, for instance when the no-heart dialog opened
    // it. Redrawing the rows instead of going on keeps one gift from giving two hearts.
    if (std::ranges::count(wallet.heartBoxes, unit.heartBoxInfo.msgSeq, &UserHeartBox::msgSeq) == 0) {
        ShowRows();
        return;
    }
    // The heart goes in before the gift comes out, so a full wallet costs the player nothing.
    if (!wallet.AddUserGoods(eGoodsType_HEART_NOW, 1)) {
        ShowToast(FrizoUIToastMessage::kTop, "Toast_LobbyLivesFull");
        return;
    }
    // The wallet already holds the heart, so the counter has to stop before its next update, or it
    // would show the new number ahead of the fly-in.
    FrizoUIHeart::pause = true;
    RemoveRow(unit);
    // The next row moves up under the finger.
    tapGuard->SetActive(false);
    tapGuard->SetActive(true);
    // The count includes the new heart, so 1 is taken off to pass the number from before: after a
    // claim that goes from 2 to 3, this passes 2.
    FrizoUILobbyItemGet::EnqueueReward(FrizoUILobbyItemGet::eRewardType::Heart, 0,
                                       wallet.Count(eGoodsType_HEART_NOW) - 1, 1);
    FrizoUILobbyItemGet::OnShowAsked().Raise();
    // The unit can still be read here, because RemoveRow hides the row and leaves its copy of the
    // gift alone.
    FrizoFirebaseManager::LogCustomEvent("Lives", WithUserInfo({{ClaimEventOf(unit.heartBoxInfo), 1}}));
}

void FrizoUIHeartStorage::ExpireHeart(FrizoUIHeartStorageUnit& unit) {
    RemoveRow(unit);
}

// Shared by claiming and expiry. The gift leaves the wallet and the change is saved and synced
// before the display follows. The row is hidden rather than destroyed, as ShowRows uses it again,
// and ShowWindow comes last so that it sees the shortened list.
void FrizoUIHeartStorage::RemoveRow(FrizoUIHeartStorageUnit& unit) {
    FrizoGoods& wallet = Player().GoodsInfo;
    std::erase_if(wallet.heartBoxes, [&](const UserHeartBox& box) { return box.msgSeq == unit.heartBoxInfo.msgSeq; });
    wallet.SaveLocalHeartInfo();
    FrizoUserInfoManager::Instance()->SyncData();
    unit.GetNode().SetActive(false);
    ShowWindow();
}

void FrizoUIHeartStorage::OnClickAskLives() {
    OnTeamTabAsked().Raise();
}

}  // namespace frizo
