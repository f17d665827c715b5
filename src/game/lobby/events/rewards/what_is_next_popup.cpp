/*
 * Tells the player which level opens the next content, or offers a chest when its reward is
 * available. Opening switches between the two panels, and claiming closes the popup before asking
 * for the chest. The lobby is refreshed only once the chest's callback runs.
 */
#include "game/lobby/events/rewards/what_is_next_popup.h"

#include "engine/draw/label.h"
#include "game/events/rewards/free_chests.h"
#include "game/foundation/localization/localization.h"
#include "game/lobby/lobby.h"
#include "game/player/user_info.h"
#include "game/screens/ui_manager.h"

namespace frizo {

COMPONENT(FrizoUIWhatIsNext) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(infoPopUp, infoLabel, rewardPopUp, rewardLabel);
    HANDLERS(GetReward);
}

void FrizoUIWhatIsNext::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(std::move(option));
    const FrizoWhatIsNextInfo& next = Player().whatIsNextInfo;
    const bool available = next.IsRewardAvailable();
    infoPopUp->SetActive(!available);
    rewardPopUp->SetActive(available);
    if (available) {
        rewardLabel->SetText(Localized(Contents, "WhatIsNext_Desc2", next.nextOpenLevel));
    } else {
        infoLabel->SetText(Localized(Contents, "WhatIsNext_Desc1", next.nextOpenLevel));
    }
}

// The popup makes way for the chest, so that it does not come back behind the chest once that is collected.
void FrizoUIWhatIsNext::GetReward() {
    if (isProcessing || !Player().whatIsNextInfo.IsRewardAvailable()) {
        return;
    }
    isProcessing = true;
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
    // The callback clears the flag and lets the lobby show newly opened contents.
    const bool opened = OpenWhatIsNextChest(Bind([this](const ChestGoods& /*goods*/) {
        isProcessing = false;
        PlayLobbyFlyIns();
        if (const Handle<FrizoLobby> lobby = FrizoLobby::Instance()) {
            lobby->SetOpenContents();
        }
    }));
    // If no chest could be opened, the flag drops back to false, so the reward can be tried again.
    isProcessing = opened;
}

void FrizoUIWhatIsNext::OnClickClose() {
    // Only the reward panel holds the popup open during a claim; the info panel can be closed at
    // any time.
    if (rewardPopUp->IsActive() && isProcessing) {
        return;
    }
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
}

}  // namespace frizo
