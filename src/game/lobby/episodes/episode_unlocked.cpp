/*
 * Shows the popup for the episode that holds the player's last stage, with its name, landscape and
 * fanfare, and reports the unlock to analytics. Closing it leads on to AskForNickname, which may
 * open the name popup or start the nickname tutorial.
 */
#include "engine/draw/label.h"
#include "game/analytics/tarvolin_analytics_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/resources/resource_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/tables/episode_table.h"
#include "game/lobby/episodes/episode_list.h"
#include "game/lobby/tutorial/outgame_tutorial_manager.h"
#include "game/player/user_info.h"
#include "game/screens/ui_manager.h"
#include "game/server/connection_state.h"

namespace frizo {
namespace {

constexpr int kBackgroundOrder = 205;
constexpr std::string_view kLayer = "UI";

}  // namespace

COMPONENT(FrizoUIEpisodeunlocked) {
    schema.Inherit<FrizoOutGamePopUpUIBase>();
    FIELDS(root, episodeLabel, backgroundScale);
}

void FrizoUIEpisodeunlocked::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(std::move(option));
    const Episode* episode = Table<FrizoEpisodeTable>().GetEpisodeWithStage(Player().StageInfo.nLastStageID);
    // Without an episode for the stage the popup stays open as it was laid out: no landscape,
    // sound or analytics event follows.
    if (!episode) {
        return;
    }
    episodeLabel->SetText(Localized(EpisodeText, Format("Lobby_Episode_{0}", episode->num)));
    // Empties the root first, so that opening the popup again does not leave two landscapes in it.
    root->DestroyChildren();
    // A landscape that does not load is simply left out; the name, the fanfare and the event do
    // not depend on it.
    if (const Handle<Node> background = FrizoResourceManager::Instance()->LoadEpisodeBackground(
            episode->bgSkeletonName, kBackgroundOrder, kLayer)) {
        FollowTheCard(*background);
        background->SetParent(root);
        background->position = {};
        background->scale = Vec2::Both(backgroundScale);
    }
    FrizoSoundManager::instance->HushBgm(kFadeSeconds, kQuietSeconds);
    FrizoSoundManager::instance->PlayFx("OutGameEpisodeUnlock");
    if (const Handle<TarvolinAnalyticsManager> analytics = SceneInstance<TarvolinAnalyticsManager>()) {
        analytics->LogEvent_GAME_WORLD_UNLOCKED(episode->num);
    }
}

void FrizoUIEpisodeunlocked::OnClickClose() {
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
    // Asked only after this popup has been closed, so that the name popup does not open beneath
    // it. The function is static and needs nothing from the popup.
    AskForNickname();
}

void FrizoUIEpisodeunlocked::AskForNickname() {
    const FrizoUserInfo& player = Player();
    // Nothing is asked before the unlocking stage, in airplane mode, or once the player has a
    // nickname.
    if (player.StageInfo.nLastStageID < player.constValue.UnlockedTutoNickName ||
        FrizoConnectionState::IsAirplaneMode() || !player.nickname.empty()) {
        return;
    }
    if (player.IsShowTutorial(eOutGameTutorialType_NICKNAME)) {
        FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_NameSelect);
    } else if (const auto tutorials = FrizoOutGameTutorialManager::I()) {
        tutorials->Init(eOutGameTutorialType_NICKNAME);
    }
}

}  // namespace frizo
