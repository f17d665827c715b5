// The fly-ins that show a queued gain in the lobby. The gain is in the wallet already; the icon flies on a curve from
// where it was won to its counter or button, which then counts up or plays its "get" state.
#include <array>

#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby/badges/badge_progress.h"
#include "game/player/shop/cost_director.h"
#include "game/player/shop/hearts/heart_counter.h"
#include "game/player/shop/hearts/heart_storage.h"
#include "game/player/shop/hearts/lobby_count_indicator.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/screens/ui_manager.h"
#include "game/server/sync_time_manager.h"
#include "game/teams/team_chat.h"
#include "game/teams/team_tab.h"

namespace frizo {
namespace {

using eRewardType = FrizoUILobbyItemGet::eRewardType;
using Resource = FrizoUILobbyItemGet::LobbyRewardResources;

// Empties one of two queues of gains entry by entry, showing each as a clip whose end is re-aimed
// at a target in the current layout. Awake sorts the resources by type, so it has to run before
// Show or ShowPriority starts a PlayQueue routine. For each entry FindResource picks a resource,
// AimAt rewrites the clip's curves, Play runs it, and Finish hands over to the counter or button.
// These steps are awaited, so within one queue an entry starts only after the one before it has
// finished. Star differs in timing: its finish overlaps the end of the flight.
constexpr auto kGetSound = "100";
constexpr auto kCoinSound = "03-01";
constexpr auto kStarSound = "09";
constexpr float kStarTickSeconds = 0.1f;
constexpr int kCounterLayer = 0;
constexpr int kStarLayer = 4;
constexpr int kTeamRaceLayer = 6;

// The index is the number that DayOfWeek returns, so the order matters: 0 picks sunday and 6
// saturday. The lookup uses at(), which throws for an index outside 0 to 6.
constexpr std::array kWeekdays = {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};

// The buttons whose fly-in ends in one "get" state.
struct ButtonFinish {
    eRewardType type;
    const char* state;
    int layer;
    bool hidesParticle;
    bool restartsTarget;  // Its components then show the new figures.
    bool refreshesBadge;
    float pause;  // Before the next entry.
};

// Finish reads this table only for types that none of its own branches took, so a row for Gold or
// TeamRace would have no effect. A type with neither a branch nor a row still flies, but ends
// without sound or button state.
constexpr ButtonFinish kButtonFinishes[] = {
    {eRewardType::DailyMission, "Lobby_Btn_DailyMission_get", 5, true, false, true, 0.3f},
    {eRewardType::ZublinaPresent, "Lobby_Btn_ZublinaPresent_get", 3, true, false, true, 0.3f},
    {eRewardType::StarRace, "Lobby_Btn_StarRace_get", 7, true, true, false, 0},
    {eRewardType::TeamChest, "Lobby_Btn_Zubkins_get", 10, false, true, false, 0.3f},
};

// A range check on the enum's order: an enumerator placed between Item_2001 and Item_2004 would
// count as an item too.
bool IsItem(eRewardType type) {
    return type >= eRewardType::Item_2001 && type <= eRewardType::Item_2004;
}

bool IsGold(eRewardType type) {
    return type == eRewardType::Gold || type == eRewardType::CheckMate || type == eRewardType::HelpGold;
}

// A hidden button's animator plays nothing, so nothing may wait for it.
bool CanPlay(const Handle<Animator>& animator) {
    return animator && animator->GetNode().IsActiveInTree();
}

void PlayOn(const Handle<Animator>& animator, std::string_view state, int layer) {
    if (CanPlay(animator)) {
        animator->Play(state, layer);
    }
}

void Hide(const Handle<Node>& node) {
    if (node) {
        node->SetActive(false);
    }
}

// The node goes off and on again, so one that was active passes through both changes. One that was
// hidden ends up shown.
void Restart(const Handle<Node>& node) {
    if (node) {
        node->SetActive(false);
        node->SetActive(true);
    }
}

void PlaySound(std::string_view name) {
    FrizoSoundManager::instance->PlayFx(name);
}

void RefreshBadge(const Resource& resource) {
    if (resource.progress) {
        resource.progress->UpdateProgress();
    }
}

}  // namespace

void LobbyGetKeyFrame::Describe(Schema<LobbyGetKeyFrame>& schema) {
    FIELDS(length, localPositions, times, path);
}

void FrizoUILobbyItemGet::LobbyRewardResources::Describe(Schema<LobbyRewardResources>& schema) {
    FIELDS(key, obj, target, animationName, type, lobbyGetKeyFrames, targetAnimator, progress, particle);
}

COMPONENT(FrizoUILobbyItemGet) {
    FIELDS(rewardResources, animations, costDirector, offlineTarget, dailyMission);
}

// The pool stores pointers into rewardResources, and running routines hold references to the same
// elements. Adding or removing resources after this call can leave both dangling, so such a change
// needs Awake again, with no fly-in running. Clearing first keeps a second call from listing a
// resource twice.
void FrizoUILobbyItemGet::Awake() {
    pool.clear();
    for (const LobbyRewardResources& resource : rewardResources) {
        pool[resource.type].push_back(&resource);
    }
}

void FrizoUILobbyItemGet::Show() {
    if (IsLive()) {
        StartRoutine(PlayQueue(false));
    }
}

void FrizoUILobbyItemGet::ShowPriority() {
    if (IsLive()) {
        StartRoutine(PlayQueue(true));
    }
}

// The input stays blocked until the queue is empty, or the lobby is hidden and the routine ends with it.
Routine FrizoUILobbyItemGet::PlayQueue(bool isPriority) {
    const InputBlock block("FrizoUILobbyItemGet");
    co_await EndOfFrame();
    Queue& queue = isPriority ? GetRewardPriorityQueue() : GetRewardQueue();
    while (!queue.empty()) {
        // The entry is copied because pop_front destroys the original. It leaves the queue before
        // its clip starts, so a fly-in cut short by hiding the lobby is not repeated at the next
        // showing.
        const auto [type, argument] = queue.front();
        queue.pop_front();
        // One that this lobby cannot show is dropped: the gain is in the wallet all the same.
        if (const LobbyRewardResources* resource = FindResource(type, argument.Key)) {
            co_await Play(*resource, type, argument);
        }
    }
}

// The key has to match exactly, and the first usable resource in list order wins. For Star the key
// is the number of stars, so a gain of 3 stars needs a Star resource with key 3. Checking obj and
// the clip here lets Play and Finish use both without a test of their own.
const FrizoUILobbyItemGet::LobbyRewardResources* FrizoUILobbyItemGet::FindResource(eRewardType type, int key) const {
    const auto found = pool.find(type);
    if (!animations || found == pool.end()) {
        return nullptr;
    }
    for (const LobbyRewardResources* resource : found->second) {
        if (resource->key == key && resource->obj && animations->HasClip(resource->animationName)) {
            return resource;
        }
    }
    return nullptr;
}

Routine FrizoUILobbyItemGet::Play(const LobbyRewardResources& resource, eRewardType type,
                                  LobbyRewardArgument argument) {
    resource.obj->SetActive(true);
    const float length = animations->ClipLength(resource.animationName);
    // The curves have to be in the clip before it starts, or the flight would begin on those of
    // the previous gain.
    AimAt(resource, type);
    animations->Play(resource.animationName);
    // Star does not wait here, because Finish has to ring its ticks while the clip is still
    // running. It also hides the object itself, once the last tick is over.
    if (type != eRewardType::Star) {
        if (type == eRewardType::DailyMission && dailyMission) {
            const int weekday = ServerSyncTimeManager::GetSyncTimeEST().DayOfWeek();
            dailyMission->SetSprite(Format("DailyMission_gauge_{0}", kWeekdays.at(weekday)));
        }
        co_await Seconds(length);
        resource.obj->SetActive(false);
    }
    co_await Finish(resource, type, argument);
}

void FrizoUILobbyItemGet::AimAt(const LobbyRewardResources& resource, eRewardType type) {
    for (const LobbyGetKeyFrame& track : resource.lobbyGetKeyFrames) {
        const Handle<Node> flying = GetNode().Find(track.path);
        // Only the keys that both lists hold are used. A negative length turns into a huge size_t,
        // so the shorter list then decides. A count of 0 has to be skipped, since max_element
        // below would have no element to point to.
        const size_t count =
            std::min({static_cast<size_t>(track.length), track.times.size(), track.localPositions.size()});
        if (!flying || count == 0) {
            continue;
        }
        const float last = *std::max_element(track.times.begin(), track.times.begin() + count);
        // Without a target the clip flies as it was drawn.
        const std::optional<Vec2> landing =
            resource.target ? std::optional(LandingPoint(resource, *flying)) : std::nullopt;
        const Vec2 start = StartPoint(resource, type, *flying);
        std::vector<Curve::Key> xs;
        std::vector<Curve::Key> ys;
        for (size_t i = 0; i < count; ++i) {
            // Only the last key is replaced by the landing point; the others keep their drawn
            // shape, shifted by start. With times 0, 0.5, 1, positions (0,0), (50,80), (100,0) and
            // start (10,20), the keys become (10,20), (60,100) and the landing point. The exact
            // float comparison works because last was copied from the same list.
            const Vec2 point = landing && track.times[i] == last ? *landing : start + track.localPositions[i];
            xs.push_back({.time = track.times[i], .value = point.x});
            ys.push_back({.time = track.times[i], .value = point.y});
        }
        animations->SetCurve(resource.animationName, track.path, Property::Kind::X, Curve::Flowing(xs));
        animations->SetCurve(resource.animationName, track.path, Property::Kind::Y, Curve::Flowing(ys));
    }
}

// Gold given for a heart in the team chat rises from the coin of that message, while the chat still shows it.
Vec2 FrizoUILobbyItemGet::StartPoint(const LobbyRewardResources& resource, eRewardType type, const Node& flying) const {
    if (type != eRewardType::HelpGold) {
        return {};
    }
    const Handle<FrizoUITeam> team = FrizoUITeam::Instance();
    const Handle<Node> coin = team && team->saveHelpHeart ? team->saveHelpHeart->GetCoinStartTr() : Handle<Node>();
    if (!coin) {
        // A zero start leaves the drawn positions as they are, so without a coin the gold flies
        // from its usual place.
        return {};
    }
    if (resource.particle) {
        resource.particle->SetWorldPosition(coin->WorldPosition());
    }
    const Handle<Node> space = flying.Parent();
    // The curves hold positions local to the flying node's parent, so the coin's world position is
    // converted into that space. A node without a parent uses world coordinates directly.
    return space ? space->ToLocal(coin->WorldPosition()) : coin->WorldPosition();
}

// A button that is not shown now gives its place to the landing point kept for that.
Vec2 FrizoUILobbyItemGet::LandingPoint(const LobbyRewardResources& resource, const Node& flying) const {
    // The caller has checked that resource.target is set, as it is dereferenced here. When no
    // offlineTarget is set either, the hidden button's own position still serves.
    const bool isTargetShown = resource.target->IsActiveInTree() || !offlineTarget;
    const Node& landing = isTargetShown ? *resource.target : *offlineTarget;
    const Handle<Node> space = flying.Parent();
    return space ? space->ToLocal(landing.WorldPosition()) : landing.WorldPosition();
}

Routine FrizoUILobbyItemGet::Finish(const LobbyRewardResources& resource, eRewardType type,
                                    LobbyRewardArgument argument) {
    // Now is the amount before the gain, so the counter runs from the old figure to the new one:
    // Now 100 and Add 50 count from 100 to 150.
    const int64_t end = argument.Now + argument.Add;
    if (IsGold(type)) {
        PlayOn(resource.targetAnimator, "UIpanel_Gold_get", kCounterLayer);
        // UpdateGold returns the seconds to wait for its count, which holds back the next entry.
        // Without a costDirector the wait is 0.
        co_await Seconds(costDirector ? costDirector->UpdateGold(argument.Now, end) : 0);
    } else if (type == eRewardType::Heart) {
        PlaySound(kCoinSound);
        PlayOn(resource.targetAnimator, "UIpanel_Heart_get", kCounterLayer);
        co_await Seconds(costDirector ? costDirector->UpdateHeart(argument.Now, end) : 0);
        FrizoUIHeart::pause = false;
    } else if (type == eRewardType::Star) {
        const float length = animations->ClipLength(resource.animationName);
        // The ticks are timed to end with the clip. For a clip of 1.5 seconds and 3 stars the wait
        // is 1.2 seconds, the ticks start at 1.2, 1.3 and 1.4, and the object is hidden at 1.5.
        co_await Seconds(length - kStarTickSeconds * static_cast<float>(argument.Key));
        for (int star = 0; star < argument.Key; ++star) {
            PlaySound(kStarSound);
            PlayOn(resource.targetAnimator, "Lobby_Btn_StarCollect_get", kStarLayer);
            co_await Seconds(kStarTickSeconds);
        }
        resource.obj->SetActive(false);
        RefreshBadge(resource);
    } else if (IsItem(type)) {
        PlaySound(kCoinSound);
        PlayOn(resource.targetAnimator,
               resource.key != 0 ? "Lobby_ChampionsLeagueBtn_ItemGet" : "Lobby_MainBtn_ItemGet", kCounterLayer);
    } else if (type == eRewardType::TeamRace) {
        PlaySound(kGetSound);
        Hide(resource.particle);
        PlayOn(resource.targetAnimator, "Lobby_Btn_TeamRace_get", kTeamRaceLayer);
        const Handle<Animator> button = resource.targetAnimator;
        // The wait also ends when the button is hidden or gone, since its time might then never
        // reach 1 and the queue would hold the input block. The handle is captured by value, so
        // the condition does not lean on the resource.
        co_await Until([button] { return !CanPlay(button) || button->NormalisedTime(kTeamRaceLayer) >= 1; });
        PlayOn(resource.targetAnimator, "Lobby_Btn_TeamRace_active", kTeamRaceLayer);
        Restart(resource.target);
    } else if (type == eRewardType::Heart_Keep) {
        PlaySound(kCoinSound);
        PlayOn(resource.targetAnimator, "UITab_Heart_get", kCounterLayer);
        FrizoLobbyCountIndicator::Pause(LobbyTab::HeartBox, false);
        if (const Handle<FrizoUIHeartStorage> storage = FrizoUIHeartStorage::Instance()) {
            storage->LoadHeartStorage();
        }
    } else {
        for (const ButtonFinish& finish : kButtonFinishes) {
            if (finish.type != type) {
                continue;
            }
            PlaySound(kGetSound);
            if (finish.hidesParticle) {
                Hide(resource.particle);
            }
            PlayOn(resource.targetAnimator, finish.state, finish.layer);
            if (finish.restartsTarget) {
                Restart(resource.target);
            }
            // The pause comes before the badge refresh: DailyMission plays its state, waits 0.3
            // seconds and only then updates the progress. StarRace has a pause of 0 and goes
            // straight on.
            if (finish.pause > 0) {
                co_await Seconds(finish.pause);
            }
            if (finish.refreshesBadge) {
                RefreshBadge(resource);
            }
        }
    }
}

}  // namespace frizo
