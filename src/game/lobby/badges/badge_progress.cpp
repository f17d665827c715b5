/*
 * Drives four kinds of reward gauge from one component, chosen by Type. OnEnable draws the figures
 * last stored in a shared cache, or the player's own when there are none, and UpdateProgress later
 * moves the gauge to the present figures and stores them. ResetProgress empties the gauge and
 * forgets its entry. The cache is keyed by type, so gauges of the same type share one entry, and
 * Awake clears it when the user changes.
 */
#include "game/lobby/badges/badge_progress.h"

#include <map>

#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/ui/progress_bar.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby/lobby.h"
#include "game/player/shop/cost_director.h"
#include "game/player/user_info.h"
#include "game/server/connection_state.h"
#include "game/server/network_manager.h"

namespace frizo {
namespace {

using BadgeType = BadgeProgress::BadgeType;

constexpr int kStarSafeMax = FrizoStarSafeInfo::MAX_COIN;
constexpr auto kFullSound = "100";

// What each gauge showed last, for one player. It outlasts the lobby, the scene and a restart of the app.
struct BadgeCache : Service {
    std::map<BadgeType, std::pair<int, int>> cache;
    int64_t cachedUserID = 0;
};

BadgeCache& Cache() {
    return Use<BadgeCache>();
}

int Stars() {
    return Player().GoodsInfo.Count(eGoodsType_STAR);
}

bool IsGiftTaken() {
    return Player().userTreasureHunt.rewardCompleted == "Y";
}

float Ratio(int cur, int max) {
    // A goal of 0 gives an empty gauge instead of a division by zero; 5 of 20 gives 0.25.
    return max > 0 ? static_cast<float>(cur) / static_cast<float>(max) : 0.0f;
}

}  // namespace

COMPONENT(BadgeProgress) {
    FIELDS(Type, label, progress, animator);
}

void BadgeProgress::ClearCache() {
    Cache().cache.clear();
}

void BadgeProgress::Awake() {
    const int64_t user = FrizoNetworkManager::Instance()->userSeq;
    // Without this a second player on the same device would first see the gauges of the one
    // before.
    if (Cache().cachedUserID != user) {
        Cache().cachedUserID = user;
        ClearCache();
        LogDebug("clear cache");
    }
}

void BadgeProgress::OnEnable() {
    switch (Type) {
        case BadgeType::StarSafe:
            ShowStarSafe();
            break;
        case BadgeType::StarCollect:
            ShowStarCollect();
            break;
        case BadgeType::ZublinasGift:
            ShowZublinasGift();
            break;
        case BadgeType::DailyMission:
            ShowDailyMission();
            break;
    }
}

std::optional<std::pair<int, int>> BadgeProgress::Cached() const {
    const auto found = Cache().cache.find(Type);
    if (found == Cache().cache.end()) {
        return std::nullopt;
    }
    return found->second;
}

void BadgeProgress::Store() const {
    Cache().cache[Type] = {cur, max};
}

void BadgeProgress::Show(int shownCur, int shownMax) {
    cur = shownCur;
    max = shownMax;
    progress->SetValue(Ratio(cur, max));
}

void BadgeProgress::PlayReward(std::string_view state) {
    if (animator) {
        // kRewardLayer follows the order of BadgeType, so StarSafe plays on layer 11 and
        // DailyMission on 5. A new type needs its entry there.
        animator->Play(state, kRewardLayer[static_cast<int>(Type)]);
    }
}

void BadgeProgress::ShowFull(std::string_view rewardState) {
    label->SetText(Localized(OutGame, "Lobby_Contents_Open"));
    PlayReward(rewardState);
}

// A gauge below its goal says how far it has come, also at 0, so that it never reads as an empty pill.
void BadgeProgress::ShowCount() {
    label->SetText(Format("{0}/{1}", cur, max));
}

void BadgeProgress::ShowStarSafe() {
    // Unlike the other three, this gauge does not store what it shows here, so it reads the live
    // coins until UpdateProgress has stored a figure.
    const auto [shownCur, shownMax] = Cached().value_or(std::pair{Player().starsafeInfo.coinAmount, kStarSafeMax});
    Show(shownCur, shownMax);
    if (!Player().starsafeInfo.IsAvailable()) {
        return;
    }
    if (cur >= max) {
        PlayReward("Lobby_Btn_StarSafe_reward");
    } else {
        ShowCount();
    }
}

// Before its lesson the chest has not been explained, so the gauge stays empty.
void BadgeProgress::ShowStarCollect() {
    const auto [shownCur, shownMax] = Cached().value_or(std::pair{Stars(), kStarCollectMax});
    // The stars are kept all the same, so that the gauge shows them as soon as the chest has been explained.
    Show(shownCur, shownMax);
    Store();
    if (!Player().IsShowTutorial(eOutGameTutorialType_STARCHEST)) {
        // This comes after Store and sets cur to 0, so with 12 stars the label reads 0/20 while
        // the cache keeps 12.
        Show(0, shownMax);
    }
    if (cur < max) {
        // The 20 in this text, and in MoveStarCollect, has to match kStarCollectMax.
        label->SetText(Format("{0}/20", cur));
    } else {
        ShowFull("Lobby_Btn_StarCollect_reward");
    }
}

void BadgeProgress::ShowZublinasGift() {
    const auto [shownCur, shownMax] =
        Cached().value_or(std::pair{Player().userTreasureHunt.progressValue, kZublinasGiftMax});
    Show(shownCur, shownMax);
    Store();
    // Once the gift is taken a full gauge goes back to a plain count, such as 20/20, and plays no
    // reward.
    if (!IsGiftTaken() && cur >= max) {
        PlayReward("Lobby_Btn_ZublinaPresent_reward");
    } else {
        ShowCount();
    }
}

void BadgeProgress::ShowDailyMission() {
    const FrizoDailyMissionInfo& mission = Player().dailyMissionInfo;
    const auto [shownCur, shownMax] =
        Cached().value_or(std::pair{mission.missionCurrentFigure, mission.missionMaxFigure});
    Show(shownCur, shownMax);
    Store();
    if (!mission.isRewarded && cur >= max) {
        PlayReward("Lobby_Btn_DailyMission_reward");
    } else {
        ShowCount();
    }
}

void BadgeProgress::UpdateProgress() {
    switch (Type) {
        case BadgeType::StarSafe:
            Show(Player().starsafeInfo.coinAmount, kStarSafeMax);
            Store();
            break;
        case BadgeType::StarCollect:
            MoveStarCollect();
            break;
        case BadgeType::ZublinasGift:
            // Moves only a gauge that has been shown before, as the goal is the `max` left by the
            // last Show.
            if (Cached()) {
                Show(Player().userTreasureHunt.progressValue, max);
                Store();
                if (!IsGiftTaken() && cur >= max) {
                    FrizoSoundManager::instance->PlayFx(kFullSound);
                    ShowFull("Lobby_Btn_ZublinaPresent_reward");
                } else {
                    ShowCount();
                }
            }
            break;
        case BadgeType::DailyMission: {
            const FrizoDailyMissionInfo& mission = Player().dailyMissionInfo;
            // The goal is read anew along with the figure, since it belongs to the mission and is
            // not a constant here.
            Show(mission.missionCurrentFigure, mission.missionMaxFigure);
            Store();
            if (!mission.isRewarded && cur >= max) {
                ShowFull("Lobby_Btn_DailyMission_reward");
                FrizoSoundManager::instance->PlayFx(kFullSound);
            } else {
                ShowCount();
            }
            break;
        }
    }
}

// The figure counts up from what the gauge showed before the stage.
void BadgeProgress::MoveStarCollect() {
    const std::optional<std::pair<int, int>> cached = Cached();
    if (!cached) {
        return;
    }
    // The old figure has to be taken before Store replaces it. With 8 cached and 13 stars now, the
    // label counts from 8 to 13 while the bar is set to 13 / 20 = 0.65.
    const int begin = cached->first;
    cur = Stars();
    max = kStarCollectMax;
    if (cur < max) {
        CostDirector::UpdateCost(label, begin, cur, "{0}/20");
        progress->SetValue(Ratio(cur, max));
    } else {
        FrizoSoundManager::instance->PlayFx(kFullSound);
        progress->SetValue(1);
        ShowFull("Lobby_Btn_StarCollect_reward");
    }
    Store();
}

void BadgeProgress::ResetProgress() {
    if (Type == BadgeType::ZublinasGift) {
        return;
    }
    progress->SetValue(0);
    // With the entry gone, the next OnEnable starts from the player's own figures and not from the
    // full gauge.
    Cache().cache.erase(Type);
    if (animator) {
        animator->Rebind();
    }
    if (const Handle<Particles> effect = GetNode().GetComponentInChildren<Particles>()) {
        effect->GetNode().SetActive(false);
    }
    if (const Handle<FrizoLobby> lobby = FrizoLobby::Instance()) {
        lobby->SetBadgeState(FrizoConnectionState::IsAirplaneMode());
    }
}

}  // namespace frizo
