/*
 * Fills one card of the episode list, either for an episode or for the champions league. Setup
 * chooses between the locked and the unlocked half of the card and writes the name into the half
 * that shows. An unlocked card then goes through ShowBackground, which loads a landscape and hangs
 * it under the unlock picture's node. The list moves its cards to other episodes by calling Setup
 * again, so a card must cope with being filled repeatedly.
 */
#include "engine/draw/label.h"
#include "engine/draw/panel.h"
#include "engine/draw/sprite.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/resources/resource_manager.h"
#include "game/foundation/tables/episode_table.h"
#include "game/lobby/episodes/episode_list.h"
#include "game/player/user_info.h"

namespace frizo {
namespace {

constexpr std::string_view kLeagueBackground = "bg_championsleague";
constexpr std::string_view kLayer = "UI";
constexpr int kBackgroundOrder = 151;

}  // namespace

// A landscape sorts among the parts of the card that holds it, so that the card's name and number stay in front.
void FollowTheCard(Node& background) {
    // A background without a panel of its own is left untouched.
    if (const Handle<Panel> panel = background.GetComponent<Panel>()) {
        panel->layer.reset();
        panel->order.reset();
    }
}

namespace {}  // namespace

COMPONENT(FrizoUIEpisodeListUnit) {
    FIELDS(height, episodeNumber, episodeRange, episodeUnlock, episodeNameUnlock, episodeUnlockImage, episodeLock);
    FIELDS(episodeNameLock, episodeLockImage, backgroundScale);
}

void FrizoUIEpisodeListUnit::Setup(int episodeNum, bool isChampionsLeague) {
    if (isChampionsLeague) {
        SetUpLeague();
        return;
    }
    const Episode* episode = Table<FrizoEpisodeTable>().GetEpisode(episodeNum);
    // An episode number that is not in the table leaves the card with what it showed before.
    if (!episode) {
        return;
    }
    episodeNumber->SetText(Format("{0}", episodeNum));
    // An episode with First 21 and Second 40 reads as the localized word followed by 21-40.
    episodeRange->SetText(Format("{0} {1}-{2}", Localized(OutGame, "Lobby_Episode_Levels"), episode->episodeRange.First,
                                 episode->episodeRange.Second));
    const std::string name = Localized(EpisodeText, Format("Lobby_Episode_{0}", episodeNum));
    const bool locked = episode->IsLocked();
    episodeLock->SetActive(locked);
    episodeUnlock->SetActive(!locked);
    if (locked) {
        episodeNameLock->SetText(name);
        episodeLockImage->SetSprite(episode->stageBgSpriteName);
        return;
    }
    episodeNameUnlock->SetText(name);
    ShowBackground(episode->bgSkeletonName, episodeUnlockImage, episode->bgSpriteName);
}

// The lock here follows league membership, not a stage number. Number and range labels are not
// written, and a locked card keeps the lock picture it was set up with.
void FrizoUIEpisodeListUnit::SetUpLeague() {
    const std::string name = Localized(EpisodeText, "Lobby_Episode_ChampionsLeague");
    const bool locked = !Player().ChampionsLeagueInfo.bIsChampionsLeague;
    episodeLock->SetActive(locked);
    episodeUnlock->SetActive(!locked);
    if (locked) {
        episodeNameLock->SetText(name);
        return;
    }
    episodeNameUnlock->SetText(name);
    // There is no fallback picture: if the landscape does not load, the unlock sprite stays as it
    // is.
    ShowBackground(std::string(kLeagueBackground), nullptr, {});
}

// The moving landscape of the episode where it has one, else its picture.
void FrizoUIEpisodeListUnit::ShowBackground(const std::string& name, Handle<Sprite> fallback,
                                            const std::string& sprite) {
    // The landscape from an earlier Setup goes first, or a reused card would stack one on top of
    // another.
    if (objSpineBg) {
        objSpineBg->Destroy();
    }
    objSpineBg = FrizoResourceManager::Instance()->LoadEpisodeBackground(name, kBackgroundOrder, kLayer);
    if (objSpineBg) {
        // Clears the order and layer just given to the loader, so the landscape does not sort by
        // them inside the card.
        FollowTheCard(*objSpineBg);
        objSpineBg->SetParent(&episodeUnlockImage->GetNode());
        objSpineBg->position = {};
        objSpineBg->scale = Vec2::Both(backgroundScale);
        // Only the sprite is disabled, not its node, because the landscape is now that node's
        // child and would vanish with it.
        episodeUnlockImage->SetEnabled(false);
        return;
    }
    if (fallback) {
        // An earlier landscape may have disabled this sprite, so it is enabled again before it
        // takes the new picture.
        fallback->SetEnabled(true);
        fallback->SetSprite(sprite);
    }
}

}  // namespace frizo
