/*
 * Works out what giving up a stage costs and shows it. The static functions of Stakes read the
 * game and the player, a dialog gathers their results, and LossList turns them into pictures, a
 * sentence and an animation.
 */
#include "game/stage/ingame_ui/dialogs/parts/loss_list.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/ui/layout.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/player/user_info.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo {
namespace {

// The crown and the mission take precedence over the heart: with a crown and a heart at stake, the
// sentence speaks of the crown. The heart decides the text when nothing else is lost.
std::string_view TextKeyOf(const Stakes& stakes) {
    if (stakes.crownLevel > 0) {
        return stakes.bIsDaily ? "Level_Ingame_Out_CrownAchievement" : "Level_Ingame_Out_Crown";
    }
    if (stakes.bIsDaily) {
        return "Level_Ingame_Out_Achievement";
    }
    return stakes.heart == Stakes::Heart::None ? "Level_Ingame_Out_NoLife" : "Level_Ingame_Out_Desc";
}

}  // namespace

Stakes::Heart Stakes::HeartAtStake() {
    const FrizoGameManager& game = *FrizoGameManager::I();
    // Comes before the choice of kind, so a boss stage that took no life also yields None.
    if (!game.IsLifeSpent()) {
        return Heart::None;
    }
    return game.bIsBossGame ? Heart::Boss : Heart::Normal;
}

int Stakes::CrownAtStake() {
    const FrizoUserGameInfo& crownRush = Player().CrownRushInfo;
    return crownRush.GetIsCrown() ? crownRush.nCrownRushLevel : 0;
}

bool Stakes::DailyAtStake(bool isMissionOpen) {
    // Mission type 0 stands for no mission.
    return isMissionOpen && static_cast<int>(FrizoDailyMissionInfo::GetCurrentMissionType()) != 0;
}

void Stakes::LogQuit() const {
    FrizoFirebaseManager::LogCustomEvent(
        "AreYouSure_Quit", WithUserInfo({{"Touch", 1}, {"CrownRush", crownLevel}, {"DailyMission", bIsDaily ? 1 : 0}}));
}

COMPONENT(LossList) {
    FIELDS(objHeart, objEvilHeart, objKept, objCrown, crownLevelLabel, objDaily, dailyIcon, dailySprites, uiMsg);
}

void LossList::Show(const Stakes& stakes) const {
    objHeart->SetActive(stakes.heart == Stakes::Heart::Normal);
    objEvilHeart->SetActive(stakes.heart == Stakes::Heart::Boss);
    objKept->SetActive(stakes.Count() == 0);
    objCrown->SetActive(stakes.crownLevel > 0);
    crownLevelLabel->SetText(std::to_string(stakes.crownLevel));
    // Mission types start at 1 and the sprites at 0, so type 3 takes the sprite at index 2. The
    // list needs an entry for each type, as at() throws beyond its end.
    const int mission = stakes.bIsDaily ? static_cast<int>(FrizoDailyMissionInfo::GetCurrentMissionType()) : 0;
    objDaily->SetActive(mission > 0);
    if (mission > 0) {
        dailyIcon->SetSprite(dailySprites.at(mission - 1));
    }
    // Comes after the pictures are switched on or off, so that the row is laid out for those now
    // visible. The heart merely serves to find the layout.
    objHeart->GetComponentInParent<Layout>()->Reposition();
    uiMsg->SetText(Localized(InGame, TextKeyOf(stakes)));
    const Handle<Animator> animator = GetNode().GetComponent<Animator>();
    if (stakes.Count() > 0) {
        // A heart and a crown make 2 and play GameQuit_lose_2. The count runs up to 3, and each
        // number needs its own animation.
        animator->Play(Format("GameQuit_lose_{0}", stakes.Count()));
    } else {
        animator->Play(Animator::kIdleState);
    }
}

}  // namespace frizo
