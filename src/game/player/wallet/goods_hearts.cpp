/*
 * Regains hearts over time and keeps the gift hearts in storage. The clock is a pair: the seconds
 * left, and the server time at which they were last brought up to date; code that changes one has
 * to mind the other. CheckHeartTime moves it on and leaves long gaps to HeartChargeTime. Gift
 * hearts are saved under a key made from the account's number, with 0 for a player without one,
 * and gifts taken from the server are also remembered in a separate list.
 */
#include <algorithm>
#include <cmath>

#include "game/foundation/save/save_local_util.h"
#include "game/player/user_info_manager.h"
#include "game/player/wallet/goods.h"
#include "game/server/network_manager.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

using Store = FrizoSaveLocalUtil;

constexpr double kMsPerSecond = 1000;

// 0 for a player who has never signed in.
int64_t OwnUserSeq() {
    const auto network = SceneInstance<FrizoNetworkManager>();
    return network && network->HasAccount() ? network->userSeq : 0;
}

std::string HeartBoxKey(int64_t userSeq) {
    return Store::strHeartKeepKey + std::to_string(userSeq);
}

std::vector<UserHeartBox> LoadTakenGifts() {
    const std::string saved = Store::GetValue(Store::strHeartCollectedKey, "[]");
    return FromJson<std::vector<UserHeartBox>>(saved).value_or(std::vector<UserHeartBox>());
}

// A server that has started afresh gives out the same numbers again.
bool IsSameGift(const UserHeartBox& a, const UserHeartBox& b) {
    return a.msgSeq == b.msgSeq && a.clientCreatedDt == b.clientCreatedDt;
}

}  // namespace

bool FrizoGoods::IsHeartMax() const {
    return Count(eGoodsType_HEART_NOW) >= GetMaxUserGoods(eGoodsType_HEART_NOW);
}

int64_t FrizoGoods::NextHeartDueMs() const {
    const int64_t now = ServerSyncTimeManager::NowMs();
    // The seconds left were right at the last tick, so they count from there: a tick at 10,000 ms
    // with 90.5 s left gives 100,500. With full hearts the countdown stands still, so the due time
    // moves along with now.
    return (IsHeartMax() ? now : lastHeartTickMs.value_or(now)) + std::llround(fRemainHeartChargeTime * kMsPerSecond);
}

// Goes by the server's clock and not by frames, of which there are none while the app is suspended.
void FrizoGoods::CheckHeartTime() {
    const int64_t now = ServerSyncTimeManager::NowMs();
    // The first tick, or a clock that has gone back, counts as no time passed.
    const int64_t passedMs = std::max<int64_t>(0, now - lastHeartTickMs.value_or(now));
    // Set even when the hearts are full, or the time spent full would be taken off the countdown
    // after the next heart is used.
    lastHeartTickMs = now;
    if (IsHeartMax()) {
        return;
    }
    fRemainHeartChargeTime -= passedMs / kMsPerSecond;
    if (fRemainHeartChargeTime >= 0) {
        return;
    }
    const double overdue = -fRemainHeartChargeTime;
    LogDebug("CheckHeartTime - {}", overdue);
    // Up to one period late, a single heart is given and a full period starts. Beyond that,
    // several hearts may be due, and HeartChargeTime works out how many.
    if (overdue > fHeartChargeTime) {
        HeartChargeTime(overdue);
        SaveLocalGoodsInfo();
    } else {
        HeartCharge(1, true);
    }
}

bool FrizoGoods::HeartChargeTime(double fTotaSec) {
    // The seconds passed in are settled by this call; without the new tick time CheckHeartTime
    // would count them again.
    lastHeartTickMs = ServerSyncTimeManager::NowMs();
    if (fTotaSec <= 0) {
        fRemainHeartChargeTime = std::min(fHeartChargeTime, std::abs(fTotaSec));
        return false;
    }
    // The added 1 is the heart that was due at second zero. With a period of 1800 and 4000 seconds
    // overdue, floor(2.22) + 1 = 3 hearts are gained, and 1800 - 400 = 1400 seconds remain.
    const double gain = std::floor(fTotaSec / fHeartChargeTime) + 1;
    fRemainHeartChargeTime = fHeartChargeTime - std::fmod(fTotaSec, fHeartChargeTime);
    LogDebug("HeartChargeTime - {}", gain);
    int& hearts = CountOf(eGoodsType_HEART_NOW);
    // Compared as doubles before the cast, so a very long absence cannot overflow the int. The
    // caller saves.
    hearts = static_cast<int>(std::min<double>(hearts + gain, GetMaxUserGoods(eGoodsType_HEART_NOW)));
    return true;
}

// AddUserGoods refuses while hearts are infinite, yet with bIsReSet the countdown restarts all the
// same. The second save is needed because AddUserGoods saved the counts with the old countdown.
void FrizoGoods::HeartCharge(int nAmount, bool bIsReSet) {
    AddUserGoods(eGoodsType_HEART_NOW, nAmount);
    if (bIsReSet || Count(eGoodsType_HEART_NOW) == GetMaxUserGoods(eGoodsType_HEART_NOW)) {
        fRemainHeartChargeTime = fHeartChargeTime;
        SaveLocalGoodsInfo();
    }
    LogDebug("HeartCharge + {}", nAmount);
}

// One at a time, so the count stops at the maximum: 4 held plus 3 gives 5.
void FrizoGoods::EvilHeartCharge(int nAmount) {
    for (int i = 0; i < nAmount; ++i) {
        AddUserGoods(eGoodsType_EVIL_HEART, 1);
    }
}

bool FrizoGoods::AddHeartKeep(ContentType contentType, int count) {
    const int64_t own = OwnUserSeq();
    int64_t stamp = ServerSyncTimeManager::NowMs();
    for (int i = 0; i < count; ++i) {
        // The time serves as the box's number too, so it is raised until free: two boxes at 1000,
        // with 1000 already held, get 1001 and 1002.
        while (HoldsHeartBox(stamp)) {
            ++stamp;
        }
        heartBoxes.push_back({own, stamp, own, EnumName(contentType), stamp});
    }
    std::ranges::sort(heartBoxes, {},
                      [](const UserHeartBox& box) { return std::pair(box.clientCreatedDt, box.msgSeq); });
    SaveLocalHeartInfo();
    return count > 0;
}

bool FrizoGoods::HoldsHeartBox(int64_t msgSeq) const {
    return std::ranges::count(heartBoxes, msgSeq, &UserHeartBox::msgSeq) > 0;
}

void FrizoGoods::AddHeartBox(const UserHeartBox& box) {
    if (!HoldsHeartBox(box.msgSeq)) {
        heartBoxes.push_back(box);
    }
}

// The server offers a gift until an acknowledgement gets through, by when it may have been used. So the device
// remembers each gift that it has taken for as long as that gift would last.
std::vector<int64_t> FrizoGoods::CollectGifts(std::span<const UserHeartBoxHistoryFetch> history) {
    std::vector<UserHeartBox> taken = LoadTakenGifts();
    std::vector<int64_t> collected;
    for (const UserHeartBoxHistoryFetch& gift : history) {
        const std::optional<int64_t> msgSeq = ParseInt64(gift.msgSeq);
        // A number that cannot be read is neither stored nor acknowledged.
        if (!msgSeq) {
            continue;
        }
        const UserHeartBox box{OwnUserSeq(), *msgSeq, gift.fromUserSeq, gift.fromNickname, gift.createdDt};
        // The list of taken gifts is asked, not the storage alone: a gift already used is gone
        // from storage but may still be offered.
        if (!std::ranges::any_of(taken, std::bind_front(IsSameGift, box))) {
            AddHeartBox(box);
            taken.push_back(box);
        }
        // Gifts taken earlier are returned as well, so that a lost acknowledgement is repeated.
        collected.push_back(*msgSeq);
    }
    std::erase_if(taken, FrizoUserInfoManager::checkExFire);
    Store::SaveValue(Store::strHeartCollectedKey, ToJson(taken));
    SaveLocalHeartInfo();
    return collected;
}

void FrizoGoods::SaveLocalHeartInfo() const {
    Store::SaveValue(HeartBoxKey(OwnUserSeq()), ToJson(heartBoxes));
}

// Replaces whatever is saved for the player without an account. userSeq must not be 0: both keys
// would be the same, and the boxes would be deleted right after the copy.
void FrizoGoods::DisownHeartBoxes(int64_t userSeq) {
    Store::SaveValue(HeartBoxKey(0), Store::GetValue(HeartBoxKey(userSeq), "[]"));
    Store::DeleteKey(HeartBoxKey(userSeq));
}

// The boxes won before the first sign-in go with the player into the account.
void FrizoGoods::LoadHeartBoxes() {
    // The boxes under 0 are used only when the account has none saved under its own key.
    const std::string saved = Store::GetValue(HeartBoxKey(OwnUserSeq()), Store::GetValue(HeartBoxKey(0), "[]"));
    // Cleared before the result is tested, so unreadable data leaves the storage empty, not filled
    // with the boxes held before.
    heartBoxes.clear();
    const auto boxes = FromJson<std::vector<UserHeartBox>>(saved);
    if (!boxes) {
        return LogWarning("heartBoxes == null");
    }
    for (const UserHeartBox& box : *boxes) {
        AddHeartBox(box);
    }
}

}  // namespace frizo
